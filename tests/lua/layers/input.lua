-- The layer's input handlers: touches one by one or all at once, with the
-- settings changed between them, keys and the accelerometer.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local scene = mg.Scene:create()
d:runWithScene(scene)
mgtest.step()
local seen, took = mgtest.recorder()

local layer = mg.Layer:create()
scene:addChild(layer)
-- A fresh layer has no settings: the getters give nothing.
assert(select("#", layer:isTouchEnabled()) == 0 and layer:getTouchMode() == nil)
layer:setTouchMode(0)  -- equal to the missing mode: settings made, nothing stored
assert(layer:isTouchEnabled() == false and layer:getTouchMode() == 0 and layer:isSwallowsTouches() == false)

-- Touches on with no handler: nobody claims, nothing is called.
layer:setTouchEnabled(true)
assert(layer:isTouchEnabled())
mgtest.touch("began", 1, 10, 20)
mgtest.touch("ended", 1, 10, 20)

local claim = true
layer:registerScriptTouchHandler(function(phase, x, y)
    if type(x) == "table" then
        seen[#seen + 1] = phase .. ":" .. table.concat(x, ",")
        return
    end
    seen[#seen + 1] = phase .. "@" .. x .. "," .. y
    return claim
end)
assert(layer:getTouchMode() == 1 and layer:isSwallowsTouches())
mgtest.touch("began", 1, 10, 20)
mgtest.touch("moved", 1, 11, 21)
mgtest.touch("ended", 1, 12, 22)
took("began@10,300 moved@11,299 ended@12,298")
-- A cancelled touch is the fourth phase, under its own name; the touch is
-- then gone, and a move of it reaches nobody.
mgtest.touch("began", 21, 10, 20)
mgtest.touch("moved", 21, 11, 21)
mgtest.touch("cancelled", 21, 13, 23)
mgtest.touch("moved", 21, 14, 24)
took("began@10,300 moved@11,299 cancelled@13,297")
claim = false
mgtest.touch("began", 2, 1, 1)
mgtest.touch("moved", 2, 2, 2)  -- not claimed: no more phases
took("began@1,319")

-- All at once: the touches as a table of x, y and id.
layer:setTouchMode(0)
assert(layer:getTouchMode() == 0)
mgtest.touch("began", 3, 5, 10, 4, 6, 20)
took("began:5,310,1,6,300,2")
mgtest.touch("cancelled", 3, 7, 12, 4, 8, 22)
took("cancelled:7,308,1,8,298,2")
-- A mode taken as an integer; an equal one changes nothing.
layer:setTouchMode(1.5)
assert(layer:getTouchMode() == 1)
mgtest.touch("began", 5, 1, 1)
took("began@1,319")

-- A fixed priority hears before the scene graph; swallowing keeps the touch.
local other = mg.EventListenerTouchOneByOne:create()
other:registerScriptHandler(function() seen[#seen + 1] = "other" return true end, 40)
dispatcher:addEventListenerWithFixedPriority(other, 10)
claim = true
layer:registerScriptTouchHandler(function(phase) seen[#seen + 1] = "layer:" .. phase return claim end, false, -5)
mgtest.touch("began", 6, 1, 1)
took("layer:began")
layer:setSwallowsTouches(false)
assert(layer:isSwallowsTouches() == false)
mgtest.touch("began", 7, 1, 1)
took("layer:began other")
dispatcher:removeEventListener(other)

-- Unregistering removes the listener but keeps the switch on.
layer:unregisterScriptTouchHandler()
mgtest.touch("began", 8, 1, 1)
took("")
assert(layer:isTouchEnabled())
layer:setTouchEnabled(false)
assert(layer:isTouchEnabled() == false)

-- Keys: released keys reach the handler; each switch-on logs and replaces the listener.
layer:registerScriptKeypadHandler(function(key) seen[#seen + 1] = tostring(key) end)
mgtest.clearLog()
layer:setKeyboardEnabled(true)
layer:setKeyboardEnabled(true)
assert(#mgtest.lines() == 2 and mgtest.lines()[1] == "come in the keyboardEnable")
mgtest.key(7, false)
mgtest.key(7, true)
mgtest.key(18, false)
mgtest.key(40, false)
took("backClicked menuClicked nil")
layer:unregisterScriptKeypadHandler()
assert(layer:isKeyboardEnabled())
mgtest.key(7, false)
took("")

-- The accelerometer: the reading as four numbers; the interval goes to the device.
layer:registerScriptAccelerateHandler(function(x, y, z, t) seen[#seen + 1] = table.concat({x, y, z, t}, ",") end)
layer:setAccelerometerEnabled(true)
layer:setAccelerometerInterval(0.5)
assert(layer:isAccelerometerEnabled())
mgtest.accelerate(0.5, -1, 0.25, 3)
took("0.5,-1,0.25,3")
layer:setAccelerometerEnabled(false)
mgtest.accelerate(1, 1, 1, 1)
took("")
layer:setAccelerometerEnabled(true)
layer:unregisterScriptAccelerateHandler()
mgtest.accelerate(1, 1, 1, 1)
took("")

-- A layer that goes takes its listeners, a fixed-priority one included, out
-- of the dispatcher; so does replacing its settings.
local gone = mg.Layer:create()
scene:addChild(gone)
gone:registerScriptTouchHandler(function() seen[#seen + 1] = "gone" return true end, false, 3)
gone:setTouchEnabled(true)
gone:setKeyboardEnabled(true)
gone:setUserObject(nil)
mgtest.touch("began", 9, 1, 1)
took("")
gone:setTouchEnabled(true)
scene:removeChild(gone)
gone = nil
collectgarbage()
mgtest.step()
mgtest.touch("began", 10, 1, 1)
took("")

local handlers = mgtest.handlerObjects()
layer = mg.Layer:create()
mgtest.failures({
    {"mg.Layer:registerScriptTouchHandler has wrong number of arguments: 5, was expecting 1\n",
     layer.registerScriptTouchHandler, layer, print, false, 0, true, 1},
    {"mg.Layer:setTouchEnabled has wrong number of arguments: 0, was expecting 1\n", layer.setTouchEnabled, layer},
    {"mg.Layer:isTouchEnabled has wrong number of arguments: 1, was expecting 0\n", layer.isTouchEnabled, layer, 1},
    {"invalid 'self' in function 'lua_mg_Layer_setTouchMode'\n", layer.setTouchMode, nil, 1},
})
for _, case in ipairs({
    {"tolua_mg_Layer_registerScriptTouchHandler", "argument #3", layer.registerScriptTouchHandler, layer, print, 5},
    {"tolua_mg_Layer_registerScriptTouchHandler", "argument #4", layer.registerScriptTouchHandler, layer, print, true, "x"},
    {"tolua_mg_Layer_registerScriptKeypadHandler", "argument #2", layer.registerScriptKeypadHandler, layer, 5},
    {"lua_mg_Layer_setTouchEnabled", "argument #2", layer.setTouchEnabled, layer, 5},
    {"lua_mg_Layer_setAccelerometerInterval", "argument #2", layer.setAccelerometerInterval, layer, "x"},
    {"lua_mg_Layer_isKeyboardEnabled", "argument #1", layer.isKeyboardEnabled, mg.Node:create()},
}) do
    local ok, err = pcall(case[3], unpack(case, 4))
    assert(not ok and err:find("error in function '" .. case[1] .. "'", 1, true) and err:find(case[2], 1, true), err)
end
-- A failed call files no handler and keeps none.
assert(mgtest.handlerObjects() == handlers)
