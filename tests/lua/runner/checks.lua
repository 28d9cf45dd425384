-- The shared checks fail where they must: mgtest.fails on a call that raises
-- nothing or another message, mgtest.near beyond its tolerance.
local function raise(message) error(message, 0) end
local cases = {
    -- expected, raised (nil: the call raises nothing), whether it passes
    {"exact", "exact", true},
    {"exact", "exact.", false},
    {"exact", nil, false},
    {"...end", "the end", true},
    {"...end", "the end.", false},
    {"start...", "start here", true},
    {"start...", "a start", false},
    {"...middle...", "in the middle of it", true},
    {"...middle...", "in the mid dle", false},
    {"...a.b...", "xa%bx", false},  -- plain text, no patterns
}
for i, case in ipairs(cases) do
    local expected, raised, passes = case[1], case[2], case[3]
    local ok, err = pcall(mgtest.fails, expected, function() if raised then raise(raised) end end)
    assert(ok == passes, ("case %d: %s"):format(i, tostring(err)))
    if ok then assert(err == raised, i) end
end
-- The arguments reach the call.
assert(mgtest.fails("3", function(a, b) raise(tostring(a + b)) end, 1, 2) == "3")

assert(mgtest.near(1, 1.001) and not mgtest.near(1, 1.0011))
assert(mgtest.near(1, 1.00001, 1e-4) and not mgtest.near(1, 1.0002, 1e-4))
assert(not mgtest.near(0 / 0, 0 / 0))
assert(select(2, mgtest.near(2, 3)) == "2, expected 3")
assert(select(2, mgtest.near(2, 3, "x")) == "x: 2, expected 3" and not mgtest.near(2, 3, "x"))
assert(select(2, mgtest.near(2, 3, 0.5, "x")) == "x: 2, expected 3")
