-- require finds modules through the project's loader: for each package.path
-- entry ".luac" before ".lua", resolved through the search paths.
local root = mgtest.tmpdir()
mgtest.setResourceRoot(root)
local function put(name, content) mgtest.writeFile(root .. "/" .. name, content) end

-- The loader is searcher 2, right after the preload searcher.
assert(#package.loaders == 5 and package.preload ~= nil)

package.path = "./src/?.lua;res/?.lua"
local candidates = {"res/app/views/Main.lua", "res/app/views/Main.luac", "src/app/views/Main.lua",
                    "src/app/views/Main.luac"}
for i, file in ipairs(candidates) do
    put(file, ("return {from = %q}"):format(file))
end
-- Remove the winners one by one: the next candidate in order takes over.
for i = #candidates, 1, -1 do
    package.loaded["app.views.Main"] = nil
    local module = require("app.views.Main")
    assert(module.from == candidates[i], ("expected %s, got %s"):format(candidates[i], module.from))
    os.remove(root .. "/" .. candidates[i])
end

-- An entry without "?.lua" is taken whole as the prefix.
package.path = "lib/?/init.lua"
put("lib/?/init.luawidget.lua", "return 'odd but found'")
assert(require("widget") == "odd but found")

-- Not found: the loader logs its last candidate and require reports the failure.
package.path = "a/?.lua;b/?.lua;"
mgtest.clearLog()
local ok, message = pcall(require, "no.such.module")
assert(not ok and message:find("module 'no.such.module' not found"), message)
assert(mgtest.hasLine("can not get file data of b/no/such/module.lua"), mgtest.lines()[1])

-- A leading "./" of an entry is dropped: the chunk name of the module and
-- the log of a miss name the path without it.
package.path = "./src/?.lua"
put("src/where.lua", "return debug.getinfo(1, 'S').source")
local source = require("where")
assert(source == "src/where.lua", source)
mgtest.clearLog()
assert(not pcall(require, "nowhere"))
assert(mgtest.hasLine("can not get file data of src/nowhere.lua"), mgtest.lines()[1])

-- A compile error reaches require as the loader's answer.
package.path = "?.lua"
put("bad.lua", "return +")
mgtest.expectError('[LUA ERROR] load "bad.lua", error: syntax error during pre-compilation.', function()
    ok, message = pcall(require, "bad")
end)
assert(not ok and message:find("bad.lua"), message)

-- addScriptPath appends "<dir>/?.lua".
package.path = "a/?.lua"
mgtest.addScriptPath("scripts")
assert(package.path == "a/?.lua;scripts/?.lua", package.path)
put("scripts/tool.lua", "return 'tool'")
assert(require("tool") == "tool")

-- reloadScriptModule forgets the module and requires it again.
put("scripts/counter.lua", "loads = (loads or 0) + 1 return loads")
assert(require("counter") == 1 and require("counter") == 1)
assert(mgtest.reloadScriptModule("counter") == 0)
assert(loads == 2 and package.loaded.counter == 2)
mgtest.clearLog()
assert(mgtest.reloadScriptModule("") == 1)
assert(mgtest.hasLine("moudulFileName is null"))
-- The name is a value, never source text.
local seen = mgtest.expectError("[LUA ERROR] module 'x'); injected = true; require('y' not found", function()
    assert(mgtest.reloadScriptModule("x'); injected = true; require('y") == 0)
end)
assert(injected == nil and #seen == 1)
