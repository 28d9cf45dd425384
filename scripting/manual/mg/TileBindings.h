/*
 * Reads a tile's id from any layer type that offers getTileGIDAt taking a Vec2 and a flags
 * pointer, so both the classic and experimental layers can share it. The position and optional
 * flags come from Lua, the layer answers the id and may rewrite the flags, and both go back as two
 * numbers. A failed conversion yields no results rather than an error.
 */
#pragma once
// What the tile layers' getTileGIDAt share: a tile's id with its flags.
#include <tolua++.h>

#include "engine/2d/tilemaps/TMXLayer.h"
#include "engine/2d/tilemaps/TMXTiledMap.h"
#include "engine/2d/tilemaps/experimental/TMXLayer.h"
#include "scripting/support/HandCall.h"

namespace tilebind {

// layer:getTileGIDAt(position [, flags]): the id and the tile's flags.
template <class Layer>
int getTileGIDAt(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    auto layer = call.object<Layer>();
    const int argc = call.argc();
    if (argc != 1 && argc != 2) return call.wrongCount(mgbind::kInstance, 1);
    mg::Vec2 position;
    int flags = 0;
    bool ok = vec2FromLua(L, 2, &position, call.label());
    // Both reads run even when the position already failed, because &= does not short-circuit. Any
    // failure then returns no results.
    if (argc == 2) ok &= int32FromLua(L, 3, &flags, call.label());
    if (!ok) return call.results(0);
    mg::TMXTileFlags tileFlags = static_cast<mg::TMXTileFlags>(static_cast<uint32_t>(flags));
    // The flags are passed by address only when the script gave them, so the layer can overwrite
    // tileFlags. Otherwise it gets null.
    const uint32_t gid = layer([&](Layer& l) { return l.getTileGIDAt(position, argc == 2 ? &tileFlags : nullptr); });
    lua_pushnumber(L, gid);
    // Flags go back as a signed 32-bit number: a value with the top bit set, such as 2147483648,
    // comes out as -2147483648. Without a flags argument, 0 is pushed.
    lua_pushnumber(L, argc == 2 ? static_cast<int32_t>(static_cast<uint32_t>(tileFlags)) : 0);
    return call.results(2);
}

}  // namespace tilebind
