#pragma once
#include <lua.hpp>

namespace mgtest {

// Adds to the "mgtest" table the local servers that network tests talk to
// and a bounded wait for their answers (see NetworkKit.cpp).
void registerNetworkKit(lua_State* L);

}  // namespace mgtest
