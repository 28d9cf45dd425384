#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/EventListener.h"
#include "engine/base/Ref.h"

namespace mg {
class Event;
class EventCustom;
class EventListenerCustom;

// Delivers events to the listeners filed under the event's listener id, in
// priority order (lower first). Listeners added or removed while an event is
// being dispatched take effect when the outermost dispatch ends.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();
    void setPriority(EventListener* listener, int fixedPriority);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    // Listener ids of the built-in event types.
    static EventListener::ListenerID listenerIdFor(Event* event);

    size_t listenerCount(const EventListener::ListenerID& id) const;

protected:
    using ListenerVector = std::vector<EventListener*>;

    void addListenerNow(EventListener* listener);
    void purgeRemoved();
    void sortListeners(ListenerVector& listeners);

    std::unordered_map<EventListener::ListenerID, ListenerVector> _listenerMap;
    std::vector<EventListener*> _toAdd;
    int _inDispatch = 0;
    bool _isEnabled = true;
};

}  // namespace mg
