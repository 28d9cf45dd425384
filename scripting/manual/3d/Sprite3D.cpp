// Hand-written functions of mg.Sprite3D.
#include <tolua++.h>

#include <string>

#include "engine/3d/Sprite3D.h"
#include "scripting/auto/lua_3d_auto.h"
#include "scripting/auto/lua_3d_auto_texts.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

// Two numbers after a sprite are the old form; anything else goes to the
// generated table form.
int lua_mg_3d_Sprite3D_setBlendFunc01(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_3d_Sprite3D_setBlendFunc01);
    tolua_Error error;
    if (tolua_isusertype(L, 1, call.text().luaType, 0, &error)) {
        auto sprite = call.object<mg::Sprite3D>();
        if (call.argc() == 2) {
            if (!mgbind::setBlendFuncNumbers(call, sprite)) return call.results(0);
            return call.returnSelf();
        }
    }
    return lua_mg_3d_Sprite3D_setBlendFunc(L);
}

// The sprite's own box, not a copy and not Lua's: the value no longer
// reaches it once the sprite is gone.
int lua_mg_3d_Sprite3D_getAABB(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_3d_Sprite3D_getAABB);
    auto sprite = call.object<mg::Sprite3D>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    objectToLua<mg::AABB>(L, "mg.AABB", &sprite.takeNow()->aabb());
    return call.results(1);
}

// Loads a sprite in the background; the function gets it (nil when it cannot
// be read) once, on the main thread, and is released after that call.
int lua_mg_3d_Sprite3D_createAsync(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_3d_Sprite3D_createAsync);
    call.classTable();
    const int argc = call.argc();
    const char* const label = call.label();
    std::string modelPath, texturePath;
    const bool paths = (argc == 2 || argc == 3) && stringFromLua(L, 2, &modelPath, label) &&
                       (argc == 2 || stringFromLua(L, 3, &texturePath, label));
    if (!paths) return call.wrongCount(mgbind::kStaticOverloaded, 3);
    call.function(argc + 1);
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, argc + 1, 0));
    auto loaded = [handler](mg::Sprite3D* sprite, void*) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->callHandlerWith(handler->handler(), [&](lua_State*) {
            stack->pushRefObject(sprite, "mg.Sprite3D");
            return 1;
        });
    };
    if (argc == 3)
        mg::Sprite3D::createAsync(modelPath, texturePath, loaded, nullptr);
    else
        mg::Sprite3D::createAsync(modelPath, loaded, nullptr);
    return call.returnSelf();
}
