// Hand-written functions of mg.LayerMultiplex.
#include "engine/2d/nodes/LayerMultiplex.h"

#include <tolua++.h>

#include "engine/2d/nodes/Layer.h"
#include "engine/base/Vector.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/HandCall.h"

// Layers are the arguments that are layer objects; other values are skipped,
// and an object that is no layer refuses the call.
int tolua_mg_LayerMultiplex_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_LayerMultiplex_create);
    call.classTable();
    const int argc = call.argc();
    if (argc < 1) return call.wrongCount(1);
    mg::Vector<mg::Layer*> layers;
    if (!vectorFromLuaArgs<mg::Layer>(L, argc, &layers)) return luaL_error(L, "error in %s \n", call.name());
    objectToLua(L, call.text().luaType, mg::LayerMultiplex::createWithArray(layers));
    return call.results(1);
}
