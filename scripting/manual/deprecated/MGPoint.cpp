// Hand-written functions of MGPoint.
#include <tolua++.h>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/deprecated/ValueClasses.h"

namespace {

using oldvalue::constructValue;

}  // namespace

// ---- value classes ----

int lua_mg_MGPoint_new(lua_State* L) { return constructValue<mg::Vec2, 2, vec2ToLua>(L, mgtext::lua_mg_MGPoint_new); }
