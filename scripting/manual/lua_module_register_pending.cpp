// Registration points of modules whose bindings are not built yet: each has
// its name and its place in the set-up, registers nothing, and is replaced
// by the code of its module when that is written.
#include "scripting/manual/lua_module_register.h"

namespace {
void nothingYet(lua_State*) {}
}  // namespace

int lua_mg_mgbuilder_open_module(lua_State* L) { return openWhenGlobalsExist(L, nothingYet); }
