// Hand-written functions of mg.EventListenerKeyboard.
#include <tolua++.h>

#include "engine/runtime/EventListenerKeyboard.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ListenerBindings.h"

namespace {

using listenerbind::cloneListener;
using listenerbind::createListener;
using listenerbind::registerScriptHandler;

}  // namespace

// Create, register and clone share the listenerbind templates with the mouse listener; only the
// listener type differs.
int tolua_mg_EventListenerKeyboard_create(lua_State* L) { return createListener<mg::EventListenerKeyboard>(L); }

int tolua_mg_EventListenerKeyboard_registerScriptHandler(lua_State* L) {
    // The template takes everything from the Lua state alone; no function text is passed in.
    return registerScriptHandler<mg::EventListenerKeyboard>(L);
}

// The clone goes through the same shared template as the mouse listener's.
int tolua_mg_EventListenerKeyboard_clone(lua_State* L) { return cloneListener<mg::EventListenerKeyboard>(L); }
