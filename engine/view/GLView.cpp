/*
 * Maps between the window's frame in pixels and the design resolution the game draws in, and turns
 * platform touch events into dispatched touch events. layout() derives the scales, the design size
 * and the viewport from the frame size, the policy and the content scale factor, and each
 * conversion recomputes it, so a change of policy or frame applies at once. Touches live in a map
 * from platform ids to retained Touch objects, added on begin and dropped on end or cancel.
 */
#include "engine/view/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/platform/GLContext.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/runtime/Touch.h"
#include "engine/view/GLViewDirectorView.h"

namespace mg {
namespace {

// The input method opens and closes the keyboard of the director's view.
void switchKeyboard(bool open) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(open);
}

// The comma expression registers the switch during static initialization and yields a value to
// initialize the constant with.
[[maybe_unused]] const bool g_switchesKeyboard = (IMEDispatcher::setKeyboardSwitch(switchKeyboard), true);

// The director reaches its view through this, set wherever a view can exist.
DirectorView* directorView() {
    // Made on the first call and kept for the life of the process.
    static GLViewDirectorView* views = new GLViewDirectorView();
    return views;
}
[[maybe_unused]] const bool g_providesView = (Provided<DirectorView>::set(directorView), true);

}  // namespace

GLContextAttrs GLView::_glContextAttrs = {5, 6, 5, 0, 16, 0};

GLView::~GLView() { releaseTouches(); }

Size GLView::getDrawingSize() const {
    const GLContext* context = getGLContext();
    return context ? Size(static_cast<float>(context->getWidth()), static_cast<float>(context->getHeight())) : Size();
}

void GLView::setGLContextAttrs(GLContextAttrs& glContextAttrs) { _glContextAttrs = glContextAttrs; }

GLContextAttrs GLView::getGLContextAttrs() { return _glContextAttrs; }

// ---------------------------------------------------------------- design resolution

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy) {
    MG_ASSERT_RETURN(resolutionPolicy != ResolutionPolicy::UNKNOWN, "should set resolutionPolicy");
    // The negated comparisons also reject NaN; a rejected size keeps the previous design
    // resolution and policy.
    if (!(width > 0) || !(height > 0)) return;
    _designResolutionSize = Size(width, height);
    _resolutionPolicy = resolutionPolicy;
    Director* director = Director::getInstance();
    // Only the director's own view refreshes the director's GL defaults; any other view just
    // stores its settings.
    if (director->getOpenGLView() == this) director->setGLDefaultValues();
}

GLView::Layout GLView::layout() const {
    const Size& frame = _screenSize;
    Layout l{_contentScaleFactor, _contentScaleFactor, frame, Rect(0, 0, frame.width, frame.height)};
    // Without a policy, the content scale factor alone maps the frame: a 1280x720 frame at factor
    // 2 gives a 640x360 design size that fills the whole frame.
    if (_resolutionPolicy == ResolutionPolicy::UNKNOWN) {
        l.designSize = Size(frame.width / l.scaleX, frame.height / l.scaleY);
        return l;
    }
    l.designSize = _designResolutionSize;
    // With an empty frame the design size is kept, and the scales stay at the content scale factor
    // rather than becoming zero.
    if (!(frame.width > 0) || !(frame.height > 0)) return l;
    l.scaleX = frame.width / _designResolutionSize.width;
    l.scaleY = frame.height / _designResolutionSize.height;
    // Example with a 1280x720 frame and a 960x640 design, where the raw scales are 1.333 and
    // 1.125. SHOW_ALL takes 1.125, giving a 1080x720 viewport at x=100. NO_BORDER takes 1.333,
    // giving 1280x853.3 at y=-66.7, cropped. FIXED_HEIGHT keeps 1.125 and widens the design to
    // ceil(1137.8)=1138.
    switch (_resolutionPolicy) {
    case ResolutionPolicy::NO_BORDER: l.scaleX = l.scaleY = std::max(l.scaleX, l.scaleY); break;
    case ResolutionPolicy::SHOW_ALL: l.scaleX = l.scaleY = std::min(l.scaleX, l.scaleY); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        l.scaleX = l.scaleY;
        l.designSize.width = std::ceil(frame.width / l.scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        l.scaleY = l.scaleX;
        l.designSize.height = std::ceil(frame.height / l.scaleY);
        break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN: break;
    }
    const float w = l.designSize.width * l.scaleX, h = l.designSize.height * l.scaleY;
    l.viewPort = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
    return l;
}

Size GLView::getVisibleSize() const {
    const Layout l = layout();
    // Only NO_BORDER crops, so only then does the visible area differ from the design size. In the
    // example above it is 1280/1.333 by 720/1.333, which is 960x540 of the 960x640 design.
    if (_resolutionPolicy != ResolutionPolicy::NO_BORDER) return l.designSize;
    return Size(_screenSize.width / l.scaleX, _screenSize.height / l.scaleY);
}

Vec2 GLView::getVisibleOrigin() const {
    if (_resolutionPolicy != ResolutionPolicy::NO_BORDER) return Vec2::ZERO;
    const Layout l = layout();
    const Size visible = getVisibleSize();
    // The visible area is centred in the design, so the example's origin is (0, 50).
    return Vec2((l.designSize.width - visible.width) / 2, (l.designSize.height - visible.height) / 2);
}

Vec2 GLView::frameToDesign(float x, float y) const {
    const Layout l = layout();
    return Vec2((x - l.viewPort.origin.x) / l.scaleX, (y - l.viewPort.origin.y) / l.scaleY);
}

bool GLView::setContentScaleFactor(float scaleFactor) {
    if (_resolutionPolicy != ResolutionPolicy::UNKNOWN || !(scaleFactor > 0)) return false;
    _contentScaleFactor = scaleFactor;
    return true;
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
    const Layout l = layout();
    // Design points become frame pixels by scaling, then shifting by the viewport origin; under
    // SHOW_ALL above, x=0 lands at pixel 100.
    _glViewPort = Rect(x * l.scaleX + l.viewPort.origin.x, y * l.scaleY + l.viewPort.origin.y, w * l.scaleX,
                       h * l.scaleY);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    const Layout l = layout();
    _scissorRect = Rect(x * l.scaleX + l.viewPort.origin.x, y * l.scaleY + l.viewPort.origin.y, w * l.scaleX,
                        h * l.scaleY);
    _scissorEnabled = true;
}

Rect GLView::getScissorRect() const {
    const Layout l = layout();
    return Rect((_scissorRect.origin.x - l.viewPort.origin.x) / l.scaleX,
                (_scissorRect.origin.y - l.viewPort.origin.y) / l.scaleY, _scissorRect.size.width / l.scaleX,
                _scissorRect.size.height / l.scaleY);
}

// ---------------------------------------------------------------- touches

void GLView::handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(static_cast<int>(EventTouch::EventCode::BEGAN), num, ids, xs, ys);
}

void GLView::handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(static_cast<int>(EventTouch::EventCode::MOVED), num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(static_cast<int>(EventTouch::EventCode::ENDED), num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(static_cast<int>(EventTouch::EventCode::CANCELLED), num, ids, xs, ys);
}

void GLView::handleTouches(int phase, int num, const intptr_t ids[], const float xs[], const float ys[]) {
    const auto code = static_cast<EventTouch::EventCode>(phase);
    std::vector<Touch*> touches;
    for (int i = 0; i < num; ++i) {
        const Vec2 point = frameToDesign(xs[i], ys[i]);
        const float x = point.x, y = point.y;
        auto it = _touches.find(ids[i]);
        if (code == EventTouch::EventCode::BEGAN) {
            // A begin for an id already down is dropped, so its Touch and engine id stay
            // unchanged.
            if (it != _touches.end()) continue;  // already down
            auto* touch = new Touch();
            // Engine ids are handed out in order from zero, and restart only once every touch has
            // been lifted.
            touch->setTouchInfo(_nextTouchId++, x, y);
            _touches[ids[i]] = touch;
            touches.push_back(touch);
        } else if (it != _touches.end() &&
                   std::find(touches.begin(), touches.end(), it->second) == touches.end()) {
            // Moves, ends and cancels apply only to ids already down. An id repeated in one call
            // is reported once, at its first position, and keeps the same engine id.
            it->second->setTouchInfo(it->second->getID(), x, y);
            touches.push_back(it->second);
        }
    }
    if (touches.empty()) return;
    // For a finished touch, the map's release below can drop the last reference, so this reference
    // keeps the touch alive until the dispatch is over.
    for (Touch* touch : touches) touch->retain();  // alive through the dispatch
    const bool finished = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    // Ended and cancelled touches leave the map before the dispatch, so getAllTouches called
    // during the dispatch no longer lists them.
    if (finished) {
        for (Touch* touch : touches) {
            for (auto it = _touches.begin(); it != _touches.end(); ++it) {
                if (it->second != touch) continue;
                it->second->release();
                _touches.erase(it);
                break;
            }
        }
        if (_touches.empty()) _nextTouchId = 0;
    }
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    for (Touch* touch : touches) touch->release();
}

std::vector<Touch*> GLView::getAllTouches() const {
    std::vector<Touch*> touches;
    for (const auto& entry : _touches) touches.push_back(entry.second);
    return touches;
}

void GLView::releaseTouches() {
    for (auto& entry : _touches) entry.second->release();
    _touches.clear();
}

}  // namespace mg
