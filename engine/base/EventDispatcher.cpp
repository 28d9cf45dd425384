/*
 * Keeps listeners per listener id, each list ordered by fixed priority, and holds a retain on
 * every listener it files. Removal only clears a listener's registered flag. purgeRemoved later
 * drops and releases the unregistered ones, and only when no dispatch is running. Listeners added
 * during a dispatch wait in _toAdd until the outermost dispatch ends.
 */
#include "engine/base/EventDispatcher.h"

#include <algorithm>

#include "engine/base/EventCustom.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/Macros.h"

namespace mg {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// A custom event's id is its name, and each built-in type has a fixed string. A type outside the
// switch gives an empty id.
EventListener::ListenerID EventDispatcher::listenerIdFor(Event* event) {
    switch (event->getType()) {
    case Event::Type::CUSTOM: return static_cast<EventCustom*>(event)->getEventName();
    case Event::Type::TOUCH: return "__mg_touch";
    case Event::Type::KEYBOARD: return "__mg_keyboard";
    case Event::Type::ACCELERATION: return "__mg_acceleration";
    case Event::Type::MOUSE: return "__mg_mouse";
    case Event::Type::FOCUS: return "__mg_focus_event";
    case Event::Type::GAME_CONTROLLER: return "__mg_controller";
    }
    return {};
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    MG_ASSERT_RETURN(listener, "Invalid parameters.");
    MG_ASSERT_RETURN(!listener->isRegistered(), "The listener has been registered.");
    MG_ASSERT_RETURN(fixedPriority != 0, "0 priority is forbidden for fixed priority since it's used for scene graph based priority.");
    // An unavailable listener is left unregistered and is not retained.
    if (!listener->checkAvailable()) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_isRegistered = true;
    listener->_paused = false;
    // This retain is balanced by purgeRemoved, or directly when a queued listener is removed
    // before being filed.
    listener->retain();
    if (_inDispatch > 0)
        _toAdd.push_back(listener);
    else
        addListenerNow(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    auto* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places custom listeners after those with negative priorities.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListenerNow(EventListener* listener) {
    auto& listeners = _listenerMap[listener->getListenerID()];
    listeners.push_back(listener);
    // The stable sort keeps filing order among equal priorities. Example: listeners added at 1,
    // then 1, then -1 are heard as the third, first, second.
    sortListeners(listeners);
}

void EventDispatcher::sortListeners(ListenerVector& listeners) {
    std::stable_sort(listeners.begin(), listeners.end(), [](EventListener* a, EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Listeners bound to a node are left alone, and only the listener's own id list is sorted
    // again.
    if (!listener || listener->getAssociatedNode()) return;
    listener->_fixedPriority = fixedPriority;
    auto it = _listenerMap.find(listener->getListenerID());
    if (it != _listenerMap.end()) sortListeners(it->second);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    // Clearing the flag first makes a running dispatch skip the listener even though it already
    // copied the list.
    listener->_isRegistered = false;
    auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
    if (pending != _toAdd.end()) {
        _toAdd.erase(pending);
        // A queued listener was never filed, so its retain is dropped here.
        listener->release();
        return;
    }
    // Inside a dispatch, the purge waits for the outermost dispatch to finish.
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    for (auto& entry : _listenerMap)
        for (auto* l : entry.second)
            if (l->getType() == type) l->_isRegistered = false;
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
    auto it = _listenerMap.find(customEventName);
    if (it == _listenerMap.end()) return;
    for (auto* l : it->second) l->_isRegistered = false;
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& entry : _listenerMap)
        for (auto* l : entry.second) l->_isRegistered = false;
    // Queued listeners are released directly, because purgeRemoved only walks the map.
    for (auto* l : _toAdd) {
        l->_isRegistered = false;
        l->release();
    }
    _toAdd.clear();
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::purgeRemoved() {
    for (auto it = _listenerMap.begin(); it != _listenerMap.end();) {
        auto& listeners = it->second;
        // stable_partition keeps the order of the remaining listeners. The removed ones are copied
        // out and erased before release, so the map never points at a freed listener.
        auto keep = std::stable_partition(listeners.begin(), listeners.end(),
                                          [](EventListener* l) { return l->isRegistered(); });
        std::vector<EventListener*> removed(keep, listeners.end());
        listeners.erase(keep, listeners.end());
        for (auto* l : removed) l->release();
        // An id left with no listeners is dropped from the map.
        it = listeners.empty() ? _listenerMap.erase(it) : std::next(it);
    }
}

size_t EventDispatcher::listenerCount(const EventListener::ListenerID& id) const {
    auto it = _listenerMap.find(id);
    if (it == _listenerMap.end()) return 0;
    // Listeners unregistered but not yet purged are not counted.
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](EventListener* l) { return l->isRegistered(); }));
}

void EventDispatcher::dispatchEvent(Event* event) {
    // A disabled dispatcher or a null event returns at once, without flushing the pending queue.
    if (!_isEnabled || !event) return;
    auto it = _listenerMap.find(listenerIdFor(event));
    if (it != _listenerMap.end()) {
        ++_inDispatch;
        event->resetStopped();
        ListenerVector listeners = it->second;  // the map may change under the callbacks
        // The extra retains keep a listener alive until the loop ends, even if a callback removes
        // it and purgeRemoved would otherwise free it.
        for (auto* l : listeners) l->retain();
        for (auto* l : listeners) {
            // Once a callback stops propagation, the remaining listeners are not called.
            if (event->isStopped()) break;
            if (l->isEnabled() && !l->isPaused() && l->isRegistered()) {
                event->setCurrentTarget(l->getAssociatedNode());
                l->onEvent(event);
            }
        }
        for (auto* l : listeners) l->release();
        --_inDispatch;
    }
    // Only the outermost dispatch, or one that found no listeners for the id, files the queued
    // listeners and purges.
    if (_inDispatch == 0) {
        std::vector<EventListener*> adding;
        // Swapping empties the queue before filing. Each queued listener's retain passes to the
        // map.
        adding.swap(_toAdd);
        for (auto* l : adding) addListenerNow(l);
        purgeRemoved();
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // The event lives on the stack only for this call, so a listener must not keep the pointer.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

}  // namespace mg
