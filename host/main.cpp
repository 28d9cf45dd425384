// morrowgate-sim PROJECT_DIR: runs a project's src/main.lua in the director's
// frame loop until the director ends.
#include <limits.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <tolua++.h>

#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "host/ScriptLaunch.h"
#include "scripting/core/LuaEngine.h"

namespace {

// Returns the directory of the running executable with its trailing slash, read from
// /proc/self/exe; empty when the link cannot be read. Example: /opt/sim/bin/morrowgate-sim gives
// /opt/sim/bin/.
std::string executableDir() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

int directorGetInstance(lua_State* L) {
    tolua_pushusertype(L, mg::Director::getInstance(), "mg.Director");
    return 1;
}

// A first argument that is not mg.Director userdata gives null, so nothing ends and the call still
// returns.
int directorEnd(lua_State* L) {
    if (auto* director = static_cast<mg::Director*>(tolua_tousertype(L, 1, nullptr))) director->end();
    // Keeps only argument 1, so the single result is the director the method was called on.
    lua_settop(L, 1);
    return 1;
}

// "mg.Director" getInstance and endToLua, for scripts to end the run while
// the director's own bindings are not there.
void registerDirectorFallback(lua_State* L) {
    // The class is created only when no mg.Director metatable exists, so bindings already
    // registered are kept.
    luaL_getmetatable(L, "mg.Director");
    const bool registered = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!registered) {
        tolua_open(L);
        tolua_usertype(L, "mg.Director");
        tolua_module(L, nullptr, 0);
        tolua_beginmodule(L, nullptr);
        tolua_module(L, "mg", 0);
        tolua_beginmodule(L, "mg");
        tolua_cclass(L, "Director", "mg.Director", "", nullptr);
        tolua_endmodule(L);
        tolua_endmodule(L);
    }
    luaL_getmetatable(L, "mg.Director");
    const luaL_Reg functions[] = {{"getInstance", directorGetInstance}, {"endToLua", directorEnd}};
    // Each function is stored with rawset only where the metatable lacks it, so an existing
    // binding of the same name wins.
    for (const auto& f : functions) {
        lua_pushstring(L, f.name);
        lua_rawget(L, -2);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (present) continue;
        lua_pushstring(L, f.name);
        lua_pushcfunction(L, f.func);
        lua_rawset(L, -3);
    }
    // Pops the metatable, leaving the stack as it was.
    lua_pop(L, 1);
}

}  // namespace

// Exits with 2 when the project directory is missing or cannot be resolved, and with 0 once the
// director has ended.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: morrowgate-sim PROJECT_DIR\n");
        return 2;
    }
    char project[PATH_MAX];
    if (!realpath(argv[1], project)) {
        std::fprintf(stderr, "morrowgate-sim: cannot open project directory %s\n", argv[1]);
        return 2;
    }

    auto* files = mg::FileUtils::getInstance();
    files->setDefaultResourceRootPath(project);
    files->addSearchPath(executableDir());

    auto* director = mg::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    auto* engine = startScriptEngine();
    // Must follow startScriptEngine, which sets up the stack, and come before main.lua runs, so
    // that the script can call endToLua.
    registerDirectorFallback(engine->getStack()->getState());
    engine->executeScriptFile("src/main.lua");

    using Clock = std::chrono::steady_clock;
    // next advances from the last deadline, not from now. A slow frame therefore shortens the
    // following sleep instead of shifting the schedule, and a frame already past its deadline does
    // not sleep. The interval is read on each frame, so a script that changes it takes effect at
    // once; at 1/60 each step is about 16.67 ms.
    auto next = Clock::now();
    while (!director->isEnded()) {
        director->mainLoop();
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        std::this_thread::sleep_until(next);
    }
    return 0;
}
