-- The sprite-frame cache: sheets read from files or text, with their texture
-- named in the sheet, named by the script, found beside the sheet or given;
-- the four sheet formats; frames used by sprites; removal by name, sheet,
-- text, texture and use; the overloads of addSpriteFrames; every generated
-- function called once.
local S = mgtest.SELF
local dir = mgtest.tmpdir()
mgtest.writePng(dir .. "/heroes.png", 16, 8, true)
mgtest.writePng(dir .. "/plain.png", 4, 4)
mgtest.writePng(dir .. "/other.png", 2, 2)
mgtest.addSearchPath(dir)
local textures = mg.Director:getInstance():getTextureCache()

local function plist(body)
    return '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' .. body .. '</dict></plist>\n'
end
local function dict(entries) return "<dict>" .. table.concat(entries) .. "</dict>" end
local function key(k, v) return "<key>" .. k .. "</key>" .. v end
local function str(s) return "<string>" .. s .. "</string>" end
local function real(n) return "<real>" .. n .. "</real>" end
local function metadata(format, texture)
    return key("metadata", dict({key("format", "<integer>" .. format .. "</integer>"),
        texture and key("textureFileName", str(texture)) or ""}))
end
local heroes = plist(key("frames", dict({
    key("hero_1.png", dict({key("frame", str("{{0,0},{4,8}}")), key("offset", str("{1,-1}")),
        key("rotated", "<true/>"), key("sourceSize", str("{6,10}"))})),
    key("hero_2.png", dict({key("frame", str("{{4, 0}, {4, 8}}")), key("offset", str("{0,0}")),
        key("rotated", "<false/>"), key("sourceSize", str("{4,8}"))})),
})) .. metadata(2, "heroes.png"))
mgtest.writeFile(dir .. "/heroes.plist", heroes)
mgtest.writeFile(dir .. "/plain.plist", plist(key("frames", dict({
    key("plain_1.png", dict({key("frame", str("{{0,0},{2,2}}")), key("offset", str("{0,0}")),
        key("sourceSize", str("{2,2}"))})),
})) .. metadata(1)))

local cache = mg.SpriteFrameCache:getInstance()
assert(rawequal(mg.SpriteFrameCache:getInstance(), cache) and mg.SpriteFrameCache.new == nil)
local function isRect(r, x, y, w, h) return r.x == x and r.y == y and r.width == w and r.height == h end

-- A sheet whose texture its metadata names, beside it.
cache:addSpriteFrames("heroes.plist")
local one = cache:getSpriteFrame("hero_1.png")
assert(tolua.type(one) == "mg.SpriteFrame")
assert(isRect(one:getRect(), 0, 0, 4, 8) and one:isRotated())
assert(one:getOffset().x == 1 and one:getOffset().y == -1)
assert(one:getOriginalSize().width == 6 and one:getOriginalSize().height == 10)
assert(rawequal(one:getTexture(), textures:getTextureForKey("heroes.png")))
local two = cache:getSpriteFrame("hero_2.png")
assert(isRect(two:getRect(), 4, 0, 4, 8) and not two:isRotated() and rawequal(two:getTexture(), one:getTexture()))
assert(cache:getSpriteFrame("hero_3.png") == nil)

-- Frames used by a sprite, by name or as objects.
local sprite = mg.Sprite:createWithSpriteFrameName("hero_2.png")
assert(rawequal(sprite:getSpriteFrame(), two) and rawequal(sprite:getTexture(), two:getTexture()))
sprite:retain()

-- No texture in the metadata: the sheet's own name with ".png".
cache:addSpriteFrames("plain.plist")
assert(rawequal(cache:getSpriteFrame("plain_1.png"):getTexture(), textures:getTextureForKey("plain.png")))
-- A texture file named by the script, or a texture object (after one logged
-- failure of the two-string shape), replaces the frames of the same names.
cache:addSpriteFrames("heroes.plist", "other.png")
assert(cache:getSpriteFrame("hero_1.png"):getTexture():getPixelsWide() == 2)
local texture = textures:addImage("plain.png")
mgtest.clearLog()
cache:addSpriteFrames("heroes.plist", texture)
assert(#mgtest.lines() == 1 and rawequal(cache:getSpriteFrame("hero_1.png"):getTexture(), texture))
-- A number is a file name; nil is the empty name, which is refused.
mgtest.writePng(dir .. "/7", 3, 3)
cache:addSpriteFrames("heroes.plist", 7)
assert(cache:getSpriteFrame("hero_1.png"):getTexture():getPixelsWide() == 3)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: texture name should not be null", cache.addSpriteFrames, cache, "heroes.plist", nil)

-- The sheet's text instead of its file; the other formats of sheet.
cache:removeSpriteFrames()
for _, case in ipairs({
    {2, heroes, "hero_1.png", {0, 0, 4, 8}, true, {1, -1}, {6, 10}},
    {0, plist(key("frames", dict({key("old", dict({key("x", real(1)), key("y", real(2)), key("width", real(3)),
        key("height", real(4)), key("offsetX", real(0.5)), key("offsetY", real(-2)),
        key("originalWidth", real(-5)), key("originalHeight", real(6))}))})) .. metadata(0)),
     "old", {1, 2, 3, 4}, false, {0.5, -2}, {5, 6}},
    {1, plist(key("frames", dict({key("first", dict({key("frame", str("{{2,3},{4,5}}")),
        key("offset", str("{1,1}")), key("rotated", "<true/>"), key("sourceSize", str("{8,8}"))}))})) .. metadata(1)),
     "first", {2, 3, 4, 5}, false, {1, 1}, {8, 8}},
    {3, plist(key("frames", dict({key("third", dict({key("spriteSize", str("{3,2}")),
        key("textureRect", str("{{6,1},{9,9}}")), key("spriteOffset", str("{-1,0}")),
        key("textureRotated", "<true/>"), key("spriteSourceSize", str("{5,4}"))}))})) .. metadata(3)),
     "third", {6, 1, 3, 2}, true, {-1, 0}, {5, 4}},
}) do
    local format, text, name, rect, rotated, offset, size = unpack(case)
    cache:addSpriteFramesWithFileContent(text, texture)
    local frame = cache:getSpriteFrame(name)
    assert(frame and isRect(frame:getRect(), unpack(rect)), "format " .. format)
    assert(frame:isRotated() == rotated and rawequal(frame:getTexture(), texture), "format " .. format)
    assert(frame:getOffset().x == offset[1] and frame:getOffset().y == offset[2], "format " .. format)
    assert(frame:getOriginalSize().width == size[1] and frame:getOriginalSize().height == size[2], "format " .. format)
end
-- Unknown formats, missing sheets and textures, and text that is no sheet add nothing.
cache:removeSpriteFrames()
mgtest.clearLog()
cache:addSpriteFramesWithFileContent(plist(key("frames", dict({key("x", dict({}))})) .. metadata(4)), texture)
cache:addSpriteFrames("missing.plist")
mgtest.writeFile(dir .. "/lost.plist", plist(key("frames", dict({key("lost", dict({}))})) .. metadata(2, "lost.png")))
cache:addSpriteFrames("lost.plist")
cache:addSpriteFramesWithFileContent("not a sheet", texture)
cache:addSpriteFramesWithFileContent(heroes, nil)
assert(cache:getSpriteFrame("x") == nil and cache:getSpriteFrame("lost") == nil)
assert(cache:getSpriteFrame("hero_2.png") == nil)
assert(mgtest.count("SpriteFrameCache: ", true) == 3)

-- Removal: by name, by the names a sheet or its text gives, by texture, when unused.
cache:addSpriteFrames("heroes.plist")
cache:addSpriteFrames("plain.plist")
cache:removeSpriteFrameByName("hero_1.png")
assert(cache:getSpriteFrame("hero_1.png") == nil and cache:getSpriteFrame("hero_2.png"))
cache:removeSpriteFramesFromFile("heroes.plist")
assert(cache:getSpriteFrame("hero_2.png") == nil and cache:getSpriteFrame("plain_1.png"))
cache:addSpriteFrames("heroes.plist")
cache:removeSpriteFramesFromFileContent(heroes)
assert(cache:getSpriteFrame("hero_2.png") == nil and cache:getSpriteFrame("plain_1.png"))
cache:addSpriteFrames("heroes.plist")
cache:removeSpriteFramesFromTexture(textures:getTextureForKey("plain.png"))
assert(cache:getSpriteFrame("plain_1.png") == nil and cache:getSpriteFrame("hero_1.png"))
cache:removeSpriteFramesFromTexture(nil)
local held = cache:getSpriteFrame("hero_2.png")
sprite:setSpriteFrame(held)
mgtest.step()  -- the new frames leave the autorelease pool
cache:removeUnusedSpriteFrames()
assert(cache:getSpriteFrame("hero_1.png") == nil and rawequal(cache:getSpriteFrame("hero_2.png"), held))
cache:removeSpriteFrames()
assert(cache:getSpriteFrame("hero_2.png") == nil and rawequal(sprite:getSpriteFrame(), held))

mgtest.failures({
    {"mg.SpriteFrameCache:addSpriteFramesWithFile has wrong number of arguments: 2, was expecting 2 \n",
     cache.addSpriteFrames, cache, "heroes.plist", {}, log = 1},
    {"mg.SpriteFrameCache:addSpriteFramesWithFile has wrong number of arguments: 3, was expecting 2 \n",
     cache.addSpriteFrames, cache, "heroes.plist", "other.png", 1},
    {"mg.SpriteFrameCache:addSpriteFramesWithFile has wrong number of arguments: 0, was expecting 2 \n",
     cache.addSpriteFrames, cache},
    {"mg.SpriteFrameCache:getSpriteFrameByName has wrong number of arguments: 2, was expecting 1 \n",
     cache.getSpriteFrame, cache, "a", "b"},
})
-- The statics refuse an object in place of the class table.
for _, name in ipairs({"getInstance", "destroyInstance"}) do
    local ok, err = pcall(cache[name], cache)
    assert(not ok and err:find("error in function 'lua_mg_SpriteFrameCache_" .. name .. "'.\n", 1, true) == 1, err)
end

local frame = mg.SpriteFrame:create("plain.png", {x = 0, y = 0, width = 1, height = 1})
mgtest.callEach(cache, "mg.SpriteFrameCache", {
    {"addSpriteFramesWithFileContent", args = {heroes, texture}, result = S},
    {"addSpriteFrames", args = {"plain.plist"}, result = S, expects = 2,
     label = "addSpriteFramesWithFile"},
    {"addSpriteFrame", args = {frame, "single"}, result = S},
    {"getSpriteFrame", args = {"single"}, result = function(r) return rawequal(r, frame) end,
     label = "getSpriteFrameByName"},
    {"removeUnusedSpriteFrames", result = S},
    {"removeSpriteFramesFromFile", args = {"plain.plist"}, result = S},
    {"init", result = true},
    {"removeSpriteFramesFromTexture", args = {texture}, result = S},
    {"removeSpriteFramesFromFileContent", args = {heroes}, result = S},
    {"removeSpriteFrameByName", args = {"single"}, result = S},
    {"removeSpriteFrames", result = S},
    {"getInstance", on = mg.SpriteFrameCache, kind = "static", result = mgtest.typed("mg.SpriteFrameCache")},
    {"destroyInstance", on = mg.SpriteFrameCache, kind = "static", result = S},
})
-- The cache destroyed: its userdata reads as null; a new one takes its place.
assert(tolua.isnull(cache))
assert(not rawequal(mg.SpriteFrameCache:getInstance(), cache))
sprite:release()
