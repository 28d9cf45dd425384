#pragma once
// The studio module's registrations beside the generated ones.
#include <lua.hpp>

// "mgs.CustomGUIReader" in the module table "mgs", which it opens itself.
int lua_mg_studio_CustomGUIReader_register(lua_State* L);
// Its one function, "create".
int lua_mg_CustomGUIReader_create(lua_State* L);
