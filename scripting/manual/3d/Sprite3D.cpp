// Hand-written functions of mg.Sprite3D.
#include <tolua++.h>

#include <string>

#include "engine/3d/Sprite3D.h"
#include "scripting/auto/lua_3d_auto.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/support/BindingSupport.h"

int lua_mg_3d_Sprite3D_setBlendFunc01(lua_State* L) {
    tolua_Error error;
    if (tolua_isusertype(L, 1, "mg.Sprite3D", 0, &error)) {
        auto* sprite = static_cast<mg::Sprite3D*>(tolua_tousertype(L, 1, nullptr));
        if (!sprite) {
            tolua_error(L, "invalid 'cobj' in function 'lua_mg_3d_Sprite3D_setBlendFunc01'", nullptr);
            return 0;
        }
        if (lua_gettop(L) - 1 == 2) {
            if (!mgbind::setBlendFuncNumbers(L, "mg.Sprite3D", sprite)) return 0;
            lua_settop(L, 1);
            return 1;
        }
    }
    return lua_mg_3d_Sprite3D_setBlendFunc(L);
}

// The sprite's own box, not a copy and not Lua's: the value no longer
// reaches it once the sprite is gone.
int lua_mg_3d_Sprite3D_getAABB(lua_State* L) {
    auto* sprite = static_cast<mg::Sprite3D*>(mgbind::self(L, "mg.Sprite3D", "lua_mg_3d_Sprite3D_getAABB"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.Sprite3D:getAABB", argc, 0);
    objectToLua<mg::AABB>(L, "mg.AABB", &sprite->aabb());
    return 1;
}

// Loads a sprite in the background; the function gets it (nil when it cannot
// be read) once, on the main thread, and is released after that call.
int lua_mg_3d_Sprite3D_createAsync(lua_State* L) {
    const char* const fn = "lua_mg_3d_Sprite3D_createAsync";
    const char* const label = "mg.Sprite3D:createAsync";
    mgbind::checkClass(L, "mg.Sprite3D", fn);
    const int argc = lua_gettop(L) - 1;
    std::string modelPath, texturePath;
    const bool paths = (argc == 2 || argc == 3) && stringFromLua(L, 2, &modelPath, label) &&
                       (argc == 2 || stringFromLua(L, 3, &texturePath, label));
    if (!paths) return mgbind::wrongCount(L, mgbind::kStaticOverloaded, label, argc, 3);
    mgbind::checkFunction(L, argc + 1, fn);
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, argc + 1, 0));
    auto loaded = [handler](mg::Sprite3D* sprite, void*) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushRefObject(sprite, "mg.Sprite3D");
        stack->callHandler(handler->handler(), 1);
    };
    if (argc == 3)
        mg::Sprite3D::createAsync(modelPath, texturePath, loaded, nullptr);
    else
        mg::Sprite3D::createAsync(modelPath, loaded, nullptr);
    lua_settop(L, 1);
    return 1;
}
