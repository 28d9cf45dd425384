-- The layout parameter classes: margins through the hand-written pair, kinds,
-- clones, and every generated function called once.
local S = mgtest.SELF
local function typed(luaType) return function(r) return tolua.type(r) == luaType end end

-- Margins: absent keys read 0, the table has exactly the four sides, and the
-- functions work on every parameter kind.
for _, class in ipairs({mgui.LayoutParameter, mgui.LinearLayoutParameter, mgui.RelativeLayoutParameter}) do
    local p = class:create()
    assert(p:setMargin({left = 10}) == nil)
    local m, keys = p:getMargin(), 0
    for _ in pairs(m) do keys = keys + 1 end
    assert(keys == 4 and m.left == 10 and m.top == 0 and m.right == 0 and m.bottom == 0)
    p:setMargin({left = 1.5, top = "2", right = {}, bottom = 4})
    m = p:getMargin()
    assert(m.left == 1.5 and m.top == 2 and m.right == 0 and m.bottom == 4)
end
-- The margin table is read through its metatable.
local p = mgui.LayoutParameter:create()
p:setMargin(setmetatable({}, {__index = function(_, k) return k == "bottom" and 9 or nil end}))
assert(p:getMargin().bottom == 9 and p:getMargin().left == 0)

-- Clones keep the kind and the values.
local linear = mgui.LinearLayoutParameter:create():setGravity(3)
linear:setMargin({top = 5})
local copy = linear:clone()
assert(tolua.type(copy) == "mgui.LinearLayoutParameter" and copy ~= linear)
assert(copy:getGravity() == 3 and copy:getMargin().top == 5 and copy:getLayoutType() == 1)
local relative = mgui.RelativeLayoutParameter:create():setAlign(12):setRelativeName("a"):setRelativeToWidgetName("b")
local rcopy = relative:clone()
assert(rcopy:getAlign() == 12 and rcopy:getRelativeName() == "a" and rcopy:getRelativeToWidgetName() == "b")
-- copyProperties takes what the kind has; nil changes nothing.
local plain = mgui.LayoutParameter:create()
plain:copyProperties(linear)
assert(plain:getMargin().top == 5 and plain:getLayoutType() == 0)
assert(plain:copyProperties(nil) == plain and plain:getMargin().top == 5)

-- Enumeration values the engine does not know are refused.
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid linear gravity.", linear.setGravity, linear, 7)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid relative align.", relative.setAlign, relative, 22)
assert(linear:getGravity() == 3 and relative:getAlign() == 12)

-- Every generated function once.
local P = mgui.LayoutParameter
mgtest.callEach(p, "mgui.LayoutParameter", {
    {"new", on = P, result = typed("mgui.LayoutParameter"), label = "LayoutParameter"},
    {"clone", result = function(r) return tolua.type(r) == "mgui.LayoutParameter" and r:getMargin().bottom == 9 end},
    {"getLayoutType", result = 0},
    {"createCloneInstance", result = function(r) return r:getMargin().bottom == 0 end},
    {"copyProperties", args = {linear}, result = S},
    {"create", on = P, kind = "static", result = typed("mgui.LayoutParameter")},
})
mgtest.callEach(linear, "mgui.LinearLayoutParameter", {
    {"new", on = mgui.LinearLayoutParameter, result = typed("mgui.LinearLayoutParameter"), label = "LinearLayoutParameter"},
    {"setGravity", args = {6}, result = S},
    {"getGravity", result = 6},
    {"create", on = mgui.LinearLayoutParameter, kind = "static", result = typed("mgui.LinearLayoutParameter")},
})
mgtest.callEach(relative, "mgui.RelativeLayoutParameter", {
    {"new", on = mgui.RelativeLayoutParameter, result = typed("mgui.RelativeLayoutParameter"),
        label = "RelativeLayoutParameter"},
    {"setAlign", args = {21}, result = S},
    {"getAlign", result = 21},
    {"setRelativeToWidgetName", args = {"to"}, result = S},
    {"getRelativeToWidgetName", result = "to"},
    {"setRelativeName", args = {7}, result = S},
    {"getRelativeName", result = "7"},
    {"create", on = mgui.RelativeLayoutParameter, kind = "static", result = typed("mgui.RelativeLayoutParameter")},
})
