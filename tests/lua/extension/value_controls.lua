-- The value controls: pickers, potentiometer, slider, stepper and switch;
-- every generated function once, their values and the VALUE_CHANGED events
-- that reach script handlers.
local S = mgtest.SELF
local typed = mgtest.typed
local seen, took = mgtest.recorder()
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local VALUE_CHANGED = 256
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
for name, w in pairs({track = 100, progress = 100, thumb = 10, minus = 40, plus = 40, mask = 60}) do
    mgtest.writePng(dir .. "/" .. name .. ".png", w, 20)
end
local function sprite(name) return mg.Sprite:create((name or "thumb") .. ".png") end
local function flush() for i = #seen, 1, -1 do seen[i] = nil end end
local function counting(control)
    control:registerControlEventHandler(function(sender, mask)
        assert(rawequal(sender, control))
        seen[#seen + 1] = mask
    end, VALUE_CHANGED)
end

-- "new" makes objects that no init function has set up.
for _, class in ipairs({"ControlHuePicker", "ControlStepper", "ControlColourPicker", "ControlSlider",
                         "ControlSaturationBrightnessPicker", "ControlPotentiometer", "ControlSwitch"}) do
    local object = mg[class]:new()
    assert(tolua.type(object) == "mg." .. class and object:getState() == 1)
    mgtest.fails(("mg.%s:%s has wrong number of arguments: 1, was expecting 0 \n"):format(class, class),
        mg[class].new, mg[class], 1)
end
local fresh = mg.ControlStepper:new()
assert(fresh:getMinusSprite() == nil and fresh:initWithMinusSpriteAndPlusSprite(sprite("minus"), sprite("plus")))
assert(tolua.type(fresh:getMinusLabel()) == "mg.Label")

-- The slider: float values held within the allowed range.
local overloaded = "mg.ControlSlider:create has wrong number of arguments: %d, was expecting 4"
for _, args in ipairs({{sprite("track"), sprite("progress"), sprite()}, {"track.png", "progress.png", "thumb.png"},
                       {"track.png", "progress.png", "thumb.png", "thumb.png"},
                       {sprite("track"), sprite("progress"), sprite(), sprite()}}) do
    assert(tolua.type(mg.ControlSlider:create(unpack(args))) == "mg.ControlSlider")
end
mgtest.fails(overloaded:format(5), mg.ControlSlider.create, mg.ControlSlider, 1, 2, 3, 4, 5)
mgtest.fails(overloaded:format(3), mg.ControlSlider.create, mg.ControlSlider, "track.png", "progress.png", sprite())
local slider = mg.ControlSlider:create("track.png", "progress.png", "thumb.png")
counting(slider)
local thumb = sprite()
mgtest.callEach(slider, "mg.ControlSlider", {
    {"setBackgroundSprite", args = {sprite("track")}, result = S},
    {"getMaximumAllowedValue", result = 1},
    {"initWithSprites", args = {sprite("track"), sprite("progress"), sprite(), sprite()}, result = true, expects = 3},
    {"getMinimumAllowedValue", result = 0},
    {"getMaximumValue", result = 1},
    {"getSelectedThumbSprite", result = typed("mg.Sprite")},
    {"setProgressSprite", args = {sprite("progress")}, result = S},
    {"setMaximumValue", args = {10}, result = S},
    {"getMinimumValue", result = 0},
    {"setThumbSprite", args = {thumb}, result = S},
    {"getValue", result = 0},
    {"getBackgroundSprite", result = typed("mg.Sprite")},
    {"getThumbSprite", result = function(r) return rawequal(r, thumb) end},
    {"setValue", args = {0.1}, result = S},
    {"locationFromTouch", args = {mg.Touch:new()}, result = function(p) return p.x >= 0 and p.x <= 100 end},
    {"setMinimumValue", args = {1}, result = S},
    {"setMinimumAllowedValue", args = {2}, result = S},
    {"getProgressSprite", result = typed("mg.Sprite")},
    {"setSelectedThumbSprite", args = {sprite()}, result = S},
    {"setMaximumAllowedValue", args = {8}, result = S},
    {"create", on = mg.ControlSlider, args = {"track.png", "progress.png", "thumb.png"}, result = typed("mg.ControlSlider"),
     kind = "overloaded", expects = 4},
})
took("256 256 256")  -- setMaximumValue, setValue, setMinimumValue (the value held at 1)
slider:setValue(0.1)
assert(slider:getValue() == 2)  -- within the allowed range
slider:setMinimumAllowedValue(0)
slider:setValue(0.1)
assert(slider:getValue() ~= 0.1 and mgtest.near(slider:getValue(), 0.1, 1e-4))  -- the float nearest 0.1
took("256 256")
-- A drag along the slider sets the value from the place of the touch.
slider:setMinimumValue(0)
slider:setMaximumValue(100)
slider:setPosition(100, 100)
scene:addChild(slider)
touch("began", 75, 100)  -- a quarter along the 100-point track
assert(slider:getValue() == 25 and slider:isSelected())
touch("moved", 500, 100)
assert(slider:getValue() == 100)
touch("ended", 500, 100)
assert(not slider:isSelected())
slider:removeFromParent()
flush()

-- The stepper: double values, steps, wrapping and limits.
local stepper = mg.ControlStepper:create(sprite("minus"), sprite("plus"))
counting(stepper)
local minus = sprite("minus")
mgtest.callEach(stepper, "mg.ControlStepper", {
    {"getMinusSprite", result = typed("mg.Sprite")},
    {"setValue", args = {0.1}, result = S},
    {"setStepValue", args = {0.5}, result = S},
    {"initWithMinusSpriteAndPlusSprite", args = {sprite("minus"), sprite("plus")}, result = true},
    {"setValueWithSendingEvent", args = {3, false}, result = S},
    {"setMaximumValue", args = {4}, result = S},
    {"getMinusLabel", result = function(r) return tolua.type(r) == "mg.Label" and r:getString() == "-" end},
    {"getPlusLabel", result = function(r) return r:getString() == "+" end},
    {"setWraps", args = {true}, result = S},
    {"setMinusLabel", args = {mg.Label:create()}, result = S},
    {"startAutorepeat", result = S},
    {"updateLayoutUsingTouchLocation", args = {{x = 70, y = 10}}, result = S},
    {"isContinuous", result = true},
    {"stopAutorepeat", result = S},
    {"setMinimumValue", args = {1}, result = S},
    {"setPlusLabel", args = {mg.Label:create()}, result = S},
    {"getValue", result = 3},
    {"getPlusSprite", result = typed("mg.Sprite")},
    {"setPlusSprite", args = {sprite("plus")}, result = S},
    {"setMinusSprite", args = {minus}, result = function(r, s) return r == s and rawequal(s:getMinusSprite(), minus) end},
    {"create", on = mg.ControlStepper, args = {sprite("minus"), sprite("plus")}, result = typed("mg.ControlStepper"),
     kind = "static", expects = 2},
})
took("256 256 256")  -- setValue, setMaximumValue, setMinimumValue
stepper:setValue(0.1)
assert(stepper:getValue() == 4)  -- below the minimum: wraps to the maximum
stepper:setWraps(false)
stepper:setValue(9)
assert(stepper:getValue() == 4)
stepper:setMinimumValue(0)
stepper:setValue(0.1)
assert(stepper:getValue() == 0.1)  -- the double itself
took("256 256 256 256")
-- Touches step the part they fall on: the minus part is the left 40 points.
stepper:setValue(2)
stepper:setPosition(100, 100)  -- 80 wide: from 60 to 140
scene:addChild(stepper)
took("256")
touch("began", 120, 100)
touch("ended", 120, 100)
assert(stepper:getValue() == 2.5)
took("256")
touch("began", 70, 100)
took("256")
mgtest.step(30)  -- held: repeats
touch("ended", 70, 100)
assert(stepper:getValue() < 2)
took(string.rep("256", #seen, " "))
stepper:removeFromParent()

-- The switch: on and off, tapped or dragged.
local function switch() return mg.ControlSwitch:create(sprite("mask"), sprite(), sprite(), sprite()) end
local toggle = switch()
counting(toggle)
mgtest.callEach(toggle, "mg.ControlSwitch", {
    {"setOn", args = {false}, result = function(r, s) return r == s and not s:isOn() end, expects = 2},
    {"locationFromTouch", args = {mg.Touch:new()}, result = function(p) return type(p.x) == "number" end},
    {"isOn", result = false},
    {"initWithMaskSprite", args = {sprite("mask"), sprite(), sprite(), sprite()}, result = true, expects = 4},
    {"hasMoved", result = false},
    {"create", on = mg.ControlSwitch, args = {sprite("mask"), sprite(), sprite(), sprite(), mg.Label:create(), mg.Label:create()},
     result = typed("mg.ControlSwitch"), kind = "overloaded", expects = 6},
})
took("256")  -- setOn(false); init turns it on without an event
toggle:setOn(false, true)
toggle:setOn(false, true)  -- no change, no event
took("256")
mgtest.fails("mg.ControlSwitch:setOn has wrong number of arguments: 1, was expecting 2 \n", toggle.setOn, toggle, 1)
toggle:setPosition(100, 100)
scene:addChild(toggle)
touch("began", 100, 100)
touch("ended", 100, 100)
assert(toggle:isOn() and not toggle:hasMoved())
touch("began", 100, 100)
touch("moved", 75, 100)
touch("ended", 75, 100)
assert(not toggle:isOn() and toggle:hasMoved())
took("256 256")
toggle:removeFromParent()

-- The potentiometer: a turn around the centre moves the value.
local knob = mg.ControlPotentiometer:create("track.png", "progress.png", "thumb.png")
counting(knob)
local timer = mg.ProgressTimer:create(sprite("progress"))
mgtest.callEach(knob, "mg.ControlPotentiometer", {
    {"setPreviousLocation", args = {{x = 1, y = 2}}, result = S},
    {"setValue", args = {0.25}, result = S},
    {"getProgressTimer", result = function(r) return tolua.type(r) == "mg.ProgressTimer" and r:getPercentage() == 25 end},
    {"getMaximumValue", result = 1},
    {"angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint",
     args = {{x = 0, y = 0}, {x = 1, y = 0}, {x = 0, y = 0}, {x = 0, y = 1}}, result = function(a) return mgtest.near(a, 90, 1e-4) end},
    {"potentiometerBegan", args = {{x = 0, y = 10}}, result = function(r, s) return s:isSelected() end},
    {"setMaximumValue", args = {2}, result = S},
    {"getMinimumValue", result = 0},
    {"setThumbSprite", args = {sprite()}, result = S},
    {"getValue", result = 0.25},
    {"getPreviousLocation", result = function(p) return p.x == 0 and p.y == 10 end},
    {"distanceBetweenPointAndPoint", args = {{x = 0, y = 0}, {x = 3, y = 4}}, result = 5},
    {"potentiometerEnded", args = {{x = 0, y = 0}}, result = function(r, s) return not s:isSelected() end},
    {"setProgressTimer", args = {timer}, result = function(r, s) return rawequal(s:getProgressTimer(), timer) end},
    {"setMinimumValue", args = {0.5}, result = function(r, s) return s:getValue() == 0.5 end},
    {"getThumbSprite", result = typed("mg.Sprite")},
    {"initWithTrackSprite_ProgressTimer_ThumbSprite", args = {sprite("track"), timer, sprite()}, result = true},
    {"potentiometerMoved", args = {{x = 10, y = 0}}, result = S},
    {"create", on = mg.ControlPotentiometer, args = {"track.png", "progress.png", "thumb.png"},
     result = typed("mg.ControlPotentiometer"), kind = "static", expects = 3},
})
-- A quarter turn clockwise from the top covers a quarter of the range.
knob:setMinimumValue(0)
knob:setMaximumValue(100)
knob:setValue(0)
knob:setPosition(200, 200)
knob:potentiometerBegan({x = 200, y = 300})
knob:potentiometerMoved({x = 300, y = 200})
assert(mgtest.near(knob:getValue(), 25, 1e-4))
for i = #seen, 1, -1 do seen[i] = nil end

-- The pickers: hue, saturation and brightness, and the colour they make.
local holder = mg.Node:create()
local background, slider2 = sprite("track"), sprite()
mgtest.callEach(mg.ControlHuePicker:create(holder, {x = 0, y = 0}), "mg.ControlHuePicker", {
    {"initWithTargetAndPos", args = {holder, {x = 10, y = 20}}, result = true},
    {"setHue", args = {90}, result = function(r, s) return r == s and mgtest.near(s:getHuePercentage(), 0.25, 1e-4) end},
    {"getStartPos", result = function(p) return p.x == 10 and p.y == 20 end},
    {"getHue", result = 90},
    {"getSlider", result = function(r) return tolua.type(r) == "mg.Sprite" and r:getParent() == holder end},
    {"setBackground", args = {background}, result = S},
    {"setHuePercentage", args = {2}, result = function(r, s) return s:getHue() == 360 end},
    {"getBackground", result = function(r) return rawequal(r, background) end},
    {"getHuePercentage", result = 1},
    {"setSlider", args = {slider2}, result = S},
    {"create", on = mg.ControlHuePicker, args = {holder, {x = 0, y = 0}}, result = typed("mg.ControlHuePicker"),
     kind = "static", expects = 2},
})
mgtest.callEach(mg.ControlSaturationBrightnessPicker:create(nil, {x = 0, y = 0}), "mg.ControlSaturationBrightnessPicker", {
    {"getShadow", result = typed("mg.Sprite")},
    {"initWithTargetAndPos", args = {holder, {x = 5, y = 6}}, result = true},
    {"getStartPos", result = function(p) return p.x == 5 and p.y == 6 end},
    {"getOverlay", result = function(r) return r:getParent() == holder end},
    {"getSlider", result = typed("mg.Sprite")},
    {"getBackground", result = typed("mg.Sprite")},
    {"getSaturation", result = 0},
    {"getBrightness", result = 1},
    {"create", on = mg.ControlSaturationBrightnessPicker, args = {holder, {x = 0, y = 0}},
     result = typed("mg.ControlSaturationBrightnessPicker"), kind = "static", expects = 2},
})
-- A picker made again on one of its own sprites, which only it holds.
for _, case in ipairs({{mg.ControlHuePicker, "getBackground"}, {mg.ControlHuePicker, "getSlider"},
                       {mg.ControlSaturationBrightnessPicker, "getBackground"},
                       {mg.ControlSaturationBrightnessPicker, "getSlider"}}) do
    local picker = case[1]:create(nil, {x = 0, y = 0})
    picker:retain()
    mgtest.step()
    local target = picker[case[2]](picker)
    assert(picker:initWithTargetAndPos(target, {x = 1, y = 2}) == true)
    assert(picker[case[2]](picker):getParent() == nil and tolua.isnull(target), case[2])
    picker:release()
end
local other = mg.ControlColourPicker:create()
local otherHue, otherSquare = mg.ControlHuePicker:create(nil, {x = 0, y = 0}), mg.ControlSaturationBrightnessPicker:create(nil, {x = 0, y = 0})
mgtest.callEach(other, "mg.ControlColourPicker", {
    {"hueSliderValueChanged", args = {other, VALUE_CHANGED}, result = S},
    {"getHuePicker", result = typed("mg.ControlHuePicker")},
    {"getcolourPicker", result = typed("mg.ControlSaturationBrightnessPicker")},
    {"setBackground", args = {sprite()}, result = S},
    {"init", result = true},
    {"setcolourPicker", args = {otherSquare}, result = function(r, s) return rawequal(s:getcolourPicker(), otherSquare) end},
    {"colourSliderValueChanged", args = {other, VALUE_CHANGED}, result = S},
    {"setHuePicker", args = {otherHue}, result = function(r, s) return rawequal(s:getHuePicker(), otherHue) end},
    {"getBackground", result = typed("mg.Sprite")},
    {"create", on = mg.ControlColourPicker, result = typed("mg.ControlColourPicker"), kind = "static"},
})
-- The colour follows the hue bar and the square; a touch on the square
-- sets its saturation (across) and brightness (up).
local colour = mg.ControlColourPicker:create()
local hue, square = colour:getHuePicker(), colour:getcolourPicker()
counting(colour)
hue:setHue(120)
took("256")
local c = colour:getColor()
assert(c.r == 255 and c.g == 255 and c.b == 255)  -- no saturation: white at full brightness
scene:addChild(colour)
touch("began", 126, 72)  -- the square is 128 wide and high, from (30, 8)
touch("ended", 126, 72)
took("256")
assert(mgtest.near(square:getSaturation(), 0.75, 1e-4) and mgtest.near(square:getBrightness(), 0.5, 1e-4))
c = colour:getColor()
assert(c.r == 32 and c.g == 128 and c.b == 32, c.r .. " " .. c.g .. " " .. c.b)
colour:removeFromParent()
-- A picker replaced, or dropped with its colour picker, tells it nothing more.
other:setHuePicker(mg.ControlHuePicker:create(nil, {x = 0, y = 0}))
counting(other)
otherHue:setHue(10)
took("")
