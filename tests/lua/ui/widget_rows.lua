-- Every generated function of mgui.Widget called once (see mgtest.callEach),
-- and the edge cases of its argument checks and results.
mgtest.openView(480, 320)
local S = mgtest.SELF
local W = mgui.Widget
local function isPoint(x, y) return function(r) return mgtest.near(r.x, x, 1e-4) and mgtest.near(r.y, y, 1e-4) end end
local function isSize(w, h) return function(r) return mgtest.near(r.width, w, 1e-4) and mgtest.near(r.height, h, 1e-4) end end
local function typed(luaType) return function(r) return tolua.type(r) == luaType end end

local parent = mgui.Layout:create()
parent:setContentSize({width = 200, height = 100})
local w = W:create()
assert(tolua.type(w) == "mgui.Widget")
parent:addChild(w)
local other = W:new()
local parameter = mgui.LinearLayoutParameter:create()

mgtest.callEach(w, "mgui.Widget", {
    {"new", on = W, result = function(r) return tolua.type(r) == "mgui.Widget" and r ~= w end, label = "Widget"},
    {"create", on = W, kind = "static", result = typed("mgui.Widget")},
    {"ignoreContentAdaptWithSize", args = {false}, result = S},
    {"isIgnoreContentAdaptWithSize", result = false},
    {"setUnifySizeEnabled", args = {false}, result = S},
    {"isUnifySizeEnabled", result = false},
    {"setSizeType", args = {1}, result = S},
    {"getSizeType", result = 1},
    {"setSizePercent", args = {{x = 0.5, y = 0.25}}, result = S},
    {"getSizePercent", result = isPoint(0.5, 0.25)},
    {"getCustomSize", result = isSize(100, 25)},
    {"getLayoutSize", result = isSize(100, 25)},
    {"getVirtualRendererSize", result = isSize(100, 25)},
    {"setPositionType", args = {1}, result = S},
    {"getPositionType", result = 1},
    {"setPositionPercent", args = {{x = 0.5, y = 0.5}}, result = S},
    {"getPositionPercent", result = isPoint(0.5, 0.5)},
    {"updateSizeAndPosition", args = {{width = 400, height = 200}}, result = S, expects = 0},
    {"getLeftBoundary", result = 100},
    {"getRightBoundary", result = 300},
    {"getBottomBoundary", result = 75},
    {"getTopBoundary", result = 125},
    {"updateSizeAndPosition", result = S},
    {"getWorldPosition", result = isPoint(100, 50)},
    {"setLayoutComponentEnabled", args = {false}, result = S},
    {"isLayoutComponentEnabled", result = false},
    {"setFlippedX", args = {true}, result = S},
    {"isFlippedX", result = true},
    {"setFlippedY", args = {true}, result = S},
    {"isFlippedY", result = true},
    {"setCallbackName", args = {"onTap"}, result = S},
    {"getCallbackName", result = "onTap"},
    {"setCallbackType", args = {12}, result = S},
    {"getCallbackType", result = "12"},
    {"setActionTag", args = {"7"}, result = S},
    {"getActionTag", result = 7},
    {"getVirtualRenderer", result = w},
    {"setTouchEnabled", args = {true}, result = S},
    {"isTouchEnabled", result = true},
    {"setSwallowTouches", args = {false}, result = S},
    {"isSwallowTouches", result = false},
    {"setPropagateTouchEvents", args = {false}, result = S},
    {"isPropagateTouchEvents", result = false},
    {"hitTest", args = {{x = 110, y = 50}}, result = true},
    {"isClippingParentContainsPoint", args = {{x = 500, y = 500}}, result = true},
    {"getTouchBeganPosition", result = isPoint(0, 0)},
    {"getTouchMovePosition", result = isPoint(0, 0)},
    {"getTouchEndPosition", result = isPoint(0, 0)},
    {"setHighlighted", args = {true}, result = S},
    {"isHighlighted", result = true},
    {"setBrightStyle", args = {0}, result = S},
    {"setBright", args = {false}, result = S},
    {"isBright", result = false},
    {"setEnabled", args = {true}, result = S},
    {"isEnabled", result = true},
    {"setLayoutParameter", args = {parameter}, result = S},
    {"getLayoutParameter", result = parameter},
    {"setFocusEnabled", args = {true}, result = S},
    {"isFocusEnabled", result = true},
    {"setFocused", args = {true}, result = S},
    {"isFocused", result = true},
    {"getCurrentFocusedWidget", result = w},
    {"requestFocus", result = S},
    {"findNextFocusedWidget", args = {3, n = 2}, result = w},
    {"enableDpadNavigation", on = W, args = {false}, kind = "static", result = W},
    {"clone", result = function(r) return tolua.type(r) == "mgui.Widget" and r ~= w and r:getCallbackName() == "onTap" end},
})

-- Edge cases of the pattern.
mgtest.fails("invalid 'cobj' in function 'lua_mg_ui_Widget_setEnabled'", W.setEnabled, nil, true)
mgtest.fails("error in function 'lua_mg_ui_Widget_setEnabled'.\n     argument #1 is 'number'; 'mgui.Widget' expected.\n",
    W.setEnabled, 1, true)
mgtest.fails("error in function 'lua_mg_ui_Widget_create'.\n     argument #1 is 'mgui.Widget'; 'mgui.Widget' expected.\n",
    W.create, w)
mgtest.fails("mgui.Widget:isFocused has wrong number of arguments: 1, was expecting 0 \n", w.isFocused, w, 1)
mgtest.fails("mgui.Widget:updateSizeAndPosition has wrong number of arguments: 2, was expecting 0 \n",
    w.updateSizeAndPosition, w, {}, {})
mgtest.fails("mgui.Widget:updateSizeAndPosition has wrong number of arguments: 1, was expecting 0 \n",
    w.updateSizeAndPosition, w, 5)
mgtest.fails("invalid arguments in function 'lua_mg_ui_Widget_findNextFocusedWidget'", w.findNextFocusedWidget, w, 0, 5)
mgtest.fails("mgui.Widget:Widget has wrong number of arguments: -1, was expecting 0 \n", W.new)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid size type.", w.setSizeType, w, 2)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid bright style.", w.setBrightStyle, w, 5)
-- A size table with only "x" reads 0 for "y"; nil drops the layout parameter.
w:setSizePercent({x = 1})
assert(mgtest.near(w:getSizePercent().y, 0, 1e-4) and w:getContentSize().height == 0)
w:setLayoutParameter(nil)
assert(w:getLayoutParameter() == nil)
-- A widget method on a button, and a clone that keeps the button's class.
local button = mgui.Button:create()
button:setTitleText("ok")
assert(W.setEnabled(button, false) == button and not button:isEnabled())
local copy = W.clone(button)
assert(tolua.type(copy) == "mgui.Button" and copy:getTitleText() == "ok" and not copy:isEnabled())
-- Clones copy the child widgets, and a layout's own settings.
local box = mgui.Layout:create()
box:setLayoutType(2)
box:addChild(mgui.Button:create())
box:addChild(mgui.ImageView:create())
local boxCopy = box:clone()
local kids = boxCopy:getChildren()
assert(tolua.type(boxCopy) == "mgui.Layout" and boxCopy:getLayoutType() == 2 and #kids == 2)
assert(tolua.type(kids[1]) == "mgui.Button" and tolua.type(kids[2]) == "mgui.ImageView")
