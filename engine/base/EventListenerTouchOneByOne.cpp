/*
 * Builds the one-by-one touch listener. init binds handle as the listener's callback, and handle
 * walks each touch of an event, keeping in _claimedTouches the touches whose began callback
 * accepted them. Moved, ended and cancelled reach a callback only for claimed touches. Ended and
 * cancelled drop the claim before calling, so a callback sees the touch already unclaimed.
 */
#include "engine/base/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/base/EventTouch.h"

namespace mg {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__mg_touch";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::init() {
    return EventListener::init(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, [this](Event* event) { handle(event); });
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    // create gives a fresh, autoreleased listener with no claimed touches; only the four callbacks
    // are copied.
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    return copy;
}

bool EventListenerTouchOneByOne::isClaimed(Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

void EventListenerTouchOneByOne::handle(Event* event) {
    auto* touchEvent = static_cast<EventTouch*>(event);
    for (Touch* touch : touchEvent->getTouches()) {
        const auto claimed = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
        switch (touchEvent->getEventCode()) {
            case EventTouch::EventCode::BEGAN:
                // onTouchBegan runs even for a touch already claimed, but that touch is not added
                // a second time.
                if (onTouchBegan && onTouchBegan(touch, event) && claimed == _claimedTouches.end())
                    _claimedTouches.push_back(touch);
                break;
            case EventTouch::EventCode::MOVED:
                if (claimed != _claimedTouches.end() && onTouchMoved) onTouchMoved(touch, event);
                break;
            case EventTouch::EventCode::ENDED:
            case EventTouch::EventCode::CANCELLED: {
                if (claimed == _claimedTouches.end()) break;
                _claimedTouches.erase(claimed);
                auto& callback =
                    touchEvent->getEventCode() == EventTouch::EventCode::ENDED ? onTouchEnded : onTouchCancelled;
                if (callback) callback(touch, event);
                break;
            }
        }
    }
}

}  // namespace mg
