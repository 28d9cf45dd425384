// Cost of the script layer's common operations, each against a baseline
// measured in the same run: a generated binding against a hand-written
// minimal binding doing the same engine work without checks (both called
// through a local reference, so the figures compare the binding bodies), a
// call on an object of a derived class against the same call on a node, an
// object push against a binding that pushes a light userdata, and a handler
// dispatch from the engine against a bare lua_pcall of the same function
// with the same arguments. C++ heap allocations per call are counted too.
#include <lua.hpp>
#include <tolua++.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ScriptSupport.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/Touch.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MG_CALLGRIND
#endif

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

// The pushes' baselines: the same engine work, the object as a light userdata.
int lightGetParent(lua_State* L) {
    lua_pushlightuserdata(L, nodeAt(L)->getParent());
    return 1;
}

int lightCreate(lua_State* L) {
    lua_pushlightuserdata(L, mg::Node::create());
    return 1;
}

struct Result {
    double ns;
    double allocations;
};

// Nanoseconds of CPU time this thread has used: time spent waiting for a core
// while other work runs on the machine does not count.
double threadNs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}


void fail(lua_State* L) {
    std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
    std::exit(1);
}

// The label of the run under way: "<row>|<side>|<calls>".
char g_runLabel[128];

// Times run, which makes `count` calls. Under callgrind the instructions of
// run alone are dumped under the run's label (see bench/instructions.sh).
template <class Run>
Result measure(long count, const Run& run) {
    long before = g_allocations;
#ifdef MG_CALLGRIND
    CALLGRIND_ZERO_STATS;
#endif
    const double start = threadNs();
    run();
    const double elapsed = threadNs() - start;
#ifdef MG_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(g_runLabel);
#endif
    return {elapsed / count, double(g_allocations - before) / count};
}

// Calls function(args) `count` times from Lua, with the arguments in locals;
// the pool is drained every 1000 calls so that created nodes do not pile up.
Result measureCall(lua_State* L, const std::string& function, const std::string& args, long count) {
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
    if (luaL_loadstring(L, code.c_str()) != 0) fail(L);
    lua_pushcfunction(L, [](lua_State*) -> int {
        mg::PoolManager::getInstance()->getCurrentPool()->clear();
        return 0;
    });
    return measure(count, [&] {
        if (lua_pcall(L, 1, 0, 0) != 0) fail(L);
    });
}

// Runs body `count` times from C++.
Result measureLoop(long count, const std::function<void()>& body) {
    return measure(count, [&] {
        for (long i = 0; i < count; ++i) body();
    });
}

using Run = std::function<Result(long)>;

// Prints the best of five runs of each side, count calls in all: other work
// on the machine only ever adds time. The sides take turns, so that a burst
// of it does not fall on one side alone.
void compare(const char* what, long count, const Run& measured, const Run& baseline) {
    Result best[2] = {{1e300, 0}, {1e300, 0}};
    for (int i = 0; i < 5; ++i) {
        for (int side = 0; side < 2; ++side) {
            std::snprintf(g_runLabel, sizeof g_runLabel, "%s|%d|%ld", what, side, count / 5);
            const Result r = (side == 0 ? measured : baseline)(count / 5);
            if (r.ns < best[side].ns) best[side] = r;
        }
    }
    std::printf("%-40s %9.1f (%4.2f) %9.1f (%4.2f) %7.2f\n", what, best[0].ns, best[0].allocations, best[1].ns,
                best[1].allocations, best[0].ns / best[1].ns);
}

// A registry reference to the global of that name.
int globalRef(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

// Neither side is inlined, so that the compiler does not see malloc() meet operator delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
    const long count = std::max(5000L, argc > 1 ? std::atol(argv[1]) : 2000000L);
    mg::LuaEngine* engine = startScriptEngine();  // the modules open, as in the host
    lua_State* L = engine->getStack()->getState();
    const luaL_Reg raw[] = {{"getLocalZOrder", rawGetLocalZOrder}, {"setPosition", rawSetPosition},
                            {"getAnchorPoint", rawGetAnchorPoint}, {"getParent", rawGetParent},
                            {"create", rawCreate},                 {"lightGetParent", lightGetParent},
                            {"lightCreate", lightCreate},          {nullptr, nullptr}};
    luaL_register(L, "raw", raw);
    lua_pop(L, 1);

    mg::Sprite* sprite = mg::Sprite::create();
    sprite->retain();
    mgbind::pushObject<mg::Node>(L, "mg.Node", sprite);
    lua_setglobal(L, "sprite");
    if (luaL_dostring(L, R"(
            parent = mg.Node:create() parent:retain() node = mg.Node:create() node:retain()
            button = mgui.Button:create() button:retain()
            parent:addChild(node) local p = node:getParent()
            function onNode(event) end
            node:registerScriptHandler(onNode)
            function onTouch(touch, event) return false end
            listener = mg.EventListenerTouchOneByOne:create()
            listener:registerScriptHandler(onTouch, 40)
            mg.Director:getInstance():getEventDispatcher():addEventListenerWithFixedPriority(listener, 1))") != 0)
        fail(L);
    lua_getglobal(L, "node");
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);

    std::printf("%ld calls each side, best of 5 runs in turns; ns per call, C++ heap allocations per call in "
                "brackets\n\n",
                count);
    std::printf("%-40s %16s %16s %7s\n", "call", "generated", "hand-written", "ratio");
    struct Row {
        const char* what;
        const char* function;
        const char* baseline;
        const char* args;
    } rows[] = {
        {"no arguments (getLocalZOrder)", "mg.Node.getLocalZOrder", "raw.getLocalZOrder", "node"},
        {"two numbers (setPosition)", "mg.Node.setPosition", "raw.setPosition", "node, 1, 2"},
        {"point table (getAnchorPoint)", "mg.Node.getAnchorPoint", "raw.getAnchorPoint", "node"},
        {"object, pushed before (getParent)", "mg.Node.getParent", "raw.getParent", "node"},
        {"static create (Node:create)", "mg.Node.create", "raw.create", "mg.Node"},
    };
    for (const Row& row : rows)
        compare(row.what, count, [&](long n) { return measureCall(L, row.function, row.args, n); },
                [&](long n) { return measureCall(L, row.baseline, row.args, n); });

    std::printf("\n%-40s %16s %16s %7s\n", "derived class", "derived", "mg.Node", "ratio");
    const Row derived[] = {
        {"mg.Sprite, mg.Node's getLocalZOrder", "mg.Node.getLocalZOrder", nullptr, "sprite"},
        {"mgui.Button, mg.Node's getLocalZOrder", "mg.Node.getLocalZOrder", nullptr, "button"},
        {"mg.Sprite, its own getAtlasIndex", "mg.Sprite.getAtlasIndex", nullptr, "sprite"},
    };
    for (const Row& row : derived)
        compare(row.what, count, [&](long n) { return measureCall(L, row.function, row.args, n); },
                [&](long n) { return measureCall(L, "mg.Node.getLocalZOrder", "node", n); });

    std::printf("\n%-40s %16s %16s %7s\n", "object push", "object", "light userdata", "ratio");
    compare(
        "held by Lua already (getParent)", count,
        [&](long n) { return measureCall(L, "mg.Node.getParent", "node", n); },
        [&](long n) { return measureCall(L, "raw.lightGetParent", "node", n); });
    compare(
        "new (Node:create)", count, [&](long n) { return measureCall(L, "mg.Node.create", "mg.Node", n); },
        [&](long n) { return measureCall(L, "raw.lightCreate", "mg.Node", n); });

    std::printf("\n%-40s %16s %16s %7s\n", "handler dispatch", "engine", "lua_pcall", "ratio");
    const int onNode = globalRef(L, "onNode");
    int action = mg::kNodeOnEnter;
    mg::ObjectValueRecord nodeData(node, &action);
    mg::EngineEventRecord nodeEvent(mg::EngineEventKind::Node, &nodeData);
    compare(
        "node event (enter)", count,
        [&](long n) { return measureLoop(n, [&] { engine->dispatchScriptEvent(&nodeEvent); }); },
        [&](long n) {
            return measureLoop(n, [&] {
                lua_rawgeti(L, LUA_REGISTRYINDEX, onNode);
                lua_pushstring(L, "enter");
                lua_pcall(L, 1, 0, 0);
            });
        });

    mg::Touch* touch = new mg::Touch();
    touch->setTouchInfo(1, 10, 20);
    mg::EventTouch touchEvent;
    touchEvent.setTouches({touch});
    touchEvent.setEventCode(mg::EventTouch::EventCode::BEGAN);
    mg::EventDispatcher* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchEvent(&touchEvent);  // Lua holds both objects from now on
    mgbind::pushObject<mg::Touch>(L, "mg.Touch", touch);
    const int touchRef = luaL_ref(L, LUA_REGISTRYINDEX);
    mgbind::pushObject<mg::Event>(L, "mg.EventTouch", &touchEvent);
    const int eventRef = luaL_ref(L, LUA_REGISTRYINDEX);
    const int onTouch = globalRef(L, "onTouch");
    compare(
        "touch began, through its listener", count,
        [&](long n) { return measureLoop(n, [&] { dispatcher->dispatchEvent(&touchEvent); }); },
        [&](long n) {
            return measureLoop(n, [&] {
                lua_rawgeti(L, LUA_REGISTRYINDEX, onTouch);
                lua_rawgeti(L, LUA_REGISTRYINDEX, touchRef);
                lua_rawgeti(L, LUA_REGISTRYINDEX, eventRef);
                lua_pcall(L, 2, 1, 0);
                lua_toboolean(L, -1);
                lua_pop(L, 1);
            });
        });

    // The collector's share of a callback: with 200,000 live tables, a node
    // event whose handler makes one small table against one that makes none.
    if (luaL_dostring(L, R"(
            live = {} for i = 1, 200000 do live[i] = {i} end
            keeper = mg.Node:create() keeper:retain()
            keeper:registerScriptHandler(function(event) last = {event} end))") != 0)
        fail(L);
    lua_getglobal(L, "keeper");
    auto* keeper = static_cast<mg::Node*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    mg::ObjectValueRecord keeperData(keeper, &action);
    mg::EngineEventRecord keeperEvent(mg::EngineEventKind::Node, &keeperData);
    std::printf("\n%-40s %16s %16s %7s\n", "collector, large live heap", "makes a table", "makes none", "ratio");
    compare(
        "node event, the handler keeps a table", count,
        [&](long n) { return measureLoop(n, [&] { engine->dispatchScriptEvent(&keeperEvent); }); },
        [&](long n) { return measureLoop(n, [&] { engine->dispatchScriptEvent(&nodeEvent); }); });

    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
