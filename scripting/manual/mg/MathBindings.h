#pragma once
// The argument checks of the global math functions and of mg.utils.
#include <tolua++.h>

#include <initializer_list>

#include "engine/2d/nodes/Node.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

namespace mathbind {

enum class Check { Table, Number, String, Text, Node, TableOrNil, Function };

// tolua++'s checks of arguments first..first+count-1, in order; the first
// that fails raises "#ferror in function '<name>'." with its record.
inline bool checked(lua_State* L, const char* name, int first, std::initializer_list<Check> checks) {
    int index = first;
    for (Check check : checks) {
        tolua_Error error;
        bool ok = false;
        switch (check) {
            case Check::Table: ok = tolua_istable(L, index, 0, &error); break;
            case Check::Number: ok = tolua_isnumber(L, index, 0, &error); break;
            case Check::String: ok = tolua_isstring(L, index, 0, &error); break;
            case Check::Text: ok = mgbind::isText(L, index, &error); break;
            case Check::Node:
                ok = tolua_isusertype(L, index, "mg.Node", 0, &error);
                if (ok && lua_isnil(L, index)) {  // passes tolua++'s check, refused here
                    ok = false;
                    error = {index, 0, "mg.Node"};
                }
                break;
            case Check::TableOrNil: ok = lua_isnil(L, index) || tolua_istable(L, index, 0, &error); break;
            case Check::Function: ok = toluafix_check_function(L, index, "LUA_FUNCTION", 0, &error); break;
        }
        if (!ok) {
            mgbind::raiseFerror(L, name, &error);
            return false;
        }
        ++index;
    }
    return true;
}

}  // namespace mathbind
