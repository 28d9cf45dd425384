// Hand-written functions of the tile maps: a tile's id with its flags, a
// layer's ids from a table, and the properties of a tile id.
#include <tolua++.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/2d/TMXLayer.h"
#include "engine/2d/TMXTiledMap.h"
#include "engine/2d/experimental/TMXLayer.h"
#include "scripting/auto/lua_experimental_auto.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/support/BindingSupport.h"

namespace {

// layer:getTileGIDAt(position [, flags]): the id and the tile's flags.
template <class Layer>
int getTileGIDAt(lua_State* L, const char* luaType, const char* fn, const char* label) {
    auto* layer = static_cast<Layer*>(mgbind::self(L, luaType, fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
    mg::Vec2 position;
    int flags = 0;
    bool ok = vec2FromLua(L, 2, &position, label);
    if (argc == 2) ok &= int32FromLua(L, 3, &flags, label);
    if (!ok) return 0;
    mg::TMXTileFlags tileFlags = static_cast<mg::TMXTileFlags>(static_cast<uint32_t>(flags));
    const uint32_t gid = layer->getTileGIDAt(position, argc == 2 ? &tileFlags : nullptr);
    lua_pushnumber(L, gid);
    lua_pushnumber(L, argc == 2 ? static_cast<int32_t>(static_cast<uint32_t>(tileFlags)) : 0);
    return 2;
}

// A table element as a tile id: truncated toward zero, its low 32 bits.
uint32_t gidOf(lua_Number value) {
    if (!(std::fabs(value) < 9.2e18)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

}  // namespace

int lua_mg_TMXLayer_getTileGIDAt(lua_State* L) {
    return getTileGIDAt<mg::TMXLayer>(L, "mg.TMXLayer", "lua_mg_TMXLayer_getTileGIDAt", "mg.TMXLayer:getTileGIDAt");
}

int lua_mg_experimental_TMXLayer_getTileGIDAt(lua_State* L) {
    return getTileGIDAt<mg::experimental::TMXLayer>(L, "mgexp.TMXLayer", "lua_mg_experimental_TMXLayer_getTileGIDAt",
                                                    "mgexp.TMXLayer:getTileGIDAt");
}

// layer:setTiles(ids): one id per tile of the layer, row by row; a short
// table leaves the later tiles empty, a longer one is read no further.
int lua_mg_TMXLayer_setTiles(lua_State* L) {
    auto* layer = static_cast<mg::TMXLayer*>(mgbind::self(L, "mg.TMXLayer", "lua_mg_TMXLayer_setTiles"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kInstance, "mg.TMXLayer:setTiles", argc, 1);
    tolua_Error error;
    if (!tolua_istable(L, 2, 0, &error)) return mgbind::ferror(L, "lua_mg_TMXLayer_setTiles", &error);
    const size_t n = lua_objlen(L, 2);
    if (n == 0) return luaL_error(L, "Table's len equal 0");
    const mg::Size& size = layer->getLayerSize();
    const size_t tiles = size.width >= 1 && size.height >= 1 && size.width * size.height <= mg::TMXLayerInfo::MAX_TILES
                             ? static_cast<size_t>(size.width) * static_cast<size_t>(size.height)
                             : 0;
    std::vector<uint32_t> gids(std::min(n, tiles));
    for (size_t i = 0; i < gids.size(); ++i) gids[i] = gidOf(tolua_tofieldnumber(L, 2, static_cast<int>(i + 1), 0));
    layer->setTiles(gids.data(), gids.size());
    lua_settop(L, 1);
    return 1;
}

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
