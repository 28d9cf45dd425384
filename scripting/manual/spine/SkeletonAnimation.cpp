// Hand-written functions of sp.SkeletonAnimation.
#include <tolua++.h>

#include <string>
#include <typeindex>

#include "scripting/auto/lua_spine_auto.h"
#include "scripting/auto/lua_spine_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/FiledHandler.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/manual/spine/LuaSkeletonAnimation.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

namespace {

// This Lua type name is used both to check node arguments and to tag nodes when they are pushed.
const char* const kType = "sp.SkeletonAnimation";

// Indexed by event type, this gives the type field of the table sent to handlers.
const char* const kTypeTexts[] = {"start", "end", "complete", "event"};

// The event type of a script's number: 0 start, 1 end, 2 complete, 3 event;
// -1 for any other number.
int eventTypeAt(lua_State* L, int index) {
    // The number is converted with conv::toInt32 before the range test: 2 gives 2 (complete),
    // while 4 or -1 gives -1.
    const int32_t type = conv::toInt32(tolua_tonumber(L, index, 0));
    return type >= 0 && type <= 3 ? type : -1;
}

// Maps 0 to 3 onto four HandlerType values counted up from SpineTrackStarted, so 2 gives the value
// two past it. Callers pass only types that eventTypeAt accepted.
ScriptHandlerMgr::HandlerType handlerTypeOf(int eventType) {
    return static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(ScriptHandlerMgr::HandlerType::SpineTrackStarted) +
                                                      eventType);
}

void setField(lua_State* L, const char* key, const char* text) {
    // A null text becomes an empty string, and the field is set on the table just below the pushed
    // value.
    lua_pushstring(L, text ? text : "");
    lua_setfield(L, -2, key);
}

void setField(lua_State* L, const char* key, lua_Number number) {
    lua_pushnumber(L, number);
    lua_setfield(L, -2, key);
}

// Calls the handler with the event's table, pushed on the engine's own
// state: {type, trackIndex, animation, loopCount[, eventData]}.
int sendSpineEventToLua(spine::SkeletonAnimation* node, int handler, int type, int trackIndex, int loopCount,
                        const spine::Event* event) {
    // With no node, or a handler of 0, there is nothing to call and 0 is returned.
    if (!node || !handler) return 0;
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    if (!stack || !stack->getState()) return 0;
    // Read before the pushes: a finalizer run by one may change the tracks.
    const spine::TrackEntry* entry = node->getCurrent(trackIndex);
    // The animation name is copied now; with no entry or no animation it is empty.
    const std::string animation = entry && entry->animation ? entry->animation->name : "";
    struct EventCopy {
        std::string name, stringValue;
        int intValue = 0;
        float floatValue = 0;
    } copy;
    // The event's fields are copied for the same reason. Null names and strings become empty, and
    // without an event the copy stays empty and zero.
    if (event) {
        copy.name = event->data ? event->data->name : "";
        copy.stringValue = event->stringValue ? event->stringValue : "";
        copy.intValue = event->intValue;
        copy.floatValue = event->floatValue;
    }
    return stack->callHandlerWith(handler, [&](lua_State* L) {
        lua_createtable(L, 0, event ? 5 : 4);
        // A type outside 0 to 3 leaves the type field empty.
        setField(L, "type", type >= 0 && type <= 3 ? kTypeTexts[type] : "");
        setField(L, "trackIndex", trackIndex);
        setField(L, "animation", animation.c_str());
        setField(L, "loopCount", loopCount);
        if (event) {
            lua_createtable(L, 0, 4);
            setField(L, "name", copy.name.c_str());
            setField(L, "intValue", copy.intValue);
            setField(L, "floatValue", copy.floatValue);
            setField(L, "stringValue", copy.stringValue.c_str());
            // The nested table sits on top of the outer one, so -2 stores it in the outer table as
            // eventData.
            lua_setfield(L, -2, "eventData");
        }
        return 1;
    });
}

// Installs the node's listener of the type, calling the handler while it is
// filed under the node: unregistered, or removed with the node's handlers,
// it is silent.
void installListener(spine::SkeletonAnimation* node, int handler, int type) {
    // Each listener keeps its own copy of filed and asks it for the current handler at every
    // event.
    const mg::FiledHandler filed(node, handler);
    // Type 3, or any other value, installs the generic event listener. The start and end listeners
    // pass a loop count of 0.
    switch (type) {
        case 0:
            node->setStartListener(
                [=](int track) { sendSpineEventToLua(node, filed.current(), type, track, 0, nullptr); });
            break;
        case 1:
            node->setEndListener([=](int track) { sendSpineEventToLua(node, filed.current(), type, track, 0, nullptr); });
            break;
        case 2:
            // Only the complete listener carries a real loop count, and only the event listener
            // passes spine's event on.
            node->setCompleteListener([=](int track, int loopCount) {
                sendSpineEventToLua(node, filed.current(), type, track, loopCount, nullptr);
            });
            break;
        default:
            node->setEventListener([=](int track, spine::Event* event) {
                sendSpineEventToLua(node, filed.current(), type, track, 0, event);
            });
            break;
    }
}

// addAnimation and setAnimation: (track index, name, loop[, delay]).
template <class Play>
int playAnimation(lua_State* L, const mgbind::FunctionText& text, int most, Play play) {
    const HandCall call(L, text);
    auto node = call.object<spine::SkeletonAnimation>();
    const int argc = call.argc();
    // The count after the node runs from 3 up to most: setAnimation(0, walk, true) has argc 3, and
    // adding a delay makes 4, which only addAnimation accepts because its most is 4.
    if (argc < 3 || argc > most) return call.wrongCountByLuaName(mgbind::kInstance, 3);
    int track = 0;
    std::string name;
    bool loop = false;
    double delay = 0;
    // Each read comes before && ok, so all arguments are read even after one fails.
    bool ok = int32FromLua(L, 2, &track, call.label());
    ok = stringFromLua(L, 3, &name, call.label()) && ok;
    ok = boolFromLua(L, 4, &loop, call.label()) && ok;
    if (argc == 4) ok = numberFromLua(L, 5, &delay, call.label()) && ok;
    if (!ok) return call.results(0);
    // delay is converted to float here, and setAnimation's lambda ignores it.
    node([&](spine::SkeletonAnimation& n) { play(n, track, name, loop, conv::toFloat(delay)); });
    return call.returnSelf();
}

}  // namespace

int lua_mg_spine_SkeletonAnimation_create(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_spine_SkeletonAnimation_create);
    call.classTable();
    const int argc = call.argc();
    // The arguments after the class are the skeleton file, the atlas file and an optional scale,
    // which defaults to 1.
    if (argc != 2 && argc != 3) return call.wrongCountByLuaName(2);
    tolua_Error error;
    call.check(mgbind::isText(L, 2, &error) && mgbind::isText(L, 3, &error) &&
                   (argc != 3 || tolua_isnumber(L, 4, 0, &error)),
               &error);
    const float scale = argc == 3 ? conv::toFloat(tolua_tonumber(L, 4, 1)) : 1.0f;
    LuaSkeletonAnimation* node = LuaSkeletonAnimation::createWithFile(tolua_tostring(L, 2, ""), tolua_tostring(L, 3, ""),
                                                                      scale);
    // toluafix_push_object is given the node's _ID and the address of its _luaID along with the
    // pointer; a node that failed to load gives nil instead.
    if (node)
        toluafix_push_object(L, static_cast<int>(node->_ID), &node->_luaID, static_cast<void*>(node), kType);
    else
        lua_pushnil(L);
    return call.results(1);
}

int lua_mg_spine_SkeletonAnimation_registerSpineEventHandler(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_spine_SkeletonAnimation_registerSpineEventHandler);
    tolua_Error error;
    // Only the node, a function and a number are accepted; anything else fails with the error
    // tolua recorded.
    if (!tolua_isusertype(L, 1, kType, 0, &error) || !toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) ||
        !tolua_isnumber(L, 3, 0, &error) || !tolua_isnoobj(L, 4, &error))
        return call.failByLuaName(&error);
    auto* node = static_cast<spine::SkeletonAnimation*>(tolua_tousertype(L, 1, nullptr));
    const int type = eventTypeAt(L, 3);
    if (!node || type < 0) return call.results(0);  // a type of no track event files nothing
    // The function is stored, and its integer id becomes the handler that both the listener and
    // the manager use.
    const int handler = toluafix_store_function(L, 2, 0);
    node = static_cast<spine::SkeletonAnimation*>(call.objectAgain<void>(1));  // the store can run a finalizer
    if (!node) return call.results(0);
    // The listener is installed, and then the handler is bound to the node under the HandlerType
    // of its event type.
    installListener(node, handler, type);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(node, handler, handlerTypeOf(type));
    return call.results(0);
}

int lua_mg_spine_SkeletonAnimation_unregisterSpineEventHandler(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_spine_SkeletonAnimation_unregisterSpineEventHandler);
    tolua_Error error;
    call.check(tolua_isusertype(L, 1, kType, 0, &error) && tolua_isnumber(L, 2, 0, &error) &&
                   tolua_isnoobj(L, 3, &error),
               &error);
    auto* node = static_cast<spine::SkeletonAnimation*>(tolua_tousertype(L, 1, nullptr));
    const int type = eventTypeAt(L, 2);
    // Only the binding is removed: the listener stays set on the node, and with its handler no
    // longer filed it stays silent.
    if (node && type >= 0) ScriptHandlerMgr::getInstance()->unbindObjectHandler(node, handlerTypeOf(type));
    return call.results(0);
}

// Two numbers after the node are the old form; the node must exist. Any
// other call is the generated table form.
int lua_mg_spine_SkeletonAnimation_setBlendFunc(lua_State* L) {
    // Any count other than the node plus two numbers goes to the generated SkeletonRenderer
    // setter.
    if (lua_gettop(L) != 3) return lua_mg_spine_SkeletonRenderer_setBlendFunc(L);
    const HandCall call(L, mgtext::lua_mg_spine_SkeletonAnimation_setBlendFunc);
    tolua_Error error;
    call.checkByLuaName(tolua_isusertype(L, 1, kType, 0, &error), &error);
    mgbind::setBlendFuncNumbers(call, call.object<spine::SkeletonRenderer>());
    return call.results(0);
}

int lua_mg_spine_SkeletonAnimation_addAnimation(lua_State* L) {
    return playAnimation(L, mgtext::lua_mg_spine_SkeletonAnimation_addAnimation, 4,
                         [](spine::SkeletonAnimation& node, int track, const std::string& name, bool loop,
                            float delay) { node.addAnimation(track, name, loop, delay); });
}

int lua_mg_spine_SkeletonAnimation_setAnimation(lua_State* L) {
    // setAnimation allows 3 arguments, so it never reads a delay and drops the float it is passed.
    return playAnimation(L, mgtext::lua_mg_spine_SkeletonAnimation_setAnimation, 3,
                         [](spine::SkeletonAnimation& node, int track, const std::string& name, bool loop, float) {
                             node.setAnimation(track, name, loop);
                         });
}

int lua_mg_spine_register_manual(lua_State* L) {
    if (!L) return 0;
    lua_mg_spine_SkeletonAnimation_manual_register(L);
    // Both LuaSkeletonAnimation's type id and the class name SkeletonAnimation map to
    // sp.SkeletonAnimation, so nodes made by create resolve to that Lua type.
    luaTypeNameByTypeId[std::type_index(typeid(LuaSkeletonAnimation))] = kType;
    luaTypeNameByClassName["SkeletonAnimation"] = kType;
    return 0;
}
