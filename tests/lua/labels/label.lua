-- mg.Label: every generated function once, sizes and line counts of a few
-- texts, a bitmap font, character maps, letters and the overload choices.
local S = mgtest.SELF
local typed = mgtest.typed
local function size(s, w, h) return s.width == w and s.height == h end

local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/digits.png", 40, 8)
local function write(name, text)
    local f = assert(io.open(dir .. "/" .. name, "wb"))
    f:write(text)
    f:close()
end
-- A bitmap font: line height 10; "A" advances 6, "B" 8, " " 3.
write("font.fnt", table.concat({
    'info face="Test" size=10',
    "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1",
    'page id=0 file="font.png"',
    "chars count=3",
    "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0",
    "char id=66 x=6 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0",
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0",
}, "\n"))
write("broken.fnt", "info face=\"Test\"\n")
write("font.ttf", "not read: only its presence counts")

-- A system font advances half its size per character; lines are the size high.
local label = mg.Label:createWithSystemFont("hello", "Arial", 20)
assert(tolua.type(label) == "mg.Label" and size(label:getContentSize(), 50, 20))
mgtest.callEach(label, "mg.Label", {
    {"isClipMarginEnabled", result = false},
    {"enableShadow", result = S, expects = 0},
    {"setDimensions", args = {0, 0}, result = S},
    {"getString", result = "hello"},
    {"getHeight", result = 0},
    {"disableEffect", result = S},
    {"setTTFConfig", args = {{fontFilePath = "missing.ttf", fontSize = 10}}, result = false},
    {"getTextColor", result = function(r) return r.r == 255 and r.a == 255 end},
    {"setWidth", args = {0}, result = S},
    {"getMaxLineWidth", result = 0},
    {"getHorizontalAlignment", result = 0},
    {"setClipMarginEnabled", args = {true}, result = S},
    {"setString", args = {"hello"}, result = S},
    {"setSystemFontName", args = {"Courier"}, result = S},
    {"setBMFontFilePath", args = {"missing.fnt"}, result = false, expects = 1},
    {"getFontAtlas", result = nil},
    {"setLineHeight", args = {0}, result = S},
    {"setSystemFontSize", args = {20}, result = S},
    {"updateContent", result = S},
    {"getStringLength", result = 5},
    {"setLineBreakWithoutSpace", args = {false}, result = S},
    {"getStringNumLines", result = 1},
    {"enableOutline", args = {{r = 1, g = 2, b = 3, a = 4}}, result = S, expects = 1},
    {"getAdditionalKerning", result = 0},
    {"setCharMap", args = {"missing.png", 4, 8, 48}, result = false, expects = 1},
    {"getDimensions", result = function(r) return size(r, 0, 0) end},
    {"setMaxLineWidth", args = {0}, result = S},
    {"getSystemFontName", result = "Courier"},
    {"setVerticalAlignment", args = {7}, result = S},
    {"getLineHeight", result = 20},
    {"getTTFConfig", result = function(r) return r.fontSize == 12 and r.fontFilePath == "" end},
    {"getVerticalAlignment", result = 7},
    {"setTextColor", args = {{r = 9, g = 8, b = 7, a = 6}}, result = S},
    {"setHeight", args = {0}, result = S},
    {"getWidth", result = 0},
    {"enableGlow", args = {{r = 5, g = 5, b = 5, a = 5}}, result = S},
    {"getLetter", args = {1}, result = function(r, s) return tolua.type(r) == "mg.Sprite" and r:getParent() == s end},
    {"setAdditionalKerning", args = {0}, result = S},
    {"getSystemFontSize", result = 20},
    {"getTextAlignment", result = 0},
    {"getBMFontFilePath", result = ""},
    {"setHorizontalAlignment", args = {2}, result = S},
    {"setAlignment", args = {1}, result = S, expects = 1},
    {"requestSystemFontRefresh", result = S},
    {"createWithBMFont", on = mg.Label, args = {"font.fnt", "AB"}, result = typed("mg.Label"), kind = "static",
     expects = 2},
    {"create", on = mg.Label, result = typed("mg.Label"), kind = "static"},
    {"createWithCharMap", on = mg.Label, args = {"digits.png", 4, 8, 48}, result = typed("mg.Label"),
     kind = "overloaded", expects = 1},
    {"createWithSystemFont", on = mg.Label, args = {"a", "Arial", 10}, result = typed("mg.Label"), kind = "static",
     expects = 3},
})
assert(label:isClipMarginEnabled() and label:getTextColor().g == 8 and label:getHorizontalAlignment() == 1)
assert(label:getVerticalAlignment() == 7)  -- the one-number form keeps the vertical alignment
local effects = mgtest.inspect(label)
assert(effects.effect == "glow" and effects.effectColor.r == 5 and effects.outlineSize == -1 and not effects.shadow)

-- The effects and their defaults.
local e = mg.Label:create()
e:enableShadow()
local seen = mgtest.inspect(e)
assert(seen.effect == "shadow" and seen.shadowColor.r == 0 and seen.shadowColor.a == 255)
assert(size(seen.shadowOffset, 2, -2) and seen.shadowBlur == 0)
e:enableShadow({r = 1, g = 1, b = 1, a = 1})
seen = mgtest.inspect(e)
assert(seen.shadowColor.r == 1 and size(seen.shadowOffset, 2, -2))
e:enableShadow({r = 1, g = 1, b = 1, a = 1}, {width = 3, height = 4}, 5)
assert(mgtest.inspect(e).shadowBlur == 5)
e:enableOutline({r = 1, g = 1, b = 1, a = 1}, 3)
assert(mgtest.inspect(e).outlineSize == 3)
e:disableEffect()
seen = mgtest.inspect(e)
assert(seen.effect == "normal" and not seen.shadow)

-- Sizes and line counts: text, width (dimensions or maximum line width),
-- breaking between words or anywhere, kerning.
local cases = {
    {"", 0, 0, 0},
    {"abc", 0, 15, 1},
    {"ab\ncdef\n", 0, 20, 3},
    {"aaa bbb ccc", 40, 40, 2},  -- "aaa bbb " fills the 40, "ccc" goes on
    {"aaa bbb ccc", 20, 20, 3},
    {"abcdefghij", 20, 20, 3},   -- one long word breaks anywhere
    {"héllo wörld", 30, 30, 2},  -- characters, not bytes
}
for i, case in ipairs(cases) do
    local l = mg.Label:createWithSystemFont(case[1], "Arial", 10)
    l:setMaxLineWidth(case[2])
    assert(l:getStringNumLines() == case[4], "case " .. i .. ": " .. l:getStringNumLines() .. " lines")
    local s = l:getContentSize()
    assert(s.height == case[4] * 10 and (case[2] == 0 or s.width <= case[3]), "case " .. i)
end
local wide = mg.Label:createWithSystemFont("héllo wörld", "Arial", 10)
assert(wide:getStringLength() == 11 and size(wide:getContentSize(), 55, 10))
wide:setDimensions(32, 100)
assert(wide:getStringNumLines() == 2 and size(wide:getContentSize(), 32, 100) and size(wide:getDimensions(), 32, 100))
wide:setLineBreakWithoutSpace(true)
assert(wide:getStringNumLines() == 2)  -- "héllo " fits 30, "wörld" 25
wide:setDimensions(0, 0)
wide:setAdditionalKerning(1)
assert(wide:getContentSize().width == 65 and wide:getAdditionalKerning() == 1)
wide:setLineHeight(14)
assert(wide:getLineHeight() == 14 and wide:getContentSize().height == 14)

-- A bitmap font: advances and line height from the file; a broken or missing file is nil.
local bm = mg.Label:createWithBMFont("font.fnt", "AB A\nB")
assert(bm:getBMFontFilePath() == "font.fnt" and bm:getLineHeight() == 10)
assert(size(bm:getContentSize(), 23, 20) and bm:getStringNumLines() == 2)
assert(tolua.type(bm:getFontAtlas()) == "mg.FontAtlas")
assert(mg.Label:createWithBMFont("broken.fnt", "A") == nil and mg.Label:createWithBMFont("missing.fnt", "A") == nil)
assert(mg.Label:createWithBMFont("font.fnt", "AAAA", 0, 13):getStringNumLines() == 2)

-- Character maps: the item size per character; a texture, a file, a property list.
local map = mg.Label:createWithCharMap("digits.png", 4, 8, 48)
map:setString("0123")
assert(size(map:getContentSize(), 16, 8))
local texture = map:getTexture()
local fromTexture = mg.Label:createWithCharMap(texture, 5, 8, 48)
fromTexture:setString("12")
assert(size(fromTexture:getContentSize(), 10, 8))
write("digits.plist", [[<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>version</key><integer>1</integer>
<key>textureFilename</key><string>digits.png</string>
<key>itemWidth</key><integer>2</integer>
<key>itemHeight</key><integer>8</integer>
<key>firstChar</key><integer>48</integer>
</dict></plist>]])
local fromList = mg.Label:createWithCharMap("digits.plist")
fromList:setString("123")
assert(size(fromList:getContentSize(), 6, 8))
assert(mg.Label:createWithCharMap("missing.png", 4, 8, 48) == nil and mg.Label:createWithCharMap(texture, 0, 8, 48) == nil)
assert(map:setCharMap("digits.plist") == true and map:getContentSize().width == 8)

-- TrueType: a font file that is there; the custom glyphs are the label's own copy.
assert(label:setTTFConfig({fontFilePath = "font.ttf", fontSize = 16, customGlyphs = "abc", outlineSize = 1}))
local ttf = label:getTTFConfig()
assert(ttf.fontFilePath == "font.ttf" and ttf.fontSize == 16 and ttf.customGlyphs == "abc" and ttf.outlineSize == 1)
assert(label:getLineHeight() == 18 and label:getContentSize().width == 40)

-- createWithTTF: the font-file form, and the configuration form that any other arguments reach.
local byFile = mg.Label:createWithTTF("hello", "font.ttf", 20, {width = 100, height = 40}, 1, 2)
assert(byFile:getString() == "hello" and byFile:getTTFConfig().fontSize == 20 and byFile:getDimensions().width == 100)
assert(byFile:getHorizontalAlignment() == 1 and byFile:getVerticalAlignment() == 2)
local byConfig = mg.Label:createWithTTF({fontFilePath = "font.ttf", fontSize = 16}, "hi", 2, 50)
assert(byConfig:getTTFConfig().fontSize == 16 and byConfig:getHorizontalAlignment() == 2 and byConfig:getMaxLineWidth() == 50)
assert(mg.Label:createWithTTF({fontFilePath = "font.ttf", fontSize = 10}, "x"):getHorizontalAlignment() == 1)
assert(mg.Label:createWithTTF("x", "missing.ttf", 10) == nil)
mgtest.failures({
    {"mg.Label:createWithTTF has wrong number of arguments: 1, was expecting 2\n ", mg.Label.createWithTTF, mg.Label, {}},
    {"error in function 'lua_mg_Label_createWithTTF'.\n     argument #2 is 'number'; 'table' expected.\n",
     mg.Label.createWithTTF, mg.Label, 1, 2},
    {"error in function 'lua_mg_Label_createWithTTF'.\n     argument #1 is 'class mg.Node'; 'mg.Label' expected.\n",
     mg.Label.createWithTTF, mg.Node, {}, "x"},
})

-- Letters: child sprites where the characters stand; nil past the text or for a line break.
local letters = mg.Label:createWithSystemFont("ab\nc", "Arial", 10)
local c = letters:getLetter(3)
assert(tolua.type(c) == "mg.Sprite" and c:getParent() == letters)
assert(c:getPositionX() == 2.5 and c:getPositionY() == 5)
assert(letters:getLetter(0):getPositionY() == 15 and letters:getLetter(1):getPositionX() == 7.5)
assert(letters:getLetter(2) == nil and letters:getLetter(4) == nil and letters:getLetter(-1) == nil)
letters:setString("xyz")
assert(letters:getChildrenCount() == 0 and c:getParent() == nil)
-- A new text of the same length is laid out anew: letters, lines and size.
local z = letters:getLetter(2)
assert(z:getPositionX() == 12.5 and size(letters:getContentSize(), 15, 10))
letters:setString("x\nz")
assert(letters:getString() == "x\nz" and letters:getStringNumLines() == 2 and size(letters:getContentSize(), 5, 20))
assert(letters:getLetter(1) == nil and z:getParent() == nil)
assert(letters:getLetter(0):getPositionY() == 15 and letters:getLetter(2):getPositionX() == 2.5)
local glyphs = mg.Label:createWithBMFont("font.fnt", "AA")
glyphs:setString("BB")
assert(size(glyphs:getContentSize(), 16, 10))

mgtest.failures({
    {"mg.Label:enableShadow has wrong number of arguments: 4, was expecting 0 \n", label.enableShadow, label,
     {}, {}, 0, 1},
    {"mg.Label:setCharMap has wrong number of arguments: 2, was expecting 1 \n", label.setCharMap, label, "a", 1},
    {"mg.Label:setCharMap has wrong number of arguments: 4, was expecting 1 \n", label.setCharMap, label,
     "digits.png", 4, "x", 48, log = 1},
    {"mg.Label:setAlignment has wrong number of arguments: 3, was expecting 1 \n", label.setAlignment, label, 1, 1, 1},
    {"mg.Label:createWithBMFont has wrong number of arguments: 1, was expecting 2\n ", mg.Label.createWithBMFont,
     mg.Label, "font.fnt"},
    {"mg.Label:createWithSystemFont has wrong number of arguments: 2, was expecting 3\n ",
     mg.Label.createWithSystemFont, mg.Label, "a", "b"},
    {"mg.Label:createWithCharMap has wrong number of arguments: 2, was expecting 1", mg.Label.createWithCharMap,
     mg.Label, "a", 1},
})
