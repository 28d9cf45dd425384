#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/runtime/EventListener.h"

namespace mg {
class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

// Delivers events to the listeners of the event's kind (a custom event's: the
// custom listeners of its name), in this order: fixed priorities below 0
// (lowest first), then the listeners of nodes (scene-graph priority: the node
// drawn last first), then fixed priorities above 0. A node's listeners are
// paused while the node is not running and removed when it is destroyed.
// Touches go one at a time to the one-by-one listeners, which claim and may
// swallow them, then together to the all-at-once listeners. Listeners added or
// removed during a dispatch take effect when the outermost dispatch ends; a
// removed listener is not called again. The hearing order of each kind and
// name is kept between dispatches and sorted again only after one of its
// listeners is added, removed or given another priority, or, when it holds
// listeners of nodes, after the scene graph changed
// (SceneGraph::revision). A dispatch walks the kept order itself, or its
// own copy of it once a dispatch inside it sorted that order again.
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

    // Every dispatcher forgets the listeners of a node that is being destroyed.
    static void forgetNode(Node* node);

    // Registered listeners whose listener id is id.
    size_t listenerCount(const EventListener::ListenerID& id) const;
    bool hasEventListener(const EventListener::ListenerID& id) const { return listenerCount(id) > 0; }

protected:
    using ListenerVector = std::vector<EventListener*>;

    // The listeners of one kind or name.
    struct Listeners {
        ListenerVector filed;   // retained, in filing order
        ListenerVector sorted;  // the registered ones in hearing order, when not dirty
        bool dirty = true;
        bool hasNodes = false;            // sorted holds listeners of nodes
        unsigned long graphRevision = 0;  // the scene graph's revision when sorted
    };

    // The hearing order a dispatch walks: a kept order, or the copy made of it
    // before a dispatch inside this one sorted it again.
    struct Walk {
        const ListenerVector* order = nullptr;
        ListenerVector copy;
    };

    // The lists of one dispatch level, kept between dispatches so that a
    // dispatch allocates nothing once they have grown.
    struct DispatchBuffers {
        Walk listeners, allAtOnce;
        std::vector<Touch*> touches, unswallowed;
    };

    // Listeners of the built-in kinds, from TOUCH_ONE_BY_ONE to GAME_CONTROLLER,
    // are filed by kind; the others by their listener id.
    static constexpr int kBuiltInKinds = 7;
    static constexpr int builtInSlot(EventListener::Type type) {
        using Type = EventListener::Type;
        static_assert(static_cast<int>(Type::GAME_CONTROLLER) - static_cast<int>(Type::TOUCH_ONE_BY_ONE) + 1 ==
                          kBuiltInKinds,
                      "the built-in kinds run from TOUCH_ONE_BY_ONE to GAME_CONTROLLER");
        const int slot = static_cast<int>(type) - static_cast<int>(Type::TOUCH_ONE_BY_ONE);
        return slot >= 0 && slot < kBuiltInKinds ? slot : -1;
    }
    Listeners& builtIn(EventListener::Type type) { return _builtIn[builtInSlot(type)]; }
    // The entry a listener is filed in, made if missing; or found, null if missing.
    Listeners& entryFor(const EventListener* listener);
    Listeners* findEntry(const EventListener* listener);
    // The entry of the listeners that hear an event (the one-by-one ones for
    // a touch); null for a custom event no listener is filed for.
    Listeners* entryOf(Event* event);
    template <class F>
    void forEachEntry(F f);
    // Calls f(listener) for each filed listener whose listener id is id.
    template <class F>
    void forEachFiledWithId(const EventListener::ListenerID& id, F f) const;

    void addEventListener(EventListener* listener);
    void addListenerNow(EventListener* listener);
    void unregister(EventListener* listener);
    // Marks the kept order of the listener's id for sorting again.
    void markDirty(const EventListener* listener);
    void purgeRemoved();
    void endDispatch();
    // Files the listeners added and releases those removed during the dispatch.
    void fileAddedAndPurge();
    // The buffers of the dispatch level being entered.
    DispatchBuffers& enterDispatch();
    // The listeners of an entry in the order they hear an event, sorted again
    // first when out of date.
    const ListenerVector& hearingOrder(Listeners& listeners);
    // Sorts an entry's kept order again; the dispatches walking it get a copy.
    void sortListeners(Listeners& listeners);
    void dispatchTouchEvent(EventTouch* event, DispatchBuffers& buffers);
    // Calls f(listener) for the listeners that may hear an event, in order,
    // until f answers true or the event is stopped.
    template <class F>
    void forEachListener(const Walk& walk, Event* event, F f);
    template <class F>
    void forTarget(Node* target, bool recursive, F f);

    std::array<Listeners, kBuiltInKinds> _builtIn;
    std::unordered_map<EventListener::ListenerID, Listeners> _byName;
    std::unordered_map<Node*, ListenerVector> _nodeListenersMap;
    std::vector<EventListener*> _toAdd;  // retained, registered
    std::vector<std::unique_ptr<DispatchBuffers>> _buffers;  // one per nesting level
    // The running scene's nodes and their drawing order, sorted by node.
    std::vector<std::pair<const Node*, int>> _drawRank;
    int _inDispatch = 0;
    bool _removedPending = false;  // a listener was unregistered since the last purge
    bool _isEnabled = true;
};

}  // namespace mg
