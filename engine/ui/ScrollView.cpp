/*
 * Moves a retained inner Layout inside a clipping view and forwards the ordinary child calls to
 * it. Jumps, timed scrolls, drags and inertia all end in moveTo, which changes only the axes the
 * direction allows and fires SCROLLING plus any edge reached. Timed scrolls and inertia keep their
 * state between frames for update, which runs once onEnter schedules it. stopMoving clears both,
 * so a new jump, scroll or press cancels whatever was running. Apart from a bounce, the position
 * stays between minX() or minY() and 0 on each axis.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {
namespace {

// Seconds the container takes to come back from beyond an edge.
constexpr float kBounceBackTime = 0.2f;
// Share of its speed a released drag keeps each frame, and the speed at which it stops.
constexpr float kInertiaKeep = 0.85f;
constexpr float kInertiaStop = 0.5f;

// Turns a percentage into a share from 0 to 1: 50 gives 0.5 and 250 gives 1. A negative or NaN
// value gives 0, since NaN fails the comparison.
float percentOf(float percent) { return percent >= 0.0f ? std::min(percent, 100.0f) / 100.0f : 0.0f; }

}  // namespace

ScrollView* ScrollView::create() { return static_cast<ScrollView*>((new ScrollView())->autorelease()); }

Ref* ScrollView::createInstance() { return create(); }

ScrollView::ScrollView() : _inner(Layout::create()) {
    _inner->retain();
    addProtectedChild(_inner, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

ScrollView::~ScrollView() { _inner->release(); }

// ---------------------------------------------------------------- children

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _inner->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) { _inner->removeChild(child, cleanup); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }

Vector<Node*>& ScrollView::getChildren() { return _inner->getChildren(); }

const Vector<Node*>& ScrollView::getChildren() const { return _inner->getChildren(); }

ssize_t ScrollView::getChildrenCount() const { return _inner->getChildrenCount(); }

Node* ScrollView::getChildByTag(int tag) const { return _inner->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const { return _inner->getChildByName(name); }

void ScrollView::removeProtectedChild(Node* child, bool cleanup) {
    // The inner container is never removed this way, so forwarded child calls always find it.
    if (child != _inner) DragLayout::removeProtectedChild(child, cleanup);
}

void ScrollView::removeAllProtectedChildrenWithCleanup(bool cleanup) {
    RefHold hold(this);  // the children's exit handlers may let the view go
    // Iterates a copy because each removal changes _protectedChildren. Going through
    // removeProtectedChild means the inner container stays.
    for (Node* child : Vector<Node*>(_protectedChildren)) removeProtectedChild(child, cleanup);
}

// ---------------------------------------------------------------- container

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size old = _inner->getContentSize();
    const float width = std::isfinite(size.width) ? std::max(_contentSize.width, size.width) : _contentSize.width;
    const float height = std::isfinite(size.height) ? std::max(_contentSize.height, size.height) : _contentSize.height;
    _inner->setContentSize(Size(width, height));
    const Vec2& at = _inner->getPosition();
    // Shifting y by the height change keeps the content's top edge in place. In a 100-high view, a
    // container at y 0 growing from 100 to 300 moves to 0 + 100 - 300 = -200, so its top is still
    // at 100; clamping then fits the new edges.
    _inner->setPosition(clamped(Vec2(at.x, at.y + old.height - height)));
}

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

void ScrollView::onSizeChanged() {
    DragLayout::onSizeChanged();
    setInnerContainerSize(_inner->getContentSize());
}

// Positions run from this value up to 0. A 100-wide view over a 300-wide container gives -200, and
// a container no larger than the view gives 0, so it cannot move on that axis.
float ScrollView::minX() const { return std::min(0.0f, _contentSize.width - _inner->getContentSize().width); }

float ScrollView::minY() const { return std::min(0.0f, _contentSize.height - _inner->getContentSize().height); }

Vec2 ScrollView::clamped(const Vec2& position) const {
    return Vec2(std::clamp(position.x, minX(), 0.0f), std::clamp(position.y, minY(), 0.0f));
}

void ScrollView::setDirection(Direction direction) {
    MG_ASSERT_RETURN(inRange(direction, Direction::NONE, Direction::BOTH), "Invalid scroll direction.");
    _direction = direction;
}

void ScrollView::moveTo(const Vec2& position) {
    const Vec2 from = _inner->getPosition();
    // An axis the direction does not move, or a NaN coordinate, keeps its value; an unchanged
    // position fires nothing.
    const Vec2 to(movesX() && !std::isnan(position.x) ? position.x : from.x,
                  movesY() && !std::isnan(position.y) ? position.y : from.y);
    if (to == from) return;
    _inner->setPosition(to);
    RefHold hold(this);
    fire(EventType::SCROLLING);
    // An edge is reached by a move that arrives at it or goes past it.
    const float left = 0.0f, right = minX(), top = minY(), bottom = 0.0f;
    // Edge events fire only on crossing. With minY -200, a move from -150 to -200 fires
    // SCROLL_TO_TOP, and a further move from -200 to -210 does not fire it again.
    if (to.y <= top && from.y > top) fire(EventType::SCROLL_TO_TOP);
    if (to.y >= bottom && from.y < bottom) fire(EventType::SCROLL_TO_BOTTOM);
    if (to.x >= left && from.x < left) fire(EventType::SCROLL_TO_LEFT);
    if (to.x <= right && from.x > right) fire(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::fire(EventType type) {
    if (auto callback = _eventCallback) callback(this, type);
}

void ScrollView::stopMoving() {
    _autoScrolling = false;
    _velocity = Vec2::ZERO;
}

void ScrollView::jumpTo(const Vec2& position) {
    stopMoving();
    moveTo(clamped(position));
}

void ScrollView::scrollTo(const Vec2& position, float time, bool attenuated) {
    // A zero, negative or NaN time fails the test and jumps instead.
    if (!(time > 0.0f)) return jumpTo(position);
    stopMoving();
    _autoScrolling = true;
    // The start may lie past an edge after a bounce, while the target is clamped once here; update
    // interpolates between them.
    _autoFrom = _inner->getPosition();
    _autoTo = clamped(position);
    _autoTime = time;
    _autoElapsed = 0.0f;
    _autoAttenuated = attenuated;
}

// ---------------------------------------------------------------- jumps and scrolls

void ScrollView::jumpToTop() { jumpTo(Vec2(_inner->getPositionX(), minY())); }
// The content's bottom is at y 0 and its top at minY(), its left at x 0 and its right at minX().
// The other axis keeps its position unless a corner is named.
void ScrollView::jumpToBottom() { jumpTo(Vec2(_inner->getPositionX(), 0.0f)); }
void ScrollView::jumpToLeft() { jumpTo(Vec2(0.0f, _inner->getPositionY())); }
void ScrollView::jumpToRight() { jumpTo(Vec2(minX(), _inner->getPositionY())); }
void ScrollView::jumpToTopLeft() { jumpTo(Vec2(0.0f, minY())); }
void ScrollView::jumpToTopRight() { jumpTo(Vec2(minX(), minY())); }
void ScrollView::jumpToBottomLeft() { jumpTo(Vec2::ZERO); }
void ScrollView::jumpToBottomRight() { jumpTo(Vec2(minX(), 0.0f)); }

void ScrollView::jumpToPercentVertical(float percent) {
    // 0 percent gives minY(), the top, and 100 gives 0, the bottom. With minY -200, 25 percent
    // gives -200 * 0.75 = -150.
    jumpTo(Vec2(_inner->getPositionX(), minY() * (1.0f - percentOf(percent))));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpTo(Vec2(minX() * percentOf(percent), _inner->getPositionY()));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    jumpTo(Vec2(minX() * percentOf(percent.x), minY() * (1.0f - percentOf(percent.y))));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    scrollTo(Vec2(_inner->getPositionX(), minY()), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollTo(Vec2(_inner->getPositionX(), 0.0f), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollTo(Vec2(0.0f, _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollTo(Vec2(minX(), _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToTopLeft(float time, bool attenuated) { scrollTo(Vec2(0.0f, minY()), time, attenuated); }
void ScrollView::scrollToTopRight(float time, bool attenuated) { scrollTo(Vec2(minX(), minY()), time, attenuated); }
void ScrollView::scrollToBottomLeft(float time, bool attenuated) { scrollTo(Vec2::ZERO, time, attenuated); }
void ScrollView::scrollToBottomRight(float time, bool attenuated) { scrollTo(Vec2(minX(), 0.0f), time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    scrollTo(Vec2(_inner->getPositionX(), minY() * (1.0f - percentOf(percent))), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    scrollTo(Vec2(minX() * percentOf(percent), _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    scrollTo(Vec2(minX() * percentOf(percent.x), minY() * (1.0f - percentOf(percent.y))), time, attenuated);
}

void ScrollView::onEnter() {
    DragLayout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float delta) {
    RefHold hold(this);
    DragLayout::update(delta);
    if (_autoScrolling) {
        _autoElapsed += delta;
        // t is capped at 1 and the scroll ends on that frame, so the last move lands exactly on
        // the target.
        float t = std::min(1.0f, _autoElapsed / _autoTime);
        if (t >= 1.0f) _autoScrolling = false;
        // Slows near the end: t 0.5 becomes 1 - 0.25 = 0.75.
        if (_autoAttenuated) t = 1.0f - (1.0f - t) * (1.0f - t);
        moveTo(_autoFrom + (_autoTo - _autoFrom) * t);
    } else if (_velocity != Vec2::ZERO) {
        const Vec2 from = _inner->getPosition();
        // Inertia moves by the velocity once per frame, not scaled by delta, and never past an
        // edge. It keeps 85 percent each frame, so a speed of 10 goes 8.5, then about 7.2. It
        // stops below 0.5, or when the clamp leaves the container in place.
        moveTo(clamped(from + _velocity));
        _velocity *= kInertiaKeep;
        if (_inner->getPosition() == from || _velocity.length() < kInertiaStop) _velocity = Vec2::ZERO;
    }
}

// ---------------------------------------------------------------- touches

void ScrollView::dragMoved(const Vec2& delta) {
    const Vec2 at = _inner->getPosition();
    Vec2 to = at + delta;
    if (_bounceEnabled) {
        // Past an edge the container follows the touch half as far.
        const Vec2 inside = clamped(at);
        // An axis already past an edge, or one this move would take past an edge, follows half the
        // delta. At the bottom edge, a drag of +20 moves y to 10.
        if (at.x != inside.x || to.x != clamped(to).x) to.x = at.x + delta.x * 0.5f;
        if (at.y != inside.y || to.y != clamped(to).y) to.y = at.y + delta.y * 0.5f;
    } else {
        to = clamped(to);
    }
    moveTo(to);
    _velocity = Vec2(movesX() ? delta.x : 0.0f, movesY() ? delta.y : 0.0f);
}

void ScrollView::dragEnded() {
    const Vec2 at = _inner->getPosition();
    const Vec2 inside = clamped(at);
    // A container past an edge gets no inertia. The events name each side it went past, and it
    // eases back within the edges over kBounceBackTime.
    if (at != inside) {
        _velocity = Vec2::ZERO;
        RefHold hold(this);
        // y below minY() means the content was pulled past its top, and y above 0 past its bottom.
        // x above 0 is past the left, and below minX() past the right.
        if (at.y < inside.y) fire(EventType::BOUNCE_TOP);
        if (at.y > inside.y) fire(EventType::BOUNCE_BOTTOM);
        if (at.x > inside.x) fire(EventType::BOUNCE_LEFT);
        if (at.x < inside.x) fire(EventType::BOUNCE_RIGHT);
        scrollTo(inside, kBounceBackTime, true);
    } else if (!_inertiaScrollEnabled) {
        // Otherwise the drag's velocity is kept only when inertia is on.
        _velocity = Vec2::ZERO;
    }
}

// ---------------------------------------------------------------- cloning

Widget* ScrollView::createCloneInstance() { return create(); }

void ScrollView::copySpecialProperties(Widget* model) {
    auto* view = dynamic_cast<ScrollView*>(model);
    // A model of another type copies nothing, not even the base properties.
    if (!view) return;
    DragLayout::copySpecialProperties(model);
    setInnerContainerSize(view->getInnerContainerSize());
    _direction = view->_direction;
    _bounceEnabled = view->_bounceEnabled;
    _inertiaScrollEnabled = view->_inertiaScrollEnabled;
    _eventCallback = view->_eventCallback;
}

}  // namespace ui
}  // namespace mg
