// Hand-written functions of mg.SpriteBatchNode.
#include <tolua++.h>

#include <vector>

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/support/BindingSupport.h"

int tolua_mg_SpriteBatchNode_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::SpriteBatchNode>(L, "mg.SpriteBatchNode", lua_mg_SpriteBatchNode_setBlendFunc);
}

// The batch's sprites in order; each is retained once more and kept so.
int lua_mg_SpriteBatchNode_getDescendants(lua_State* L) {
    auto* batch = static_cast<mg::SpriteBatchNode*>(
        mgbind::selfText(L, "mg.SpriteBatchNode", "#ferror in function 'lua_mg_SpriteBatchNode_getDescendants'.",
                         "invalid 'cobj' in function 'tolua_mg_SpriteBatchNode_getDescendants'"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.SpriteBatchNode:getDescendants", argc, 0);
    const std::vector<mg::Sprite*> sprites = batch->getDescendants();
    lua_newtable(L);
    int index = 0;
    for (mg::Sprite* sprite : sprites) {
        if (!sprite) continue;
        objectToLua<mg::Sprite>(L, "mg.Sprite", sprite);
        lua_rawseti(L, -2, ++index);
        sprite->retain();
    }
    return 1;
}
