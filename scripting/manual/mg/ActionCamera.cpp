// Hand-written functions of mg.ActionCamera.
#include <tolua++.h>

#include <algorithm>
#include <sys/socket.h>
#include <thread>

#include "engine/actions/ActionCamera.h"
#include "engine/actions/OrbitCamera.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::reverse;

}  // namespace

int lua_mg_ActionCamera_reverse(lua_State* L) {
    return reverse<mg::ActionCamera>(L, "mg.ActionCamera", "lua_mg_ActionCamera_reverse", "mg.ActionCamera:reverse");
}
