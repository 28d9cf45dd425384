// Hand-written functions of mg.ActionCamera.
#include "engine/actions/ActionCamera.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::reverse;

}  // namespace

// Takes no arguments but the action; its reverse keeps the binding's Lua type only while still an
// ActionCamera, else becomes mg.ActionInterval.
int lua_mg_ActionCamera_reverse(lua_State* L) {
    return reverse<mg::ActionCamera>(L, mgtext::lua_mg_ActionCamera_reverse);
}
