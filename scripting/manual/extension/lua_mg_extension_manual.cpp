// The extension module's entry and the hand-written functions of its
// controls, assets managers and particle systems, which the class declarations list and
// lua_mg_extension_register_manual sets.
#include <tolua++.h>

#include <new>

#include "engine/3d/ParticleSystem3D.h"
#include "engine/extension/Control.h"
#include "engine/extension/assets/AssetsManager.h"
#include "engine/extension/assets/AssetsManagerEx.h"
#include "engine/extension/assets/EventListenerAssetsManagerEx.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/LuaAssetsManagerDelegateProtocol.h"
#include "scripting/manual/extension/lua_mg_extension_manual.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::ScriptHandlerMgr;
using mg::extension::AssetsManager;
using mg::extension::AssetsManagerEx;
using mg::extension::EventAssetsManagerEx;
using mg::extension::EventListenerAssetsManagerEx;
using mg::extension::Control;

// The event bits a control files handlers under: 0 to 8.
constexpr int kControlEventBits = 9;

// The hand-written control functions start alike: argument 1 a live control,
// exactly expected arguments after it (the count report in the function's
// own format), then a number at index maskIndex, the event mask truncated
// toward zero. Every failure raises a Lua error.
Control* checkedControl(lua_State* L, const char* fn, const char* countFormat, const char* label, int expected) {
    auto* control = static_cast<Control*>(mgbind::handSelf(L, "mg.Control", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != expected) mgbind::countError(L, countFormat, label, argc, expected);
    return control;
}

int maskAt(lua_State* L, int index, const char* fn) {
    tolua_Error error;
    if (!tolua_isnumber(L, index, 0, &error)) mgbind::ferror(L, fn, &error);
    return conv::toInt32(tolua_tonumber(L, index, 0));
}

ScriptHandlerMgr::HandlerType controlKind(int bit) {
    return static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(ScriptHandlerMgr::HandlerType::ControlEvent) + bit);
}

}  // namespace

// control:registerControlEventHandler(f, mask): f(control, mask) for the
// events of each of the nine low bits of the mask. Each bit's kind gets an id
// of its own, so unregistering one kind leaves the others working.
int tolua_mg_Control_registerControlEventHandler(lua_State* L) {
    if (!L) return 0;
    const char* fn = "tolua_mg_Control_registerControlEventHandler";
    Control* control = checkedControl(L, fn, "%s function of Control has wrong number of arguments: %d, was expecting %d\n",
                                      "mg.Control:registerControlEventHandler", 2);
    mgbind::checkFunction(L, 2, fn);
    const int mask = maskAt(L, 3, fn);
    bindControlEventHandlers(L, 2, control, mask);
    return 0;
}

// control:unregisterControlEventHandler(mask): drops the handler of every
// set bit of the nine.
int tolua_mg_control_unregisterControlEventHandler(lua_State* L) {
    if (!L) return 0;
    const char* fn = "tolua_mg_control_unregisterControlEventHandler";
    Control* control = checkedControl(L, fn, "%s function of Control  has wrong number of arguments: %d, was expecting %d\n",
                                      "mg.Control:unregisterControlEventHandler", 1);
    const int mask = maskAt(L, 2, fn);
    for (int bit = 0; bit < kControlEventBits; ++bit)
        if (mask & (1 << bit)) ScriptHandlerMgr::getInstance()->unbindObjectHandler(control, controlKind(bit));
    return 0;
}

void bindControlEventHandlers(lua_State* L, int functionIndex, Control* control, int mask) {
    for (int bit = 0; bit < kControlEventBits; ++bit)
        if (mask & (1 << bit))
            ScriptHandlerMgr::getInstance()->bindObjectHandler(control, toluafix_store_function(L, functionIndex, 0),
                                                               controlKind(bit));
}

// (function, index): files the function on the manager's Lua delegate (made
// on the first call, kept as the manager's user object) under 31 + index;
// indexes other than 0 to 2 file nothing.
int lua_mg_AssetsManager_setDelegate(lua_State* L) {
    const char* fn = "lua_mg_AssetsManager_setDelegate";
    auto* manager = static_cast<AssetsManager*>(mgbind::handSelf(L, "mg.AssetsManager", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 2)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d\n",
                                  "mg.AssetsManager:setDelegate", argc, 2);
    mgbind::checkFunction(L, 2, fn);
    tolua_Error error;
    if (!tolua_isnumber(L, 3, 0, &error)) return mgbind::ferror(L, fn, &error);
    auto* delegate = dynamic_cast<mg::LuaAssetsManagerDelegateProtocol*>(manager->getDelegate());
    if (!delegate) {
        delegate = new (std::nothrow) mg::LuaAssetsManagerDelegateProtocol();
        if (!delegate) return 0;
        manager->setUserObject(delegate);
        manager->setDelegate(delegate);
        delegate->release();
    }
    const int index = conv::toInt32(lua_tonumber(L, 3));
    if (index < 0 || index > 2) return 0;
    const int handler = toluafix_store_function(L, 2, 0);
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(
        delegate, handler, static_cast<mg::ScriptHandlerMgr::HandlerType>(31 + index));
    return 0;
}

// Static (manager, function): a listener that calls the function with each
// event of the manager; the function is released with the listener.
int lua_mg_Extension_EventListenerAssetsManagerEx_create(lua_State* L) {
    const char* fn = "lua_mg_Extension_EventListenerAssetsManagerEx_create";
    mgbind::checkClass(L, "mg.EventListenerAssetsManagerEx", fn);
    const int argc = lua_gettop(L) - 1;
    if (argc != 2)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d \n", "create", argc, 2);
    tolua_Error error;
    if (!tolua_isusertype(L, 2, "mg.AssetsManagerEx", 0, &error)) return mgbind::ferror(L, fn, &error);
    mgbind::checkFunction(L, 3, fn);
    auto* manager = static_cast<AssetsManagerEx*>(tolua_tousertype(L, 2, nullptr));
    if (!manager) {
        lua_pushnil(L);
        return 1;
    }
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 3, 0));
    auto* listener = EventListenerAssetsManagerEx::create(manager, [handler](EventAssetsManagerEx* event) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        objectToLua<EventAssetsManagerEx>(stack->getState(), "mg.EventAssetsManagerEx", event);
        stack->callHandler(handler->handler(), 1);
    });
    objectToLua<EventListenerAssetsManagerEx>(L, "mg.EventListenerAssetsManagerEx", listener);
    return 1;
}

// The system's own pool, pushed as a plain value: the system clears the
// value when it goes.
int lua_mg_extension_ParticleSystem3D_getParticlePool(lua_State* L) {
    auto* system = static_cast<mg::ParticleSystem3D*>(
        mgbind::self(L, "mg.ParticleSystem3D", "lua_mg_extension_ParticleSystem3D_getParticlePool"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.ParticleSystem3D:getParticlePool", argc, 0);
    objectToLua<mg::ParticlePool>(L, "mg.ParticlePool", &system->getParticlePool());
    return 1;
}

// The live particles in the order they were emitted, each a table with its
// "position" (x, y, z) and "timeToLive".
int lua_mg_extension_ParticlePool_getActiveDataList(lua_State* L) {
    auto* pool = static_cast<mg::ParticlePool*>(
        mgbind::self(L, "mg.ParticlePool", "lua_mg_extension_ParticlePool_getActiveDataList"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.ParticlePool:getActiveDataList", argc, 0);
    const auto& active = pool->getActiveDataList();
    lua_createtable(L, static_cast<int>(active.size()), 0);
    int key = 0;
    for (const mg::Particle3D* particle : active) {
        if (!particle) continue;
        lua_createtable(L, 0, 2);
        vec3ToLua(L, particle->position);
        lua_setfield(L, -2, "position");
        lua_pushnumber(L, particle->timeToLive);
        lua_setfield(L, -2, "timeToLive");
        lua_rawseti(L, -2, ++key);
    }
    return 1;
}

int lua_mg_extension_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* S) {
        lua_mg_extension_register_module(S);
        lua_mg_extension_register_manual(S);
    });
}
