// Hand-written functions of mg.TMXTiledMap.
#include <tolua++.h>

#include "engine/2d/tilemaps/TMXTiledMap.h"
#include "scripting/auto/lua_experimental_auto.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/support/HandCall.h"

// map:getPropertiesForGID(gid): the tile's properties, or nil.
int lua_mg_TMXTiledMap_getPropertiesForGID(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_TMXTiledMap_getPropertiesForGID);
    auto map = call.object<mg::TMXTiledMap>();
    if (call.argc() != 1) return call.wrongCount(mgbind::kInstance, 1);
    int gid = 0;
    // When the gid can't be read as a 32-bit integer, the function returns no results instead of
    // raising. int32FromLua gets the label for its report.
    if (!int32FromLua(L, 2, &gid, call.label())) return call.results(0);
    // valueToLua pushes whatever getPropertiesForGID answers as the single result.
    valueToLua(L, map([&](mg::TMXTiledMap& m) { return m.getPropertiesForGID(gid); }));
    return call.results(1);
}
