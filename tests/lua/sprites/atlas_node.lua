-- mg.AtlasNode and mg.LabelAtlas: every generated function once, items per
-- row and column from the texture, a label's quads and content size from its
-- string, the character-map list file, and the overload choices and failures.
local S = mgtest.SELF
local typed = mgtest.typed
local function size(s, w, h) return s.width == w and s.height == h end

-- A map of 8 x 8 items, 8 across and 2 down, starting at "0"; a list file
-- describing it in a folder of its own.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/digits.png", 64, 16)
mgtest.mkdir(dir .. "/fonts")
mgtest.writePng(dir .. "/fonts/small.png", 16, 4)
local function plist(path, version)
    local f = assert(io.open(path, "w"))
    f:write([[<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>version</key><integer>]] .. version .. [[</integer>
<key>textureFilename</key><string>small.png</string>
<key>itemWidth</key><integer>4</integer>
<key>itemHeight</key><integer>4</integer>
<key>firstChar</key><integer>65</integer>
</dict></plist>]])
    f:close()
end
plist(dir .. "/fonts/small.plist", 1)
plist(dir .. "/fonts/future.plist", 2)
local texture = mg.Sprite:create("digits.png"):getTexture()
texture:retain()

local atlas = mg.AtlasNode:create("digits.png", 8, 8, 10)
local other = mg.AtlasNode:create("digits.png", 8, 8, 3)
mgtest.callEach(atlas, "mg.AtlasNode", {
    {"getTexture", result = function(r) return rawequal(r, texture) end},
    {"setTexture", args = {texture}, result = S},
    {"getQuadsToDraw", result = 10},
    {"setQuadsToDraw", args = {4}, result = S},
    {"updateAtlasValues", result = S},
    {"getBlendFunc", result = function(r) return r.src == 770 and r.dst == 771 end},
    {"setBlendFunc", args = {{src = 1, dst = 771}}, result = S, expects = 1},
    {"getTextureAtlas", result = typed("mg.TextureAtlas")},
    {"setTextureAtlas", args = {other:getTextureAtlas()}, result = S},
    {"create", on = mg.AtlasNode, args = {"digits.png", "16", 8, 1}, result = function(r)
        return typed("mg.AtlasNode")(r) and mgtest.inspect(r).itemsPerRow == 4 end, kind = "static"},
})
assert(atlas:getQuadsToDraw() == 4 and rawequal(atlas:getTextureAtlas(), other:getTextureAtlas()))
assert(mgtest.inspect(atlas).capacity == 3)

-- Items across and down from the texture and the item size.
for _, case in ipairs({{8, 8, 8, 2}, {16, 4, 4, 4}, {0, 0, 0, 0}, {100, 100, 0, 0}}) do
    local state = mgtest.inspect(mg.AtlasNode:create("digits.png", case[1], case[2], 1))
    assert(state.itemsPerRow == case[3] and state.itemsPerColumn == case[4], case[1])
end
assert(mg.AtlasNode:create("missing.png", 8, 8, 1) == nil and mg.AtlasNode:create("digits.png", 8, 8, -1) == nil)
mgtest.clearLog()
atlas:setTextureAtlas(nil)
assert(atlas:getTextureAtlas() ~= nil and mgtest.lines()[3] == "AtlasNode::setTextureAtlas: no atlas")

-- LabelAtlas
local label = mg.LabelAtlas:_create("19", "digits.png", 8, 8, 48)
mgtest.callEach(label, "mg.LabelAtlas", {
    {"getString", result = "19"},
    {"setString", args = {"2020"}, result = S},
    {"initWithString", args = {"11", "digits.png", 8, 8, 48}, result = true, expects = 5},
    {"_create", on = mg.LabelAtlas, result = typed("mg.LabelAtlas"), kind = "overloaded", label = "create",
     expects = 2},
})
assert(rawget(mg.LabelAtlas, "create") == nil and rawget(mg.LabelAtlas, "_create") ~= nil)

-- One quad per character, at the character's item: '1' is the second item
-- of the first row, '9' the second of the second.
label:setString("19")
local state = mgtest.inspect(label)
assert(label:getQuadsToDraw() == 2 and size(label:getContentSize(), 16, 8) and state.totalQuads == 2)
assert(state.quads[1].u == 0.125 and state.quads[1].v == 0.5 and state.quads[1].x == 0)
assert(state.quads[2].u == 0.125 and state.quads[2].v == 1 and state.quads[2].x == 8)
label:setString("0123456789012")  -- longer than the atlas: it grows
assert(mgtest.inspect(label).totalQuads == 13 and size(label:getContentSize(), 104, 8))
label:setString("")
assert(mgtest.inspect(label).totalQuads == 0 and size(label:getContentSize(), 0, 8))

-- The three ways to make one, and a label with no map at all.
local fromList = mg.LabelAtlas:_create("AB", "fonts/small.plist")
assert(fromList:getString() == "AB" and size(fromList:getContentSize(), 8, 4))
assert(mgtest.inspect(fromList).quads[2].u == 0.25)  -- 'B', the second item
mgtest.clearLog()
assert(mg.LabelAtlas:_create("AB", "fonts/future.plist") == nil and mgtest.lines()[1]:find("unsupported version"))
assert(mg.LabelAtlas:_create("1", "missing.png", 8, 8, 48) == nil)
local bare = mg.LabelAtlas:_create()
assert(bare:getString() == "" and bare:getTexture() == nil)
bare:setString("abc")
assert(bare:getString() == "abc" and bare:getQuadsToDraw() == 3)

-- initWithString: two strings take the list form; five arguments whose
-- second is a string the map file form, a texture the texture form.
assert(label:initWithString("AB", "fonts/small.plist") and label:getTexture() ~= texture)
mgtest.clearLog()
assert(label:initWithString("12", texture, 8, 8, 48) and rawequal(label:getTexture(), texture))
assert(#mgtest.lines() == 1)  -- the string reader refused the texture first
assert(label:initWithString("12", 5, 8, 8, 48) == false)  -- a number is the name of a file that is not there

-- Failures.
local cases = {
    {"mg.LabelAtlas:create has wrong number of arguments: 1, was expecting 2", mg.LabelAtlas._create, mg.LabelAtlas, "1"},
    {"mg.LabelAtlas:create has wrong number of arguments: 2, was expecting 2", mg.LabelAtlas._create, mg.LabelAtlas,
     "1", {}, log = 1},
    {"mg.LabelAtlas:initWithString has wrong number of arguments: 3, was expecting 5 \n",
     label.initWithString, label, "1", "2", 3},
    {"mg.AtlasNode:create has wrong number of arguments: 3, was expecting 4\n ",
     mg.AtlasNode.create, mg.AtlasNode, "digits.png", 8, 8},
    {"invalid arguments in function 'lua_mg_AtlasNode_create'",
     mg.AtlasNode.create, mg.AtlasNode, "digits.png", "x", 8, {}, log = 2},
    {"invalid arguments in function 'lua_mg_AtlasNode_setQuadsToDraw'", atlas.setQuadsToDraw, atlas, "x", log = 1},
    {"invalid arguments in function 'lua_mg_AtlasNode_setTextureAtlas'", atlas.setTextureAtlas, atlas, texture},
}
mgtest.failures(cases)
texture:release()
