// Hand-written functions of mg.CatmullRomBy.
#include "engine/actions/CatmullRomBy.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createSplineWithoutTension;

}  // namespace

int tolua_mg_CatmullRomBy_create(lua_State* L) {
    // Shares createSplineWithoutTension with CatmullRomTo, so both read their arguments the same
    // way; only the action type and text differ.
    return createSplineWithoutTension<mg::CatmullRomBy>(L, mgtext::tolua_mg_CatmullRomBy_create);
}
