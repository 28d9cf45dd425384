// Hand-written functions of mg.BezierBy.
#include "engine/actions/BezierBy.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createBezier;

}  // namespace

// Argument reading and creation are shared with BezierTo through createBezier; only the action
// type and the function's text differ.
int tolua_mg_BezierBy_create(lua_State* L) { return createBezier<mg::BezierBy>(L, mgtext::tolua_mg_BezierBy_create); }
