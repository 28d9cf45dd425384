/*
 * Sorts each script error the engine reports, whether a log line with the error prefix or an error
 * handed to the hooked traceback observer, into one of two lists chosen by a shared flag. The Lua
 * chunk's mgtest.expectError raises that flag through beginExpecting, runs the test function, and
 * takes the collected messages back through endExpecting. start must run after the global "mgtest"
 * table exists, because the chunk assigns a field of it.
 */
#include "tests/runner/ScriptErrorWatch.h"

#include "engine/base/Log.h"
#include "scripting/core/LuaStack.h"

namespace mgtest {
namespace {

const char* const kErrorPrefix = "[LUA ERROR]";

std::vector<std::string> g_unexpected;
std::vector<std::string> g_expected;
bool g_expecting = false;

// While an expectError call runs, every report goes to the expected list; outside one, each report
// is one that fails the file.
void report(const std::string& message) { (g_expecting ? g_expected : g_unexpected).push_back(message); }

void onLogLine(const std::string& line) {
    // Only lines beginning with the prefix count; a line shorter than the prefix compares unequal
    // and is ignored.
    if (line.compare(0, std::char_traits<char>::length(kErrorPrefix), kErrorPrefix) == 0) report(line);
}

void onHookedError(const char* message, size_t length) { report(std::string(message, length)); }

int beginExpecting(lua_State* L) {
    // A single shared flag and list cannot hold two pending calls, so a nested call is refused.
    if (g_expecting) return luaL_error(L, "mgtest.expectError does not nest");
    g_expecting = true;
    g_expected.clear();
    return 0;
}

// Ends the expectation; answers the messages reported during it.
int endExpecting(lua_State* L) {
    g_expecting = false;
    // Messages go in at indices 1..n, oldest first, and the list is then emptied so the next call
    // starts fresh.
    lua_createtable(L, static_cast<int>(g_expected.size()), 0);
    for (size_t i = 0; i < g_expected.size(); ++i) {
        lua_pushlstring(L, g_expected[i].data(), g_expected[i].size());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    g_expected.clear();
    return 1;
}

const char* const kLuaPart = R"lua(
local mgtest, beginExpecting, endExpecting = ...

-- mgtest.expectError(text, fn): runs fn; the script errors reported
-- meanwhile (logged as "[LUA ERROR] ..." or handed to "__G__TRACKBACK__") are
-- expected rather than failing the file. Each must contain text, and at least
-- one must come. Answers their messages, oldest first.
function mgtest.expectError(text, fn)
    assert(type(text) == "string" and type(fn) == "function", "mgtest.expectError(text, fn)")
    beginExpecting()
    local ok, err = xpcall(fn, debug.traceback)
    local seen = endExpecting()
    if not ok then error(err, 0) end
    if #seen == 0 then error(("no script error came; expected one with %q"):format(text), 2) end
    for _, message in ipairs(seen) do
        if not message:find(text, 1, true) then
            error(("unexpected script error (expected one with %q): %s"):format(text, message), 2)
        end
    end
    return seen
end
)lua";

}  // namespace

void ScriptErrorWatch::start(lua_State* L) {
    // Resets all state so that reports from an earlier file do not carry into this one.
    g_unexpected.clear();
    g_expected.clear();
    g_expecting = false;
    mg::logsink::addObserver(onLogLine);
    mg::LuaStack::setHookedErrorObserver(onHookedError);
    // The chunk receives the table and the two C functions as its varargs.
    luaL_loadstring(L, kLuaPart);
    lua_getglobal(L, "mgtest");
    lua_pushcfunction(L, beginExpecting);
    lua_pushcfunction(L, endExpecting);
    lua_call(L, 3, 0);
}

void ScriptErrorWatch::stop() {
    mg::logsink::removeObserver(onLogLine);
    mg::LuaStack::setHookedErrorObserver(nullptr);
}

const std::vector<std::string>& ScriptErrorWatch::unexpected() { return g_unexpected; }

}  // namespace mgtest
