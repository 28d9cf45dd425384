#include "tests/runner/ScriptErrorWatch.h"

#include "engine/base/Log.h"

namespace mgtest {
namespace {

const char* const kErrorPrefix = "[LUA ERROR]";
const char* const kWatchKey = "mgtest.errorWatch";  // registry: _G's metatable while watched

std::vector<std::string> g_unexpected;
std::vector<std::string> g_expected;
bool g_expecting = false;

void report(const std::string& message) { (g_expecting ? g_expected : g_unexpected).push_back(message); }

void onLogLine(const std::string& line) {
    if (line.compare(0, std::char_traits<char>::length(kErrorPrefix), kErrorPrefix) == 0) report(line);
}

int reportMessage(lua_State* L) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, 1, &length);
    report(std::string(text, length));
    return 0;
}

int beginExpecting(lua_State* L) {
    if (g_expecting) return luaL_error(L, "mgtest.expectError does not nest");
    g_expecting = true;
    g_expected.clear();
    return 0;
}

// Ends the expectation; answers the messages reported during it.
int endExpecting(lua_State* L) {
    g_expecting = false;
    lua_createtable(L, static_cast<int>(g_expected.size()), 0);
    for (size_t i = 0; i < g_expected.size(); ++i) {
        lua_pushlstring(L, g_expected[i].data(), g_expected[i].size());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    g_expected.clear();
    return 1;
}

// The hook is never one of _G's own fields: reads and writes of
// "__G__TRACKBACK__" go through _G's metatable, and a function set there is
// handed out wrapped, so that each message reaches the watch before the hook.
const char* const kLuaPart = R"lua(
local mgtest, report, beginExpecting, endExpecting = ...
local NAME = "__G__TRACKBACK__"
local hook
local function watched(message)
    report(tostring(message))
    return hook(message)
end
local meta = getmetatable(_G) or {}
local index, newindex = meta.__index, meta.__newindex
hook, _G[NAME] = rawget(_G, NAME), nil
meta.__index = function(t, k)
    if k == NAME then return type(hook) == "function" and watched or hook end
    if type(index) == "function" then return index(t, k) end
    if index ~= nil then return index[k] end
end
meta.__newindex = function(t, k, v)
    if k == NAME then
        hook = v
    elseif type(newindex) == "function" then
        newindex(t, k, v)
    elseif newindex ~= nil then
        newindex[k] = v
    else
        rawset(t, k, v)
    end
end
setmetatable(_G, meta)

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
return meta
)lua";

}  // namespace

void ScriptErrorWatch::start(lua_State* L) {
    g_unexpected.clear();
    g_expected.clear();
    g_expecting = false;
    mg::logsink::setObserver(onLogLine);
    luaL_loadstring(L, kLuaPart);
    lua_getglobal(L, "mgtest");
    lua_pushcfunction(L, reportMessage);
    lua_pushcfunction(L, beginExpecting);
    lua_pushcfunction(L, endExpecting);
    lua_call(L, 4, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, kWatchKey);
}

void ScriptErrorWatch::checkHookWatched(lua_State* L) {
    const int top = lua_gettop(L);
    lua_pushstring(L, "__G__TRACKBACK__");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_isnil(L, -1)) g_unexpected.push_back("__G__TRACKBACK__ was set with rawset: its errors went unwatched");
    lua_pop(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, kWatchKey);
    if (!lua_getmetatable(L, LUA_GLOBALSINDEX) || !lua_rawequal(L, -1, -2))
        g_unexpected.push_back("_G's metatable was replaced: errors handed to __G__TRACKBACK__ went unwatched");
    lua_settop(L, top);
}

void ScriptErrorWatch::stop() { mg::logsink::setObserver(nullptr); }

const std::vector<std::string>& ScriptErrorWatch::unexpected() { return g_unexpected; }

}  // namespace mgtest
