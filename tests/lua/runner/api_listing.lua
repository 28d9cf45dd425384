-- The API listing walks every global that the start-up adds or changes, so
-- modules and classes registered later show without a change to the walk.
local before = mgtest.apiListing()
assert(before["mg.txt"]:find("^module mg\n") and before["mg.txt"]:find("\nclass mg.Node : mg.Ref\n", 1, true))
assert(before["mg.txt"]:find("\nfunction mg.Node.addChild\n", 1, true))
assert(before["ScriptHandlerMgr.txt"]:find("^class ScriptHandlerMgr\n"))
local globals = "function kmGLLoadMatrix\nfunction kmGLPopMatrix\nfunction kmGLPushMatrix\nfunction kmGLTranslatef\n"
local math = "function mat4_decompose\nfunction mat4_getInversed\nfunction mat4_multiply\nfunction mat4_transformVector\n"
assert(before["_G.txt"] == globals .. math .. "function print\nfunction release_print\nfunction vec3_cross\n",
    before["_G.txt"])
assert(before["string.txt"] == nil and before["package.txt"] == nil)

-- A new module, a class under a second name, a table of values, a cycle,
-- an addition to a standard table and a replaced standard function.
fx = {run = function() end, Node = mg.Node, values = {a = 1}, inner = {go = function() end}}
fx.inner.up = fx
string.shout = function(s) return s:upper() end
local pcallOfLua = pcall
pcall = function(...) return pcallOfLua(...) end
kmGLTest = function() end
local after = mgtest.apiListing()
pcall = pcallOfLua

local fxLines = {}
for line in after["fx.txt"]:gmatch("[^\n]+") do
    if not line:find("^function fx%.Node%.") then fxLines[#fxLines + 1] = line end
end
assert(table.concat(fxLines, "|") ==
    "module fx|class fx.Node = mg.Node : mg.Ref|module fx.inner|function fx.inner.go|alias fx.inner.up = fx|function fx.run",
    table.concat(fxLines, "|"))
assert(after["fx.txt"]:find("\nfunction fx.Node.addChild\n", 1, true))
assert(after["string.txt"] == "module string\nfunction string.shout\n", after["string.txt"])
assert(after["_G.txt"] == globals:gsub("function kmGLTranslatef\n", "function kmGLTest\n%0") .. math ..
    "function pcall\nfunction print\nfunction release_print\nfunction vec3_cross\n", after["_G.txt"])
assert(after["mg.txt"] == before["mg.txt"])
fx, string.shout, kmGLTest = nil, nil, nil
