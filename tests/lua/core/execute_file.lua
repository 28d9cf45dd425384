-- executeScriptFile picks ".lua" over ".luac", finds files through the search
-- paths, and answers the chunk's result (0 when nothing ran).
local function bytecode(source) return string.dump(assert(loadstring(source))) end

local function layout(files)
    local dir = mgtest.tmpdir()
    for name, content in pairs(files) do mgtest.writeFile(dir .. "/" .. name, content) end
    return dir
end

local cases = {
    {"source wins over compiled", {["main.lua"] = "return 1", ["main.luac"] = bytecode("return 2")}, "main.luac", 1},
    {"compiled without source", {["main.luac"] = bytecode("return 2")}, "main", 2},
    {"compiled asked by .lua", {["main.luac"] = bytecode("return 2")}, "main.lua", 2},
    {"other extension: .lua added first", {["main.lua.bak.lua"] = "return 3", ["main.lua.bak"] = "return 4"},
        "main.lua.bak", 3},
    {"other extension: the name itself", {["main.lua.bak"] = "return 4"}, "main.lua.bak", 4},
    {"cut at the last .luac", {["a.luac.x.lua"] = "return 5", ["a.lua"] = "return 6"}, "a.luac.x", 6},
    {"missing file", {}, "nothing.lua", 0},
    {"empty file", {["empty.lua"] = ""}, "empty.lua", 0},
    {"text returned", {["t.lua"] = "return '12'"}, "t.lua", 12},
}
for _, case in ipairs(cases) do
    local name, files, asked, expected = unpack(case)
    local dir = layout(files)
    mgtest.clearLog()
    local result = mgtest.executeScriptFile(dir .. "/" .. asked)
    assert(result == expected, ("%s: got %d"):format(name, result))
    if expected == 0 then assert(#mgtest.lines() == 0, name .. ": logged " .. tostring(mgtest.lines()[1])) end
end

-- Relative names resolve through the resource root and then the search paths.
local root = layout({["src/main.lua"] = "return 7"})
local extra = layout({["lib/helper.lua"] = "return 8"})
mgtest.setResourceRoot(root)
mgtest.addSearchPath(extra)
assert(mgtest.executeScriptFile("src/main.lua") == 7)
assert(mgtest.executeScriptFile("lib/helper") == 8)

-- A compile error is logged with the full path and nothing runs; the
-- compiler's message (file, line, reason) follows on the next line.
local broken = layout({["broken.lua"] = "ran = true\nlocal = 1"})
local loadLine = '[LUA ERROR] load "' .. broken .. '/broken.lua", error: syntax error during pre-compilation.'
mgtest.clearLog()
mgtest.expectError(loadLine, function() assert(mgtest.executeScriptFile(broken .. "/broken.lua") == 0) end)
assert(ran == nil)
local logged = mgtest.lines()
assert(#logged == 2 and logged[1] == loadLine, tostring(logged[1]))
assert(logged[2] == '[string "' .. broken .. '/broken.lua"]:2: \'<name>\' expected near \'=\'', logged[2])
