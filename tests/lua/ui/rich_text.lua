-- Rich text laid out in lines, its elements, the boxes and the helper: every
-- generated function called once, with out-of-range indexes.
local S = mgtest.SELF
local typed, fails = mgtest.typed, mgtest.fails
local dir = mgtest.tmpdir()
local png = mgtest.writePng(dir .. "/icon.png", 30, 40)
local function size(node) local s = node:getContentSize() return s.width .. "x" .. s.height end
local WHITE = {r = 255, g = 255, b = 255}

-- Elements.
local ET, EI, EC = mgui.RichElementText, mgui.RichElementImage, mgui.RichElementCustomNode
local custom = mg.Node:create()
custom:setContentSize({width = 12, height = 12})
local text = ET:create(1, WHITE, 255, "abcd", "", 20)
mgtest.callEach(text, "mgui.RichElementText", {
    {"new", on = ET, result = typed("mgui.RichElementText"), label = "RichElementText"},
    {"create", on = ET, args = {2, WHITE, 256, "x", "", 10}, kind = "static", result = typed("mgui.RichElementText")},
    {"init", args = {1, WHITE, 255, "abcd", "", 20}, result = true},
})
local image = EI:create(3, WHITE, 255, png)
mgtest.callEach(image, "mgui.RichElementImage", {
    {"new", on = EI, result = typed("mgui.RichElementImage"), label = "RichElementImage"},
    {"create", on = EI, args = {3, WHITE, 255, "missing.png"}, kind = "static", result = typed("mgui.RichElementImage")},
    {"init", args = {3, WHITE, 255, png}, result = true},
})
local node = EC:create(4, WHITE, 255, custom)
mgtest.callEach(node, "mgui.RichElementCustomNode", {
    {"new", on = EC, result = typed("mgui.RichElementCustomNode"), label = "RichElementCustomNode"},
    {"create", on = EC, args = {5, WHITE, 255, nil, n = 4}, kind = "static", result = typed("mgui.RichElementCustomNode")},
    {"init", args = {4, WHITE, 255, custom}, result = true},
})
local plain = mgui.RichElement:new()
mgtest.callEach(plain, "mgui.RichElement", {
    {"new", on = mgui.RichElement, result = typed("mgui.RichElement"), label = "RichElement"},
    {"init", args = {1, WHITE, 1}, result = true},
})

-- RichText: one line while it adapts to its content; lines broken at the
-- widget's width when it keeps its own size, and at line feeds.
local R = mgui.RichText
local rich = R:create()
mgtest.callEach(rich, "mgui.RichText", {
    {"new", on = R, result = typed("mgui.RichText"), label = "RichText"},
    {"create", on = R, kind = "static", result = typed("mgui.RichText")},
    {"pushBackElement", args = {text}, result = S},
    {"pushBackElement", args = {image}, result = S},
    {"insertElement", args = {node, 1}, result = S},
    {"setVerticalSpace", args = {5}, result = S},
    {"removeElement", args = {9}, result = S},  -- out of range: nothing
    {"removeElement", args = {ET:create(9, WHITE, 255, "not in it", "", 10)}, result = S},
    {"formatText", result = S},
})
assert(size(rich) == "82x40", size(rich))  -- 4 x 10 + 12 + 30 wide, the image's 40 high
for _, case in ipairs({
    -- wrap width, texts, expected size
    {0, {"ab\ncd"}, "20x45"},
    {50, {"abcdefghij", "kl"}, "50x70"},
    {35, {"abc", "def"}, "30x45"},
}) do
    local r = R:create()
    r:setVerticalSpace(5)
    if case[1] > 0 then
        r:ignoreContentAdaptWithSize(false)
        r:setContentSize({width = case[1], height = 0})
    end
    for _, t in ipairs(case[2]) do r:pushBackElement(ET:create(0, WHITE, 255, t, "", 20)) end
    r:formatText()
    local s = r:getVirtualRendererSize()
    assert(s.width .. "x" .. s.height == case[3], s.width .. "x" .. s.height)
end
rich:removeElement(0)
rich:removeElement(image)
rich:formatText()
assert(size(rich) == "12x12")
fails("mgui.RichText:removeElement has wrong number of arguments: 1, was expecting 1 \n", rich.removeElement, rich, {})
fails("invalid arguments in function 'lua_mg_ui_RichText_insertElement'", rich.insertElement, rich, text, "x")
rich:insertElement(text, 2)  -- past the end: nothing
rich:insertElement(text, -1)
rich:formatText()
assert(size(rich) == "12x12")

-- Boxes: a layout of their own type, sized or not.
for luaType, layoutType in pairs({HBox = 2, VBox = 1, RelativeBox = 3}) do
    local B = mgui[luaType]
    local box = B:create({width = 30, height = 20})
    assert(tolua.type(box) == "mgui." .. luaType and box:getLayoutType() == layoutType and size(box) == "30x20")
    mgtest.callEach(box, "mgui." .. luaType, {
        {"new", on = B, result = typed("mgui." .. luaType), label = luaType},
        {"create", on = B, kind = "overloaded", result = function(r) return size(r) == "0x0" end, expects = 0},
    })
    assert(tolua.type(box:clone()) == "mgui." .. luaType)
    fails("mgui." .. luaType .. ":create has wrong number of arguments: 2, was expecting 0", B.create, B, {}, {})
end

-- Helper: seeks by tag, name and action tag; UTF-8 cuts within bounds.
local H = mgui.Helper
assert(H.new == nil)
local root = mgui.Layout:create()
local panel = mgui.Layout:create()
local button = mgui.Button:create()
root:addChild(panel)
panel:addChild(button)
button:setTag(7)
button:setName("ok")
button:setActionTag(70)
local parent = mg.Node:create()
parent:setContentSize({width = 100, height = 100})
local child = mg.Node:create()
child:setContentSize({width = 10, height = 10})
parent:addChild(child)
local component = mgui.LayoutComponent:bindLayoutComponent(child)
component:setPositionPercentXEnabled(true)
component:setPositionPercentX(0.5)
mgtest.callEach(H, "mgui.Helper", {
    {"seekWidgetByTag", args = {root, 7}, kind = "static", result = typed("mgui.Button")},
    {"seekWidgetByName", args = {root, "ok"}, kind = "static", result = typed("mgui.Button")},
    {"seekActionWidgetByActionTag", args = {root, 70}, kind = "static", result = typed("mgui.Button")},
    {"getSubStringOfUTF8String", args = {"héllo", 1, 3}, kind = "static", result = "éll"},
    {"restrictCapInsetRect", args = {{x = -5, y = 5, width = 50, height = 2}, {width = 20, height = 10}}, kind = "static",
        result = function(r) return r.x == 0 and r.y == 5 and r.width == 20 and r.height == 2 end},
    {"changeLayoutSystemActiveState", args = {false}, kind = "static", result = S},
    {"doLayout", args = {parent}, kind = "static", result = S},
})
assert(child:getPositionX() == 0)  -- the layout system is off
H:changeLayoutSystemActiveState(true)
H:doLayout(parent)
assert(child:getPositionX() == 50)
for _, case in ipairs({{"héllo", 0, 1, "h"}, {"héllo", 4, 9, "o"}, {"héllo", 5, 1, ""}, {"héllo", 99, 2, ""}, {"", 0, 3, ""}}) do
    assert(H:getSubStringOfUTF8String(case[1], case[2], case[3]) == case[4], case[2])
end
assert(H:seekWidgetByTag(root, 8) == nil and H:seekWidgetByName(nil, "ok") == nil and H:doLayout(nil) == H)
fails("error in function 'lua_mg_ui_Helper_seekWidgetByName'.\n     argument #1 is 'mgui.Layout'; 'mgui.Helper' expected.\n", H.seekWidgetByName, root, root, "ok")
