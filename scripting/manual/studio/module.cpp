// The studio module's entry.
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_studio_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* L) {
        // The generated registrations of both modules run before the manual ones, which add
        // functions to the classes they create.
        lua_mg_studio_register_module(L);
        lua_mg_csloader_register_module(L);
        lua_mg_studio_register_manual(L);
        lua_mg_csloader_register_manual(L);
    });
}
