// Hand-written functions of mg.CatmullRomTo.
#include "engine/actions/CatmullRomTo.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/ActionBindings.h"

namespace {

using actionbind::createSplineWithoutTension;

}  // namespace

int tolua_mg_CatmullRomTo_create(lua_State* L) {
    // Shares createSplineWithoutTension with CatmullRomBy, so both read their arguments the same
    // way; only the action type and text differ.
    return createSplineWithoutTension<mg::CatmullRomTo>(L, mgtext::tolua_mg_CatmullRomTo_create);
}
