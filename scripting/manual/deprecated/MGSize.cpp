// Hand-written functions of MGSize.
#include <tolua++.h>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/deprecated/ValueClasses.h"

namespace {

using oldvalue::constructValue;

}  // namespace

// With the class table and two numbers, pushes a size built from them after float conversion; a
// bare call pushes a zero size, and any other arguments raise the error report.
int lua_mg_MGSize_new(lua_State* L) { return constructValue<mg::Size, 2, sizeToLua>(L, mgtext::lua_mg_MGSize_new); }
