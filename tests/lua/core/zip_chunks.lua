-- A zip archive of chunks is entered into package.preload, module names taken
-- from the entry paths; its modules then load by require.
local dir = mgtest.tmpdir()
mgtest.setResourceRoot(dir)

local archive = mgtest.zip({
    {"app/views/Main.lua", "return {name = 'main', helper = require('ui.dialogs.Confirm')}"},
    {"ui\\dialogs\\Confirm.lua", "return 'confirm'", true},
    {"x.lua.txt", "return 'x'"},
    {"readme", "return 'readme'", true},
    {"app/", ""},
    {"empty.lua", ""},
    {"broken.lua", "return +"},
    {"compiled.luac", mgtest.encipher(string.dump(loadstring("return 'secret'")))},
})
mgtest.writeFile(dir .. "/game.zip", archive)

mgtest.clearLog()
mgtest.expectError('[LUA ERROR] load "broken", error: syntax error during pre-compilation.', function()
    assert(mgtest.loadZipChunks("game.zip") == true)
end)
for _, line in ipairs({
    "lua_loadChunksFromZIP() - load zip file: " .. dir .. "/game.zip",
    "[luaLoadChunksFromZIP] add app.views.Main to preload",
    "[luaLoadChunksFromZIP] add ui.dialogs.Confirm to preload",
    "[luaLoadChunksFromZIP] add x to preload",
    "[luaLoadChunksFromZIP] add readme to preload",
    "lua_loadChunksFromZIP() - loaded chunks count: 5",
}) do
    assert(mgtest.hasLine(line), line)
end
assert(package.preload.broken == nil and package.preload.empty == nil)
local main = require("app.views.Main")
assert(main.name == "main" and main.helper == "confirm")
assert(require("x") == "x" and require("readme") == "readme")
assert(require("compiled") == "secret")

-- A whole archive may be enciphered; its entries are then read after deciphering.
mgtest.writeFile(dir .. "/sealed.zip", mgtest.encipher(mgtest.zip({{"sealed/mod.lua", "return 'sealed'", true}})))
mgtest.clearLog()
assert(mgtest.loadZipChunks("sealed.zip") == true)
assert(mgtest.hasLine("lua_loadChunksFromZIP() - load zip file: " .. dir .. "/sealed.zip*"))
assert(require("sealed.mod") == "sealed")

-- Missing or not an archive.
mgtest.writeFile(dir .. "/fake.zip", "print('not a zip')")
for _, name in ipairs({"fake.zip", "missing.zip"}) do
    mgtest.clearLog()
    assert(mgtest.loadZipChunks(name) == false)
    assert(mgtest.hasLine("lua_loadChunksFromZIP() - not found or invalid zip file: " ..
        (name == "fake.zip" and dir .. "/" or "") .. name), mgtest.lines()[1])
end
