// Hand-written functions of mg.TextureCache.
#include <tolua++.h>

#include <string>

#include "engine/2d/labels/Label.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

// cache:addImageAsync(path, func): func(texture) once, on a later frame; the
// function is let go after its call.
int lua_mg_TextureCache_addImageAsync(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_TextureCache_addImageAsync);
    auto cache = call.self<mg::TextureCache>();
    if (call.argc() != 2)
        return call.wrongCount("%s function of TextureCache has wrong number of arguments: %d, was expecting %d\n", 2);
    tolua_Error error;
    // Both checks run before anything is read, and the function check is skipped once the path
    // fails. check gets the record of whichever failed.
    call.check(mgbind::isText(L, 2, &error) && toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &error), &error);
    // The path is copied into a std::string, so the asynchronous load does not depend on the Lua
    // string that is still on the stack.
    const std::string path = tolua_tostring(L, 2, "");
    // The Lua function is stored and wrapped in a LuaHandlerRef, and the callback below captures
    // its own copy of handler. The reference therefore outlives this call until the cache answers.
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 3, 0));
    cache([&](mg::TextureCache& c) {
        c.addImageAsync(path, [handler](mg::Texture2D* texture) {
            // The texture is pushed as mg.Texture2D as the function's one argument. The 1 answered
            // matches that one pushed value.
            handler->callOnce([&](lua_State*) {
                mg::LuaEngine::getInstance()->getStack()->pushRefObject(texture, "mg.Texture2D");
                return 1;
            });
        });
    });
    return call.results(0);
}
