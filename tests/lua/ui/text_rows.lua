-- Every generated function of mgui.Text, mgui.TextAtlas, mgui.TextBMFont and
-- mgui.LoadingBar called once, with the sizes and lengths texts take.
local S = mgtest.SELF
local typed, fails = mgtest.typed, mgtest.fails
local dir = mgtest.tmpdir()
local map = mgtest.writePng(dir .. "/digits.png", 100, 12)
local bar = mgtest.writePng(dir .. "/bar.png", 200, 10)
mgtest.writeFile(dir .. "/font.fnt", "info face=\"x\" size=32\ncommon lineHeight=24 base=20\n")
local function size(widget) local s = widget:getContentSize() return s.width .. "x" .. s.height end
local function isSize(w, h) return function(s) return s.width == w and s.height == h end end
local function isColor(r, g, b, a) return function(c) return c.r == r and c.g == g and c.b == b and c.a == a end end

-- Text.
local T = mgui.Text
local text = T:create("héllo", "", 20)
mgtest.callEach(text, "mgui.Text", {
    {"new", on = T, result = function(r) return tolua.type(r) == "mgui.Text" and r ~= text end, label = "Text"},
    {"create", on = T, args = {"a", "Arial", 12}, kind = "overloaded", result = typed("mgui.Text"), expects = 0},
    {"createInstance", on = T, kind = "static", result = typed("mgui.Text")},
    {"getString", result = "héllo"},
    {"getStringLength", result = 5},
    {"setString", args = {42}, result = S},
    {"getString", result = "42"},
    {"setFontSize", args = {"12"}, result = S},
    {"getFontSize", result = 12},
    {"setFontName", args = {"Arial"}, result = S},
    {"getFontName", result = "Arial"},
    {"getType", result = 0},
    {"setTextColor", args = {{r = 1, g = 2, b = 3}}, result = S},
    {"getTextColor", result = isColor(1, 2, 3, 0)},
    {"setTextHorizontalAlignment", args = {2}, result = S},
    {"getTextHorizontalAlignment", result = 2},
    {"setTextVerticalAlignment", args = {1}, result = S},
    {"getTextVerticalAlignment", result = 1},
    {"getAutoRenderSize", result = isSize(12, 12)},
    {"setTextAreaSize", args = {{width = 50, height = 30}}, result = S},
    {"getTextAreaSize", result = isSize(50, 30)},
    {"setTouchScaleChangeEnabled", args = {true}, result = S},
    {"isTouchScaleChangeEnabled", result = true},
    {"enableShadow", result = S, expects = 0},
    {"enableOutline", args = {{r = 255, a = 255}}, result = S, expects = 1},
    {"enableGlow", args = {{g = 255}}, result = S},
    {"disableEffect", result = S},
})
assert(size(text) == "50x30")  -- the area
-- Sizes and lengths: characters (not bytes) at half the font size, lines at the font size.
for _, case in ipairs({
    {"", 20, "0x0", 0},
    {"abcd", 20, "40x20", 4},
    {"日本語", 10, "15x10", 3},
    {"ab\nabcdef\n", 10, "30x30", 10},
}) do
    local t = T:create(case[1], "", case[2])
    assert(size(t) == case[3] and t:getStringLength() == case[4], case[1] .. ": " .. size(t))
end
-- A font file makes a TTF text; the colour and the count texts.
mgtest.writeFile(dir .. "/face.ttf", "x")
assert(T:create("a", dir .. "/face.ttf", 10):getType() == 1)
assert(T:create():getTextColor() ~= T:create():getTextColor())  -- a fresh table each call
fails("mgui.Text:enableShadow has wrong number of arguments: 4, was expecting 0 \n", text.enableShadow, text, {}, {}, 0, 0)
fails("invalid arguments in function 'lua_mg_ui_Text_setFontSize'", text.setFontSize, text, true)
fails("invalid arguments in function 'lua_mg_ui_Text_enableOutline'", text.enableOutline, text, {}, "x")
fails("mgui.Text:create has wrong number of arguments: 2, was expecting 0", T.create, T, "a", "b")

-- TextAtlas: the string's length times the item width, by the item height.
local A = mgui.TextAtlas
local atlas = A:create("123", map, 10, 12, "0")
assert(size(atlas) == "30x12")
mgtest.callEach(atlas, "mgui.TextAtlas", {
    {"new", on = A, result = function(r) return tolua.type(r) == "mgui.TextAtlas" and r ~= atlas end, label = "TextAtlas"},
    {"create", on = A, kind = "overloaded", result = typed("mgui.TextAtlas"), expects = 0},
    {"createInstance", on = A, kind = "static", result = typed("mgui.TextAtlas")},
    {"getString", result = "123"},
    {"setString", args = {"98765"}, result = S},
    {"getStringLength", result = 5},
    {"adaptRenderers", result = S},
    {"setProperty", args = {"77", map, 8, 12, "0"}, result = S},
})
assert(size(atlas) == "16x12" and atlas:getString() == "77")
assert(size(A:create("12", "missing.png", 10, 12, "0")) == "0x0")  -- no map, no size, no crash
assert(size(A:create("12", map, 0, 0, "")) == "0x0")
fails("mgui.TextAtlas:create has wrong number of arguments: 4, was expecting 0", A.create, A, "1", map, 10, 12)

-- TextBMFont: the font's line height sizes the characters.
local F = mgui.TextBMFont
local label = F:create("abc", dir .. "/font.fnt")
assert(size(label) == "36x24")
mgtest.callEach(label, "mgui.TextBMFont", {
    {"new", on = F, result = function(r) return tolua.type(r) == "mgui.TextBMFont" and r ~= label end, label = "TextBMFont"},
    {"create", on = F, kind = "overloaded", result = typed("mgui.TextBMFont"), expects = 0},
    {"createInstance", on = F, kind = "static", result = typed("mgui.TextBMFont")},
    {"getString", result = "abc"},
    {"setString", args = {"ü"}, result = S},
    {"getStringLength", result = 1},
    {"setFntFile", args = {"missing.fnt"}, result = S},
})
assert(size(label) == "0x0")

-- LoadingBar: the percentage is clamped and shows that part of the picture.
local L = mgui.LoadingBar
local loading = L:create(bar, 1)
assert(loading:getPercent() == 1 and size(loading) == "200x10")
mgtest.callEach(loading, "mgui.LoadingBar", {
    {"new", on = L, result = function(r) return tolua.type(r) == "mgui.LoadingBar" and r ~= loading end, label = "LoadingBar"},
    {"create", on = L, args = {bar}, kind = "overloaded", result = typed("mgui.LoadingBar"), expects = 2},
    {"createInstance", on = L, kind = "static", result = typed("mgui.LoadingBar")},
    {"loadTexture", args = {bar, 0}, result = S, expects = 1},
    {"setPercent", args = {25}, result = S},
    {"getPercent", result = 25},
    {"setDirection", args = {1}, result = S},
    {"getDirection", result = 1},
    {"setScale9Enabled", args = {true}, result = S},
    {"isScale9Enabled", result = true},
    {"setCapInsets", args = {{x = 1, width = 2}}, result = S},
    {"getCapInsets", result = function(r) return r.x == 1 and r.width == 2 end},
})
local sprite = loading:getVirtualRenderer()
local rect = sprite:getTextureRect()
assert(rect.x == 150 and rect.width == 50, rect.x .. " " .. rect.width)  -- the right quarter
for _, case in ipairs({{-5, 0}, {150, 100}, {0 / 0, 0}, {"40", 40}}) do
    loading:setPercent(case[1])
    assert(loading:getPercent() == case[2], tostring(case[1]))
end
-- Three arguments pass the resource type; a table fits no signature.
assert(L:create(bar, 0, 50):getPercent() == 50 and L:create():getPercent() == 100)
assert(size(L:create("missing.png", 30)) == "0x0")
fails("mgui.LoadingBar:create has wrong number of arguments: 1, was expecting 2", L.create, L, {})
