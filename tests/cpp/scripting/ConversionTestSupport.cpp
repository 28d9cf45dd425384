/*
 * Builds a fresh Lua state for each conversion test, with the toluafix tables and five classes
 * registered in module "mg", and fills the global type-name map so each test C++ type resolves to
 * its Lua type. The helpers act on that state: run executes chunks, push evaluates an expression
 * onto the stack, and describe renders any stack value as canonical text through a small Lua
 * function. SetUp must come before the helpers, since they all use L. TearDown closes the state
 * and clears the map, so no test sees another's entries.
 */
#include "tests/cpp/scripting/ConversionTestSupport.h"

#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/tolua_fix.h"

namespace convtest {

void LuaFixture::SetUp() {
    L = luaL_newstate();
    luaL_openlibs(L);
    toluafix_open(L);
    toluafix_create_tables(L);
    // Bases are registered before the classes that name them (Ref, then Node, then Sprite);
    // "mg.Ref" and "mg.AABB" have no base.
    registerClass("Ref", "mg.Ref", "");
    registerClass("Node", "mg.Node", "mg.Ref");
    registerClass("Sprite", "mg.Sprite", "mg.Node");
    registerClass("Texture2D", "mg.Texture2D", "mg.Ref");
    registerClass("AABB", "mg.AABB", "");

    // The map is global, so clearing it first drops whatever an earlier test left and only these
    // five types resolve.
    luaTypeNameByTypeId.clear();
    luaTypeNameByTypeId[typeid(mg::Ref)] = "mg.Ref";
    luaTypeNameByTypeId[typeid(Node)] = "mg.Node";
    luaTypeNameByTypeId[typeid(Sprite)] = "mg.Sprite";
    luaTypeNameByTypeId[typeid(Texture)] = "mg.Texture2D";
    luaTypeNameByTypeId[typeid(Box)] = "mg.AABB";
}

namespace {
const char* const kDescribe = R"(
local function describe(v)
  if type(v) ~= 'table' then
    if type(v) == 'string' then return string.format('%q', v) end
    return tostring(v)
  end
  local keys = {}
  for k in pairs(v) do keys[#keys + 1] = k end
  table.sort(keys, function(a, b)
    if type(a) == type(b) then return a < b end
    return type(a) == 'number'
  end)
  local parts = {}
  for _, k in ipairs(keys) do
    local name = type(k) == 'string' and k or ('[' .. tostring(k) .. ']')
    parts[#parts + 1] = name .. '=' .. describe(v[k])
  end
  return '{' .. table.concat(parts, ',') .. '}'
end
return describe
)";
}  // namespace

std::string LuaFixture::describe(int index) {
    // A negative index is made absolute before anything is pushed, because the function pushed
    // next would shift it: with 3 values on the stack, -1 becomes 3.
    if (index < 0) index = lua_gettop(L) + index + 1;
    // The chunk is compiled and run on every call and returns the describe function.
    luaL_loadstring(L, kDescribe);
    lua_call(L, 0, 1);
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    // The result is copied into a std::string before it is popped, so the stack ends at its height
    // on entry.
    std::string text = lua_tostring(L, -1);
    lua_pop(L, 1);
    return text;
}

void LuaFixture::TearDown() {
    lua_close(L);
    luaTypeNameByTypeId.clear();
}

void LuaFixture::registerClass(const char* name, const char* type, const char* base) {
    // The type is declared at global level, then the class is declared inside module "mg"; each
    // begin call has its matching end.
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_usertype(L, type);
    tolua_module(L, "mg", 0);
    tolua_beginmodule(L, "mg");
    tolua_cclass(L, name, type, base, nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
}

void LuaFixture::run(const std::string& code) {
    // On failure luaL_dostring leaves the message on top, where it is reported and popped so the
    // stack stays as it was.
    if (luaL_dostring(L, code.c_str()) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
    }
}

void LuaFixture::push(const std::string& expression) {
    const int top = lua_gettop(L);
    // Prefixing "return" makes the expression a chunk that yields its value, and nresults 1 leaves
    // exactly one value. On a load or run error the stack is reset to its height on entry and nil
    // is pushed, so callers can still count on one new value.
    if (luaL_loadstring(L, ("return " + expression).c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_settop(L, top);
        lua_pushnil(L);
    }
}

}  // namespace convtest
