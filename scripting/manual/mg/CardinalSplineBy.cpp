// Hand-written functions of mg.CardinalSplineBy.
#include "engine/actions/CardinalSplineBy.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createSpline;

}  // namespace

int lua_mg_CardinalSplineBy_create(lua_State* L) {
    // createSpline is given 3 and a maker taking duration, points and tension; unlike the
    // CatmullRom bindings, this form passes a tension through to CardinalSplineBy::create.
    return createSpline<mg::CardinalSplineBy>(L, mgtext::lua_mg_CardinalSplineBy_create, 3,
                                              [](float duration, mg::PointArray* points, float tension) {
                                                  return mg::CardinalSplineBy::create(duration, points, tension);
                                              });
}
