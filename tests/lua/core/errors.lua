-- Errors in scripts run by the engine are logged as "[LUA ERROR] ...", or handed
-- to "__G__TRACKBACK__" when the scripts define it as a function.
local function only(expected)
    local lines = mgtest.lines()
    assert(#lines == #expected, ("%d lines: %s"):format(#lines, table.concat(lines, " | ")))
    for i, line in ipairs(expected) do
        assert(lines[i] == line, ("line %d: %q"):format(i, lines[i]))
    end
end

mgtest.clearLog()
mgtest.expectError("first", function() assert(mgtest.runScriptText("error('first', 0)") == 0) end)
only({"[LUA ERROR] first"})

for _, notAFunction in ipairs({true, 7, "handler", {}}) do
    __G__TRACKBACK__ = notAFunction
    mgtest.clearLog()
    mgtest.expectError("ignored hook", function() mgtest.runScriptText("error('ignored hook', 0)") end)
    only({"[LUA ERROR] ignored hook"})
end

local seen = {}
__G__TRACKBACK__ = function(message)
    seen[#seen + 1] = message
    return "from hook"
end
mgtest.clearLog()
mgtest.expectError("attempt to index local 't'", function()
    assert(mgtest.runScriptText("local t = nil; return t.field") == 0)
end)
only({})
assert(#seen == 1 and seen[1]:find("attempt to index local 't'"), seen[1])

-- The hook also sees errors of scripts run from files, and of nested calls.
local dir = mgtest.tmpdir()
mgtest.writeFile(dir .. "/broken.lua", "local n = 1 + {}")
mgtest.expectError("arithmetic", function() assert(mgtest.executeScriptFile(dir .. "/broken.lua") == 0) end)
assert(#seen == 2 and seen[2]:find("arithmetic"), seen[2])
mgtest.expectError("inner", function()
    assert(mgtest.runScriptText("return mgtest.runScriptText('error(\"inner\", 0)') + 5") == 5)
end)
assert(seen[3] == "inner")
__G__TRACKBACK__ = nil
