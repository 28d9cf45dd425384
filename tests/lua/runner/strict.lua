-- The runner fails a file on any script error reported while it runs, also
-- one raised inside a callback, unless the file expects it through
-- mgtest.expectError; a process that ends before the file does fails too.
-- It sees the errors where the engine reports them, so a file may keep its
-- globals strict (a metatable on _G that refuses unknown names).
local dir = mgtest.tmpdir()

local strict = [[
setmetatable(_G, {
    __index = function(_, name) error("undeclared global " .. tostring(name), 2) end,
    __newindex = function(_, name) error("assignment to undeclared global " .. tostring(name), 2) end,
})
]]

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
    {"hook set with rawset", "rawset(_G, '__G__TRACKBACK__', function(m) return m end) " ..
        "mgtest.runScriptText('error(\"out of sight\", 0)')", "FAIL", "script error: out of sight"},
    {"hook that answers nothing", "function __G__TRACKBACK__() end mgtest.runScriptText('error(\"quiet\", 0)')",
        "FAIL", "script error: quiet"},
    {"error object that is no text", "function __G__TRACKBACK__(m) return m end mgtest.runScriptText('error({})')",
        "FAIL", "script error: (error object is a table value)"},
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
    {"strict globals", strict .. callback .. "later(function() node:setTag(3) end) mgtest.step(2) " ..
        "assert(node:getTag() == 3)", "PASS"},
    {"strict globals, error in a callback", strict .. callback .. "later(function() error('strict', 0) end) mgtest.step(2)",
        "FAIL", "script error: [LUA ERROR] strict"},
    {"strict globals, undeclared global in a callback",
        strict .. callback .. "later(function() return undeclared end) mgtest.step(2)",
        "FAIL", "undeclared global undeclared"},
    {"strict globals, error handed to the hook",
        strict .. "rawset(_G, '__G__TRACKBACK__', function(m) return m end) mgtest.runScriptText('error(\"hooked\", 0)')",
        "FAIL", "script error: hooked"},
    {"strict globals set after the hook, error in a callback",
        "function __G__TRACKBACK__(m) return m end " .. strict .. callback ..
        "later(function() error('after', 0) end) mgtest.step(2)",
        "FAIL", "script error: after"},
    {"strict globals, expected error in a callback",
        strict .. callback .. "mgtest.expectError('in callback', function() later(function() error('in callback') end) mgtest.step(2) end)",
        "PASS"},
}

-- One run of the runner over every case; each file's output ends at its verdict.
mgtest.mkdir(dir .. "/runs")
local files = {}
for i, case in ipairs(cases) do
    files[i] = ("runs/%d.lua"):format(i)
    mgtest.writeFile(dir .. "/" .. files[i], case[2])
end
local run = io.popen(("cd '%s' && '%s' %s 2>&1"):format(dir, mgtest.runner, table.concat(files, " ")))
local output = run:read("*a")
run:close()
local rest, passed = output, 0
for i, case in ipairs(cases) do
    local name, _, verdict, text = unpack(case)
    local before, got, after = rest:match("^(.-)(%u+) runs/" .. i .. "%.lua\n(.*)$")
    assert(got == verdict, name .. ":\n" .. output)
    assert(not text or before:find(text, 1, true), name .. ":\n" .. before)
    rest, passed = after, passed + (verdict == "PASS" and 1 or 0)
end
assert(rest == ("%d passed, %d failed\n"):format(passed, #cases - passed), rest)
