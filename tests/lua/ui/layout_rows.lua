-- Every generated function of mgui.Layout called once, and the overload
-- choices of its background setters.
local S = mgtest.SELF
local L = mgui.Layout
local png = mgtest.writePng(mgtest.tmpdir() .. "/back.png", 30, 10)
local function isColor(r, g, b) return function(c) return c.r == r and c.g == g and c.b == b end end

local layout = L:create()
mgtest.callEach(layout, "mgui.Layout", {
    {"new", on = L, result = function(r) return tolua.type(r) == "mgui.Layout" and r ~= layout end, label = "Layout"},
    {"create", on = L, kind = "static", result = function(r) return tolua.type(r) == "mgui.Layout" end},
    {"createInstance", on = L, kind = "static", result = function(r) return tolua.type(r) == "mgui.Layout" end},
    {"setLayoutType", args = {2}, result = S},
    {"getLayoutType", result = 2},
    {"requestDoLayout", result = S},
    {"forceDoLayout", result = S},
    {"setClippingEnabled", args = {true}, result = S},
    {"isClippingEnabled", result = true},
    {"setClippingType", args = {1}, result = S},
    {"getClippingType", result = 1},
    {"setBackGroundColorType", args = {2}, result = S},
    {"getBackGroundColorType", result = 2},
    {"setBackGroundColor", args = {{r = 1, g = 2, b = 3}}, result = S, expects = 1},
    {"getBackGroundColor", result = isColor(1, 2, 3)},
    {"getBackGroundStartColor", result = isColor(255, 255, 255)},
    {"getBackGroundEndColor", result = isColor(255, 255, 255)},
    {"setBackGroundColorOpacity", args = {300}, result = S},
    {"getBackGroundColorOpacity", result = 44},
    {"setBackGroundColorVector", args = {{x = 1, y = 0}}, result = S},
    {"getBackGroundColorVector", result = function(v) return v.x == 1 and v.y == 0 end},
    {"setBackGroundImage", args = {png}, result = S},
    {"getBackGroundImageTextureSize", result = function(s) return s.width == 30 and s.height == 10 end},
    {"setBackGroundImageScale9Enabled", args = {true}, result = S},
    {"isBackGroundImageScale9Enabled", result = true},
    {"setBackGroundImageCapInsets", args = {{width = 4, height = 5}}, result = S},
    {"getBackGroundImageCapInsets", result = function(r) return r.x == 0 and r.y == 0 and r.width == 4 and r.height == 5 end},
    {"setBackGroundImageColor", args = {{g = 9}}, result = S},
    {"getBackGroundImageColor", result = isColor(0, 9, 0)},
    {"setBackGroundImageOpacity", args = {128}, result = S},
    {"getBackGroundImageOpacity", result = 128},
    {"removeBackGroundImage", result = S},
    {"setLoopFocus", args = {true}, result = S},
    {"isLoopFocus", result = true},
    {"setPassFocusToChild", args = {false}, result = S},
    {"isPassFocusToChild", result = false},
})
assert(layout:getBackGroundImageTextureSize().width == 0)

-- Two colours set the gradient, one the plain colour; three fit no form.
layout:setBackGroundColor({r = 10}, {b = 20})
assert(isColor(10, 0, 0)(layout:getBackGroundStartColor()) and isColor(0, 0, 20)(layout:getBackGroundEndColor()))
assert(isColor(1, 2, 3)(layout:getBackGroundColor()))
mgtest.fails("mgui.Layout:setBackGroundColor has wrong number of arguments: 3, was expecting 1 \n",
    layout.setBackGroundColor, layout, {}, {}, {})
mgtest.fails("mgui.Layout:setBackGroundColor has wrong number of arguments: 1, was expecting 1 \n",
    layout.setBackGroundColor, layout, 5)
-- The image type defaults to 0; a table in place of the name is refused.
assert(layout:setBackGroundImage(png, 0) == layout)
mgtest.fails("invalid arguments in function 'lua_mg_ui_Layout_setBackGroundImage'", layout.setBackGroundImage, layout, {})
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid layout type.", layout.setLayoutType, layout, 4)
mgtest.fails("mgui.Layout:Layout has wrong number of arguments: -1, was expecting 0 \n", L.new)
