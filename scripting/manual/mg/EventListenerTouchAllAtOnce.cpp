// Hand-written functions of mg.EventListenerTouchAllAtOnce.
#include <tolua++.h>

#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ListenerBindings.h"

namespace {

using listenerbind::cloneListener;
using listenerbind::createListener;
using listenerbind::registerScriptHandler;

}  // namespace

// Creates a touch-all-at-once listener for Lua through the shared createListener template; the int
// it returns is the number of Lua results.
int tolua_mg_EventListenerTouchAllAtOnce_create(lua_State* L) {
    return createListener<mg::EventListenerTouchAllAtOnce>(L);
}

// Binds a Lua handler to a listener of this type through the shared registerScriptHandler
// template.
int tolua_mg_EventListenerTouchAllAtOnce_registerScriptHandler(lua_State* L) {
    return registerScriptHandler<mg::EventListenerTouchAllAtOnce>(L);
}

// Copies a listener through cloneListener; only the listener type passed to each template differs
// from the one-by-one functions.
int tolua_mg_EventListenerTouchAllAtOnce_clone(lua_State* L) {
    return cloneListener<mg::EventListenerTouchAllAtOnce>(L);
}
