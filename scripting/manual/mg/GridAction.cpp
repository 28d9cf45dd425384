// Hand-written functions of mg.GridAction.
#include <tolua++.h>

#include <algorithm>
#include <sys/socket.h>
#include <thread>

#include "engine/actions/GridAction.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::reverse;

}  // namespace

int lua_mg_GridAction_reverse(lua_State* L) {
    return reverse<mg::GridAction>(L, "mg.GridAction", "lua_mg_GridAction_reverse", "mg.GridAction:reverse");
}
