-- Nine-slice sprites: every function called once, the create and init shapes
-- taken by their arguments, and their error texts as one table.
local S = mgtest.SELF
local typed, fails = mgtest.typed, mgtest.fails
local dir = mgtest.tmpdir()
local png = mgtest.writePng(dir .. "/panel.png", 30, 20)
local function isRect(x, y, w, h) return function(r) return r.x == x and r.y == y and r.width == w and r.height == h end end
local function isSize(w, h) return function(s) return s.width == w and s.height == h end end
local function size(node) local s = node:getContentSize() return s.width .. "x" .. s.height end
local frame = mg.SpriteFrame:create(png, {x = 0, y = 0, width = 10, height = 8})
local inner = mg.Sprite:create(png)

local N = mgui.Scale9Sprite
local nine = N:create(png, {x = 0, y = 0, width = 30, height = 20}, {x = 5, y = 4, width = 20, height = 12})
mgtest.callEach(nine, "mgui.Scale9Sprite", {
    {"new", on = N, result = typed("mgui.Scale9Sprite"), label = "Scale9Sprite"},
    {"create", on = N, args = {png}, kind = "overloaded", result = typed("mgui.Scale9Sprite"), expects = 1},
    {"createWithSpriteFrameName", on = N, args = {"no-such-frame"}, kind = "overloaded", result = function(r) return r == nil end, expects = 1},
    {"createWithSpriteFrame", on = N, args = {frame}, kind = "overloaded", result = typed("mgui.Scale9Sprite"), expects = 1},
    {"getOriginalSize", result = isSize(30, 20)},
    {"getCapInsets", result = isRect(5, 4, 20, 12)},
    {"getInsetLeft", result = 5},
    {"getInsetTop", result = 4},
    {"getInsetRight", result = 5},
    {"getInsetBottom", result = 4},
    {"setInsetLeft", args = {2}, result = S},
    {"setInsetTop", args = {1}, result = S},
    {"setInsetRight", args = {3}, result = S},
    {"setInsetBottom", args = {"6"}, result = S},
    {"setCapInsets", args = {{x = 2, y = 1, width = 25, height = 13}}, result = S},
    {"setPreferredSize", args = {{width = 90, height = 60}}, result = S},
    {"getPreferredSize", result = isSize(90, 60)},
    {"setScale9Enabled", args = {false}, result = S},
    {"isScale9Enabled", result = false},
    {"setFlippedX", args = {true}, result = S},
    {"isFlippedX", result = true},
    {"setFlippedY", args = {true}, result = S},
    {"isFlippedY", result = true},
    {"setState", args = {1}, result = S},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = S},
    {"getBlendFunc", result = function(b) return b.src == 1 and b.dst == 0 end},
    {"disableCascadeColor", result = S},
    {"disableCascadeOpacity", result = S},
    {"getSprite", result = typed("mg.Sprite")},
    {"resizableSpriteWithCapInsets", args = {{x = 1, y = 1, width = 1, height = 1}}, result = function(r)
        return tolua.type(r) == "mgui.Scale9Sprite" and r:getInsetLeft() == 1 and size(r) == "30x20" end},
    {"setSpriteFrame", args = {frame}, result = S, expects = 1},
    {"initWithSpriteFrame", args = {frame}, kind = "instance", result = true, expects = 2},
    {"initWithSpriteFrameName", args = {"no-such-frame", {x = 1, width = 2}}, result = false, expects = 2},
    {"initWithFile", args = {png}, result = true, expects = 1},
    {"init", result = true, expects = 6},
    {"updateWithSprite", args = {inner, {}, false, {x = 3, y = 3, width = 4, height = 4}}, result = true, expects = 4},
})
-- The margins follow the cap insets and the original size.
assert(isRect(3, 3, 4, 4)(nine:getCapInsets()) and nine:getInsetRight() == 23 and nine:getInsetBottom() == 13)
nine:setInsetRight(10)
assert(isRect(3, 3, 17, 4)(nine:getCapInsets()))
-- The shapes by their arguments: the first that converts is taken.
nine:setSpriteFrame(frame, {x = 1, y = 2, width = 3, height = 4})
assert(isRect(1, 2, 3, 4)(nine:getCapInsets()) and size(nine) == "10x8")
nine:setSpriteFrame(frame)
assert(isRect(0, 0, 0, 0)(nine:getCapInsets()))
assert(isRect(2, 2, 5, 5)(N:create({x = 2, y = 2, width = 5, height = 5}, png):getCapInsets()))
assert(size(N:create(png, {x = 0, y = 0, width = 12, height = 6})) == "12x6")
assert(size(N:create()) == "0x0" and N:create("missing.png") == nil and N:createWithSpriteFrame(nil) == nil)
assert(N:createWithSpriteFrameName("no frame") == nil and nine:getSprite() ~= nil)
assert(nine:init(inner, {}, {x = 1, y = 1, width = 2, height = 2}) and nine:getInsetLeft() == 1)
assert(nine:init(inner, {}, true, {}, {width = 40, height = 40}, {}) and size(nine) == "40x40")
assert(nine:initWithFile({x = 4, y = 4, width = 4, height = 4}, png) and nine:getInsetTop() == 4)
assert(nine:updateWithSprite(nil, {}, false, {}) == false and nine:initWithFile("missing.png") == false)
assert(N:new():getSprite() == nil)
mgtest.failures({
    {"mgui.Scale9Sprite:initWithSpriteFrame has wrong number of arguments: 1, was expecting 2 \n", nine.initWithSpriteFrame, nine, 5},
    {"invalid arguments in function 'lua_mg_ui_Scale9Sprite_setSpriteFrame'", nine.setSpriteFrame, nine, 5},
    {"mgui.Scale9Sprite:init has wrong number of arguments: 5, was expecting 6 \n", nine.init, nine, inner, {}, true, {}, {}},
    {"mgui.Scale9Sprite:create has wrong number of arguments: 2, was expecting 1", N.create, N, 1, 2, log = 2},
    {"mgui.Scale9Sprite:Scale9Sprite has wrong number of arguments: 1, was expecting 0 \n", N.new, N, 1},
    {"invalid arguments in function 'lua_mg_ui_Scale9Sprite_setInsetTop'", nine.setInsetTop, nine, {}, log = 1},
})
