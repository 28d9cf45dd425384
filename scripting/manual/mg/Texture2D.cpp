// Hand-written functions of mg.Texture2D.
#include <tolua++.h>

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/renderer/Texture2D.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

// ---------------------------------------------------------------- textures and batches

// minFilter, magFilter, wrapS, wrapT: each the low 32 bits of the number truncated.
int tolua_mg_Texture2D_setTexParameters(lua_State* L) {
    const HandCall call(L, mgtext::tolua_mg_Texture2D_setTexParameters);
    // The texture is reached by Lua name, and every report in this function names the Lua function
    // rather than the label.
    auto texture = call.selfByLuaName<mg::Texture2D>();
    if (call.argc() != 4)
        return call.wrongCountByLuaName("'%s' function of Texture2D wrong number of arguments: %d, was expecting %d\n",
                                        4);
    tolua_Error error;
    unsigned int values[4];
    // Arguments 2 to 5 are checked and converted one at a time, so a bad third number raises after
    // two were already read. Nothing reaches the texture until all four pass.
    for (int i = 0; i < 4; ++i) {
        if (!tolua_isnumber(L, i + 2, 0, &error)) return mgbind::ferror(L, call.luaName(), &error);
        // For example, 3.9 truncates to 3 before the low 32 bits are kept.
        values[i] = conv::toUInt32(tolua_tonumber(L, i + 2, 0));
    }
    // The values are passed in argument order: minFilter, magFilter, wrapS, wrapT.
    texture([&](mg::Texture2D& t) { t.setTexParameters({values[0], values[1], values[2], values[3]}); });
    return call.results(0);
}
