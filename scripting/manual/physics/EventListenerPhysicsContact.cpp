// Hand-written functions of mg.EventListenerPhysicsContact.
#include <tolua++.h>

#include <cmath>

#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/core/FiledHandler.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

namespace {

using HandlerType = mg::ScriptHandlerMgr::HandlerType;

// ---------------------------------------------------------------- mg.EventListenerPhysicsContact


// Calls a contact handler on the engine's own state with the contact and,
// for the solve phases, the solver's view; the answer is the handler's. A
// handler no longer filed under its listener is not called and lets the
// shapes collide, as a phase without a handler does.
bool callContactHandler(const mg::FiledHandler& filed, mg::PhysicsContact& contact, const void* solve = nullptr,
                        const char* solveType = nullptr) {
    const int handler = filed.current();
    if (!handler) return true;
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    // The push callback returns how many arguments it pushed: 1 for the contact alone, 2 with the
    // solve object. The handler's result becomes a bool through != 0.
    return stack->callHandlerWith(handler, [&](lua_State* L) {
        stack->pushRefObject(&contact, "mg.PhysicsContact");
        if (!solve) return 1;
        // The const_cast exists only for the push, because post-solve data arrives as const.
        toluafix_push_plain_object(L, const_cast<void*>(solve), solveType);
        return 2;
    }) != 0;
}

void installContactHandler(mg::EventListenerPhysicsContact* listener, HandlerType kind, int handler) {
    using mg::PhysicsContact;
    // The FiledHandler is copied into each lambda, tying every call to this listener and this
    // handler id.
    const mg::FiledHandler filed(listener, handler);
    // Begin and pre-solve return the handler's answer to the listener; post-solve and separate
    // discard it.
    switch (kind) {
        case HandlerType::ContactBegin:
            listener->onContactBegin = [filed](PhysicsContact& contact) { return callContactHandler(filed, contact); };
            break;
        case HandlerType::ContactPreSolve:
            listener->onContactPreSolve = [filed](PhysicsContact& contact, mg::PhysicsContactPreSolve& solve) {
                return callContactHandler(filed, contact, &solve, "mg.PhysicsContactPreSolve");
            };
            break;
        case HandlerType::ContactPostSolve:
            listener->onContactPostSolve = [filed](PhysicsContact& contact, const mg::PhysicsContactPostSolve& solve) {
                callContactHandler(filed, contact, &solve, "mg.PhysicsContactPostSolve");
            };
            break;
        // ContactSeparate, and any kind other than the three cases above, lands here.
        default:
            listener->onContactSeparate = [filed](PhysicsContact& contact) { callContactHandler(filed, contact); };
            break;
    }
}

}  // namespace

int tolua_mg_EventListenerPhysicsContact_registerScriptHandler(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::tolua_mg_EventListenerPhysicsContact_registerScriptHandler);
    auto listener = call.selfByLuaName<mg::EventListenerPhysicsContact>();
    // argc excludes the listener, so the handler function and the kind make two.
    if (call.argc() != 2)
        return call.wrongCountByLuaName("'%s' has wrong number of arguments: %d, was expecting %d\n", 2);
    tolua_Error error;
    call.checkByLuaName(toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) && tolua_isnumber(L, 3, 0, &error),
                        &error);
    ScopedHandler stored(L, 2);  // released when nothing holds it
    // trunc drops the fraction before the range test; for example, a kind of 2.7 is tested as 2.
    const double number = std::trunc(tolua_tonumber(L, 3, 0));
    // Only kinds from ContactBegin through ContactSeparate are accepted; anything else becomes 0
    // and is ignored without an error.
    const int kind = number >= static_cast<int>(HandlerType::ContactBegin) &&
                             number <= static_cast<int>(HandlerType::ContactSeparate)
                         ? static_cast<int>(number)
                         : 0;
    // On an unknown kind, keep() is never called, so the stored function goes away with
    // ScopedHandler.
    if (!kind) return call.results(0);
    mg::EventListenerPhysicsContact* now = listener.takeNow();
    // keep() lets the handler id outlive this call; the id is both filed with the manager and
    // captured by the listener's callback.
    const int handler = stored.keep();
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(now, handler, static_cast<HandlerType>(kind));
    // The manager files the handler first, and only then does the listener's callback get routed
    // to it.
    installContactHandler(now, static_cast<HandlerType>(kind), handler);
    return call.results(0);
}
