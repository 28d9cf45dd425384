-- Custom events by name with their payload, and the keyboard, mouse,
-- acceleration and focus events, each to the listeners of its kind.
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local seen, took = mgtest.recorder()

-- A custom listener hears the events of its name, with the payload the
-- native side attached; the event arrives as mg.EventCustom.
local saved = mgtest.listener("custom", function(phase, event, payload)
    assert(tolua.type(event) == "mg.EventCustom")
    seen[#seen + 1] = event:getEventName() .. "=" .. tostring(payload)
end, "game.saved")
assert(tolua.type(saved) == "mg.EventListenerCustom")
dispatcher:addEventListenerWithFixedPriority(saved, 1)
mgtest.dispatchCustom("game.saved", "slot 3")
mgtest.dispatchCustom("game.loaded", "slot 4")
took("game.saved=slot 3")
-- Scripts make and dispatch their own.
local event = mg.EventCustom:new("game.saved")
assert(dispatcher:dispatchEvent(event) == dispatcher)
took("game.saved=nil")
-- A clone is a listener of the same class and name.
local copy = saved:clone()
assert(tolua.type(copy) == "mg.EventListenerCustom")
dispatcher:addEventListenerWithFixedPriority(copy, 2)
mgtest.dispatchCustom("game.saved", "x")
took("game.saved=x game.saved=x")
dispatcher:removeCustomEventListeners("game.saved")
mgtest.dispatchCustom("game.saved", "y")
took("")
-- addCustomEventListener takes a native callback, which no Lua value gives.
local ok, err = pcall(dispatcher.addCustomEventListener, dispatcher, "game.saved", function() end)
assert(not ok and err == "invalid arguments in function 'lua_mg_EventDispatcher_addCustomEventListener'", err)
-- Stopping the propagation keeps the event from the listeners after.
local first = mgtest.listener("custom", function(_, e)
    seen[#seen + 1] = "first"
    e:stopPropagation()
    assert(e:isStopped())
end, "ping")
local second = mgtest.listener("custom", function() seen[#seen + 1] = "second" end, "ping")
dispatcher:addEventListenerWithFixedPriority(second, 2)
dispatcher:addEventListenerWithFixedPriority(first, 1)
mgtest.dispatchCustom("ping")
took("first")
dispatcher:removeEventListener(first)
mgtest.dispatchCustom("ping")
took("second")
dispatcher:removeCustomEventListeners("ping")

-- Keyboard: the key code and the event.
local keys = mgtest.listener("keyboard", function(phase, code, e)
    assert(tolua.type(e) == "mg.EventKeyboard")
    seen[#seen + 1] = phase .. ":" .. code
end)
assert(tolua.type(keys) == "mg.EventListenerKeyboard" and keys.isEnabled ~= nil)
dispatcher:addEventListenerWithFixedPriority(keys, 1)
mgtest.key(7, true)
mgtest.key(18, false)
took("pressed:7 released:18")
dispatcher:dispatchEvent(mg.EventKeyboard:new(40, nil))  -- nil: a released key
took("released:40")

-- Mouse: the event with its cursor and button.
mgtest.openView(200, 100)
local mouse = mgtest.listener("mouse", function(phase, e)
    assert(tolua.type(e) == "mg.EventMouse")
    seen[#seen + 1] = phase .. ":" .. e:getMouseButton() .. "@" .. e:getCursorX() .. "," .. e:getLocation().y
end)
dispatcher:addEventListenerWithFixedPriority(mouse, 1)
mgtest.mouse(1, 10, 30, 0)
mgtest.mouse(3, 12, 30)
mgtest.mouse(2, 12, 30, 1)
mgtest.mouse(4, 12, 30, 0, 0, -1)
took("down:0@10,70 move:0@12,70 up:1@12,70 scroll:0@12,70")

-- Acceleration: the event and the reading.
local accel = mgtest.listener("acceleration", function(phase, e, x, y, z, t)
    assert(tolua.type(e) == "mg.EventAcceleration")
    seen[#seen + 1] = table.concat({phase, x, y, z, t}, ",")
end)
dispatcher:addEventListenerWithFixedPriority(accel, 1)
mgtest.accelerate(0.5, -1, 0.25, 3)
took("acceleration,0.5,-1,0.25,3")

-- Focus.
local focus = mgtest.listener("focus", function(phase, lost, gained)
    seen[#seen + 1] = phase .. ":" .. tostring(lost) .. ":" .. tostring(gained)
end)
assert(tolua.type(focus) == "mg.EventListenerFocus")
dispatcher:addEventListenerWithFixedPriority(focus, 1)
mgtest.focus()
took("focus:false:false")
dispatcher:dispatchEvent(mg.EventFocus:new(nil, nil))
took("focus:false:false")

-- Removal by type leaves the other kinds.
dispatcher:removeEventListenersForType(3)  -- keyboard
mgtest.key(7, true)
mgtest.accelerate(0, 0, 0, 0)
took("acceleration,0,0,0,0")
dispatcher:removeAllEventListeners()
mgtest.accelerate(0, 0, 0, 0)
mgtest.focus()
took("")
