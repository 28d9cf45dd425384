/*
 * A view that scrolls and scales one container child, whose position is the content offset. A
 * touch begins a drag only inside the view's rectangle. Moves past a threshold shift the offset
 * along the allowed axes, and the end of a drag brings the offset back into range. Offset and zoom
 * changes happen at once or are spread over frames by animate, which schedules a keyed callback;
 * each applied change is reported to the delegate. Touch input starts in onEnter and stops in
 * onExit.
 */
#include "engine/extension/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/2d/nodes/HeldChild.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {
namespace {

// How far, in points, a touch moves before it drags.
const float kMoveThreshold = 7.0f;
// The size init() gives a view made without one.
const Size kDefaultViewSize(200, 200);

// The max is taken last, so low wins when low exceeds high: clampTo(5, 10, 0) gives 10.
float clampTo(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

ScrollView* ScrollView::create() {
    return initAutoreleased(new ScrollView(), [](ScrollView* view) { return view->init(); });
}

ScrollView* ScrollView::create(Size size, Node* container) {
    return initAutoreleased(new ScrollView(),
                            [&](ScrollView* view) { return view->initWithViewSize(size, container); });
}

ScrollView::~ScrollView() { MG_SAFE_RELEASE(_container); }

bool ScrollView::init() { return initWithViewSize(kDefaultViewSize, nullptr); }

bool ScrollView::initWithViewSize(Size size, Node* container) {
    if (!Layer::init()) return false;
    RefHold hold(this);  // the old container's exit handlers may let the view go
    // With no container given, a new Layer is used, so create() still has something to scroll.
    if (!container) container = Layer::create();
    setContainer(container);
    // setContainer can refuse a container, and then init fails instead of leaving the view without
    // one.
    if (_container != container) return false;
    _container->setPosition(0, 0);
    setViewSize(size);
    _minScale = _maxScale = 1.0f;
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container || container == this || !acceptsBelow(container)) return;
    // Anchoring at zero makes the container's position its lower left corner, which is what the
    // offset range assumes.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ZERO);
    holdChild(this, _container, container, 0);
}

void ScrollView::setViewSize(Size size) {
    _viewSize = size;
    Layer::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    // The content size is the container's; the view's own is the view size.
    if (_container) {
        // The node's own size: a container that is a scroll view keeps its view.
        _container->Node::setContentSize(size);
        // A view that does not bounce clamps its offset into the range the new size gives.
        updateInset();
    } else {
        Layer::setContentSize(size);
    }
}

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

// The container's lower left corner may not pass right of or above the view's.
Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

// Example with a 200 by 200 view and content of 300 by 500 at scale 1: the result is (-100, -300).
// Content narrower than the view gives a positive x, such as 50 for a width of 150.
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Size& size = _container->getContentSize();
    return Vec2(_viewSize.width - size.width * _container->getScaleX(),
                _viewSize.height - size.height * _container->getScaleY());
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // With min (50, -300) and max (0, 0), x is pinned to 0 because the lower bound becomes min(50,
    // 0), and y stays within [-300, 0].
    return Vec2(clampTo(offset.x, std::min(low.x, high.x), high.x), clampTo(offset.y, std::min(low.y, high.y), high.y));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!_container) return;
    if (animated) {
        setContentOffsetInDuration(offset, 0.15f);
        return;
    }
    // A bouncing view may sit past its range during a drag; relocateContainer brings it back when
    // the drag ends.
    if (!_bounceable) offset = clampedOffset(offset);
    _container->setPosition(offset);
    // The delegate may drop the last owner of the view.
    RefHold hold(this);
    if (ScrollViewDelegate* delegate = getDelegate()) delegate->scrollViewDidScroll(this);
}

void ScrollView::animate(const std::string& key, float dt, std::function<void(float)> step) {
    // Starting an animation cancels a running one with the same key, so offset and zoom tweens run
    // independently of each other.
    unschedule(key);
    // Zero, negative or NaN durations apply the end state at once; the negated test also catches
    // NaN.
    if (!(dt > 0)) {
        step(1.0f);
        return;
    }
    // Shared so that every call of the copied lambda adds to the same elapsed time.
    auto elapsed = std::make_shared<float>(0.0f);
    schedule(
        [this, key, dt, elapsed, step](float delta) {
            *elapsed += delta;
            const float progress = std::min(*elapsed / dt, 1.0f);
            // The callback is unscheduled before the last step, so a step that starts a new
            // animation under the same key is not removed afterwards. Example with dt 0.15 and
            // frames of 0.1 s: progress goes 0.67, then 1.
            if (progress >= 1.0f) unschedule(key);
            step(progress);
        },
        key);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt) {
    if (!_container) return;
    const Vec2 from = getContentOffset();
    animate("ScrollView.offset", dt, [this, from, offset](float progress) {
        // Each frame goes through the immediate path, so clamping and the delegate call happen at
        // every step.
        setContentOffset(from + (offset - from) * progress, false);
    });
}

float ScrollView::getZoomScale() const { return _container ? _container->getScale() : 1.0f; }

void ScrollView::applyZoom(float scale) {
    // The point at the view's centre stays there.
    const Vec2 centre(_viewSize.width / 2, _viewSize.height / 2);
    // The centre is taken into container space before scaling and back to world space after. The
    // container is then moved by the difference. Example with the view at the world origin and
    // scale going from 1 to 2: container point (100, 100) lands at (200, 200), so the container
    // shifts by (-100, -100).
    const Vec2 before = _container->convertToNodeSpace(convertToWorldSpace(centre));
    // Both limits start at 1, so zooming does nothing until setMinScale or setMaxScale widens
    // them.
    _container->setScale(clampTo(scale, _minScale, _maxScale));
    const Vec2 after = _container->convertToWorldSpace(before);
    const Vec2 shift = convertToWorldSpace(centre) - after;
    _container->setPosition(_container->getPosition() + shift);
    RefHold hold(this);
    if (ScrollViewDelegate* delegate = getDelegate()) delegate->scrollViewDidZoom(this);
}

void ScrollView::setZoomScale(float scale) { setZoomScale(scale, false); }

void ScrollView::setZoomScale(float scale, bool animated) {
    if (!_container) return;
    if (animated)
        setZoomScaleInDuration(scale, 0.15f);
    else
        applyZoom(scale);
}

void ScrollView::setZoomScaleInDuration(float scale, float dt) {
    if (!_container) return;
    const float from = getZoomScale();
    animate("ScrollView.zoom", dt, [this, from, scale](float progress) { applyZoom(from + (scale - from) * progress); });
}

void ScrollView::updateTweenAction(float value, const std::string& key) {
    // Any other key is ignored.
    if (key == "zoomScale") setZoomScale(value);
}

void ScrollView::updateInset() {
    if (!_bounceable && _container) _container->setPosition(clampedOffset(_container->getPosition()));
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    const Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    // The view's rectangle is taken in the world from its lower left corner, using this node's own
    // scale.
    const Rect view(origin.x, origin.y, _viewSize.width * getScaleX(), _viewSize.height * getScaleY());
    Rect box = node->getBoundingBox();
    if (Node* parent = node->getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    return view.intersectsRect(box);
}

void ScrollView::pause(Ref*) {
    if (!_container) return;
    _container->pause();
    // Pausing goes container first, then children; resume runs in the reverse order.
    for (Node* child : _container->getChildren()) child->pause();
}

void ScrollView::resume(Ref*) {
    if (!_container) return;
    for (Node* child : _container->getChildren()) child->resume();
    _container->resume();
}

bool ScrollView::hasVisibleParents() const {
    // Any hidden ancestor makes the view refuse new touches.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) {
        _dragging = false;
        _touchMoved = false;
        // Disabling ends any drag in progress, so a later enable starts clean.
        stopTouches(this);
    } else if (isRunning()) {
        startTouches(this, true);
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    if (_touchEnabled) startTouches(this, true);
}

void ScrollView::onExit() {
    stopTouches(this);
    Layer::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // Only one drag runs at a time; a second touch is refused while one is active.
    if (!_container || !hasVisibleParents() || _dragging) return false;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, _viewSize.width, _viewSize.height).containsPoint(point)) return false;
    _touchPoint = point;
    _touchMoved = false;
    _dragging = true;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!_dragging || !_container) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    Vec2 move = point - _touchPoint;
    // Example: a move of (3, 4) is 5 points and is ignored. Once the threshold has been passed,
    // every later move counts.
    if (!_touchMoved && std::hypot(move.x, move.y) < kMoveThreshold) return;
    // The reference point follows each move, so each step adds only the latest change.
    _touchPoint = point;
    _touchMoved = true;
    // NONE zeroes both axes, so the view cannot be dragged.
    if (_direction == Direction::VERTICAL || _direction == Direction::NONE) move.x = 0;
    if (_direction == Direction::HORIZONTAL || _direction == Direction::NONE) move.y = 0;
    setContentOffset(getContentOffset() + move);
}

void ScrollView::relocateContainer() {
    if (!_container) return;
    const Vec2 offset = getContentOffset(), clamped = clampedOffset(offset);
    // This only happens when the offset lies outside the range, and then the delegate hears it
    // once.
    if (offset != clamped) setContentOffset(clamped);
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    // A tap that never passed the threshold leaves the offset untouched.
    if (_touchMoved) relocateContainer();
    _dragging = false;
    _touchMoved = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

}  // namespace extension
}  // namespace mg
