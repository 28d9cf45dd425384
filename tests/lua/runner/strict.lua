-- The runner fails a file on any script error reported while it runs, also
-- one raised inside a callback, unless the file expects it through
-- mgtest.expectError; a process that ends before the file does fails too.
local dir = mgtest.tmpdir()

-- A node in the running scene, running an action that calls fn.
local callback = [[
local scene, node = mg.Scene:create(), mg.Node:create()
scene:addChild(node)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local function later(fn) node:runAction(mg.CallFunc:create(fn)) end
]]

local cases = {
    {"runs to its end", "assert(true)", "PASS"},
    {"error in a callback", callback .. "later(function() assert(false, 'in callback') end) mgtest.step(2)",
        "FAIL", "script error: [LUA ERROR] [string \"runs/2.lua\"]:6: in callback"},
    {"error handed to the hook", "function __G__TRACKBACK__(m) return m end mgtest.runScriptText('error(\"hooked\", 0)')",
        "FAIL", "script error: hooked"},
    {"hook set out of sight", "rawset(_G, '__G__TRACKBACK__', print)", "FAIL", "set with rawset"},
    {"process ended early", "os.exit(0) assert(false)", "FAIL", "the process ended before the file did"},
    {"error at the top", "error('top', 0)", "FAIL", "top"},
    {"expected error in a callback",
        callback .. "mgtest.expectError('in callback', function() later(function() error('in callback') end) mgtest.step(2) end)",
        "PASS"},
    {"expected error through the hook",
        "function __G__TRACKBACK__(m) return m end " ..
        "local seen = mgtest.expectError('hooked', function() mgtest.runScriptText('error(\"hooked\", 0)') end) " ..
        "assert(#seen == 1 and seen[1] == 'hooked')",
        "PASS"},
    {"expected error that never comes", "mgtest.expectError('never', function() end)",
        "FAIL", 'no script error came; expected one with "never"'},
    {"another error than the one expected",
        "mgtest.expectError('this', function() mgtest.runScriptText('error(\"that\", 0)') end)",
        "FAIL", 'unexpected script error (expected one with "this"): [LUA ERROR] that'},
    {"expected error, then an unexpected one",
        "mgtest.expectError('one', function() mgtest.runScriptText('error(\"one\", 0)') end) " ..
        "mgtest.runScriptText('error(\"two\", 0)')",
        "FAIL", "script error: [LUA ERROR] two"},
}

mgtest.mkdir(dir .. "/runs")
for i, case in ipairs(cases) do
    local name, source, verdict, text = unpack(case)
    mgtest.writeFile(("%s/runs/%d.lua"):format(dir, i), source)
    local run = io.popen(("cd '%s' && '%s' runs/%d.lua 2>&1"):format(dir, mgtest.runner, i))
    local output = "\n" .. run:read("*a")
    run:close()
    assert(output:find(("\n%s runs/%d.lua\n"):format(verdict, i), 1, true), name .. ":\n" .. output)
    assert(not text or output:find(text, 1, true), name .. ":\n" .. output)
end
