/*
 * Implements the single Lua script engine. getInstance makes it lazily and builds its LuaStack,
 * which handles execution, handler release and rebinding. Engine callbacks arrive either as script
 * event records, chosen by kind 0 to 9, or as handler events chosen by type number. Each runner
 * checks its record, looks up the Lua handler filed in ScriptHandlerMgr for the record's object
 * and type, and pushes the handler's arguments. Calls whose pushes allocate nothing go through
 * openHandlerCall and finishHandlerCall, using strings kept since initStack. Other calls go
 * through callHandlerWith, whose push lambda returns the argument count. A runner answers 0 when a
 * check fails or no handler is filed.
 */
#include "scripting/core/LuaEngine.h"

#include <iterator>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/deprecated/__NotificationCenter.h"
#include "engine/runtime/Acceleration.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/Touch.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"

namespace mg {
namespace {

using HandlerType = ScriptHandlerMgr::HandlerType;

// Set by the first getInstance and cleared only by the destructor of that same instance, so a
// later getInstance builds a fresh engine.
LuaEngine* g_instance = nullptr;

// Both overloads ask ScriptHandlerMgr for the id filed under the object and type; every runner
// treats 0 as no handler and calls nothing.
int findHandler(void* object, HandlerType type) {
    return ScriptHandlerMgr::getInstance()->findObjectHandler(object, type);
}

// Used where the type is computed rather than named, as for control events, whose type is
// ControlEvent plus a bit index.
int findHandler(void* object, int type) { return findHandler(object, static_cast<HandlerType>(type)); }

// Every engine class has Ref as its first base, so its address is its Ref's.
Ref* asRef(void* object) { return static_cast<Ref*>(object); }

// Runs a stack operation and then drops what it left above the entry height,
// so a call made inside a binding keeps that binding's arguments.
template <class Operation>
int keepingStack(LuaStack* stack, Operation operation) {
    lua_State* L = stack->getState();
    const int top = lua_gettop(L);
    const int result = operation();
    lua_settop(L, top);
    return result;
}

}  // namespace

LuaEngine* LuaEngine::getInstance() {
    // initStack runs once, right after construction, so the kept event names exist before any
    // handler can be dispatched.
    if (!g_instance) {
        g_instance = new LuaEngine();
        g_instance->initStack();
    }
    return g_instance;
}

LuaEngine::~LuaEngine() {
    MG_SAFE_RELEASE(_stack);
    _stack = nullptr;
    // The global is cleared only when it points at this engine, so destroying some other instance
    // leaves the singleton reachable.
    if (g_instance == this) g_instance = nullptr;
}

bool LuaEngine::initStack() {
    _stack = LuaStack::create();
    // This retain pairs with the MG_SAFE_RELEASE in the destructor.
    _stack->retain();
    // Pushed before a handler's call: made now, so that no push allocates.
    _stack->keepTexts(_nodeEventNames, std::size(_nodeEventNames));
    _stack->keepTexts(_touchPhaseNames, std::size(_touchPhaseNames));
    return true;
}

// ---- forwarding ----

// These three run in destructors, where no error can pass: their work on
// the Lua state runs under protection.
void LuaEngine::dropScriptObject(Ref* object) {
    _stack->runProtected([&] { _stack->dropScriptObject(object); });
    // Runs after the protected Lua step, so the object's handlers are removed from
    // ScriptHandlerMgr whatever that step did.
    ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(object);
}

void LuaEngine::dropPlainObject(void* object, const std::type_info& type) {
    _stack->runProtected(
        [&] { toluafix_remove_plain_object(_stack->getState(), object, luaTypeNameByTypeId.lookup(type)); });
}

void LuaEngine::releaseHandler(int handler) {
    _stack->runProtected([&] { _stack->releaseHandler(handler); });
}

int LuaEngine::rebindHandler(int handler) {
    // This call and the three script runs below go through keepingStack, so values they leave on
    // the stack are dropped and only the int result comes back.
    return keepingStack(_stack, [&] { return _stack->rebindHandler(handler); });
}

int LuaEngine::runScriptText(const char* text) {
    return keepingStack(_stack, [&] { return _stack->runScriptText(text); });
}

int LuaEngine::executeScriptFile(const char* path) {
    return keepingStack(_stack, [&] { return _stack->executeScriptFile(path); });
}

int LuaEngine::executeNamedGlobal(const char* name) {
    return keepingStack(_stack, [&] { return _stack->executeNamedGlobal(name); });
}

bool LuaEngine::reportAssert(const char* message) { return _stack->reportAssert(message); }

bool LuaEngine::forwardConfigToScript(int kind, const std::string& text) {
    // The lambda pushes the global __onParseConfig and its two arguments and returns their count,
    // or logs and returns -1 when the global is not a function; the engine answers true when
    // callPushedFunction returns non-zero.
    return _stack->callPushedFunction(
               [&](lua_State* L) {
                   lua_getglobal(L, "__onParseConfig");
                   if (!lua_isfunction(L, -1)) {
                       log("[LUA ERROR] name '%s' does not represent a Lua function", "__onParseConfig");
                       return -1;
                   }
                   lua_pushinteger(L, kind);
                   // Pushing with an explicit size keeps text that holds zero bytes whole.
                   lua_pushlstring(L, text.data(), text.size());
                   return 2;
               },
               false) != 0;
}

void LuaEngine::addScriptPath(const char* path) { _stack->addScriptPath(path); }

void LuaEngine::addScriptLoader(lua_CFunction func) { _stack->addScriptLoader(func); }

int LuaEngine::reloadScriptModule(const char* moduleName) { return _stack->reloadScriptModule(moduleName); }

int LuaEngine::runNotificationHandler(__NotificationCenter* center, const char* name) {
    // A null center or name, or a name with no observer handler, answers 0 without touching Lua.
    const int handler = center && name ? center->getObserverHandlerByName(name) : 0;
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushText(name);
        return 1;
    });
}

int LuaEngine::runScheduleHandler(int handler, float elapsed, Node* /*node*/) {
    if (!handler) return 0;
    LuaStack::HandlerCall call;
    // When the open fails, nothing is pushed and 0 is answered; otherwise the elapsed time is the
    // handler's only argument.
    if (!_stack->openHandlerCall(handler, call)) return 0;
    _stack->pushFloatValue(elapsed);
    return _stack->finishHandlerCall(call);
}

int LuaEngine::runEventHandler(int handler, const char* eventName, Ref* source, const char* sourceTypeName) {
    // The event name comes first, then the source under its given type name, defaulting to mg.Ref;
    // without a source the handler gets one argument.
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushText(eventName);
        if (!source) return 1;
        _stack->pushRefObject(source, sourceTypeName ? sourceTypeName : "mg.Ref");
        return 2;
    });
}

// ---- script events ----

int LuaEngine::dispatchScriptEvent(EngineEventRecord* record) {
    if (!record) return 0;
    // Kinds 0 to 9 each go to one runner below; any other kind answers 0.
    switch (record->kind) {
        case 0: return runNodeEvent(record->data);
        case 1: return runMenuClickEvent(record->data);
        case 2: return runCallFuncEvent(record->data);
        case 3: return runSchedulerEvent(record->data);
        case 4: return runLayerTouchEvent(record->data);
        case 5: return runLayerTouchesEvent(record->data);
        case 6: return runKeypadEvent(record->data);
        case 7: return runAccelerometerEvent(record->data);
        case 8: return runControlEvent(record->data);
        case 9: return runCommonEvent(record->data);
        default: return 0;
    }
}

int LuaEngine::runNodeEvent(void* data) {
    auto* r = static_cast<ObjectValueRecord*>(data);
    // A node event needs the node and a pointer to its action index.
    if (!r || !r->object || !r->value) return 0;
    const int handler = findHandler(r->object, HandlerType::NodeEvent);
    if (!handler) return 0;
    const int action = *static_cast<int*>(r->value);
    // The action indexes _nodeEventNames, so only 0 to 4 pass; for example, 1 pushes exit and 4
    // pushes cleanup.
    if (action < 0 || action > 4) return 0;
    LuaStack::HandlerCall call;
    if (!_stack->openHandlerCall(handler, call)) return 0;
    // A kept text made in initStack, so this push allocates nothing between open and finish.
    _stack->pushKeptText(_nodeEventNames[action]);
    return _stack->finishHandlerCall(call);
}

int LuaEngine::runMenuClickEvent(void* data) {
    auto* r = static_cast<ObjectValueRecord*>(data);
    if (!r || !r->object) return 0;
    const int handler = findHandler(r->object, HandlerType::MenuItemTap);
    if (!handler) return 0;
    // asRef takes the object as a Ref, which is then cast down to Node for its tag; the handler
    // gets the tag and the item.
    auto* item = static_cast<Node*>(asRef(r->object));
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushIntValue(item->getTag());
        _stack->pushRefObject(item, "mg.MenuItem");
        return 2;
    });
}

int LuaEngine::runCallFuncEvent(void* data) {
    auto* r = static_cast<ObjectValueRecord*>(data);
    if (!r || !r->object) return 0;
    const int handler = findHandler(r->object, HandlerType::CallFuncAction);
    if (!handler) return 0;
    auto* target = static_cast<Node*>(r->value);
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        // Without a target, the handler is called with no arguments.
        if (!target) return 0;
        _stack->pushRefObject(target, "mg.Node");
        return 1;
    });
}

int LuaEngine::runSchedulerEvent(void* data) {
    auto* r = static_cast<ScheduleEventRecord*>(data);
    if (!r) return 0;
    // runScheduleHandler ignores its node argument, so null is passed.
    return runScheduleHandler(r->handler, r->elapse, nullptr);
}

int LuaEngine::runLayerTouchEvent(void* data) {
    auto* r = static_cast<LayerTouchRecord*>(data);
    if (!r || !r->layer || !r->touch) return 0;
    const int handler = findHandler(r->layer, HandlerType::LayerTouches);
    // The action indexes _touchPhaseNames, so only 0 to 3 pass; for example, 2 pushes ended.
    if (!handler || r->action < 0 || r->action > 3) return 0;
    // The point is converted to GL coordinates before the call is opened, so only non-allocating
    // pushes run between open and finish.
    const Vec2 point = Director::getInstance()->convertToGL(r->touch->getLocationInView());
    LuaStack::HandlerCall call;  // pushes that allocate nothing
    if (!_stack->openHandlerCall(handler, call)) return 0;
    _stack->pushKeptText(_touchPhaseNames[r->action]);
    _stack->pushFloatValue(point.x);
    _stack->pushFloatValue(point.y);
    return _stack->finishHandlerCall(call);
}

int LuaEngine::runLayerTouchesEvent(void* data) {
    auto* r = static_cast<LayerTouchesRecord*>(data);
    // A missing layer, a missing list or an empty list calls nothing.
    if (!r || !r->layer || !r->touches || r->touches->empty()) return 0;
    const int handler = findHandler(r->layer, HandlerType::LayerTouches);
    if (!handler || r->action < 0 || r->action > 3) return 0;
    // The points are taken before the table is made: a finalizer run by its
    // allocation may change the list.
    std::vector<float> values;
    values.reserve(r->touches->size() * 3);
    auto* director = Director::getInstance();
    for (Touch* touch : *r->touches) {
        const Vec2 point = director->convertToGL(touch->getLocationInView());
        // Three values per touch: x, y, then the id stored as a float. For example, two touches
        // fill six values, x1 y1 id1 x2 y2 id2.
        values.insert(values.end(), {point.x, point.y, static_cast<float>(touch->getID())});
    }
    return _stack->callHandlerWith(handler, [&](lua_State* L) {
        _stack->pushKeptText(_touchPhaseNames[r->action]);
        // The array part is sized to the value count, three per touch, and filled from index 1.
        lua_createtable(L, static_cast<int>(values.size()), 0);
        for (size_t i = 0; i < values.size(); ++i) {
            // Every third value, at i % 3 == 2, is a touch id, pushed back as an integer; with two
            // touches these are i = 2 and i = 5.
            if (i % 3 == 2)
                lua_pushinteger(L, static_cast<lua_Integer>(values[i]));
            else
                lua_pushnumber(L, values[i]);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return 2;
    });
}

int LuaEngine::runKeypadEvent(void* data) {
    auto* r = static_cast<KeypadEventRecord*>(data);
    if (!r || !r->layer) return 0;
    const int handler = findHandler(r->layer, HandlerType::LayerKeypad);
    if (!handler) return 0;
    // Only key codes 7 and 18 have names here; for any other code the handler is called with no
    // arguments.
    const char* key = r->keyCode == 7 ? "backClicked" : r->keyCode == 18 ? "menuClicked" : nullptr;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        if (!key) return 0;
        _stack->pushText(key);
        return 1;
    });
}

int LuaEngine::runAccelerometerEvent(void* data) {
    auto* r = static_cast<ObjectValueRecord*>(data);
    if (!r || !r->object || !r->value) return 0;
    const int handler = findHandler(r->object, HandlerType::LayerAccelerometer);
    if (!handler) return 0;
    auto* a = static_cast<Acceleration*>(r->value);
    LuaStack::HandlerCall call;  // pushes that allocate nothing
    if (!_stack->openHandlerCall(handler, call)) return 0;
    // x, y, z and timestamp are each taken as double and pushed as float, four pushes that
    // allocate nothing.
    for (double v : {a->x, a->y, a->z, a->timestamp}) _stack->pushFloatValue(static_cast<float>(v));
    return _stack->finishHandlerCall(call);
}

int LuaEngine::runControlEvent(void* data) {
    auto* r = static_cast<ObjectValueRecord*>(data);
    if (!r || !r->object || !r->value) return 0;
    const int mask = *static_cast<int*>(r->value);
    int result = 0;
    RefHold hold(asRef(r->object));  // a handler may drop the control's last owner before the next one runs
    // Each set bit among 0 to 8 selects handler type ControlEvent plus that bit. For example, mask
    // 5 runs the handlers for ControlEvent and ControlEvent + 2, in that order.
    for (int bit = 0; bit < 9; ++bit) {
        if (!(mask & (1 << bit))) continue;
        const int handler = findHandler(r->object, static_cast<int>(HandlerType::ControlEvent) + bit);
        if (!handler) continue;
        // Every handler gets the control and the whole mask; result keeps only the last handler's
        // answer.
        result = _stack->callHandlerWith(handler, [&](lua_State*) {
            _stack->pushRefObject(asRef(r->object), "mg.Ref");
            _stack->pushIntValue(mask);
            return 2;
        });
    }
    return result;
}

int LuaEngine::runCommonEvent(void* data) {
    auto* r = static_cast<CommonEventRecord*>(data);
    if (!r || !r->handler) return 0;
    return _stack->callHandlerWith(r->handler, [&](lua_State*) {
        _stack->pushText(r->eventName);
        if (!r->eventSource) return 1;
        // An empty class name falls back to mg.Ref.
        _stack->pushRefObject(r->eventSource, r->eventSourceClassName[0] ? r->eventSourceClassName : "mg.Ref");
        return 2;
    });
}

// ---- handler events ----

int LuaEngine::handlerFor(ObjectValueRecord* record, int type) const {
    if (!record || !record->object || !record->value) return 0;
    return findHandler(record->object, type);
}

int LuaEngine::dispatchHandlerEvent(int type, ObjectValueRecord* record) {
    // Types are routed by range. 30, 34 and anything outside 21 to 51 answer 0, and so do 27 to
    // 29, which expect results and go through dispatchHandlerEventWithResults.
    if (type >= 21 && type <= 26) return runScrollViewEvent(type, record);
    if (type >= 31 && type <= 33) return runAssetsManagerEvent(type, record);
    if (type == 35) return runArmatureEvent(type, record);
    if (type == 36) return runAccelerationListenerEvent(type, record);
    if (type == 37) return runCustomListenerEvent(type, record);
    if (type == 38 || type == 39) return runKeyboardListenerEvent(type, record);
    if (type >= 40 && type <= 43) return runTouchListenerEvent(type, record);
    if (type >= 44 && type <= 47) return runTouchesListenerEvent(type, record);
    if (type >= 48 && type <= 51) return runMouseListenerEvent(type, record);
    return 0;
}

int LuaEngine::dispatchHandlerEventWithResults(int type, ObjectValueRecord* record, int numResults,
                                               const LuaResultReader& reader) {
    if (type >= 27 && type <= 29) return runTableDataSourceEvent(type, record, numResults, reader);
    return 0;
}

int LuaEngine::runScrollViewEvent(int type, ObjectValueRecord* record) {
    // Types 21 and 22 pass only the table view; 23 to 26 are cell events, which also pass the cell
    // and so need one in the payload.
    const bool cellEvent = type >= 23;
    void* cell = record && record->value ? static_cast<PointerPayloadRecord*>(record->value)->pointer : nullptr;
    if (cellEvent && !cell) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushRefObject(asRef(record->object), "mg.TableView");
        if (!cellEvent) return 1;
        _stack->pushRefObject(asRef(cell), "mg.TableViewCell");
        return 2;
    });
}

int LuaEngine::runTableDataSourceEvent(int type, ObjectValueRecord* record, int numResults,
                                       const LuaResultReader& reader) {
    // A caller that asks for no results gets no call.
    if (numResults <= 0) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    auto* index = static_cast<long*>(static_cast<PointerPayloadRecord*>(record->value)->pointer);
    // A null index pointer is read as 0.
    const long indexValue = index ? *index : 0;
    auto push = [&](lua_State*) {
        _stack->pushRefObject(asRef(record->object), "mg.TableView");
        // Type 29 passes only the table view; 27 and 28 also pass the index.
        if (type == 29) return 1;
        _stack->pushLongValue(indexValue);
        return 2;
    };
    auto read = [&](lua_State* L, int n) {
        if (reader) reader(L, n);
    };
    // The number of results asked of Lua is 2 for type 27 and 1 for 28 and 29; reader sees them
    // only when one was given.
    return _stack->callHandlerWith(handler, type == 29 ? 1 : type == 27 ? 2 : 1, push, read);
}

int LuaEngine::runAssetsManagerEvent(int type, ObjectValueRecord* record) {
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    LuaStack::HandlerCall call;  // pushes that allocate nothing
    if (!_stack->openHandlerCall(handler, call)) return 0;
    // Type 32 calls the handler with no arguments; 31 and 33 pass the integer from the payload.
    if (type != 32) _stack->pushIntValue(static_cast<IntPayloadRecord*>(record->value)->value);
    return _stack->finishHandlerCall(call);
}

int LuaEngine::runArmatureEvent(int type, ObjectValueRecord* record) {
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    auto* event = static_cast<ArmatureEventRecord*>(record->value);
    if (!event->data) return 0;
    // kind selects the payload: 0 a movement, 1 a frame event, 2 a single float; other kinds call
    // nothing. Every path answers 0, whatever the handler returns.
    switch (event->kind) {
        case 0: {
            auto* movement = static_cast<ArmatureMovementRecord*>(event->data);
            _stack->callHandlerWith(handler, [&](lua_State*) {
                _stack->pushRefObject(reinterpret_cast<Ref*>(movement->armature), "mgs.Armature");
                _stack->pushIntValue(movement->movementType);
                _stack->pushText(movement->movementId.c_str());
                return 3;
            });
            break;
        }
        case 1: {
            auto* frame = static_cast<ArmatureFrameRecord*>(event->data);
            _stack->callHandlerWith(handler, [&](lua_State*) {
                _stack->pushRefObject(reinterpret_cast<Ref*>(frame->bone), "mgs.Bone");
                _stack->pushText(frame->frameEventName.c_str());
                _stack->pushIntValue(frame->originFrameIndex);
                _stack->pushIntValue(frame->currentFrameIndex);
                return 4;
            });
            break;
        }
        case 2: {
            LuaStack::HandlerCall call;  // a push that allocates nothing
            if (!_stack->openHandlerCall(handler, call)) break;
            // A single float pushed between open and finish, so this kind allocates nothing.
            _stack->pushFloatValue(*static_cast<float*>(event->data));
            _stack->finishHandlerCall(call);
            break;
        }
        default: break;
    }
    return 0;
}

int LuaEngine::runAccelerationListenerEvent(int type, ObjectValueRecord* record) {
    auto* payload = record ? static_cast<AccelerationEventRecord*>(record->value) : nullptr;
    if (!payload || !payload->acceleration || !payload->event) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    // Five arguments: the event, then x, y, z and timestamp as full Lua numbers, unlike
    // runAccelerometerEvent, which narrows them to float.
    return _stack->callHandlerWith(handler, [&](lua_State* L) {
        _stack->pushRefObject(payload->event, "mg.Event");
        const Acceleration* a = payload->acceleration;
        for (double v : {a->x, a->y, a->z, a->timestamp}) lua_pushnumber(L, v);
        return 5;
    });
}

int LuaEngine::runCustomListenerEvent(int type, ObjectValueRecord* record) {
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushRefObject(static_cast<EventCustom*>(record->value), "mg.EventCustom");
        return 1;
    });
}

int LuaEngine::runKeyboardListenerEvent(int type, ObjectValueRecord* record) {
    auto* payload = record ? static_cast<KeyEventRecord*>(record->value) : nullptr;
    // Both types 38 and 39 need the event; the handler gets the key code first, then the event.
    if (!payload || !payload->event) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State* L) {
        lua_pushinteger(L, payload->keyCode);
        _stack->pushRefObject(payload->event, "mg.Event");
        return 2;
    });
}

int LuaEngine::runTouchListenerEvent(int type, ObjectValueRecord* record) {
    auto* payload = record ? static_cast<TouchEventRecord*>(record->value) : nullptr;
    // The touch and the event are both required, and they are passed in that order.
    if (!payload || !payload->touch || !payload->event) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushRefObject(payload->touch, "mg.Touch");
        _stack->pushRefObject(payload->event, "mg.Event");
        return 2;
    });
}

int LuaEngine::runTouchesListenerEvent(int type, ObjectValueRecord* record) {
    auto* payload = record ? static_cast<TouchesEventRecord*>(record->value) : nullptr;
    if (!payload || !payload->event || payload->touches.empty()) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State* L) {
        lua_createtable(L, static_cast<int>(payload->touches.size()), 0);
        // By index: a finalizer run by a push may change the list.
        for (size_t i = 0; i < payload->touches.size(); ++i) {
            _stack->pushRefObject(payload->touches[i], "mg.Touch");
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        // The event follows the touch table as the second argument.
        _stack->pushRefObject(payload->event, "mg.Event");
        return 2;
    });
}

int LuaEngine::runMouseListenerEvent(int type, ObjectValueRecord* record) {
    auto* payload = record ? static_cast<EventOnlyRecord*>(record->value) : nullptr;
    // Types 48 to 51 all pass only the event; the type chooses which filed handler runs.
    if (!payload || !payload->event) return 0;
    const int handler = handlerFor(record, type);
    if (!handler) return 0;
    return _stack->callHandlerWith(handler, [&](lua_State*) {
        _stack->pushRefObject(payload->event, "mg.Event");
        return 1;
    });
}

}  // namespace mg
