// Hand-written functions of mg.Spawn.
#include "engine/actions/Spawn.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createFromList;

}  // namespace

// The whole function is actionbind::createFromList instantiated for mg::Spawn, with this
// function's text for its reports.
int tolua_mg_Spawn_create(lua_State* L) { return createFromList<mg::Spawn>(L, mgtext::tolua_mg_Spawn_create); }
