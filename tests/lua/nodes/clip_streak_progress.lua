-- Clipping nodes, motion streaks and progress timers: every generated
-- function once and the overload choices.
local S = mgtest.SELF
local typed = mgtest.typed
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/streak.png", 8, 8)

local stencil = mg.Sprite:create("streak.png")
local clip = mg.ClippingNode:create(stencil)
assert(tolua.type(clip) == "mg.ClippingNode" and clip:getAlphaThreshold() == 1)
mgtest.callEach(clip, "mg.ClippingNode", {
    {"hasContent", result = false},
    {"setInverted", args = {true}, result = S},
    {"setStencil", args = {stencil}, result = S},
    {"getAlphaThreshold", result = 1},
    {"getStencil", result = function(r) return rawequal(r, stencil) and tolua.type(r) == "mg.Sprite" end},
    {"setAlphaThreshold", args = {0.5}, result = S},
    {"isInverted", result = true},
    {"create", on = mg.ClippingNode, result = function(r) return tolua.type(r) == "mg.ClippingNode"
        and r:getStencil() == nil end, kind = "overloaded", expects = 0},
})
clip:addChild(mg.Node:create())
assert(clip:hasContent() and clip:getAlphaThreshold() == 0.5)
clip:setStencil(nil)
assert(clip:getStencil() == nil and mg.ClippingNode:create(nil):getStencil() == nil)

local rect = mg.ClippingRectangleNode:create({x = 1, y = 2, width = 3, height = 4})
mgtest.callEach(rect, "mg.ClippingRectangleNode", {
    {"isClippingEnabled", result = true},
    {"setClippingEnabled", args = {false}, result = S},
    {"getClippingRegion", result = function(r) return r.x == 1 and r.y == 2 and r.width == 3 and r.height == 4 end},
    {"setClippingRegion", args = {{x = 5}}, result = function(r, s)
        local c = s:getClippingRegion()
        return r == s and c.x == 5 and c.y == 0 and c.width == 0 and c.height == 0 end},
    {"create", on = mg.ClippingRectangleNode, result = typed("mg.ClippingRectangleNode"), kind = "overloaded",
     expects = 1},
})
assert(not rect:isClippingEnabled())

local streak = mg.MotionStreak:create(1, 2, 10, {r = 1, g = 2, b = 3}, "streak.png")
local texture = streak:getTexture()
assert(tolua.type(streak) == "mg.MotionStreak" and texture:getPixelsWide() == 8 and streak:getColor().b == 3)
mgtest.callEach(streak, "mg.MotionStreak", {
    {"reset", result = S},
    {"setTexture", args = {texture}, result = S},
    {"getTexture", result = function(r) return rawequal(r, texture) end},
    {"tintWithColor", args = {{r = 9, g = 9, b = 9}}, result = function(r, s) return r == s and s:getColor().r == 9 end},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = S},
    {"setStartingPositionInitialized", args = {true}, result = S},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 0 end},
    {"isStartingPositionInitialized", result = true},
    {"isFastMode", result = false},
    {"setFastMode", args = {true}, result = S},
    {"create", on = mg.MotionStreak, args = {1, 2, 10, {r = 0, g = 0, b = 0}, texture}, result = typed("mg.MotionStreak"),
     kind = "overloaded", expects = 5},
})
assert(streak:isFastMode())
streak:setBlendFunc(770, 1)
assert(streak:getBlendFunc().src == 770)
assert(mg.MotionStreak:create(1, 2, 10, {r = 0, g = 0, b = 0}, "missing.png") == nil)

local sprite = mg.Sprite:create("streak.png")
local timer = mg.ProgressTimer:create(sprite)
assert(tolua.type(timer) == "mg.ProgressTimer" and timer:getContentSize().width == 8)
mgtest.callEach(timer, "mg.ProgressTimer", {
    {"isReverseDirection", result = false},
    {"setBarChangeRate", args = {{x = 0, y = 1}}, result = S},
    {"getPercentage", result = 0},
    {"setSprite", args = {sprite}, result = S},
    {"getType", result = 0},
    {"getSprite", result = function(r) return rawequal(r, sprite) end},
    {"setMidpoint", args = {{x = 0.25, y = 2}}, result = S},
    {"getBarChangeRate", result = function(r) return r.x == 0 and r.y == 1 end},
    {"setReverseDirection", args = {true}, result = S},
    {"getMidpoint", result = function(r) return r.x == 0.25 and r.y == 1 end},
    {"setPercentage", args = {150}, result = function(r, s) return r == s and s:getPercentage() == 100 end},
    {"setType", args = {7}, result = function(r, s) return r == s and s:getType() == 7 end},
    {"create", on = mg.ProgressTimer, args = {sprite}, result = typed("mg.ProgressTimer"), kind = "static"},
})
assert(timer:isReverseDirection())
assert(mg.ProgressTimer:create(nil) == nil)

mgtest.failures({
    {"mg.ClippingNode:create has wrong number of arguments: 1, was expecting 0", mg.ClippingNode.create,
     mg.ClippingNode, 5},
    {"mg.ClippingNode:create has wrong number of arguments: 2, was expecting 0", mg.ClippingNode.create,
     mg.ClippingNode, stencil, stencil},
    {"mg.ClippingRectangleNode:create has wrong number of arguments: 1, was expecting 1",
     mg.ClippingRectangleNode.create, mg.ClippingRectangleNode, 5, log = 1},
    {"mg.MotionStreak:create has wrong number of arguments: 4, was expecting 5", mg.MotionStreak.create,
     mg.MotionStreak, 1, 2, 3, {}},
    {"mg.MotionStreak:create has wrong number of arguments: 5, was expecting 5", mg.MotionStreak.create,
     mg.MotionStreak, 1, 2, 3, 4, "streak.png", log = 2},
    {"mg.ProgressTimer:setReverseDirection has wrong number of arguments: 1, was expecting 1 \n",
     timer.setReverseDirection, timer, "yes", log = 1},
    {"mg.ProgressTimer:create has wrong number of arguments: 0, was expecting 1\n ", mg.ProgressTimer.create,
     mg.ProgressTimer},
    {"invalid arguments in function 'lua_mg_ProgressTimer_create'", mg.ProgressTimer.create, mg.ProgressTimer, 5},
})

-- A timer held only by its old sprite (as the sprite's user object) lives
-- through setSprite, which lets the old sprite go, then goes with it.
do
    local old = mg.Sprite:create("streak.png")
    local held = mg.ProgressTimer:create(old)
    old:setUserObject(held)
    mgtest.step()  -- the pool lets go: the timer and its old sprite hold each other alone
    held:setSprite(mg.Sprite:create("streak.png"))
    assert(tolua.isnull(held) and tolua.isnull(old))
end
