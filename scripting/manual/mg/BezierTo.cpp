// Hand-written functions of mg.BezierTo.
#include "engine/actions/BezierTo.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createBezier;

}  // namespace

// Argument reading and creation are shared with BezierBy through createBezier; only the action
// type and the function's text differ.
int tolua_mg_BezierTo_create(lua_State* L) { return createBezier<mg::BezierTo>(L, mgtext::tolua_mg_BezierTo_create); }
