#pragma once
// The functions of the two tables of the OpenGL and drawing bindings, each
// registered in its order into the tolua module open on top of the stack.
#include <lua.hpp>

// The 128 entries of the global table gl.
void registerGLFunctions(lua_State* L);
// The 16 functions of mg.DrawPrimitives.
void registerDrawPrimitivesFunctions(lua_State* L);
