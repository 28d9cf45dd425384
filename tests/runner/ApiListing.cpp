/*
 * Produces a text listing of the Lua API registered in a state. of() loads the embedded Lua walker
 * kWalk and calls it with one argument, a table that pushStandard builds by comparing L against a
 * fresh state holding only the standard libraries. The walker uses that table to skip globals and
 * fields that L holds unchanged, and returns a table of file name -> text, which of() copies into
 * a std::map before resetting the stack top. write() saves that map to a folder, and addToTestKit
 * exposes it to tests through listing().
 */
#include "tests/runner/ApiListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace mgtest {
namespace {

// Where the function at the top of L comes from: its source and first line.
std::string origin(lua_State* L) {
    // lua_getinfo with ">" pops the function it inspects, so a copy is pushed first and the
    // caller's value stays on top.
    lua_Debug info{};
    lua_pushvalue(L, -1);
    lua_getinfo(L, ">S", &info);
    // A null source becomes an empty string, so the result is always "<source>:<line>", for
    // example "@walk.lua:12".
    return std::string(info.source ? info.source : "") + ":" + std::to_string(info.linedefined);
}

// Two values at the tops of two states are alike when they have one type and,
// for functions, one kind and one origin: C functions of one address (those
// built into LuaJIT have none), Lua functions of one source and line.
bool alike(lua_State* a, lua_State* b) {
    // Non-function values of one type count as alike whatever their contents, so two different
    // numbers or two different tables match here.
    if (lua_type(a, -1) != lua_type(b, -1)) return false;
    if (!lua_isfunction(a, -1)) return true;
    if (lua_iscfunction(a, -1) != lua_iscfunction(b, -1)) return false;
    if (lua_iscfunction(a, -1)) return lua_tocfunction(a, -1) == lua_tocfunction(b, -1);
    return origin(a) == origin(b);
}

// Pushes what the listing leaves out: for each global of a plain state with
// the standard libraries, true when L holds it alike, or for a standard table,
// the set of its fields that L's table holds alike.
void pushStandard(lua_State* L) {
    // The reference state is separate from L and is closed at the end, so each call starts from
    // freshly opened libraries and nothing of it reaches L.
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    // The result table stays just below L's current global value while the loop runs, which is why
    // it is addressed as -3 once a value has been pushed above that global.
    lua_newtable(L);
    lua_pushnil(plain);
    while (lua_next(plain, LUA_GLOBALSINDEX)) {
        // Only string keys are read, so lua_tostring never converts a key in place, which would
        // break the lua_next traversal.
        if (lua_type(plain, -2) == LUA_TSTRING) {
            const char* name = lua_tostring(plain, -2);
            lua_getfield(L, LUA_GLOBALSINDEX, name);
            if (lua_istable(plain, -1) && lua_istable(L, -1)) {
                lua_newtable(L);
                lua_pushnil(plain);
                // The plain stack is key, table, nil here, so -2 is the standard table being
                // traversed.
                while (lua_next(plain, -2)) {
                    if (lua_type(plain, -2) == LUA_TSTRING) {
                        const char* field = lua_tostring(plain, -2);
                        // L's stack is result, global table, field set, so -2 reads the field from
                        // L's global table to compare with plain's top.
                        lua_getfield(L, -2, field);
                        const bool same = alike(plain, L);
                        // The field is popped before storing, so -2 addresses the field set again.
                        lua_pop(L, 1);
                        if (same) {
                            lua_pushboolean(L, 1);
                            lua_setfield(L, -2, field);
                        }
                    }
                    // Only the value is popped, leaving the key that lua_next needs for the next
                    // step.
                    lua_pop(plain, 1);
                }
                // An empty field set is still stored. The walker then treats the global as a
                // standard table and lists every field of L's table.
                lua_setfield(L, -3, name);
            } else if (alike(plain, L)) {
                lua_pushboolean(L, 1);
                lua_setfield(L, -3, name);
            }
            lua_pop(L, 1);
        }
        lua_pop(plain, 1);
    }
    lua_close(plain);
}

// Answers a table of file name -> text.
const char* const kWalk = R"lua(
local standard = ...
local registry = debug.getregistry()
local walking = {}  -- table -> its path, while its entries are walked

-- The Lua type of a registered class table, or nil.
local function classType(t)
    local name = rawget(registry, t)
    if type(name) == "string" and name ~= "tolua_commonclass" and rawget(registry, name) == t then return name end
end

local function names(t)
    local list = {}
    for k in next, t do
        if type(k) == "string" and not k:find("^__") then list[#list + 1] = k end
    end
    table.sort(list)
    return list
end

local walk
local function entries(t, path, out, skip)
    walking[t] = path
    for _, name in ipairs(names(t)) do
        local value, full = rawget(t, name), path .. "." .. name
        if skip and skip[name] then
        elseif type(value) == "function" then
            out[#out + 1] = "function " .. full
        elseif type(value) == "table" then
            walk(value, full, out)
        end
    end
    walking[t] = nil
end

-- A table seen under several names is listed under each; one that holds
-- a table being walked gets an alias line.
function walk(t, path, out)
    if walking[t] then
        out[#out + 1] = ("alias %s = %s"):format(path, walking[t])
        return
    end
    local class = classType(t)
    if class then
        local base = getmetatable(t) and classType(getmetatable(t))
        out[#out + 1] = "class " .. path .. (class ~= path and " = " .. class or "") .. (base and " : " .. base or "")
        entries(t, path, out)
        return
    end
    local mark = #out
    out[#out + 1] = "module " .. path
    entries(t, path, out)
    if #out == mark + 1 then out[#out] = nil end
end

local files, globals = {}, {}
for _, name in ipairs(names(_G)) do
    local value, skip = rawget(_G, name), standard[name]
    local out = name:find("^[%w_]+$") and {} or globals
    if skip == true or name == "_G" then
    elseif type(value) == "function" then
        globals[#globals + 1] = "function " .. name
    elseif type(value) == "table" and type(skip) == "table" then
        local mark = #out
        out[#out + 1] = "module " .. name
        entries(value, name, out, skip)
        if #out == mark + 1 then out[#out] = nil end
    elseif type(value) == "table" then
        walk(value, name, out)
    end
    if out ~= globals and #out > 0 then files[name .. ".txt"] = table.concat(out, "\n") .. "\n" end
end
if #globals > 0 then files["_G.txt"] = table.concat(globals, "\n") .. "\n" end
return files
)lua";

// Backs mgtest.apiListing: copies the map from of() into a new Lua table sized for the file count
// and returns it.
int listing(lua_State* L) {
    const auto files = ApiListing::of(L);
    lua_createtable(L, 0, static_cast<int>(files.size()));
    for (const auto& file : files) {
        lua_pushlstring(L, file.second.data(), file.second.size());
        lua_setfield(L, -2, file.first.c_str());
    }
    return 1;
}

}  // namespace

// Returns an empty map when the walker fails to compile or raises an error. A runtime error is
// also printed to stderr.
std::map<std::string, std::string> ApiListing::of(lua_State* L) {
    std::map<std::string, std::string> files;
    const int top = lua_gettop(L);
    if (luaL_loadstring(L, kWalk) != 0) return files;
    // The chunk is below this argument, so the call takes one argument and expects one result.
    pushStandard(L);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        std::fprintf(stderr, "API listing: %s\n", lua_tostring(L, -1));
    } else {
        lua_pushnil(L);
        // The walker's result holds only string names mapped to string texts, so both conversions
        // are plain reads.
        while (lua_next(L, -2)) {
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            files[lua_tostring(L, -2)] = std::string(text, length);
            lua_pop(L, 1);
        }
    }
    // Drops the result table or the error message, returning L to the height it had on entry.
    lua_settop(L, top);
    return files;
}

// Returns false for an empty listing or a folder that cannot be made (an existing one is
// accepted). It also returns false at the first file that cannot be opened, fully written or
// closed.
bool ApiListing::write(lua_State* L, const std::string& folder) {
    const auto files = of(L);
    if (files.empty() || (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)) return false;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Removes every ".txt" file before writing, so files of globals that are gone do not
            // remain. The length test needs at least one character before the suffix.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) std::remove((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    for (const auto& file : files) {
        FILE* out = std::fopen((folder + "/" + file.first).c_str(), "wb");
        if (!out) return false;
        const bool written = std::fwrite(file.second.data(), 1, file.second.size(), out) == file.second.size();
        if (std::fclose(out) != 0 || !written) return false;
    }
    return true;
}

// Needs the global mgtest to already be a table, since the field is set on whatever lua_getglobal
// pushed.
void ApiListing::addToTestKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    lua_pushcfunction(L, listing);
    lua_setfield(L, -2, "apiListing");
    lua_pop(L, 1);
}

}  // namespace mgtest
