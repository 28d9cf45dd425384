-- mg.Sprite: every generated function once, sprites from files, textures and
-- frames, flips and rectangles, and the overload choices and failures.
local S = mgtest.SELF
local typed = mgtest.typed
local function rect(r, x, y, w, h) return r.x == x and r.y == y and r.width == w and r.height == h end
local function size(s, w, h) return s.width == w and s.height == h end

local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/hero.png", 8, 4)
mgtest.writePng(dir .. "/8", 2, 2)  -- a file whose name is a number

local sprite = mg.Sprite:create("hero.png")
local texture = sprite:getTexture()
local frame = mg.SpriteFrame:create("hero.png", {x = 2, y = 0, width = 4, height = 4})
local frame2 = mg.SpriteFrame:create("hero.png", {x = 0, y = 0, width = 2, height = 2})
frame:retain()
frame2:retain()
mgtest.cacheSpriteFrame(frame, "hero_1")
mgtest.cacheAnimation(mg.Animation:createWithSpriteFrames({frame, frame2}), "walk")
local batch = mg.SpriteBatchNode:create("hero.png")
local child = mg.Sprite:create()

mgtest.callEach(sprite, "mg.Sprite", {
    {"getTexture", result = function(r) return tolua.type(r) == "mg.Texture2D" and r:getPixelsWide() == 8 end},
    {"getTextureRect", result = function(r) return rect(r, 0, 0, 8, 4) end},
    {"isTextureRectRotated", result = false},
    {"getOffsetPosition", result = function(r) return r.x == 0 and r.y == 0 end},
    {"setTextureRect", args = {{x = 1, y = 1, width = 2, height = 3}},
     result = function(r, s) return r == s and rect(s:getTextureRect(), 1, 1, 2, 3)
         and size(s:getContentSize(), 2, 3) end, expects = 1},
    {"setVertexRect", args = {{x = 0, y = 0, width = 5, height = 5}},
     result = function(r, s) return r == s and rect(s:getTextureRect(), 0, 0, 5, 5) end},
    {"setFlippedX", args = {true}, result = S},
    {"isFlippedX", result = true},
    {"setFlippedY", args = {true}, result = S},
    {"isFlippedY", result = true},
    {"setSpriteFrame", args = {frame}, result = S, expects = 1},
    {"getSpriteFrame", result = function(r) return rawequal(r, frame) end},
    {"isFrameDisplayed", args = {frame}, result = true},
    {"setDisplayFrameWithAnimationName", args = {"walk", 1}, result = S},
    {"setTexture", args = {texture}, result = S, expects = 1},
    {"getBlendFunc", result = function(r) return r.src == 770 and r.dst == 771 end},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = S},
    {"getBatchNode", result = nil},
    {"setBatchNode", args = {batch}, result = S},
    {"getTextureAtlas", result = function(r) return rawequal(r, batch:getTextureAtlas()) end},
    {"setTextureAtlas", args = {n = 1}, result = S},
    {"getAtlasIndex", result = -1},
    {"setAtlasIndex", args = {4}, result = S},
    {"isDirty", result = false},
    {"setDirty", args = {true}, result = S},
    {"removeAllChildrenWithCleanup", args = {true}, result = S},
    {"create", on = mg.Sprite, args = {"hero.png"}, result = typed("mg.Sprite"), kind = "overloaded", expects = 2},
    {"createWithTexture", on = mg.Sprite, args = {texture}, result = typed("mg.Sprite"), kind = "overloaded",
     expects = 1},
    {"createWithSpriteFrameName", on = mg.Sprite, args = {"hero_1"}, result = typed("mg.Sprite"), kind = "static"},
    {"createWithSpriteFrame", on = mg.Sprite, args = {frame}, result = typed("mg.Sprite"), kind = "static"},
})
assert(sprite:getAtlasIndex() == 4 and sprite:isDirty() and sprite:getBlendFunc().src == 1)
assert(sprite:getTextureAtlas() == nil and rawequal(sprite:getBatchNode(), batch))
sprite:setBatchNode(nil)
assert(sprite:getBatchNode() == nil and sprite:getAtlasIndex() == -1)
assert(sprite:getSpriteFrame() == frame2 and rect(sprite:getTextureRect(), 0, 0, 2, 2))

-- From a file: the whole image, or a rectangle of it; a missing file is nil.
local whole = mg.Sprite:create("hero.png")
assert(size(whole:getContentSize(), 8, 4) and rect(whole:getTextureRect(), 0, 0, 8, 4))
assert(whole:getAnchorPoint().x == 0.5 and whole:isFlippedX() == false)
assert(rect(mg.Sprite:create("hero.png", {x = 1, y = 2, width = 3, height = 2}):getTextureRect(), 1, 2, 3, 2))
assert(mg.Sprite:create("missing.png") == nil and mg.Sprite:create("missing.png", {}) == nil)
local empty = mg.Sprite:create()
assert(empty:getTexture() == nil and size(empty:getContentSize(), 0, 0))

-- From a texture: the rectangle's shape passes false; nil is no sprite.
local fromTexture = mg.Sprite:createWithTexture(texture, {x = 0, y = 0, width = 3, height = 2})
assert(not fromTexture:isTextureRectRotated() and rect(fromTexture:getTextureRect(), 0, 0, 3, 2))
assert(mg.Sprite:createWithTexture(texture, {x = 0, y = 0, width = 3, height = 2}, true):isTextureRectRotated())
assert(rect(mg.Sprite:createWithTexture(texture):getTextureRect(), 0, 0, 8, 4))
mgtest.clearLog()
assert(mg.Sprite:createWithTexture(nil) == nil and mg.Sprite:createWithTexture(nil, {}) == nil)
assert(#mgtest.lines() == 6)  -- each call: two lines for the nil object, one for the refusal

-- From frames: the frame's texture and rectangle; a frame name from the cache.
local framed = mg.Sprite:createWithSpriteFrameName("hero_1")
assert(rawequal(framed:getSpriteFrame(), frame) and framed:getTexture() == texture)
assert(rect(framed:getTextureRect(), 2, 0, 4, 4) and framed:isFrameDisplayed(frame) and not framed:isFrameDisplayed(frame2))
assert(mg.Sprite:createWithSpriteFrameName("nobody") == nil and mg.Sprite:createWithSpriteFrame(nil) == nil)
framed:setSpriteFrame(frame2)
framed:setSpriteFrame("hero_1")
assert(rawequal(framed:getSpriteFrame(), frame))

-- setTexture: an object, a file name, or a number taken as a file name.
framed:setTexture("8")
assert(framed:getTexture():getPixelsWide() == 2 and rect(framed:getTextureRect(), 0, 0, 2, 2))
framed:setTexture(texture)
assert(framed:getTexture() == texture)
framed:setTexture(8)
assert(framed:getTexture():getPixelsWide() == 2)

-- Flips move the offset of a trimmed frame to the other side.
local trimmed = mg.SpriteFrame:create("hero.png", {x = 0, y = 0, width = 2, height = 2}, false, {x = 1, y = 0},
    {width = 6, height = 2})
local t = mg.Sprite:createWithSpriteFrame(trimmed)
assert(t:getOffsetPosition().x == 3)
t:setFlippedX(true)
assert(t:getOffsetPosition().x == 1 and t:isFlippedX())

-- Overload choices and failures.
local cases = {
    {"mg.Sprite:create has wrong number of arguments: 2, was expecting 2", mg.Sprite.create, mg.Sprite, "hero.png", 5,
     log = 1},
    {"mg.Sprite:create has wrong number of arguments: 3, was expecting 2", mg.Sprite.create, mg.Sprite, "a", {}, 1},
    {"mg.Sprite:createWithTexture has wrong number of arguments: 2, was expecting 1",
     mg.Sprite.createWithTexture, mg.Sprite, texture, 5, log = 1},
    {"mg.Sprite:setTextureRect has wrong number of arguments: 2, was expecting 1 \n",
     sprite.setTextureRect, sprite, {}, true},
    {"mg.Sprite:setDisplayFrameWithAnimationName has wrong number of arguments: 1, was expecting 2 \n",
     sprite.setDisplayFrameWithAnimationName, sprite, "walk"},
    {"invalid arguments in function 'lua_mg_Sprite_createWithSpriteFrameName'",
     mg.Sprite.createWithSpriteFrameName, mg.Sprite, {}, log = 1},
    {"invalid arguments in function 'lua_mg_Sprite_setTextureAtlas'", sprite.setTextureAtlas, sprite, batch},
    {"ASSERT FAILED ON LUA EXECUTE: Sprite: no frame at that index of the animation",
     sprite.setDisplayFrameWithAnimationName, sprite, "walk", 2},
}
mgtest.failures(cases)
frame:release()
frame2:release()
