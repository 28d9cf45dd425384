// Hand-written functions of mg.CatmullRomBy.
#include "engine/actions/CatmullRomBy.h"

#include <tolua++.h>

#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/CatmullRomTo.h"
#include "engine/base/PointArray.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createSpline;

}  // namespace

int tolua_mg_CatmullRomBy_create(lua_State* L) {
    return createSpline<mg::CatmullRomBy>(
        L, mgtext::tolua_mg_CatmullRomBy_create, 2,
        [](float duration, mg::PointArray* points, float) { return mg::CatmullRomBy::create(duration, points); });
}
