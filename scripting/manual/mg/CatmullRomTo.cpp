// Hand-written functions of mg.CatmullRomTo.
#include "engine/actions/CatmullRomTo.h"

#include <tolua++.h>

#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/CatmullRomBy.h"
#include "engine/base/PointArray.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createSpline;

}  // namespace

int tolua_mg_CatmullRomTo_create(lua_State* L) {
    return createSpline<mg::CatmullRomTo>(
        L, mgtext::tolua_mg_CatmullRomTo_create, 2,
        [](float duration, mg::PointArray* points, float) { return mg::CatmullRomTo::create(duration, points); });
}
