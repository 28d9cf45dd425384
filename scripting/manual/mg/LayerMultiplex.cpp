// Hand-written functions of mg.LayerMultiplex.
#include <tolua++.h>

#include "engine/2d/nodes/Layer.h"
#include "engine/2d/nodes/LayerMultiplex.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/base/Vector.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

// Layers are the arguments that are layer objects; other values are skipped,
// and an object that is no layer refuses the call.
int tolua_mg_LayerMultiplex_create(lua_State* L) {
    mgbind::checkClass(L, "mg.LayerMultiplex", "tolua_mg_LayerMultiplex_create");
    const int argc = lua_gettop(L) - 1;
    if (argc < 1) return mgbind::countError(L, mgbind::kHandCount, "mg.LayerMultiplex:create", argc, 1);
    mg::Vector<mg::Layer*> layers;
    if (!vectorFromLuaArgs<mg::Layer>(L, argc, &layers)) return luaL_error(L, "error in tolua_mg_LayerMultiplex_create \n");
    mg::LayerMultiplex* multiplex = mg::LayerMultiplex::createWithArray(layers);
    toluafix_push_object(L, static_cast<int>(multiplex->_ID), &multiplex->_luaID, multiplex, "mg.LayerMultiplex");
    return 1;
}
