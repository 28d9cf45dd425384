-- Controls and buttons: every generated function once, control events from
-- touches and from scripts, and the handlers filed per event bit.
local S = mgtest.SELF
local typed = mgtest.typed
local seen, took = mgtest.recorder()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local TOUCH_DOWN, DRAG_INSIDE, TOUCH_UP_INSIDE, TOUCH_UP_OUTSIDE, VALUE_CHANGED = 1, 2, 32, 64, 256
local NORMAL, HIGHLIGHTED, DISABLED, SELECTED = 1, 2, 4, 8

-- The classes sit in mg with their bases; neither has "new".
assert(tolua.type(mg.Control:create()) == "mg.Control" and rawget(mg.Control, "new") == nil)
assert(rawget(mg.ControlButton, "new") == nil and mg.ControlButton.setEnabled == mg.Control.setEnabled)
assert(mg.ControlButton.registerControlEventHandler == mg.Control.registerControlEventHandler)

local control = mg.Control:create()
local t = mg.Touch:new()
t:setTouchInfo(1, 0, 320)  -- (0, 0) in GL coordinates
mgtest.callEach(control, "mg.Control", {
    {"setEnabled", args = {false}, result = S},
    {"getState", result = DISABLED},
    {"sendActionsForControlEvents", args = {VALUE_CHANGED}, result = S},
    {"setSelected", args = {true}, result = S},
    {"isEnabled", result = false},
    {"needsLayout", result = S},
    {"hasVisibleParents", result = true},
    {"isSelected", result = true},
    {"isTouchInside", args = {t}, result = false},  -- no parent
    {"setHighlighted", args = {true}, result = S},
    {"getTouchLocation", args = {t}, result = function(p, s)
        local want = s:convertToNodeSpace({x = 0, y = 0})
        return p.x == want.x and p.y == want.y end},
    {"isHighlighted", result = true},
    {"create", on = mg.Control, result = typed("mg.Control"), kind = "static"},
})
control:setEnabled(true)
assert(control:getState() == HIGHLIGHTED)
control:setHighlighted(false)
assert(control:getState() == SELECTED)
control:setSelected(false)
assert(control:getState() == NORMAL and not control:isTouchInside(nil))

-- create's four shapes; a wrong count or a shape that does not convert
-- ends in the count report naming the last shape.
local nine = mgui.Scale9Sprite:create()
for _, args in ipairs({{nine}, {}, {mg.Label:create(), nine}, {"Go", "Arial", 10}}) do
    assert(tolua.type(mg.ControlButton:create(unpack(args))) == "mg.ControlButton")
end
local overloaded = "mg.ControlButton:create has wrong number of arguments: %d, was expecting 3"
mgtest.fails(overloaded:format(2), mg.ControlButton.create, mg.ControlButton, "Go", "Arial")
mgtest.fails(overloaded:format(1), mg.ControlButton.create, mg.ControlButton, mg.Sprite:create())

-- The button: titles, colours, labels and backgrounds per state; a state
-- without its own uses the normal state's.
local button = mg.ControlButton:create("Go", "Arial", 10)
local label = button:getTitleLabel()
assert(tolua.type(label) == "mg.Label" and label:getString() == "Go" and label:getParent() == button)
local other = mg.Label:createWithSystemFont("Other", "Arial", 12)
local disabledBackground = mgui.Scale9Sprite:create()
local red = {r = 255, g = 0, b = 0}
mgtest.callEach(button, "mg.ControlButton", {
    {"isPushed", result = false},
    {"setTitleLabelForState", args = {other, HIGHLIGHTED}, result = S},
    {"setAdjustBackgroundImage", args = {true}, result = S},
    {"setTitleForState", args = {"Pressed", HIGHLIGHTED}, result = function(r, s)
        return r == s and other:getString() == "Other" end},  -- not the current state yet
    {"setLabelAnchorPoint", args = {{x = 0, y = 0.5}}, result = S},
    {"getLabelAnchorPoint", result = function(p) return p.x == 0 and p.y == 0.5 end},
    {"getTitleTTFSizeForState", args = {NORMAL}, result = 10},
    {"setTitleTTFForState", args = {"Courier", NORMAL}, result = function(r, s) return label:getSystemFontName() == "Courier" end},
    {"setTitleTTFSizeForState", args = {14, NORMAL}, result = function() return label:getSystemFontSize() == 14 end},
    {"setTitleLabel", args = {label}, result = S},
    {"setPreferredSize", args = {{width = 300, height = 80}}, result = function(r, s)
        local size = s:getContentSize()
        return size.width == 300 and size.height == 80 end},
    {"getCurrentTitleColor", result = function(c) return c.r == 255 and c.g == 255 and c.b == 255 end},
    {"setZoomOnTouchDown", args = {false}, result = S},
    {"getBackgroundSpriteForState", args = {SELECTED}, result = function(r) return rawequal(r, button:getBackgroundSprite()) end},
    {"getHorizontalOrigin", result = 24},
    {"setTitleBMFontForState", args = {"missing.fnt", SELECTED}, result = S},  -- no font: no change
    {"getScaleRatio", result = function(r) return math.abs(r - 1.1) < 1e-6 end},
    {"getTitleTTFForState", args = {HIGHLIGHTED}, result = "Arial"},
    {"getBackgroundSprite", result = typed("mgui.Scale9Sprite")},
    {"getTitleColorForState", args = {DISABLED}, result = function(c) return c.g == 255 end},
    {"setTitleColorForState", args = {red, DISABLED}, result = S},
    {"doesAdjustBackgroundImage", result = true},
    {"setBackgroundSpriteFrameForState", args = {nil, SELECTED}, result = S},
    {"setBackgroundSpriteForState", args = {disabledBackground, DISABLED}, result = S},
    {"setScaleRatio", args = {1.5}, result = S},
    {"setBackgroundSprite", args = {mgui.Scale9Sprite:create()}, result = S},
    {"getTitleLabel", result = function(r) return rawequal(r, label) end},
    {"getPreferredSize", result = function(s) return s.width == 300 and s.height == 80 end},
    {"getVerticalMargin", result = 12},
    {"getTitleLabelForState", args = {HIGHLIGHTED}, result = function(r) return rawequal(r, other) end},
    {"setMargins", args = {5, 6}, result = function(r, s) return s:getHorizontalOrigin() == 5 and s:getVerticalMargin() == 6 end},
    {"getCurrentTitle", result = "Go"},
    {"getTitleBMFontForState", args = {NORMAL}, result = ""},
    {"getZoomOnTouchDown", result = false},
    {"getTitleForState", args = {SELECTED}, result = "Go"},
    {"create", on = mg.ControlButton, result = typed("mg.ControlButton"), kind = "overloaded", expects = 3},
})
-- The state shows its own label, title and colour.
button:setEnabled(false)
assert(button:getCurrentTitle() == "Go" and button:getCurrentTitleColor().g == 0)
assert(rawequal(button:getBackgroundSprite(), disabledBackground) and disabledBackground:getParent() == button)
button:setEnabled(true)
button:setHighlighted(true)
assert(rawequal(button:getTitleLabel(), other) and other:getString() == "Pressed" and other:getParent() == button)
assert(label:getParent() == nil)
button:setHighlighted(false)
assert(label:getParent() == button and other:getParent() == nil)

-- Touches: a press inside sends TOUCH_DOWN then TOUCH_UP_INSIDE to the
-- handlers of their bits, with the button and the whole mask.
button:setPreferredSize({width = 40, height = 20})
button:setMargins(0, 0)
button:setPosition(100, 100)
scene:addChild(button)
local function handler(name)
    return function(...)
        local sender, mask = ...
        assert(select("#", ...) == 2 and rawequal(sender, button))
        seen[#seen + 1] = name .. ":" .. tolua.type(sender) .. ":" .. mask
    end
end
button:registerControlEventHandler(handler("down"), TOUCH_DOWN)
button:registerControlEventHandler(handler("up"), TOUCH_UP_INSIDE + TOUCH_UP_OUTSIDE)
touch("began", 110, 105)
took("down:mg.ControlButton:1")
assert(button:isPushed() and button:isHighlighted())
touch("moved", 111, 105)
touch("ended", 111, 105)
took("up:mg.ControlButton:32")
assert(not button:isPushed() and not button:isHighlighted())
touch("began", 110, 105)
touch("ended", 300, 300)
took("down:mg.ControlButton:1 up:mg.ControlButton:64")
touch("began", 300, 300)  -- outside: not taken
touch("ended", 300, 300)
button:setEnabled(false)
touch("began", 110, 105)
touch("ended", 110, 105)
took("")
button:setEnabled(true)

-- Each bit's kind has its own function: unregistering one kind leaves the
-- other working, and a mask unregisters every bit it has.
local before = functions()
button:registerControlEventHandler(handler("both"), TOUCH_DOWN + TOUCH_UP_INSIDE)
assert(functions() == before)  -- both kinds replaced
button:unregisterControlEventHandler(TOUCH_DOWN)
assert(functions() == before - 1)
button:sendActionsForControlEvents(TOUCH_DOWN + TOUCH_UP_INSIDE)
took("both:mg.ControlButton:33")
button:unregisterControlEventHandler(TOUCH_UP_INSIDE + TOUCH_UP_OUTSIDE + DRAG_INSIDE)
assert(functions() == before - 3)
button:sendActionsForControlEvents(TOUCH_DOWN + TOUCH_UP_INSIDE + TOUCH_UP_OUTSIDE)
took("")
-- Bits above the nine, odd numbers: nothing filed, nothing stored.
button:registerControlEventHandler(handler("x"), 512)
button:registerControlEventHandler(handler("x"), 0 / 0)
button:registerControlEventHandler(handler("x"), 2 ^ 40)
assert(functions() == before - 3)
button:registerControlEventHandler(handler("value"), VALUE_CHANGED)
button:sendActionsForControlEvents(VALUE_CHANGED + 512)
took("value:mg.ControlButton:768")

-- Registered and sent from a coroutine, the handler still gets its arguments.
local inside = coroutine.wrap(function()
    button:registerControlEventHandler(handler("co"), VALUE_CHANGED)
    button:sendActionsForControlEvents(VALUE_CHANGED)
    coroutine.yield()
    button:sendActionsForControlEvents(VALUE_CHANGED)
end)
inside()
took("co:mg.ControlButton:256")
inside()
took("co:mg.ControlButton:256")

-- A handler that drops the button while it is told of an event.
button:registerControlEventHandler(function() button:removeFromParent() end, TOUCH_DOWN)
touch("began", 110, 105)
touch("ended", 110, 105)
took("")
assert(button:getParent() == nil)
collectgarbage()
mgtest.step()
