// Hand-written functions of mgexp.TMXLayer.
#include <tolua++.h>

#include "engine/2d/tilemaps/TMXLayer.h"
#include "engine/2d/tilemaps/TMXTiledMap.h"
#include "engine/2d/tilemaps/experimental/TMXLayer.h"
#include "scripting/auto/lua_experimental_auto.h"
#include "scripting/auto/lua_experimental_auto_texts.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/manual/mg/TileBindings.h"

// Forwards to the shared tile binding for the experimental TMXLayer type, passing this function's
// own text row for its checks and error reports.
int lua_mg_experimental_TMXLayer_getTileGIDAt(lua_State* L) {
    return tilebind::getTileGIDAt<mg::experimental::TMXLayer>(L, mgtext::lua_mg_experimental_TMXLayer_getTileGIDAt);
}
