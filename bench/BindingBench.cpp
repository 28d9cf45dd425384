// Cost of one call of a generated binding against a hand-written minimal
// binding that does the same engine work without any checks. Each loop calls
// the function through a local reference, so the figures compare the bodies
// of the two bindings. C++ heap allocations per call are counted too.
#include <lua.hpp>
#include <tolua++.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/core/tolua_fix.h"

namespace {

std::atomic<long> g_allocations{0};

mg::Node* nodeAt(lua_State* L) { return static_cast<mg::Node*>(tolua_tousertype(L, 1, nullptr)); }

int rawGetLocalZOrder(lua_State* L) {
    lua_pushnumber(L, nodeAt(L)->getLocalZOrder());
    return 1;
}

int rawSetPosition(lua_State* L) {
    nodeAt(L)->setPosition(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)));
    lua_settop(L, 1);
    return 1;
}

int rawGetAnchorPoint(lua_State* L) {
    const mg::Vec2& p = nodeAt(L)->getAnchorPoint();
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, p.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, p.y);
    lua_setfield(L, -2, "y");
    return 1;
}

void rawPush(lua_State* L, mg::Node* node) {
    if (node)
        toluafix_push_object(L, static_cast<int>(node->_ID), &node->_luaID, node, "mg.Node");
    else
        lua_pushnil(L);
}

int rawGetParent(lua_State* L) {
    rawPush(L, nodeAt(L)->getParent());
    return 1;
}

int rawCreate(lua_State* L) {
    rawPush(L, mg::Node::create());
    return 1;
}

struct Result {
    double ns;
    double allocations;
};

// Calls function(args) `count` times from Lua, with the arguments in locals;
// the pool is drained every 1000 calls so that created nodes do not pile up.
Result measure(lua_State* L, const std::string& function, const std::string& args, long count) {
    std::string params = "a1";
    int n = 1;
    for (char ch : args)
        if (ch == ',') params += ", a" + std::to_string(++n);
    std::string code = "local f = " + function + " local " + params + " = " + args + R"(
        local drain = ...
        for i = 1, )" + std::to_string(count / 1000) + R"( do
            for j = 1, 1000 do f()" + params + R"() end
            drain()
        end)";
    if (luaL_loadstring(L, code.c_str()) != 0) {
        std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
        std::exit(1);
    }
    lua_pushcfunction(L, [](lua_State*) -> int {
        mg::PoolManager::getInstance()->getCurrentPool()->clear();
        return 0;
    });
    long before = g_allocations;
    auto start = std::chrono::steady_clock::now();
    if (lua_pcall(L, 1, 0, 0) != 0) {
        std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
        std::exit(1);
    }
    auto elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return {elapsed / count, double(g_allocations - before) / count};
}

}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    toluafix_create_tables(L);
    toluafix_open(L);
    lua_mg_register_module(L);
    const luaL_Reg raw[] = {{"getLocalZOrder", rawGetLocalZOrder}, {"setPosition", rawSetPosition},
                            {"getAnchorPoint", rawGetAnchorPoint}, {"getParent", rawGetParent},
                            {"create", rawCreate}, {nullptr, nullptr}};
    luaL_register(L, "raw", raw);
    lua_pop(L, 1);
    if (luaL_dostring(L, "parent = mg.Node:create() parent:retain() node = mg.Node:create() node:retain() "
                         "parent:addChild(node) local p = node:getParent()") != 0) {
        std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
        return 1;
    }

    struct Row {
        const char* what;
        const char* name;
        const char* args;
    } rows[] = {
        {"no arguments (getLocalZOrder)", "getLocalZOrder", "node"},
        {"two numbers (setPosition)", "setPosition", "node, 1, 2"},
        {"point table (getAnchorPoint)", "getAnchorPoint", "node"},
        {"object, pushed before (getParent)", "getParent", "node"},
        {"static create (Node:create)", "create", "mg.Node"},
    };
    std::printf("%ld calls each; ns per call, C++ heap allocations per call in brackets\n\n", count);
    std::printf("%-36s %16s %16s %7s\n", "call", "generated", "hand-written", "ratio");
    for (const Row& row : rows) {
        Result g = measure(L, std::string("mg.Node.") + row.name, row.args, count);
        Result h = measure(L, std::string("raw.") + row.name, row.args, count);
        std::printf("%-36s %9.1f (%4.2f) %9.1f (%4.2f) %7.2f\n", row.what, g.ns, g.allocations, h.ns, h.allocations,
                    g.ns / h.ns);
    }
    lua_close(L);
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
