-- Every generated function of mgui.Button, mgui.CheckBox and mgui.ImageView
-- called once, with their overloads, defaults and missing files.
local S = mgtest.SELF
local dir = mgtest.tmpdir()
local normal = mgtest.writePng(dir .. "/normal.png", 40, 20)
local pressed = mgtest.writePng(dir .. "/pressed.png", 44, 22)
local function isRect(x, y, w, h) return function(r) return r.x == x and r.y == y and r.width == w and r.height == h end end
local function typed(luaType) return function(r) return tolua.type(r) == luaType end end
local function size(widget) local s = widget:getContentSize() return s.width .. "x" .. s.height end

-- Button.
local B = mgui.Button
local button = B:create(normal)
assert(size(button) == "40x20")
mgtest.callEach(button, "mgui.Button", {
    {"new", on = B, result = function(r) return tolua.type(r) == "mgui.Button" and r ~= button end, label = "Button"},
    {"create", on = B, args = {normal, pressed}, kind = "overloaded", result = typed("mgui.Button"), expects = 0},
    {"createInstance", on = B, kind = "static", result = typed("mgui.Button")},
    {"loadTextures", args = {normal, pressed}, result = S, expects = 2},
    {"loadTextureNormal", args = {pressed}, result = S, expects = 1},
    {"loadTexturePressed", args = {normal, 0}, result = S, expects = 1},
    {"loadTextureDisabled", args = {"missing.png"}, result = S, expects = 1},
    {"setTitleText", args = {"OK"}, result = S},
    {"getTitleText", result = "OK"},
    {"setTitleFontName", args = {"Arial"}, result = S},
    {"getTitleFontName", result = "Arial"},
    {"setTitleFontSize", args = {"18"}, result = S},
    {"getTitleFontSize", result = 18},
    {"setTitleColor", args = {{r = 200}}, result = S},
    {"getTitleColor", result = function(c) return c.r == 200 and c.g == 0 and c.b == 0 end},
    {"getTitleRenderer", result = function(r, s)
        return tolua.type(r) == "mg.Label" and r:getParent() == s and r:getString() == "OK"
            and r:getSystemFontName() == "Arial" and r:getSystemFontSize() == 18 and r:getColor().r == 200
    end},
    {"setScale9Enabled", args = {true}, result = S},
    {"isScale9Enabled", result = true},
    {"setCapInsets", args = {{x = 1, y = 2, width = 3, height = 4}}, result = S},
    {"getCapInsetsNormalRenderer", result = isRect(1, 2, 3, 4)},
    {"setCapInsetsNormalRenderer", args = {{width = 5}}, result = S},
    {"getCapInsetsPressedRenderer", result = isRect(1, 2, 3, 4)},
    {"setCapInsetsPressedRenderer", args = {{height = 6}}, result = S},
    {"getCapInsetsDisabledRenderer", result = isRect(1, 2, 3, 4)},
    {"setCapInsetsDisabledRenderer", args = {{}}, result = S},
    {"setPressedActionEnabled", args = {true}, result = S},
    {"setZoomScale", args = {0.25}, result = S},
    {"getZoomScale", result = 0.25},
})
assert(size(button) == "44x22")  -- adapts to the normal picture
assert(tolua.type(button:getVirtualRenderer()) == "mg.Sprite")
-- create with one name, with none, and with names that fit no signature.
assert(size(B:create(pressed)) == "44x22" and size(B:create()) == "0x0")
mgtest.fails("mgui.Button:create has wrong number of arguments: 1, was expecting 0", B.create, B, {})
mgtest.fails("mgui.Button:loadTextures has wrong number of arguments: 5, was expecting 2 \n",
    button.loadTextures, button, "a", "b", "c", 0, 1)
mgtest.fails("invalid arguments in function 'lua_mg_ui_Button_loadTextures'", button.loadTextures, button, "a", {})
mgtest.fails("mgui.Button:Button has wrong number of arguments: -1, was expecting 0 \n", B.new)
-- Calls chain on the object each setter returns.
assert(B:create():setTitleText("a"):setTitleFontSize(9):getTitleFontSize() == 9)

-- CheckBox.
local C = mgui.CheckBox
local box = C:create(normal, normal, normal, normal, normal)
assert(size(box) == "40x20")
mgtest.callEach(box, "mgui.CheckBox", {
    {"new", on = C, result = function(r) return tolua.type(r) == "mgui.CheckBox" and r ~= box end, label = "CheckBox"},
    {"create", on = C, args = {normal, pressed}, kind = "overloaded", result = typed("mgui.CheckBox"), expects = 2},
    {"createInstance", on = C, kind = "static", result = typed("mgui.CheckBox")},
    {"loadTextures", args = {pressed, normal, normal, normal, normal}, result = S},
    {"loadTextureBackGround", args = {normal, 0}, result = S, expects = 1},
    {"loadTextureBackGroundSelected", args = {normal}, result = S},
    {"loadTextureBackGroundDisabled", args = {"missing.png"}, result = S},
    {"loadTextureFrontCross", args = {pressed}, result = S},
    {"loadTextureFrontCrossDisabled", args = {pressed}, result = S},
    {"setSelected", args = {true}, result = S},
    {"isSelected", result = true},
    {"setZoomScale", args = {0.5}, result = S},
    {"getZoomScale", result = 0.5},
})
assert(tolua.type(box:getVirtualRenderer()) == "mg.Sprite")
-- Five names (and a type), none, or two names (and a type); three names fit nothing.
assert(typed("mgui.CheckBox")(C:create(normal, normal, normal, normal, normal, 0)))
assert(size(C:create()) == "0x0" and size(C:create(normal, pressed, 0)) == "40x20")
mgtest.fails("mgui.CheckBox:create has wrong number of arguments: 3, was expecting 2", C.create, C, normal, normal, normal)
mgtest.fails("mgui.CheckBox:create has wrong number of arguments: 1, was expecting 2", C.create, C, normal)

-- ImageView.
local I = mgui.ImageView
local image = I:create(normal)
assert(size(image) == "40x20")
mgtest.callEach(image, "mgui.ImageView", {
    {"new", on = I, result = function(r) return tolua.type(r) == "mgui.ImageView" and r ~= image end, label = "ImageView"},
    {"create", on = I, args = {normal}, kind = "overloaded", result = typed("mgui.ImageView"), expects = 0},
    {"createInstance", on = I, kind = "static", result = typed("mgui.ImageView")},
    {"loadTexture", args = {pressed}, result = S, expects = 1},
    {"setTextureRect", args = {{width = 10, height = 8}}, result = S},
    {"setScale9Enabled", args = {true}, result = S},
    {"isScale9Enabled", result = true},
    {"setCapInsets", args = {{x = 2, width = 4}}, result = S},
    {"getCapInsets", result = isRect(2, 0, 4, 0)},
})
assert(size(image) == "10x8")  -- the rectangle of the picture
assert(tolua.type(image:getVirtualRenderer()) == "mg.Sprite")
-- A file that cannot be read leaves no picture, and nothing breaks.
image:loadTexture("no/such.png")
assert(size(image) == "0x0" and size(I:create("no/such.png")) == "0x0")
image:loadTexture(normal, 1)  -- a sprite frame name: there is none
assert(size(image) == "0x0")
mgtest.fails("mgui.ImageView:create has wrong number of arguments: 2, was expecting 0", I.create, I, {}, 1)
