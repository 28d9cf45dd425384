-- The texture cache: one texture per file (keyed by its full path) or per
-- image key, reloads, removal by key, texture, or when unused; every
-- generated function called once.
local S = mgtest.SELF
local dir = mgtest.tmpdir()
mgtest.writePng(dir .. "/a.png", 4, 2)
mgtest.writePng(dir .. "/b.png", 8, 8, true)
mgtest.addSearchPath(dir)
local cache = mg.TextureCache:new()
assert(cache ~= mg.Director:getInstance():getTextureCache())

-- Identity: a file is read once, under its full path, however it is named.
local a = cache:addImage("a.png")
assert(tolua.type(a) == "mg.Texture2D" and a:getPixelsWide() == 4 and a:getPixelsHigh() == 2)
assert(rawequal(cache:addImage(dir .. "/a.png"), a))
assert(rawequal(cache:getTextureForKey("a.png"), a) and rawequal(cache:getTextureForKey(dir .. "/a.png"), a))
assert(cache:addImage("missing.png") == nil and cache:getTextureForKey("missing.png") == nil)

-- An image under a key; the same key answers the first texture.
local image = mg.Image:new()
assert(image:initWithImageFile("b.png"))
local keyed = cache:addImage(image, "sheet")
assert(keyed:getPixelsWide() == 8 and rawequal(cache:addImage(mg.Image:new(), "sheet"), keyed))
assert(cache:getDescription() == "<TextureCache | Number of textures = 2>")
local info = cache:getCachedTextureInfo()
assert(info:find('"' .. dir .. '/a.png" rc=', 1, true) and info:find('"sheet" rc=', 1, true), info)
assert(info:find("TextureCache: 2 textures", 1, true), info)

-- Reload reads the file again into the same texture; a file not yet cached is added.
mgtest.writePng(dir .. "/a.png", 5, 3)
assert(cache:reloadTexture("a.png") == true)
assert(rawequal(cache:getTextureForKey("a.png"), a) and a:getPixelsWide() == 5 and a:getPixelsHigh() == 3)
assert(cache:reloadTexture("b.png") == true and cache:getTextureForKey("b.png"):getPixelsWide() == 8)
assert(cache:reloadTexture("missing.png") == false and cache:reloadTexture("") == false)

-- Removal by key, by texture, and of what only the cache holds.
cache:removeTextureForKey("sheet")
assert(cache:getTextureForKey("sheet") == nil)
cache:removeTexture(cache:getTextureForKey("b.png"))
assert(cache:getTextureForKey("b.png") == nil and rawequal(cache:getTextureForKey("a.png"), a))
a:retain()
cache:addImage("b.png")
cache:removeUnusedTextures()
assert(rawequal(cache:getTextureForKey("a.png"), a) and cache:getTextureForKey("b.png") == nil)
a:release()
cache:removeAllTextures()
assert(cache:getDescription() == "<TextureCache | Number of textures = 0>")

mgtest.callEach(cache, "mg.TextureCache", {
    {"new", on = mg.TextureCache, result = mgtest.typed("mg.TextureCache"), label = "TextureCache"},
    {"addImage", args = {"a.png"}, result = mgtest.typed("mg.Texture2D"), expects = 1},
    {"reloadTexture", args = {"a.png"}, result = true},
    {"unbindAllImageAsync", result = S},
    {"unbindImageAsync", args = {"b.png"}, result = S},
    {"getTextureForKey", args = {"a.png"}, result = mgtest.typed("mg.Texture2D")},
    {"getDescription", result = "<TextureCache | Number of textures = 1>"},
    {"getCachedTextureInfo", result = function(r) return r:find("a.png", 1, true) end},
    {"removeTexture", args = {n = 1}, result = S},
    {"removeTextureForKey", args = {"a.png"}, result = S},
    {"removeUnusedTextures", result = S},
    {"removeAllTextures", result = S},
    {"waitForQuit", result = S},
})
-- A nil image is refused.
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: TextureCache: image MUST not be nil", cache.addImage, cache, nil, "k")
