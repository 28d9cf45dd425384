// Hand-written functions of mg.EventListenerMouse.
#include <tolua++.h>

#include "engine/runtime/EventListenerMouse.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ListenerBindings.h"

namespace {

using listenerbind::cloneListener;
using listenerbind::createListener;
using listenerbind::registerScriptHandler;

}  // namespace

// Create, register and clone share the listenerbind templates with the keyboard listener; only the
// listener type differs.
int tolua_mg_EventListenerMouse_create(lua_State* L) { return createListener<mg::EventListenerMouse>(L); }

int tolua_mg_EventListenerMouse_registerScriptHandler(lua_State* L) {
    // The template takes everything from the Lua state alone; no function text is passed in.
    return registerScriptHandler<mg::EventListenerMouse>(L);
}

// The clone goes through the same shared template as the keyboard listener's.
int tolua_mg_EventListenerMouse_clone(lua_State* L) { return cloneListener<mg::EventListenerMouse>(L); }
