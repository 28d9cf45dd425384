-- Render textures: sizes checked, clears read back through newImage and PNG
-- files, clear values, the overloads of create, beginWithClear and
-- saveToFile (the shapes with a callback are refused and save nothing), and
-- every generated function called once.
local S = mgtest.SELF
local PNG, JPG = 1, 0
local RGBA8888, RGB565 = 2, 4
local dir = mgtest.tmpdir()
local files = mg.FileUtils:getInstance()
files:setWritablePath(dir .. "/")
local function exists(name) return files:isFileExist(dir .. "/" .. name) end

-- A target of the size asked for, with a sprite of its texture.
local rt = mg.RenderTexture:create(4, 3)
rt:retain()  -- kept over the frames below
assert(tolua.type(rt) == "mg.RenderTexture")
local sprite = rt:getSprite()
assert(tolua.type(sprite) == "mg.Sprite" and sprite:isFlippedY())
assert(sprite:getTexture():getPixelsWide() == 4 and sprite:getTexture():getPixelsHigh() == 3)
assert(rt:getContentSize().width == 4 and rt:getContentSize().height == 3)
assert(mg.RenderTexture:create(2, 2, RGB565):getSprite():getTexture():getPixelFormat() == RGB565)
assert(mg.RenderTexture:create(2, 2, 999):getSprite():getTexture():getStringForFormat() == "AUTO")
assert(mgtest.inspect(mg.RenderTexture:create(2, 2, RGBA8888, 0x88F0)).depthStencilFormat == 0x88F0)

-- Sizes that are not positive or too large make no target.
for _, size in ipairs({{0, 3}, {3, -1}, {-5, -5}, {100000, 100000}, {2 ^ 31 - 1, 2}}) do
    assert(mg.RenderTexture:create(size[1], size[2]) == nil, size[1] .. " x " .. size[2])
end
-- newImage's images are autoreleased: each goes with the frame's pool unless
-- retained (checked at the end).
local taken = {}
local function take(image)
    if image then taken[#taken + 1] = image end
    return image
end
local function pixels(image) return mgtest.inspect(take(image)).pixels end
local bare = mg.RenderTexture:new()
assert(bare:newImage() == nil and bare:saveToFile("bare.png") == false and bare:getSprite() == nil)
assert(bare:initWithWidthAndHeight(-1, 4, RGBA8888) == false)
assert(bare:initWithWidthAndHeight(2, 1, RGBA8888, 0) == true and take(bare:newImage()):getWidth() == 2)

-- A clear fills every pixel (components clamped); newImage reads them back,
-- either way up, as does a saved file, RGB or RGBA.
local orange = string.char(255, 128, 0, 255)
assert(pixels(rt:newImage()) == string.rep(string.char(0, 0, 0, 0), 12))
rt:clear(1, 0.5, -3, 7)
local image = take(rt:newImage())
assert(image:getWidth() == 4 and image:getHeight() == 3 and image:getRenderFormat() == RGBA8888)
assert(pixels(image) == orange:rep(12) and pixels(rt:newImage(false)) == orange:rep(12))
local back = mg.Image:new()
assert(rt:saveToFile("orange.png", false))
assert(back:initWithImageFile(dir .. "/orange.png") and back:getRenderFormat() == 3 and back:getWidth() == 4)
assert(pixels(back) == string.char(255, 128, 0):rep(12))
assert(rt:saveToFile("orange-rgba.png"))
assert(back:initWithImageFile(dir .. "/orange-rgba.png") and pixels(back) == orange:rep(12))
rt:clear(0 / 0, 0, 0, 1)  -- NaN counts as 0
assert(pixels(rt:newImage()) == string.char(0, 0, 0, 255):rep(12))

-- saveToFile shapes: (name, format [, rgba]), (name [, rgba]); only PNG is written.
mgtest.failures({
    {"mg.RenderTexture:saveToFile has wrong number of arguments: 3, was expecting 1 \n",
     rt.saveToFile, rt, "cb3.png", PNG, function() end, log = 2},
    {"mg.RenderTexture:saveToFile has wrong number of arguments: 4, was expecting 1 \n",
     rt.saveToFile, rt, "cb4.png", PNG, true, function() end},
    {"mg.RenderTexture:saveToFile has wrong number of arguments: 3, was expecting 1 \n",
     rt.saveToFile, rt, "cb2.png", true, function() end, log = 1},
    {"mg.RenderTexture:saveToFile has wrong number of arguments: 5, was expecting 1 \n",
     rt.saveToFile, rt, "a.png", PNG, true, 1, 2},
    {"mg.RenderTexture:beginWithClear has wrong number of arguments: 3, was expecting 6 \n",
     rt.beginWithClear, rt, 1, 1, 1},
    {"mg.RenderTexture:create has wrong number of arguments: 1, was expecting 2", mg.RenderTexture.create,
     mg.RenderTexture, 4},
    {"invalid arguments in function 'lua_mg_RenderTexture_newImage'", rt.newImage, rt, "yes", log = 1},
    {"mg.RenderTexture:end has wrong number of arguments: 1, was expecting 0 \n", rt["end"], rt, 1},
    {"mg.RenderTexture:endToLua has wrong number of arguments: 1, was expecting 0 \n", rt.endToLua, rt, 1},
})
assert(not exists("cb3.png") and not exists("cb4.png") and not exists("cb2.png"))
assert(rt:saveToFile("fmt.png", PNG) and exists("fmt.png"))
assert(rt:saveToFile("fmt-rgb.png", PNG, false) and exists("fmt-rgb.png"))
assert(rt:saveToFile("flag.png", true) and exists("flag.png"))
assert(rt:saveToFile("fmt.jpg", JPG) == false and rt:saveToFile("name.jpg") == false)
assert(rt:saveToFile("fmt.bmp", 99) == false and not exists("fmt.bmp"))

-- beginWithClear: colour, then depth, then stencil; drawing until an end.
rt:beginWithClear(0, 0, 1, 1, 0.25, 7)
assert(mgtest.inspect(rt).drawing and pixels(rt:newImage()) == string.char(0, 0, 255, 255):rep(12))
rt:endToLua()
assert(not mgtest.inspect(rt).drawing)
assert(rt:getClearDepth() == 0.25 and rt:getClearStencil() == 7)
rt:beginWithClear(0, 0, 0, 0, 0.5)
rt["end"](rt)
assert(rt:getClearDepth() == 0.5 and rt:getClearStencil() == 7)
rt:beginWithClear(1, 1, 1, 1)
rt["end"](rt)
assert(rt:getClearDepth() == 0.5 and pixels(rt:newImage()) == string.char(255):rep(48))

-- Auto draw clears to the clear colour on each frame.
local scene = mgtest.runningScene()
local auto = mg.RenderTexture:create(2, 2)
scene:addChild(auto)
auto:setClearColor({r = 0, g = 1, b = 0, a = 1})
auto:setClearFlags(0x4000)
auto:setAutoDraw(true)
assert(pixels(auto:newImage()) == string.char(0, 0, 0, 0):rep(4))
mgtest.step()
assert(pixels(auto:newImage()) == string.char(0, 255, 0, 255):rep(4))

local other = mg.Sprite:create()
mgtest.callEach(rt, "mg.RenderTexture", {
    {"new", on = mg.RenderTexture, result = mgtest.typed("mg.RenderTexture"), label = "RenderTexture"},
    {"setVirtualViewport", args = {{x = 0, y = 0}, {x = 0, y = 0, width = 4, height = 3},
        {x = 0, y = 0, width = 4, height = 3}}, result = S},
    {"clearStencil", args = {3}, result = S},
    {"getClearStencil", result = 3},
    {"clearDepth", args = {0.75}, result = S},
    {"getClearDepth", result = 0.75},
    {"begin", result = S},
    {"end", result = S},
    {"setClearStencil", args = {5}, result = S},
    {"setSprite", args = {other}, result = S},
    {"getSprite", result = function(r) return rawequal(r, other) end},
    {"setAutoDraw", args = {true}, result = S},
    {"isAutoDraw", result = true},
    {"setKeepMatrix", args = {true}, result = function(r) return rawequal(r, rt) and mgtest.inspect(rt).keepMatrix end},
    {"setClearFlags", args = {0x4100}, result = S},
    {"getClearFlags", result = 0x4100},
    {"saveToFile", args = {"rows.png"}, result = true, expects = 1},
    {"setClearColor", args = {{r = 1, g = 0, b = 0, a = 0.5}}, result = S},
    {"getClearColor", result = function(r) return r.r == 1 and r.g == 0 and r.b == 0 and r.a == 0.5 end},
    {"endToLua", result = S},
    {"beginWithClear", args = {1, 0, 0, 1}, result = S, expects = 6},
    {"clear", args = {0, 0, 0, 1}, result = S},
    {"newImage", result = function(image) return tolua.type(take(image)) == "mg.Image" end, expects = 0},
    {"setClearDepth", args = {0.5}, result = S},
    {"initWithWidthAndHeight", args = {3, 3, RGBA8888}, result = true, expects = 3},
    {"create", on = mg.RenderTexture, args = {2, 2}, result = mgtest.typed("mg.RenderTexture"),
     kind = "overloaded", expects = 2},
})
rt:endToLua()  -- beginWithClear above left it drawing
local kept = rt:newImage()
kept:retain()
rt:release()
mgtest.step()
for i, image in ipairs(taken) do assert(tolua.isnull(image), i) end
assert(kept:getWidth() == 3 and kept:getReferenceCount() == 1)
kept:release()
assert(tolua.isnull(kept))
