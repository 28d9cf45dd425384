-- Menu items and menus: every generated function once, the tap handler, the
-- factories, toggles and the layouts.
local S = mgtest.SELF
local typed = mgtest.typed
local seen, took = mgtest.recorder()

mgtest.openView(480, 320)
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/normal.png", 20, 10)
mgtest.writePng(dir .. "/selected.png", 20, 10)
mgtest.writePng(dir .. "/digits.png", 40, 8)

-- The tap handler: tag and item, only while the item is enabled.
local item = mg.MenuItemFont:create("Play")
item:setTag(7)
item:registerScriptTapHandler(function(tag, it) seen[#seen + 1] = tag .. ":" .. tolua.type(it) end)
item:activate()
took("7:mg.MenuItemFont")
mgtest.callEach(item, "mg.MenuItem", {
    {"setEnabled", args = {false}, result = S},
    {"activate", result = S},
    {"isEnabled", result = false},
    {"selected", result = S},
    {"isSelected", result = true},
    {"unselected", result = S},
    {"rect", result = function(r) return r.width == 64 and r.height == 32 and r.x == -32 end},
})
took("")  -- disabled: no tap
item:setEnabled(true)
item:activate()
took("7:mg.MenuItemFont")
-- A second handler replaces the first; unregistering leaves none.
item:registerScriptTapHandler(function() seen[#seen + 1] = "second" end)
item:activate()
took("second")
item:unregisterScriptTapHandler()
item:activate()
took("")

-- Labels: the label node, its text and the disabled colour.
local text = mg.Label:createWithSystemFont("Go", "Arial", 10)
local labelItem = mg.MenuItemLabel:create(text)
assert(tolua.type(labelItem) == "mg.MenuItemLabel" and labelItem:getContentSize().width == 10)
mgtest.callEach(labelItem, "mg.MenuItemLabel", {
    {"getDisabledColor", result = function(r) return r.r == 126 and r.g == 126 end},
    {"setString", args = {"Again"}, result = function(r, s) return r == s and s:getContentSize().width == 25 end},
    {"setLabel", args = {text}, result = S},
    {"setDisabledColor", args = {{r = 1, g = 2, b = 3}}, result = S},
    {"getLabel", result = function(r) return rawequal(r, text) end},
})
labelItem:setEnabled(false)
assert(text:getColor().r == 1)
labelItem:setEnabled(true)
assert(text:getColor().r == 255)
assert(mg.MenuItemLabel:create(nil):getLabel() == nil)

-- Fonts: the class-wide setting for new items, and each item's own.
mgtest.callEach(item, "mg.MenuItemFont", {
    {"getFontSizeObj", result = 32},
    {"getFontNameObj", result = "Marker Felt"},
    {"setFontSizeObj", args = {20}, result = function(r, s) return r == s and s:getContentSize().height == 20 end},
    {"setFontNameObj", args = {"Arial"}, result = S},
    {"setFontName", on = mg.MenuItemFont, args = {"Courier"}, result = function(r) return r == mg.MenuItemFont end,
     kind = "static"},
    {"getFontSize", on = mg.MenuItemFont, result = 32, kind = "static"},
    {"getFontName", on = mg.MenuItemFont, result = "Courier", kind = "static"},
    {"setFontSize", on = mg.MenuItemFont, args = {30}, result = function(r) return r == mg.MenuItemFont end,
     kind = "static"},
})
local later = mg.MenuItemFont:create("x")
assert(later:getFontSizeObj() == 30 and later:getFontNameObj() == "Courier" and item:getFontNameObj() == "Arial")

-- Sprites: the image shown follows the state.
local normal, selected, disabled = mg.Sprite:create("normal.png"), mg.Sprite:create("selected.png"), mg.Sprite:create()
local spriteItem = mg.MenuItemSprite:create(normal, selected)
assert(spriteItem:getContentSize().width == 20 and spriteItem:getDisabledImage() == nil)
mgtest.callEach(spriteItem, "mg.MenuItemSprite", {
    {"setEnabled", args = {false}, result = S},
    {"selected", result = S},
    {"setNormalImage", args = {normal}, result = S},
    {"setDisabledImage", args = {disabled}, result = function(r, s) return r == s and disabled:isVisible() end},
    {"setSelectedImage", args = {selected}, result = S},
    {"getDisabledImage", result = function(r) return rawequal(r, disabled) end},
    {"getSelectedImage", result = function(r) return rawequal(r, selected) end},
    {"getNormalImage", result = function(r) return rawequal(r, normal) end},
    {"unselected", result = S},
})
assert(not spriteItem:isEnabled() and disabled:isVisible() and not normal:isVisible())
mg.MenuItem.setEnabled(spriteItem, true)  -- the base's setEnabled runs the item's own
assert(spriteItem:isEnabled() and normal:isVisible() and not disabled:isVisible())
spriteItem:selected()
assert(selected:isVisible() and not normal:isVisible())
assert(mg.MenuItemSprite:create(normal, nil, nil):getSelectedImage() == nil)

-- Images from files and sprite frames.
local imageItem = mg.MenuItemImage:create("normal.png", "selected.png")
assert(tolua.type(imageItem) == "mg.MenuItemImage" and imageItem:getContentSize().width == 20)
assert(imageItem:getDisabledImage() == nil and mg.MenuItemImage:create():getNormalImage() == nil)
assert(mg.MenuItemImage:create("normal.png", "selected.png", "normal.png"):getDisabledImage() ~= nil)
local frame = mg.SpriteFrame:create("normal.png", {x = 0, y = 0, width = 5, height = 5})
mgtest.callEach(imageItem, "mg.MenuItemImage", {
    {"setDisabledSpriteFrame", args = {frame}, result = function(r, s)
        return r == s and s:getDisabledImage():getSpriteFrame() == frame end},
    {"setSelectedSpriteFrame", args = {frame}, result = S},
    {"setNormalSpriteFrame", args = {frame}, result = function(r, s) return r == s and s:getContentSize().width == 5 end},
})

-- An atlas font item answers to its bases' functions.
assert(rawget(mg.MenuItemAtlasFont, "setString") == nil and mg.MenuItemAtlasFont.setString == mg.MenuItemLabel.setString)
assert(mg.MenuItemAtlasFont.activate == mg.MenuItem.activate)

-- Toggles: sub-items cycle on activation; one shows at a time.
local a, b, c = mg.MenuItemFont:create("a"), mg.MenuItemFont:create("b"), mg.MenuItemFont:create("c")
local toggle = mg.MenuItemToggle:create(a, nil, b, c)
assert(toggle:getSelectedIndex() == 0 and rawequal(toggle:getSelectedItem(), a) and a:getParent() == toggle)
toggle:registerScriptTapHandler(function() seen[#seen + 1] = toggle:getSelectedIndex() end)
toggle:activate()
toggle:activate()
toggle:activate()
took("1 2 0")
mgtest.callEach(toggle, "mg.MenuItemToggle", {
    {"setSubItems", args = {{b, c}}, result = function(r, s) return r == s and rawequal(s:getSelectedItem(), b) end},
    {"getSelectedIndex", result = 0},
    {"addSubItem", args = {a}, result = S},
    {"getSelectedItem", result = function(r) return rawequal(r, b) end},
    {"setSelectedIndex", args = {2}, result = function(r, s) return r == s and a:getParent() == s end},
})
mgtest.clearLog()
toggle:setSelectedIndex(9)
assert(#mgtest.lines() == 1 and toggle:getSelectedIndex() == 2)
toggle:setSubItems({normal, a, 5})  -- what is no menu item is skipped
assert(rawequal(toggle:getSelectedItem(), a) and toggle:getChildrenCount() == 1)
toggle:setSubItems({})
assert(toggle:getSelectedItem() == nil and toggle:getChildrenCount() == 0)

-- Menus: enabled, and the layouts.
local function box(w, h)
    local i = mg.MenuItemSprite:create(mg.Sprite:create(), nil)
    i:setContentSize({width = w, height = h})
    return i
end
local i1, i2, i3 = box(10, 20), box(30, 10), box(20, 20)
local menu = mg.Menu:create(i1, nil, i2, i3)
assert(tolua.type(menu) == "mg.Menu" and menu:getChildrenCount() == 3 and menu:getPositionX() == 240)
assert(mg.Menu:create():getChildrenCount() == 0)
local function at(node, x, y) return node:getPositionX() == x and node:getPositionY() == y end
mgtest.callEach(menu, "mg.Menu", {
    {"setEnabled", args = {false}, result = S},
    {"alignItemsVertically", result = function(r) return at(i1, 0, 20) and at(i2, 0, 0) and at(i3, 0, -20) end},
    {"isEnabled", result = false},
    {"alignItemsHorizontallyWithPadding", args = {0},
     result = function() return at(i1, -25, 0) and at(i2, -5, 0) and at(i3, 20, 0) end},
    {"alignItemsVerticallyWithPadding", args = {0},
     result = function() return at(i1, 0, 15) and at(i2, 0, 0) and at(i3, 0, -15) end},
    {"alignItemsHorizontally", result = function() return at(i1, -30, 0) and at(i2, -5, 0) and at(i3, 25, 0) end},
})
-- Rows of two and one item, spread over the window's width.
menu:alignItemsInColumns(2, 1)
assert(at(i1, -80, 12.5) and at(i2, 80, 12.5) and at(i3, 0, -12.5))
-- Columns of one and two items.
menu:alignItemsInRows(1, 2)
assert(at(i1, -17.5, 0) and at(i2, 7.5, 12.5) and at(i3, 7.5, -7.5))
mgtest.clearLog()
menu:alignItemsInRows(5)  -- the counts do not add up: nothing moves
assert(#mgtest.lines() == 1 and at(i1, -17.5, 0))

mgtest.failures({
    {"mg.MenuItem:setEnabled has wrong number of arguments: 0, was expecting 1 \n", item.setEnabled, item},
    {"mg.MenuItemFont:getFontSize has wrong number of arguments: 1, was expecting 0\n ", mg.MenuItemFont.getFontSize,
     mg.MenuItemFont, 1},
    {"mg.MenuItemFont:getFontSizeObj has wrong number of arguments: 1, was expecting 0 \n", item.getFontSizeObj, item,
     1},
    {"invalid arguments in function 'lua_mg_MenuItemToggle_setSubItems'", toggle.setSubItems, toggle, 5},
    {"mg.MenuItem:registerScriptTapHandler has wrong number of arguments: 0, was expecting 1\n",
     item.registerScriptTapHandler, item},
    {"invalid 'cobj' in function 'tolua_mg_MenuItem_unregisterScriptTapHandler'\n", item.unregisterScriptTapHandler,
     nil, n = 1},
    {"mg.MenuItemImage:create has wrong number of arguments: 2, was expecting 0\n", mg.MenuItemImage.create,
     mg.MenuItemImage, "normal.png", {}},
    {"mg.MenuItemImage:create has wrong number of arguments: 1, was expecting 0\n", mg.MenuItemImage.create,
     mg.MenuItemImage, "normal.png"},
    {"mg.MenuItemSprite:create has wrong number of arguments: 1, was expecting 3\n", mg.MenuItemSprite.create,
     mg.MenuItemSprite, normal},
    {"mg.MenuItemToggle:create has wrong number of arguments: 0, was expecting 1\n", mg.MenuItemToggle.create,
     mg.MenuItemToggle},
    {"'alignItemsInRows' has wrong number of arguments in tolua_mg_Menu_alignItemsInRows: 0, was expecting 1\n",
     menu.alignItemsInRows, menu},
    {"'alignItemsInColumns' has wrong number of arguments in tolua_mg_Menu_alignItemsInColumns: 0, was expecting 1\n",
     menu.alignItemsInColumns, menu},
    {"invalid 'self' in function 'lua_mg_Menu_alignItemsInRows'\n", menu.alignItemsInRows, nil, 1, n = 2},
    {"invalid 'self' in function 'tolua_mg_Menu_alignItemsInColumns'\n", menu.alignItemsInColumns, nil, 1, n = 2},
    {"invalid 'cobj' in function 'tolua_mg_MenuItem_registerScriptTapHandler'\n", item.registerScriptTapHandler,
     nil, n = 1},
})
for _, case in ipairs({
    {"tolua_mg_MenuItemImage_create'.\n", mg.MenuItemImage.create, mg.MenuItemImage, "a", {}, "b"},
    {"tolua_mg_Menu_create'.\n", mg.Menu.create, mg.Menu, i1, 5},
    {"tolua_mg_Menu_create'.\n", mg.Menu.create, {}},
    {"alignItemsInRows'.\n", menu.alignItemsInRows, 5, 1},
    {"tolua_mg_Menu_alignItemsInColumns'.\n", menu.alignItemsInColumns, 5, 1},
    {"tolua_mg_MenuItem_unregisterScriptTapHandler'.", item.unregisterScriptTapHandler, 5},
    {"tolua_mg_MenuItemFont_create'.", mg.MenuItemFont.create, mg.MenuItemFont, {}},
    {"tolua_mg_MenuItemToggle_create'.", mg.MenuItemToggle.create, mg.MenuItemToggle, a, normal},
    {"tolua_mg_MenuItemLabel_create'.", mg.MenuItemLabel.create, mg.MenuItemLabel, 5},
}) do
    local ok, err = pcall(case[2], unpack(case, 3))
    assert(not ok and err:find("error in function '" .. case[1], 1, true), err)
end
