-- Sliders and text fields: every generated function called once, a slider
-- dragged by injected touches, and text typed into a field through the input
-- method with a maximum length and a password.
local S = mgtest.SELF
local typed, fails = mgtest.typed, mgtest.fails
mgtest.openView(480, 320)
local scene = mg.Scene:create()
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local dir = mgtest.tmpdir()
local barPng = mgtest.writePng(dir .. "/bar.png", 200, 10)
local ballPng = mgtest.writePng(dir .. "/ball.png", 16, 16)
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local seen, took = mgtest.recorder()
local function isRect(x, y, w, h) return function(r) return r.x == x and r.y == y and r.width == w and r.height == h end end
local function isSize(w, h) return function(s) return s.width == w and s.height == h end end
local function size(widget) local s = widget:getContentSize() return s.width .. "x" .. s.height end

-- Slider.
local Sl = mgui.Slider
local slider = Sl:create(barPng, ballPng)
assert(size(slider) == "200x10" and slider:isTouchEnabled())
mgtest.callEach(slider, "mgui.Slider", {
    {"new", on = Sl, result = function(r) return tolua.type(r) == "mgui.Slider" and r ~= slider end, label = "Slider"},
    {"create", on = Sl, kind = "overloaded", result = typed("mgui.Slider"), expects = 0},
    {"createInstance", on = Sl, kind = "static", result = typed("mgui.Slider")},
    {"loadBarTexture", args = {barPng}, result = S, expects = 1},
    {"loadProgressBarTexture", args = {barPng, 0}, result = S, expects = 1},
    {"loadSlidBallTextures", args = {ballPng}, result = S, expects = 1},
    {"loadSlidBallTextureNormal", args = {ballPng}, result = S, expects = 1},
    {"loadSlidBallTexturePressed", args = {ballPng}, result = S, expects = 1},
    {"loadSlidBallTextureDisabled", args = {"missing.png"}, result = S, expects = 1},
    {"setScale9Enabled", args = {true}, result = S},
    {"isScale9Enabled", result = true},
    {"setCapInsets", args = {{x = 1, y = 2, width = 3, height = 4}}, result = S},
    {"getCapInsetsBarRenderer", result = isRect(1, 2, 3, 4)},
    {"setCapInsetsBarRenderer", args = {{width = 5}}, result = S},
    {"getCapInsetsProgressBarRebderer", result = isRect(1, 2, 3, 4)},
    {"setCapInsetProgressBarRebderer", args = {{}}, result = S},
    {"setZoomScale", args = {0.5}, result = S},
    {"getZoomScale", result = 0.5},
    {"setPercent", args = {150}, result = S},
    {"getPercent", result = 100},
})
fails("mgui.Slider:create has wrong number of arguments: 1, was expecting 0", Sl.create, Sl, barPng)
fails("mgui.Slider:loadBarTexture has wrong number of arguments: 3, was expecting 1 \n", slider.loadBarTexture, slider, barPng, 0, 0)

-- Dragged: the percentage follows the touch along the bar; each change is told once.
slider:setPercent(0)
slider:setPosition(240, 100)  -- the bar runs from x 140 to 340
scene:addChild(slider)
slider:addEventListener(function(...)
    local sender, event = ...
    assert(select("#", ...) == 2 and sender == slider)
    seen[#seen + 1] = tolua.type(sender) .. ":" .. event .. ":" .. sender:getPercent()
end)
touch("began", 190, 100)
touch("moved", 240, 102)
touch("moved", 240.5, 102)
touch("moved", 215.2, 100)  -- 37.6 %: the nearest whole percent
touch("moved", 400, 100)  -- beyond the end: 100
touch("ended", 400, 100)
took("mgui.Slider:0:25 mgui.Slider:0:50 mgui.Slider:0:38 mgui.Slider:0:100")
touch("began", 240, 200)  -- off the bar: nothing
touch("ended", 240, 200)
took("")

-- TextField.
local F = mgui.TextField
local field = F:create("name", "Arial", 20)
assert(size(field) == "40x20")  -- the placeholder's
mgtest.callEach(field, "mgui.TextField", {
    {"new", on = F, result = function(r) return tolua.type(r) == "mgui.TextField" and r ~= field end, label = "TextField"},
    {"create", on = F, kind = "overloaded", result = typed("mgui.TextField"), expects = 0},
    {"createInstance", on = F, kind = "static", result = typed("mgui.TextField")},
    {"getPlaceHolder", result = "name"},
    {"setPlaceHolder", args = {"who"}, result = S},
    {"setPlaceHolderColor", args = {{r = 1, g = 2, b = 3}}, result = S},
    {"getPlaceHolderColor", result = function(c) return c.r == 1 and c.b == 3 and c.a == 0 end},
    {"setTextColor", args = {{r = 9, a = 255}}, result = S},
    {"getFontName", result = "Arial"},
    {"setFontName", args = {"Mono"}, result = S},
    {"getFontSize", result = 20},
    {"setFontSize", args = {"10"}, result = S},
    {"setString", args = {42}, result = S},
    {"getString", result = "42"},
    {"getStringLength", result = 2},
    {"getAutoRenderSize", result = isSize(10, 10)},
    {"setTextAreaSize", args = {{width = 0}}, result = S},
    {"setTextHorizontalAlignment", args = {1}, result = S},
    {"setTextVerticalAlignment", args = {2}, result = S},
    {"setMaxLengthEnabled", args = {true}, result = S},
    {"isMaxLengthEnabled", result = true},
    {"setMaxLength", args = {4}, result = S},
    {"getMaxLength", result = 4},
    {"setPasswordEnabled", args = {true}, result = S},
    {"isPasswordEnabled", result = true},
    {"setPasswordStyleText", args = {"#!"}, result = S},
    {"getPasswordStyleText", result = "#"},
    {"setTouchAreaEnabled", args = {false}, result = S},
    {"setTouchSize", args = {{width = 300, height = 40}}, result = S},
    {"getTouchSize", result = isSize(300, 40)},
    {"setAttachWithIME", args = {true}, result = S},
    {"getAttachWithIME", result = true},
    {"setDetachWithIME", args = {true}, result = S},
    {"getDetachWithIME", result = true},
    {"setInsertText", args = {true}, result = S},
    {"getInsertText", result = true},
    {"setDeleteBackward", args = {true}, result = S},
    {"getDeleteBackward", result = true},
    {"attachWithIME", result = S},
    {"didNotSelectSelf", result = S},
})
fails("mgui.TextField:setPlaceHolderColor has wrong number of arguments: 1, was expecting 1 \n", field.setPlaceHolderColor, field, 5)
fails("mgui.TextField:create has wrong number of arguments: 2, was expecting 0", F.create, F, "a", "b")

-- Typed text: a tap attaches the field; the maximum length cuts what is
-- typed; the password shows its style character per character; a line feed
-- ends the input.
field:setString("")
field:setMaxLength(5)
field:setPosition(240, 250)
scene:addChild(field)
field:addEventListener(function(sender, event)
    assert(sender == field)
    seen[#seen + 1] = event .. ":" .. sender:getString()
end)
mgtest.type("lost")  -- no field attached: nothing arrives
assert(field:getString() == "")
touch("began", 240, 250)
touch("ended", 240, 250)
mgtest.type("héllo world")
mgtest.type("\b\b")
took("0: 2:héllo 3:héll 3:hél")
assert(field:getStringLength() == 3 and size(field) == "15x10")  -- three "#" at 10 points
field:setPasswordEnabled(false)
mgtest.type("p\nq")
took("2:hélp 1:hélp")
mgtest.type("zz")
took("")
assert(field:getString() == "hélp")
