-- Buttons and check boxes under touches injected through the view: the touch
-- and click callbacks with the sender typed as its own class, presses outside,
-- swallowing, the zoom while pressed, and the handlers' lifetime.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local scene = mg.Scene:create()
d:runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/button.png", 40, 20)
-- Touches in GL coordinates (the view counts y down from the top).
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local function press(x, y) touch("began", x, y) touch("ended", x, y) end
local seen, took = mgtest.recorder()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end

local button = mgui.Button:create(png)
button:setPosition(100, 100)
scene:addChild(button)
local size = button:getContentSize()
assert(size.width == 40 and size.height == 20 and button:isTouchEnabled())
button:addTouchEventListener(function(...)
    local sender, event = ...
    assert(select("#", ...) == 2 and sender == button and event % 1 == 0)
    seen[#seen + 1] = tolua.type(sender) .. ":" .. event
end)
button:addClickEventListener(function(...)
    assert(select("#", ...) == 1 and ... == button)
    seen[#seen + 1] = "click:" .. tolua.type((...))
end)

-- Inside: began, ended, then the click; the button is highlighted in between.
touch("began", 90, 95)
took("mgui.Button:0")
assert(button:isHighlighted())
touch("ended", 90, 95)
took("mgui.Button:2 click:mgui.Button")
assert(not button:isHighlighted())
local began = button:getTouchBeganPosition()
assert(began.x == 90 and began.y == 95)

-- Moved out before the end: cancelled, no click. Outside from the start: nothing.
touch("began", 100, 100)
touch("moved", 300, 300)
assert(not button:isHighlighted())
touch("ended", 300, 300)
took("mgui.Button:0 mgui.Button:1 mgui.Button:3")
press(300, 300)
press(121, 100)
took("")

-- A disabled, hidden or untouchable button hears nothing.
for _, off in ipairs({
    {button.setEnabled, button.setEnabled, false, true},
    {button.setVisible, button.setVisible, false, true},
    {button.setTouchEnabled, button.setTouchEnabled, false, true},
}) do
    off[1](button, off[3])
    press(100, 100)
    took("")
    off[2](button, off[4])
end

-- Zoom while pressed when the pressed action is on.
local renderer = button:getVirtualRenderer()
assert(tolua.type(renderer) == "mg.Sprite")
button:setPressedActionEnabled(true)
button:setZoomScale(0.5)
touch("began", 100, 100)
assert(math.abs(renderer:getScaleX() - 1.5) < 1e-6)
touch("ended", 100, 100)
assert(renderer:getScaleX() == 1)
took("mgui.Button:0 mgui.Button:2 click:mgui.Button")

-- A button drawn behind hears only what the front one lets through.
local back = mgui.Button:create(png)
back:setPosition(100, 100)
scene:addChild(back, -1)
back:addTouchEventListener(function(sender, event) seen[#seen + 1] = "back:" .. event end)
press(100, 100)
took("mgui.Button:0 mgui.Button:2 click:mgui.Button")
button:setSwallowTouches(false)
assert(not button:isSwallowTouches())
press(100, 100)
took("mgui.Button:0 back:0 mgui.Button:2 click:mgui.Button back:2")
button:setSwallowTouches(true)

-- A touchable panel around a button hears the touches the button lets
-- through; showing them to the parent (propagation) calls no callback of its own.
local panel = mgui.Layout:create()
panel:setContentSize({width = 100, height = 100})
panel:setPosition(250, 50)
panel:setTouchEnabled(true)
panel:addTouchEventListener(function(sender, event) seen[#seen + 1] = "panel:" .. event end)
local inner = mgui.Button:create(png)
panel:addChild(inner)
inner:setPosition(50, 50)
scene:addChild(panel)
inner:addTouchEventListener(function(sender, event) seen[#seen + 1] = "inner:" .. event end)
assert(inner:isPropagateTouchEvents())
press(300, 100)
took("inner:0 inner:2")
inner:setSwallowTouches(false)
press(300, 100)
took("inner:0 panel:0 inner:2 panel:2")
press(260, 60)
took("panel:0 panel:2")

-- A listener set again releases the one it replaced; the last goes with
-- the widget.
local before = functions()
local temporary = mgui.Button:create(png)
temporary:setPosition(400, 100)
scene:addChild(temporary)
temporary:addTouchEventListener(function() seen[#seen + 1] = "first" end)
temporary:addTouchEventListener(function() seen[#seen + 1] = "second" end)
assert(functions() == before + 1)
press(400, 100)
took("second second")
temporary:removeFromParent()
temporary = nil
mgtest.step()
assert(functions() == before)

-- A check box turns over on each click and tells its listener.
local box = mgui.CheckBox:create(png, png)
box:setPosition(200, 200)
scene:addChild(box)
box:addEventListener(function(...)
    local sender, event = ...
    assert(select("#", ...) == 2 and sender == box)
    seen[#seen + 1] = tolua.type(sender) .. ":" .. event
end)
box:addClickEventListener(function() seen[#seen + 1] = "click" end)
assert(not box:isSelected())
press(200, 200)
took("click mgui.CheckBox:0")
assert(box:isSelected())
press(200, 200)
took("click mgui.CheckBox:1")
assert(not box:isSelected())
box:setSelected(true)
took("")
