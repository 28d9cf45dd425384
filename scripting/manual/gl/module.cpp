// The registration of the class mg.GLNode and of the tables mg.DrawPrimitives
// and gl (scripting/api/gl lists their functions).
#include <tolua++.h>

#include "scripting/auto/lua_gl_auto.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/manual/gl/GLNode.h"
#include "scripting/manual/lua_module_register.h"

// The class mg.GLNode (its functions are set by lua_mg_GLNode_manual_register),
// then the tables mg.DrawPrimitives and gl.
int lua_mg_gl_register_module(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "mg.GLNode");
    tolua_beginmodule(L, nullptr);  // the global table
    tolua_module(L, "mg", 0);
    tolua_beginmodule(L, "mg");
    tolua_cclass(L, "GLNode", "mg.GLNode", "mg.Node", lua_mg_GLNode_collect);
    luaInstanceCheckByType["mg.GLNode"] = luaInstanceCheck<GLNode>();
    tolua_endmodule(L);
    tolua_endmodule(L);
    lua_mg_DrawPrimitives_register(L);
    lua_gl_register(L);
    return 1;
}
