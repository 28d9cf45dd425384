// Hand-written functions of mg.GridAction.
#include "engine/actions/GridAction.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::reverse;

}  // namespace

// Reverses the grid action through the shared actionbind::reverse template, which receives this
// action type and the function's text record.
int lua_mg_GridAction_reverse(lua_State* L) { return reverse<mg::GridAction>(L, mgtext::lua_mg_GridAction_reverse); }
