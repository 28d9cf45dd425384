// Hand-written functions of mg.SpriteBatchNode.
#include <tolua++.h>

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/base/Vector.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

int tolua_mg_SpriteBatchNode_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::SpriteBatchNode>(L, mgtext::tolua_mg_SpriteBatchNode_setBlendFunc,
                                                     lua_mg_SpriteBatchNode_setBlendFunc);
}

// The batch's sprites in order; each is retained once more and kept so.
int lua_mg_SpriteBatchNode_getDescendants(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_SpriteBatchNode_getDescendants);
    auto batch = call.objectReportedAs<mg::SpriteBatchNode>("tolua_mg_SpriteBatchNode_getDescendants");
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // A copy that holds the sprites: a finalizer run by a push may let them go.
    const mg::Vector<mg::Sprite*> sprites = batch([](mg::SpriteBatchNode& b) {
        mg::Vector<mg::Sprite*> held;
        for (mg::Sprite* sprite : b.getDescendants())
            if (sprite) held.pushBack(sprite);
        return held;
    });
    lua_newtable(L);
    int index = 0;
    for (mg::Sprite* sprite : sprites) {
        objectToLua<mg::Sprite>(L, "mg.Sprite", sprite);
        lua_rawseti(L, -2, ++index);
        sprite->retain();
    }
    return call.results(1);
}
