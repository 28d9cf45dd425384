/*
 * Builds touch listeners that get touches one at a time and tells whether a touch is claimed.
 * create gives an autoreleased listener under LISTENER_ID, and clone copies the four callbacks and
 * the swallow flag.
 */
#include "engine/runtime/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace mg {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__mg_touch_one_by_one";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->init();
    listener->autorelease();
    return listener;
}

// The dispatcher calls the callbacks itself, touch by touch.
bool EventListenerTouchOneByOne::init() { return EventListener::init(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, nullptr); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // _claimedTouches is not copied, so the copy starts with no touch claimed even when the
    // original is tracking some.
    copy->_needSwallow = _needSwallow;
    return copy;
}

bool EventListenerTouchOneByOne::isClaimed(Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

}  // namespace mg
