-- Every generated function of mg.Texture2D called once, and the overload
-- choices of initWithString and initWithImage.
local S = mgtest.SELF
local tex = mg.Texture2D:new()
local RGBA8888, RGB565, A8 = 2, 4, 5
local function isSize(t) return type(t) == "table" and t.width ~= nil and t.height ~= nil end
mgtest.callEach(tex, "mg.Texture2D", {
    {"new", on = mg.Texture2D, result = function(r) return tolua.type(r) == "mg.Texture2D" and r ~= tex end,
     label = "Texture2D"},
    {"initWithString", args = {"hello", "Arial", 20}, result = true, expects = 3},
    {"getPixelsWide", result = 50},
    {"getPixelsHigh", result = 20},
    {"getContentSize", result = function(r) return r.width == 50 and r.height == 20 end},
    {"getContentSizeInPixels", result = isSize},
    {"getPixelFormat", result = RGBA8888},
    {"getStringForFormat", result = "RGBA8888"},
    {"getBitsPerPixelForFormat", args = {RGB565}, result = 16, expects = 0},
    {"hasPremultipliedAlpha", result = true},
    {"getName", result = function(r) return r > 0 end},
    {"getDescription", result = function(r) return r:find("^<Texture2D | Name = %d+ | Dimensions = 50 x 20") end},
    {"setMaxS", args = {0.5}, result = S},
    {"getMaxS", result = 0.5},
    {"setMaxT", args = {0.25}, result = S},
    {"getMaxT", result = 0.25},
    {"setAliasTexParameters", result = S},
    {"setAntiAliasTexParameters", result = S},
    {"generateMipmap", result = S},
    {"hasMipmaps", result = true},
    {"setGLProgram", args = {n = 1}, result = S},
    {"getGLProgram", result = nil},
    {"drawAtPoint", args = {{x = 1, y = 2}}, result = S},
    {"drawInRect", args = {{x = 1, y = 2, width = 3, height = 4}}, result = S},
    {"releaseGLTexture", result = S},
    {"getName", result = 0},
    {"setDefaultAlphaPixelFormat", on = mg.Texture2D, args = {A8}, result = S, kind = "static"},
    {"getDefaultAlphaPixelFormat", on = mg.Texture2D, result = A8, kind = "static"},
})
mg.Texture2D:setDefaultAlphaPixelFormat(RGBA8888)

-- initWithString: text and font definition; or text, font, size and the
-- optional dimensions and alignments.
assert(tex:initWithString("ab\ncd", {fontName = "Arial", fontSize = 10}))
assert(tex:getPixelsWide() == 10 and tex:getPixelsHigh() == 20)
assert(tex:initWithString("hello", "Arial", 20, {width = 64, height = 32}))
assert(tex:getPixelsWide() == 64 and tex:getPixelsHigh() == 32)
assert(tex:initWithString("hello", "Arial", 20, {width = 30, height = 10}, 2, 1))
assert(tex:getPixelsWide() == 30)
assert(not tex:initWithString("", "Arial", 20))
mgtest.clearLog()
mgtest.fails("mg.Texture2D:initWithString has wrong number of arguments: 3, was expecting 3 \n",
    tex.initWithString, tex, "hello", {}, 20)  -- the font name is a table: no shape fits
mgtest.fails("mg.Texture2D:initWithString has wrong number of arguments: 2, was expecting 3 \n",
    tex.initWithString, tex, "hello", 5)
assert(#mgtest.lines() == 2)  -- one report per failed reader

-- initWithImage: an image and a format, or an image; nil is no format.
mgtest.fails("mg.Texture2D:initWithImage has wrong number of arguments: 2, was expecting 1 \n",
    tex.initWithImage, tex, nil, nil)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Texture2D. Can't create Texture. UIImage is nil",
    tex.initWithImage, tex, nil)
mgtest.fails("mg.Texture2D:getBitsPerPixelForFormat has wrong number of arguments: 1, was expecting 0 \n",
    tex.getBitsPerPixelForFormat, tex, "x")
mgtest.fails("mg.Texture2D:getBitsPerPixelForFormat has wrong number of arguments: 2, was expecting 0 \n",
    tex.getBitsPerPixelForFormat, tex, 1, 2)
assert(tex:getBitsPerPixelForFormat() == 32)
mgtest.fails("mg.Texture2D:Texture2D has wrong number of arguments: -1, was expecting 0 \n", mg.Texture2D.new)
