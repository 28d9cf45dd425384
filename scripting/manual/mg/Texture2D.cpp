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
#include "scripting/support/BindingSupport.h"

// ---------------------------------------------------------------- textures and batches

// minFilter, magFilter, wrapS, wrapT: each the low 32 bits of the number truncated.
int tolua_mg_Texture2D_setTexParameters(lua_State* L) {
    const char* const ferrorText = "#ferror in function 'setTexParameters'.";
    auto* texture = static_cast<mg::Texture2D*>(mgbind::selfText(
        L, "mg.Texture2D", ferrorText, "invalid 'self' in function 'tolua_mg_Texture2D_setTexParameters'\n"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 4)
        return luaL_error(L, "'setTexParameters' function of Texture2D wrong number of arguments: %d, was expecting %d\n",
                          argc, 4);
    tolua_Error error;
    unsigned int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!tolua_isnumber(L, i + 2, 0, &error)) {
            tolua_error(L, ferrorText, &error);
            return 0;
        }
        values[i] = conv::toUInt32(tolua_tonumber(L, i + 2, 0));
    }
    texture->setTexParameters({values[0], values[1], values[2], values[3]});
    return 0;
}
