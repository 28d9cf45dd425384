// Hand-written functions of mg.TMXLayer.
#include <tolua++.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/2d/tilemaps/TMXLayer.h"
#include "engine/2d/tilemaps/TMXTiledMap.h"
#include "engine/2d/tilemaps/experimental/TMXLayer.h"
#include "scripting/auto/lua_experimental_auto.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/TileBindings.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

namespace {

// A table element as a tile id: truncated toward zero, its low 32 bits.
uint32_t gidOf(lua_Number value) {
    if (!(std::fabs(value) < 9.2e18)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

}  // namespace

int lua_mg_TMXLayer_getTileGIDAt(lua_State* L) {
    return tilebind::getTileGIDAt<mg::TMXLayer>(L, mgtext::lua_mg_TMXLayer_getTileGIDAt);
}

// layer:setTiles(ids): one id per tile of the layer, row by row; a short
// table leaves the later tiles empty, a longer one is read no further.
int lua_mg_TMXLayer_setTiles(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_TMXLayer_setTiles);
    auto layer = call.object<mg::TMXLayer>();
    if (call.argc() != 1) return call.wrongCount(mgbind::kInstance, 1);
    tolua_Error error;
    call.check(tolua_istable(L, 2, 0, &error), &error);
    const size_t n = lua_objlen(L, 2);
    if (n == 0) return luaL_error(L, "Table's len equal 0");
    const mg::Size size = layer([](mg::TMXLayer& l) { return l.getLayerSize(); });
    const size_t tiles = size.width >= 1 && size.height >= 1 && size.width * size.height <= mg::TMXLayerInfo::MAX_TILES
                             ? static_cast<size_t>(size.width) * static_cast<size_t>(size.height)
                             : 0;
    std::vector<uint32_t> gids(std::min(n, tiles));
    for (size_t i = 0; i < gids.size(); ++i) gids[i] = gidOf(tolua_tofieldnumber(L, 2, static_cast<int>(i + 1), 0));
    layer([&](mg::TMXLayer& l) { l.setTiles(gids.data(), gids.size()); });
    return call.returnSelf();
}
