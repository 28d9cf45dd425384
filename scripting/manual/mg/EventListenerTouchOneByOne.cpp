// Hand-written functions of mg.EventListenerTouchOneByOne.
#include <tolua++.h>

#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ListenerBindings.h"

namespace {

using listenerbind::cloneListener;
using listenerbind::createListener;
using listenerbind::registerScriptHandler;

}  // namespace

// Creates a one-by-one touch listener for Lua through the shared createListener template; the int
// it returns is the number of Lua results.
int tolua_mg_EventListenerTouchOneByOne_create(lua_State* L) {
    return createListener<mg::EventListenerTouchOneByOne>(L);
}

// Binds a Lua handler to a one-by-one listener through the shared registerScriptHandler template.
int tolua_mg_EventListenerTouchOneByOne_registerScriptHandler(lua_State* L) {
    return registerScriptHandler<mg::EventListenerTouchOneByOne>(L);
}

// Copies a one-by-one listener through cloneListener; only the listener type passed to each
// template differs from the all-at-once functions.
int tolua_mg_EventListenerTouchOneByOne_clone(lua_State* L) {
    return cloneListener<mg::EventListenerTouchOneByOne>(L);
}
