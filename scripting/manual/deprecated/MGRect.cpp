// Hand-written functions of MGRect.
#include <tolua++.h>

#include "engine/math/Rect.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/deprecated/ValueClasses.h"

namespace {

using oldvalue::constructValue;

}  // namespace

// Called with the class table and four numbers, pushes the rect built from them in order after
// float conversion; with no numbers, a zero rect; other argument lists raise the error report.
int lua_mg_MGRect_new(lua_State* L) { return constructValue<mg::Rect, 4, rectToLua>(L, mgtext::lua_mg_MGRect_new); }
