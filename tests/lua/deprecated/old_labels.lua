-- mg.LabelBMFont and mg.LabelTTF: every function once, calls that do not
-- chain, conversions that fail without an error, and the alignments that
-- create and initWithString choose.
local typed = mgtest.typed
local NONE = function(r) return r == nil end
local function size(s, w, h) return s.width == w and s.height == h end

local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
-- A bitmap font: line height 10; "A" advances 6, "B" 8.
mgtest.writeFile(dir .. "/font.fnt", table.concat({
    'info face="Test" size=10',
    "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1",
    'page id=0 file="font.png"',
    "chars count=2",
    "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0",
    "char id=66 x=6 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0",
}, "\n"))

local bm = mg.LabelBMFont:create("AB", "font.fnt")
assert(tolua.type(bm) == "mg.LabelBMFont" and size(bm:getContentSize(), 14, 10))
mgtest.callEach(bm, "mg.LabelBMFont", {
    {"new", on = mg.LabelBMFont, result = typed("mg.LabelBMFont"), label = "new"},
    {"setLineBreakWithoutSpace", args = {true}, result = NONE},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 771 end},
    {"isOpacityModifyRGB", result = false},
    {"getLetter", args = {1}, result = typed("mg.Sprite")},
    {"getString", result = "AB"},
    {"setBlendFunc", args = {{src = 770, dst = 1}}, result = NONE},
    {"setString", args = {"ABA"}, result = NONE},
    {"initWithString", args = {"B", "font.fnt"}, result = true, expects = 2},
    {"setOpacityModifyRGB", args = {true}, result = NONE},
    {"getFntFile", result = "font.fnt"},
    {"setFntFile", args = {"font.fnt", {x = 3, y = 4}}, result = NONE, expects = 1},
    {"setAlignment", args = {2}, result = NONE},
    {"setWidth", args = {0}, result = NONE},
    {"create", on = mg.LabelBMFont, args = {"A", "font.fnt"}, result = typed("mg.LabelBMFont"), kind = "overloaded",
     expects = 2},
})
assert(bm:getString() == "B" and bm:isOpacityModifyRGB() and bm:getBlendFunc().dst == 1)
assert(mg.LabelBMFont:create():getString() == "" and mg.LabelBMFont:create("A", "missing.fnt") == nil)
assert(bm:initWithString("A", "missing.fnt") == false)
local wrapped = mg.LabelBMFont:create("AAAA", "font.fnt", 13, 0, {x = 1, y = 2})
assert(size(wrapped:getContentSize(), 12, 20))
local offset = mgtest.inspect(wrapped).imageOffset
assert(offset.x == 1 and offset.y == 2)
offset = mgtest.inspect(mg.LabelBMFont:create("A", "font.fnt")).imageOffset
assert(offset.x == 0 and offset.y == 0)

local ttf = mg.LabelTTF:create("hello", "Arial", 20)
assert(tolua.type(ttf) == "mg.LabelTTF" and size(ttf:getContentSize(), 50, 20))
local definition = {fontName = "Courier", fontSize = 10, fontAlignmentH = 2, fontAlignmentV = 1,
    fontDimensions = {width = 0, height = 0}, fontFillColor = {r = 1, g = 2, b = 3}}
mgtest.callEach(ttf, "mg.LabelTTF", {
    {"new", on = mg.LabelTTF, result = typed("mg.LabelTTF"), label = "new"},
    {"enableShadow", args = {{width = 2, height = -2}, 0.5, 1}, result = NONE, expects = 3},
    {"setDimensions", args = {{width = 0, height = 0}}, result = NONE},
    {"getFontSize", result = 20},
    {"getString", result = "hello"},
    {"setFlippedY", args = {true}, result = NONE},
    {"setFlippedX", args = {true}, result = NONE},
    {"setTextDefinition", args = {definition}, result = NONE},
    {"setFontName", args = {"Arial"}, result = NONE},
    {"getHorizontalAlignment", result = 2},
    {"initWithStringAndTextDefinition", args = {"hi", definition}, result = true},
    {"setString", args = {"hey"}, result = NONE},
    {"initWithString", args = {"hey", "Arial", 12}, result = true, expects = 3},
    {"setFontFillColor", args = {{r = 4, g = 5, b = 6}}, result = NONE, expects = 1},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 771 end},
    {"enableStroke", args = {{r = 7, g = 8, b = 9}, 2}, result = NONE, expects = 2},
    {"getDimensions", result = function(r) return size(r, 0, 0) end},
    {"setVerticalAlignment", args = {2}, result = NONE},
    {"setFontSize", args = {10}, result = NONE},
    {"getVerticalAlignment", result = 2},
    {"getTextDefinition", result = function(r)
        return r.fontName == "Arial" and r.fontSize == 10 and r.fontFillColor.g == 5 and
            r.strokeEnabled and r.strokeSize == 2 and r.fontAlignmentV == 2
    end},
    {"setBlendFunc", args = {{src = 770, dst = 1}}, result = NONE},
    {"getFontName", result = "Arial"},
    {"setHorizontalAlignment", args = {1}, result = NONE},
    {"disableShadow", args = {false}, result = NONE, expects = 0},
    {"disableStroke", result = NONE, expects = 0},
    {"create", on = mg.LabelTTF, args = {"a", "Arial", 10}, result = typed("mg.LabelTTF"), kind = "overloaded",
     expects = 3},
    {"createWithFontDefinition", on = mg.LabelTTF, args = {"a", definition}, result = typed("mg.LabelTTF"),
     kind = "static", expects = 2},
})
ttf:enableShadow({width = 2, height = -2}, 0.5, 1, false)
assert(ttf:getTextDefinition().shadowEnabled and ttf:getTextDefinition().shadowOpacity == 0.5)
assert(mgtest.inspect(ttf).update == false)
ttf:disableShadow()
assert(mgtest.inspect(ttf).update == true)
ttf:disableStroke(false)
assert(mgtest.inspect(ttf).update == false)
ttf:setFontFillColor({r = 1, g = 1, b = 1})
assert(mgtest.inspect(ttf).update == true)
local after = ttf:getTextDefinition()
assert(not after.shadowEnabled and not after.strokeEnabled and ttf:getBlendFunc().dst == 1)
assert(ttf:getHorizontalAlignment() == 1 and size(ttf:getContentSize(), 15, 10))

-- create centres, initWithString aligns left; create() is an empty label.
assert(mg.LabelTTF:create("t", "Arial", 24):getHorizontalAlignment() == 1)
local made = mg.LabelTTF:new()
made:initWithString("t", "Arial", 24)
assert(made:getHorizontalAlignment() == 0 and made:getVerticalAlignment() == 0)
assert(mg.LabelTTF:create("t", "Arial", 24, {width = 30, height = 40}, 2, 1):getVerticalAlignment() == 1)
assert(mg.LabelTTF:create():getString() == "")

-- No chaining: setters answer nothing at all.
assert(select("#", ttf:setString("x")) == 0 and select("#", bm:setString("A")) == 0)
assert(not pcall(function() return ttf:setString("x"):setFontSize(3) end))

-- A value that does not convert ends the call without an error, changing nothing.
mgtest.clearLog()
assert(select("#", bm:setWidth("wide")) == 0)
assert(select("#", ttf:setFontSize("big")) == 0 and ttf:getFontSize() == 10)
assert(select("#", ttf:initWithString("x", "Arial", "big")) == 0 and ttf:getString() == "x")
assert(select("#", bm:getLetter({})) == 0)
assert(#mgtest.lines() > 0)  -- the readers' own reports

mgtest.failures({
    {"invalid arguments in function 'lua_mg_LabelBMFont_setBlendFunc'", bm.setBlendFunc, bm, 5, log = 1},
    {"invalid arguments in function 'lua_mg_LabelTTF_setBlendFunc'", ttf.setBlendFunc, ttf, 5, log = 1},
    {"mg.LabelBMFont:create has wrong number of arguments: 1, was expecting 2", mg.LabelBMFont.create,
     mg.LabelBMFont, "A"},
    {"mg.LabelTTF:new has wrong number of arguments: 1, was expecting 0 \n", mg.LabelTTF.new, mg.LabelTTF, 1},
    {"mg.LabelTTF:create has wrong number of arguments: 2, was expecting 3", mg.LabelTTF.create, mg.LabelTTF, "a", "b"},
})

-- Registered in the class-name map, so both appear under their Lua types.
local parent = mg.Node:create()
parent:addChild(mg.LabelTTF:create("a", "Arial", 10))
assert(tolua.type(parent:getChildren()[1]) == "mg.LabelTTF")
assert(tolua.type(bm:getChildren()[1]) == "mg.Label")
