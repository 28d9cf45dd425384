-- "print" and "release_print" write one "[LUA-print]" log line, arguments
-- joined by tabs, without consulting metamethods.
assert(jit, "runs on LuaJIT")

local withToString = setmetatable({}, {__tostring = function() return "custom" end})
local cases = {
    {{}, "[LUA-print] "},
    {{nil, 1, "x", true, {}}, "[LUA-print] nil\t1\tx\ttrue\ttable"},
    {{false, 1.5, -0.25}, "[LUA-print] false\t1.5\t-0.25"},
    {{io.stdout, print, coroutine.create(function() end)}, "[LUA-print] userdata\tfunction\tthread"},
    {{withToString, "a\tb"}, "[LUA-print] table\ta\tb"},
    {{require("ffi").new("int[1]")}, "[LUA-print] cdata"},
}
for _, printer in ipairs({print, release_print}) do
    for i, case in ipairs(cases) do
        mgtest.clearLog()
        printer(unpack(case[1], 1, table.maxn(case[1])))
        local lines = mgtest.lines()
        assert(#lines == 1 and lines[1] == case[2],
            ("case %d: %q"):format(i, tostring(lines[1])))
    end
end
