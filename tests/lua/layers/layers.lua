-- mg.Layer, mg.LayerColor, mg.LayerGradient and mg.LayerMultiplex: every
-- generated function once, the creators' overloads and the multiplexer.
local S = mgtest.SELF
local typed = mgtest.typed
local function rgb(c, r, g, b) return c.r == r and c.g == g and c.b == b end

mgtest.openView(480, 320)
local layer = mg.Layer:create()
assert(tolua.type(layer) == "mg.Layer" and layer:getContentSize().width == 480)
assert(layer:isIgnoreAnchorPointForPosition())
mgtest.callEach(mg.Layer, "mg.Layer", {
    {"create", result = typed("mg.Layer"), kind = "static"},
})

local color = mg.LayerColor:create({r = 10, g = 20, b = 30, a = 40}, 100, 50)
assert(rgb(color:getColor(), 10, 20, 30) and color:getOpacity() == 40 and color:getContentSize().height == 50)
mgtest.callEach(color, "mg.LayerColor", {
    {"changeWidthAndHeight", args = {7, 8}, result = function(r, s)
        return r == s and s:getContentSize().width == 7 and s:getContentSize().height == 8 end},
    {"getBlendFunc", result = function(r) return r.src == 770 and r.dst == 771 end},
    {"changeHeight", args = {9}, result = function(r, s) return r == s and s:getContentSize().height == 9 end},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = S},
    {"changeWidth", args = {11}, result = function(r, s) return r == s and s:getContentSize().width == 11 end},
    {"create", on = mg.LayerColor, result = typed("mg.LayerColor"), kind = "overloaded", expects = 1},
})
assert(color:getBlendFunc().src == 1)
color:setBlendFunc(770, 1)  -- the two-number form
assert(color:getBlendFunc().src == 770 and color:getBlendFunc().dst == 1)
local plain = mg.LayerColor:create()
assert(plain:getOpacity() == 0 and plain:getContentSize().width == 480)
local red = mg.LayerColor:create({r = 255, g = 0, b = 0, a = 255})
assert(rgb(red:getColor(), 255, 0, 0) and red:getContentSize().height == 320)

local gradient = mg.LayerGradient:create({r = 1, g = 2, b = 3, a = 4}, {r = 5, g = 6, b = 7, a = 8})
assert(rgb(gradient:getStartColor(), 1, 2, 3) and rgb(gradient:getEndColor(), 5, 6, 7))
assert(gradient:getStartOpacity() == 4 and gradient:getEndOpacity() == 8 and gradient:getVector().y == -1)
mgtest.callEach(gradient, "mg.LayerGradient", {
    {"getStartColor", result = function(r) return rgb(r, 1, 2, 3) end},
    {"isCompressedInterpolation", result = true},
    {"getStartOpacity", result = 4},
    {"setVector", args = {{x = 1, y = 1}}, result = S},
    {"setStartOpacity", args = {300}, result = S},
    {"setCompressedInterpolation", args = {false}, result = S},
    {"setEndOpacity", args = {-1}, result = S},
    {"getVector", result = function(r) return r.x == 1 and r.y == 1 end},
    {"setEndColor", args = {{r = 9, g = 9, b = 9}}, result = S},
    {"getEndColor", result = function(r) return rgb(r, 9, 9, 9) end},
    {"getEndOpacity", result = 255},
    {"setStartColor", args = {{r = 8}}, result = S},
    {"create", on = mg.LayerGradient, result = typed("mg.LayerGradient"), kind = "overloaded", expects = 3},
})
assert(gradient:getStartOpacity() == 44 and not gradient:isCompressedInterpolation())
assert(rgb(gradient:getStartColor(), 8, 0, 0))
gradient:setStartOpacity(127.9)
assert(gradient:getStartOpacity() == 127)
local along = mg.LayerGradient:create({r = 0, g = 0, b = 0, a = 0}, {r = 0, g = 0, b = 0, a = 0}, {x = 1, y = 0})
assert(along:getVector().x == 1 and along:getVector().y == 0)
-- A gradient answers to its bases' functions.
assert(along:changeWidth(3) == along and along:getBlendFunc().src == 770)

-- The multiplexer shows one layer at a time.
local a, b, c = mg.Layer:create(), mg.LayerColor:create(), mg.Layer:create()
local multiplex = mg.LayerMultiplex:create(a, 5, b)
assert(tolua.type(multiplex) == "mg.LayerMultiplex")
assert(multiplex:getChildrenCount() == 1 and a:getParent() == multiplex)
mgtest.callEach(multiplex, "mg.LayerMultiplex", {
    {"addLayer", args = {c}, result = S},
    {"switchTo", args = {2}, result = function(r, s) return r == s and c:getParent() == s and a:getParent() == nil end},
    {"switchToAndReleaseMe", args = {1}, result = function(r, s)
        return r == s and b:getParent() == s and c:getParent() == nil and s:getChildrenCount() == 1 end},
})
mgtest.clearLog()
multiplex:switchTo(2)  -- released: the slot holds nothing
multiplex:switchTo(7)
multiplex:switchTo(-1)
assert(#mgtest.lines() == 3 and b:getParent() == multiplex)
multiplex:switchTo(0)
assert(a:getParent() == multiplex and b:getParent() == nil)

mgtest.failures({
    {"mg.LayerColor:create has wrong number of arguments: 2, was expecting 1", mg.LayerColor.create, mg.LayerColor,
     {}, 1},
    {"mg.LayerColor:create has wrong number of arguments: 3, was expecting 1", mg.LayerColor.create, mg.LayerColor,
     {}, "wide", "high", log = 1},
    {"mg.LayerGradient:create has wrong number of arguments: 1, was expecting 3", mg.LayerGradient.create,
     mg.LayerGradient, {}},
    {"mg.LayerColor:changeWidthAndHeight has wrong number of arguments: 1, was expecting 2 \n",
     color.changeWidthAndHeight, color, 1},
    {"invalid arguments in function 'lua_mg_LayerMultiplex_addLayer'", multiplex.addLayer, multiplex,
     mg.Sprite:create()},
    {"mg.LayerMultiplex:create has wrong number of arguments: 0, was expecting 1\n", mg.LayerMultiplex.create,
     mg.LayerMultiplex},
    {"error in tolua_mg_LayerMultiplex_create \n", mg.LayerMultiplex.create, mg.LayerMultiplex, a, mg.Sprite:create()},
})
