// Hand-written functions of mg.TMXTiledMap.
#include <tolua++.h>

#include "engine/2d/tilemaps/TMXTiledMap.h"
#include "scripting/auto/lua_experimental_auto.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/support/BindingSupport.h"

// map:getPropertiesForGID(gid): the tile's properties, or nil.
int lua_mg_TMXTiledMap_getPropertiesForGID(lua_State* L) {
    auto* map = static_cast<mg::TMXTiledMap*>(
        mgbind::self(L, "mg.TMXTiledMap", "lua_mg_TMXTiledMap_getPropertiesForGID"));
    const int argc = lua_gettop(L) - 1;
    const char* label = "mg.TMXTiledMap:getPropertiesForGID";
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
    int gid = 0;
    if (!int32FromLua(L, 2, &gid, label)) return 0;
    valueToLua(L, map->getPropertiesForGID(gid));
    return 1;
}
