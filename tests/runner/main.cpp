// morrowgate-test FILE.lua [...]: runs each Lua test file in a fresh process
// with the script engine set up as the host sets it up, headless. A file
// passes when it runs to its end without an uncaught error and no script
// error was reported while it ran, other than those it expects through
// mgtest.expectError; a process that ends before the file does fails.
//
// morrowgate-test --api-listing DIR: writes the listing of the Lua API that
// the start-up registers into DIR (see ApiListing.h).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/runtime/Director.h"
#include "engine/base/Log.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/FileUtils.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/core/LuaEngine.h"
#include "tests/runner/ApiListing.h"
#include "tests/runner/ScriptErrorWatch.h"
#include "tests/runner/TestApplication.h"
#include "tests/runner/TestKit.h"
#include "tests/runner/TiedChild.h"

namespace {

std::string g_failure;
bool g_failed = false;

int traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    luaL_traceback(L, L, message, 1);
    return 1;
}

// Runs the chunk at index 1 under a traceback handler and records a failure.
int runGuarded(lua_State* L) {
    lua_pushcfunction(L, traceback);
    lua_insert(L, 1);
    if (lua_pcall(L, 0, 0, 1) != 0) {
        g_failed = true;
        const char* text = lua_tostring(L, -1);
        g_failure = text ? text : "(unknown error)";
    }
    return 0;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int runFile(const std::string& path) {
    mgtest::TestApplication application;
    mg::logsink::setCapture(true);
    auto* files = mg::FileUtils::getInstance();
    files->setDefaultResourceRootPath(directoryOf(path));
    mg::Director::getInstance()->setAnimationInterval(1.0 / 60);
    auto* engine = startScriptEngine();
    auto* stack = engine->getStack();
    lua_State* L = stack->getState();
    mgtest::registerTestKit(L);
    mgtest::ApiListing::addToTestKit(L);
    mgtest::ScriptErrorWatch::start(L);

    const mg::Data data = files->getDataFromFile(path);
    if (data.isNull()) {
        g_failed = true;
        g_failure = "cannot read " + path;
    } else if (stack->loadScriptBuffer(L, data.getBytes(), data.getSize(), path.c_str()) != 0) {
        g_failed = true;
        g_failure = lua_tostring(L, -1);
        lua_pop(L, 1);
    } else {
        // Through the stack's protected call, as a script runs (no callback):
        // the file runs as scripts run, and its frames run.
        lua_pushcfunction(L, runGuarded);
        lua_insert(L, -2);
        stack->runFunction(1);
    }

    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::ScriptEngineManager::destroyInstance();
    mgtest::ScriptErrorWatch::stop();
    mgtest::removeTempDirs();
    if (g_failed) std::printf("%s\n", g_failure.c_str());
    for (const auto& error : mgtest::ScriptErrorWatch::unexpected()) std::printf("script error: %s\n", error.c_str());
    std::fflush(stdout);
    return g_failed || !mgtest::ScriptErrorWatch::unexpected().empty() ? 1 : 0;
}

// Runs the file in a child process, which ends with the runner. The child
// says it reached the end through a pipe, so that a process ended early fails
// even with status 0.
bool runInChild(const std::string& path) {
    int verdict[2];
    if (pipe2(verdict, O_CLOEXEC) != 0) return false;
    std::fflush(stdout);
    const pid_t pid = mgtest::forkTiedChild();
    if (pid == 0) {
        close(verdict[0]);
        const int result = runFile(path);
        const char done = 'd';
        if (write(verdict[1], &done, 1) != 1) std::_Exit(1);
        std::exit(result);
    }
    close(verdict[1]);
    char done = 0;
    const bool finished = pid > 0 && read(verdict[0], &done, 1) == 1;
    close(verdict[0]);
    int status = 0;
    const bool exited = pid > 0 && waitpid(pid, &status, 0) == pid;
    if (exited && WIFSIGNALED(status)) std::printf("killed by signal %d\n", WTERMSIG(status));
    if (exited && WIFEXITED(status) && !finished) std::printf("the process ended before the file did\n");
    return finished && exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int writeApiListing(const std::string& folder) {
    auto* engine = startScriptEngine();
    const bool written = mgtest::ApiListing::write(engine->getStack()->getState(), folder);
    mg::ScriptEngineManager::destroyInstance();
    if (!written) std::fprintf(stderr, "cannot write the API listing into %s\n", folder.c_str());
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: morrowgate-test FILE.lua [...] | --api-listing DIR\n");
        return 2;
    }
    if (std::string(argv[1]) == "--api-listing") {
        if (argc != 3) {
            std::fprintf(stderr, "usage: morrowgate-test --api-listing DIR\n");
            return 2;
        }
        return writeApiListing(argv[2]);
    }
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const bool ok = runInChild(path);
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", path.c_str());
        ok ? ++passed : ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
