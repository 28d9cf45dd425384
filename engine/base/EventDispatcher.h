#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/EventListener.h"
#include "engine/base/Ref.h"

namespace mg {
class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

// Delivers events to the listeners filed under the event's listener id, in
// this order: fixed priorities below 0 (lowest first), then the listeners of
// nodes (scene-graph priority: the node drawn last first), then fixed
// priorities above 0. A node's listeners are paused while the node is not
// running and removed when it is destroyed. Touches go one at a time to the
// one-by-one listeners, which claim and may swallow them, then together to
// the all-at-once listeners. Listeners added or removed during a dispatch
// take effect when the outermost dispatch ends; a removed listener is not
// called again. The hearing order of each listener id is kept between
// dispatches and sorted again only after a listener of the id is added,
// removed or given another priority, or, for ids with listeners of nodes,
// after the scene graph changed (Node::sceneGraphRevision).
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Only for fixed-priority listeners; 0 is refused.
    void setPriority(EventListener* listener, int fixedPriority);

    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    // Listener ids of the built-in event types; a custom event's is its name.
    static const EventListener::ListenerID& listenerIdFor(Event* event);

    // Every dispatcher forgets the listeners of a node that is being destroyed.
    static void forgetNode(Node* node);

    // Registered listeners under an id.
    size_t listenerCount(const EventListener::ListenerID& id) const;
    bool hasEventListener(const EventListener::ListenerID& id) const { return listenerCount(id) > 0; }

protected:
    using ListenerVector = std::vector<EventListener*>;
    // The lists of one dispatch level, kept between dispatches so that a
    // dispatch allocates nothing once they have grown.
    struct DispatchBuffers {
        ListenerVector listeners, allAtOnce;
        std::vector<Touch*> touches, unswallowed;
    };

    // The listeners filed under one id.
    struct Listeners {
        ListenerVector filed;   // retained, in filing order
        ListenerVector sorted;  // the registered ones in hearing order, when not dirty
        bool dirty = true;
        bool hasNodes = false;            // sorted holds listeners of nodes
        unsigned long graphRevision = 0;  // the scene graph's revision when sorted
    };

    void addEventListener(EventListener* listener);
    void addListenerNow(EventListener* listener);
    void unregister(EventListener* listener);
    // Marks the kept order of the listener's id for sorting again.
    void markDirty(const EventListener* listener);
    void purgeRemoved();
    void endDispatch();
    // The buffers of the dispatch level being entered.
    DispatchBuffers& enterDispatch();
    // Fills out with the listeners of an id in the order they hear an event.
    void sortedListeners(const EventListener::ListenerID& id, ListenerVector& out);
    void sortListeners(Listeners& listeners);
    // Fills _drawRank with the running scene's nodes and their drawing order,
    // sorted by node.
    void rankNodesInDrawingOrder();
    void dispatchTouchEvent(EventTouch* event, DispatchBuffers& buffers);
    // Calls f(listener) for the listeners that may hear an event, in order,
    // until f answers true or the event is stopped.
    template <class F>
    void forEachListener(const ListenerVector& listeners, Event* event, F f);
    template <class F>
    void forTarget(Node* target, bool recursive, F f);

    std::unordered_map<EventListener::ListenerID, Listeners> _listenerMap;
    std::unordered_map<Node*, ListenerVector> _nodeListenersMap;
    std::vector<EventListener*> _toAdd;  // retained, registered
    std::vector<std::unique_ptr<DispatchBuffers>> _buffers;  // one per nesting level
    std::vector<Node*> _visited, _childStack;
    std::vector<std::pair<const Node*, int>> _drawRank;
    int _inDispatch = 0;
    bool _removedPending = false;  // a listener was unregistered since the last purge
    bool _isEnabled = true;
};

}  // namespace mg
