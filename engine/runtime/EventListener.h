#pragma once
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace mg {
class Event;
class Node;

// Listeners are filed by their listener id: the event name for custom events,
// a fixed text per type for the others.
class EventListener : public Ref {
public:
    enum class Type {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        MOUSE,
        ACCELERATION,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM,
    };
    using ListenerID = std::string;

    virtual bool checkAvailable() { return _onEvent != nullptr; }
    virtual EventListener* clone() = 0;

    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    int getFixedPriority() const { return _fixedPriority; }
    Node* getAssociatedNode() const { return _node; }
    bool isRegistered() const { return _isRegistered; }
    bool isPaused() const { return _paused; }

    // Called by the dispatcher.
    void onEvent(Event* event) {
        if (_onEvent) _onEvent(event);
    }

protected:
    EventListener() = default;
    bool init(Type type, const ListenerID& id, const std::function<void(Event*)>& callback) {
        _type = type;
        _listenerID = id;
        _onEvent = callback;
        return true;
    }

    std::function<void(Event*)> _onEvent;
    Type _type = Type::UNKNOWN;
    ListenerID _listenerID;
    bool _isRegistered = false;
    bool _isEnabled = true;
    bool _paused = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;
    Ref* _nodeRef = nullptr;  // _node as the Ref it is

    friend class EventDispatcher;
};

}  // namespace mg
