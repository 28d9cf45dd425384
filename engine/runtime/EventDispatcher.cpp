/*
 * Keeps the event listeners of each dispatcher, filed by built-in type or by custom name, and
 * calls them in priority order for each dispatched event. Adding or removing a listener during a
 * dispatch only queues it or clears its registered flag; when the outermost dispatch closes, it
 * files the queued listeners and releases the removed ones. Each entry's hearing order is rebuilt
 * lazily, when its listeners change or the scene graph's revision moves: negative fixed priorities
 * first, then scene-graph listeners from the front-most drawn node, then positive ones. Touches go
 * first to one-by-one listeners, which can claim and swallow them, and the touches left over go to
 * all-at-once listeners.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>

#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/base/RefHold.h"
#include "engine/base/StableSortInPlace.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/SceneGraph.h"

namespace mg {

namespace {

// Every live dispatcher, so forgetNode and setPriority can reach a listener whichever dispatcher
// holds it.
std::vector<EventDispatcher*> g_dispatchers;

// Set by the node layer, which makes every node a dispatcher is given.
SceneGraph* sceneGraph() { return Provided<SceneGraph>::get(); }

// Zero while no scene graph is provided; sortListeners stores it so a later mismatch shows that
// draw order may have changed.
unsigned long graphRevision() {
    const SceneGraph* graph = sceneGraph();
    return graph ? graph->revision() : 0;
}

}  // namespace

EventDispatcher::EventDispatcher() { g_dispatchers.push_back(this); }

// Leaves the registry first, then unregisters every listener this dispatcher still holds.
EventDispatcher::~EventDispatcher() {
    g_dispatchers.erase(std::remove(g_dispatchers.begin(), g_dispatchers.end(), this), g_dispatchers.end());
    removeAllEventListeners();
}

// Asks every dispatcher, since a node does not record which dispatchers hold its listeners.
void EventDispatcher::forgetNode(Node* node) {
    for (auto* dispatcher : g_dispatchers) dispatcher->removeEventListenersForTarget(node);
}

// ---------------------------------------------------------------- entries

EventDispatcher::Listeners& EventDispatcher::entryFor(const EventListener* listener) {
    // Built-in types have a fixed slot; any other type is filed under its listener ID, and
    // operator[] creates that entry on first use.
    const int slot = builtInSlot(listener->getType());
    return slot >= 0 ? _builtIn[slot] : _byName[listener->getListenerID()];
}

// Like entryFor, but it never creates a named entry: the result is null when nothing with that ID
// is filed, including after purgeRemoved erased the emptied entry.
EventDispatcher::Listeners* EventDispatcher::findEntry(const EventListener* listener) {
    const int slot = builtInSlot(listener->getType());
    if (slot >= 0) return &_builtIn[slot];
    auto it = _byName.find(listener->getListenerID());
    return it != _byName.end() ? &it->second : nullptr;
}

// A custom event reaches the named entry whose ID equals its event name; dispatchEvent handles
// touches itself before it reaches this switch.
EventDispatcher::Listeners* EventDispatcher::entryOf(Event* event) {
    using Type = EventListener::Type;
    switch (event->getType()) {
    case Event::Type::CUSTOM: {
        auto it = _byName.find(static_cast<EventCustom*>(event)->getEventName());
        return it != _byName.end() ? &it->second : nullptr;
    }
    case Event::Type::TOUCH: return &builtIn(Type::TOUCH_ONE_BY_ONE);
    case Event::Type::KEYBOARD: return &builtIn(Type::KEYBOARD);
    case Event::Type::ACCELERATION: return &builtIn(Type::ACCELERATION);
    case Event::Type::MOUSE: return &builtIn(Type::MOUSE);
    case Event::Type::FOCUS: return &builtIn(Type::FOCUS);
    case Event::Type::GAME_CONTROLLER: return &builtIn(Type::GAME_CONTROLLER);
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

template <class F>
void EventDispatcher::forEachEntry(F f) {
    for (auto& entry : _builtIn) f(entry);
    for (auto& entry : _byName) f(entry.second);
}

template <class F>
void EventDispatcher::forEachFiledWithId(const EventListener::ListenerID& id, F f) const {
    auto each = [&](const Listeners& entry) {
        for (auto* l : entry.filed)
            if (l->getListenerID() == id) f(l);
    };
    for (auto& entry : _builtIn) each(entry);
    auto it = _byName.find(id);
    if (it != _byName.end()) each(it->second);
}

// ---------------------------------------------------------------- adding

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    MG_ASSERT_RETURN(listener && node, "Invalid parameters.");
    MG_ASSERT_RETURN(!listener->isRegistered(), "The listener has been registered.");
    if (!listener->checkAvailable()) return;
    // A fixed priority of 0 marks a scene-graph listener; it starts paused unless the node is
    // already running, so a node not yet in a running scene hears nothing until its listeners are
    // resumed.
    listener->_node = node;
    listener->_fixedPriority = 0;
    const SceneGraph* graph = sceneGraph();
    // Without a scene graph there is no Ref, and the event's current target then reads as null.
    listener->_nodeRef = graph ? graph->asRef(node) : nullptr;
    listener->_paused = !(graph && graph->isRunning(node));
    // Indexed by node, so pausing, resuming and removing listeners for a target need not scan
    // every entry.
    _nodeListenersMap[node].push_back(listener);
    addEventListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    MG_ASSERT_RETURN(listener, "Invalid parameters.");
    MG_ASSERT_RETURN(!listener->isRegistered(), "The listener has been registered.");
    MG_ASSERT_RETURN(fixedPriority != 0, "0 priority is forbidden for fixed priority since it's used for scene graph based priority.");
    if (!listener->checkAvailable()) return;
    listener->_node = nullptr;
    listener->_nodeRef = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addEventListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    auto* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places it after every scene-graph listener and every negative fixed one.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addEventListener(EventListener* listener) {
    // Flagged as registered even when it is only queued, so a removal in the same dispatch still
    // finds and unregisters it.
    listener->_isRegistered = true;
    // The dispatcher's own reference, given up by autorelease when the listener is purged or taken
    // out of the queue.
    listener->retain();
    if (_inDispatch > 0)
        _toAdd.push_back(listener);
    else
        addListenerNow(listener);
}

void EventDispatcher::addListenerNow(EventListener* listener) {
    Listeners& entry = entryFor(listener);
    // Forces the next dispatch to rebuild this entry's hearing order.
    entry.dirty = true;
    auto& listeners = entry.filed;
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
        listener->release();  // removed and added again in one dispatch: still filed
        return;
    }
    listeners.push_back(listener);
}

// ---------------------------------------------------------------- removing

void EventDispatcher::markDirty(const EventListener* listener) {
    if (Listeners* entry = findEntry(listener)) entry->dirty = true;
}

// A filed listener only loses its flag and stays in filed until purgeRemoved, so walks that go by
// index stay valid; forEachListener skips it meanwhile.
void EventDispatcher::unregister(EventListener* listener) {
    listener->_isRegistered = false;
    _removedPending = true;
    markDirty(listener);
    if (Node* node = listener->_node) {
        auto it = _nodeListenersMap.find(node);
        if (it != _nodeListenersMap.end()) {
            auto& listeners = it->second;
            listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
            if (listeners.empty()) _nodeListenersMap.erase(it);
        }
        listener->_node = nullptr;
        listener->_nodeRef = nullptr;
    }
    // A queued listener was never filed, so its reference is given up here and not in
    // purgeRemoved.
    auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
    if (pending != _toAdd.end()) {
        _toAdd.erase(pending);
        listener->autorelease();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // An already unregistered listener returns here, so a second removal does nothing.
    if (!listener || !listener->isRegistered()) return;
    const Listeners* entry = findEntry(listener);
    const bool filed =
        entry && std::find(entry->filed.begin(), entry->filed.end(), listener) != entry->filed.end();
    if (!filed && std::find(_toAdd.begin(), _toAdd.end(), listener) == _toAdd.end()) return;  // another dispatcher's
    unregister(listener);
    // Outside a dispatch the removal takes effect at once; inside one, endDispatch purges when the
    // outermost dispatch closes.
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    forEachEntry([&](Listeners& entry) {
        for (auto* l : entry.filed)
            if (l->isRegistered() && l->getType() == type) unregister(l);
    });
    // Walks a copy, because unregister erases from _toAdd.
    for (auto* l : std::vector<EventListener*>(_toAdd))
        if (l->getType() == type) unregister(l);
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
    forEachFiledWithId(customEventName, [this](EventListener* l) {
        if (l->isRegistered()) unregister(l);
    });
    for (auto* l : std::vector<EventListener*>(_toAdd))
        if (l->getListenerID() == customEventName) unregister(l);
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    forEachEntry([this](Listeners& entry) {
        for (auto* l : entry.filed)
            if (l->isRegistered()) unregister(l);
    });
    for (auto* l : std::vector<EventListener*>(_toAdd)) unregister(l);
    if (_inDispatch == 0) purgeRemoved();
}

template <class F>
void EventDispatcher::forTarget(Node* target, bool recursive, F f) {
    if (!target) return;
    auto it = _nodeListenersMap.find(target);
    if (it != _nodeListenersMap.end())
        for (auto* l : ListenerVector(it->second)) f(l);
    const SceneGraph* graph = sceneGraph();
    if (!recursive || !graph) return;
    std::vector<Node*> children;
    graph->appendChildren(target, children);
    for (Node* child : children) forTarget(child, true, f);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    forTarget(target, recursive, [this](EventListener* l) { unregister(l); });
    if (_inDispatch == 0) purgeRemoved();
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    // Only sets the flag: the listener keeps its place in the order and forEachListener skips it.
    forTarget(target, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forTarget(target, recursive, [](EventListener* l) { l->_paused = false; });
}

void EventDispatcher::purgeRemoved() {
    if (!_removedPending) return;
    _removedPending = false;
    auto purge = [](ListenerVector& listeners) {
        // stable_partition keeps the registered listeners in filing order, which the stable sort
        // later uses to break ties.
        auto keep = std::stable_partition(listeners.begin(), listeners.end(),
                                          [](EventListener* l) { return l->isRegistered(); });
        if (keep == listeners.end()) return;
        std::vector<EventListener*> removed(keep, listeners.end());
        listeners.erase(keep, listeners.end());
        // Autorelease keeps a removed listener alive until the autorelease pool is cleared, past
        // any walk that still holds its pointer.
        for (auto* l : removed) l->autorelease();
    };
    for (auto& entry : _builtIn) purge(entry.filed);
    for (auto it = _byName.begin(); it != _byName.end();) {
        purge(it->second.filed);
        // Named entries left empty are erased; built-in slots always stay.
        it = it->second.filed.empty() ? _byName.erase(it) : std::next(it);
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // A scene-graph listener takes its order from its node, so a fixed priority is ignored for it.
    if (!listener || listener->getAssociatedNode()) return;
    listener->_fixedPriority = fixedPriority;
    // Any dispatcher may set it: the one that holds the listener sorts again.
    for (auto* dispatcher : g_dispatchers) dispatcher->markDirty(listener);
}

// Counts registered filed listeners plus queued ones, so a listener added during a dispatch
// already counts.
size_t EventDispatcher::listenerCount(const EventListener::ListenerID& id) const {
    size_t count = 0;
    forEachFiledWithId(id, [&count](EventListener* l) { count += l->isRegistered(); });
    for (auto* l : _toAdd)
        if (l->getListenerID() == id) ++count;
    return count;
}

// ---------------------------------------------------------------- dispatching

inline const EventDispatcher::ListenerVector& EventDispatcher::hearingOrder(Listeners& listeners) {
    // Sorts again when the entry changed or, if it holds scene-graph listeners, when the graph's
    // revision has moved since the last sort.
    if (listeners.dirty || (listeners.hasNodes && listeners.graphRevision != graphRevision()))
        sortListeners(listeners);
    return listeners.sorted;
}

void EventDispatcher::sortListeners(Listeners& listeners) {
    // The dispatches under way that walk this order go on with a copy of it.
    for (int level = 0; level < _inDispatch; ++level)
        for (Walk* walk : {&_buffers[level]->listeners, &_buffers[level]->allAtOnce})
            if (walk->order == &listeners.sorted) {
                // Each nesting level has its own buffers, so every dispatch walking this vector
                // gets its own snapshot and its index keeps pointing at the same listeners.
                walk->copy = listeners.sorted;
                walk->order = &walk->copy;
            }
    ListenerVector& sorted = listeners.sorted;
    sorted.clear();
    listeners.hasNodes = false;
    for (auto* l : listeners.filed) {
        if (!l->isRegistered()) continue;
        sorted.push_back(l);
        // hasNodes is recomputed from the registered listeners only.
        listeners.hasNodes = listeners.hasNodes || l->getAssociatedNode();
    }
    if (listeners.hasNodes) {
        // Fills _drawRank with node and rank pairs; the binary search below requires them ordered
        // by node.
        if (SceneGraph* graph = sceneGraph()) graph->rankInDrawingOrder(_drawRank);
    }
    // Fixed priorities below 0, then nodes (drawn last first), then fixed priorities above 0.
    auto key = [this](EventListener* l) -> std::pair<int, int> {
        // For example, priorities -2 and 1 with nodes ranked 3 and 5 give keys {0,-2}, {2,1},
        // {1,-3} and {1,-5}, so the order is -2, rank 5, rank 3, then 1. A node missing from
        // _drawRank gets rank -1, which puts it after the nodes ranked 0 or more.
        if (Node* node = l->getAssociatedNode()) {
            auto found = std::lower_bound(_drawRank.begin(), _drawRank.end(), std::pair<const Node*, int>(node, -1));
            const int rank = found != _drawRank.end() && found->first == node ? found->second : -1;
            return {1, -rank};
        }
        return {l->getFixedPriority() < 0 ? 0 : 2, l->getFixedPriority()};
    };
    // The sort is stable, so fixed listeners with equal priority are heard in the order they were
    // filed.
    stableSortInPlace(sorted.begin(), sorted.end(), [&key](EventListener* a, EventListener* b) { return key(a) < key(b); });
    listeners.dirty = false;
    listeners.graphRevision = graphRevision();
}

template <class F>
void EventDispatcher::forEachListener(const Walk& walk, Event* event, F f) {
    // By index: a dispatch inside f may move the walk to its copy of the order.
    for (size_t i = 0; i < walk.order->size(); ++i) {
        // The order is re-read on every step, because a nested sort may have moved the walk onto
        // its copy.
        EventListener* l = (*walk.order)[i];
        // Unregistered listeners remain in the order until it is sorted again; paused ones belong
        // to nodes that are not running.
        if (!l->isEnabled() || l->isPaused() || !l->isRegistered()) continue;
        // Set for each listener, so getCurrentTarget names that listener's node, or null for a
        // fixed priority.
        event->setCurrentTarget(l->_node, l->_nodeRef);
        // A true return from f ends the walk, which is how a swallowed touch stops;
        // stopPropagation has the same effect.
        if (f(l) || event->isStopped()) break;
    }
}

inline EventDispatcher::DispatchBuffers& EventDispatcher::enterDispatch() {
    ++_inDispatch;
    // Held through unique_ptr, so the returned reference stays valid when a deeper dispatch grows
    // the vector.
    if (_buffers.size() < static_cast<size_t>(_inDispatch)) _buffers.push_back(std::make_unique<DispatchBuffers>());
    DispatchBuffers& buffers = *_buffers[_inDispatch - 1];
    // Clears orders left by an earlier dispatch at this level, so sortListeners snapshots only
    // walks that are under way.
    buffers.listeners.order = buffers.allAtOnce.order = nullptr;
    return buffers;
}

inline void EventDispatcher::endDispatch() {
    // Only the outermost dispatch files and purges, because inner ones return into walks that
    // still index the orders.
    if (--_inDispatch == 0 && (!_toAdd.empty() || _removedPending)) fileAddedAndPurge();
}

void EventDispatcher::fileAddedAndPurge() {
    std::vector<EventListener*> adding;
    // Swapped out before filing, so _toAdd is already empty while the listeners are filed.
    adding.swap(_toAdd);
    for (auto* l : adding) addListenerNow(l);
    purgeRemoved();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_isEnabled || !event) return;
    // A listener may drop the last reference to this dispatcher or to the event.
    RefHold hold(this), holdEvent(event);
    DispatchBuffers& buffers = enterDispatch();
    // Closed also when an error unwinds the listeners: the outermost files
    // the listeners added meanwhile and releases those removed.
    struct Closing {
        EventDispatcher& dispatcher;
        ~Closing() {
            LoggedAssertions logged;  // no script error may leave a destructor
            dispatcher.endDispatch();
        }
    } closing{*this};
    // Cleared at the start, so a stop left from an earlier dispatch of the same event does not
    // silence this one.
    event->resetStopped();
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event), buffers);
    } else if (Listeners* entry = entryOf(event)) {
        buffers.listeners.order = &hearingOrder(*entry);
        forEachListener(buffers.listeners, event, [event](EventListener* l) {
            l->onEvent(event);
            return false;
        });
    }
    // Cleared so the event does not keep naming the last listener's node after the dispatch.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event, DispatchBuffers& buffers) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    Walk& oneByOne = buffers.listeners;
    Walk& allAtOnce = buffers.allAtOnce;
    oneByOne.order = &hearingOrder(builtIn(EventListener::Type::TOUCH_ONE_BY_ONE));
    allAtOnce.order = &hearingOrder(builtIn(EventListener::Type::TOUCH_ALL_AT_ONCE));
    // Copies: a listener may change the event's touches. The touches no
    // one-by-one listener swallowed are kept only for all-at-once listeners.
    std::vector<Touch*>& touches = buffers.touches;
    std::vector<Touch*>& unswallowed = buffers.unswallowed;
    // With no all-at-once listeners, no touch is kept for them, which leaves unswallowed empty and
    // skips the second walk.
    const bool toAllAtOnce = !allAtOnce.order->empty();
    touches.clear();
    unswallowed.clear();
    for (Touch* touch : event->getTouches()) {
        touches.push_back(touch);
        if (toAllAtOnce) unswallowed.push_back(touch);
    }
    // Each touch walks the one-by-one listeners on its own, so with two touches A may claim the
    // first and B the second.
    for (Touch* touch : touches) {
        forEachListener(oneByOne, event, [&](EventListener* l) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            auto& claimedTouches = listener->_claimedTouches;
            bool claimed = false;
            if (code == Code::BEGAN) {
                // A touch is claimed only when onTouchBegan answers true; it is recorded at most
                // once, and only while the listener is still registered.
                claimed = listener->onTouchBegan && listener->onTouchBegan(touch, event);
                if (claimed && listener->isRegistered() && !listener->isClaimed(touch)) claimedTouches.push_back(touch);
            } else if (listener->isClaimed(touch)) {
                claimed = true;
                if (code == Code::MOVED) {
                    if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
                } else {
                    // The claim ends before the callback runs, so the callback already finds the
                    // touch unclaimed.
                    claimedTouches.erase(std::find(claimedTouches.begin(), claimedTouches.end(), touch));
                    auto& callback = code == Code::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                    if (callback) callback(touch, event);
                }
            }
            // A swallowing listener that claimed the touch ends its walk. For example, if
            // swallowing A claims t at BEGAN, a listener B after A and the all-at-once listeners
            // never receive t.
            if (!claimed || !listener->isRegistered() || !listener->isSwallowTouches()) return false;
            unswallowed.erase(std::remove(unswallowed.begin(), unswallowed.end(), touch), unswallowed.end());
            return true;
        });
        // A stop ends the walks for the remaining touches and also skips the all-at-once
        // listeners.
        if (event->isStopped()) break;
    }
    if (!event->isStopped() && !unswallowed.empty()) {
        forEachListener(allAtOnce, event, [&](EventListener* l) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
            auto& callback = code == Code::BEGAN   ? listener->onTouchesBegan
                             : code == Code::MOVED ? listener->onTouchesMoved
                             : code == Code::ENDED ? listener->onTouchesEnded
                                                   : listener->onTouchesCancelled;
            // All-at-once listeners receive every unswallowed touch in one call to the callback
            // for the event's phase.
            if (callback) callback(unswallowed, event);
            return false;
        });
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // Lives on the stack for this one dispatch; the user data pointer is passed through unchanged.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

}  // namespace mg
