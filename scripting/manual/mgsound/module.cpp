// The simple audio engine module's entry.
#include <tolua++.h>

#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_mgsound_open_module(lua_State* L) { return openWhenGlobalsExist(L, lua_mg_mgsound_register_module); }
