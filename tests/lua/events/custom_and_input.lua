-- Custom events by name, and the keyboard, mouse and acceleration events,
-- each to the listeners of its kind.
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local seen, took = mgtest.recorder()
local mistyped = 0  -- calls whose event came under another type
local function expect(event, luaType)
    if tolua.type(event) ~= luaType then mistyped = mistyped + 1 end
end

-- A custom listener hears the events of its name, as mg.EventCustom.
local saved = mg.EventListenerCustom:create("game.saved", function(event)
    expect(event, "mg.EventCustom")
    seen[#seen + 1] = event:getEventName()
end)
dispatcher:addEventListenerWithFixedPriority(saved, 1)
mgtest.dispatchCustom("game.saved", "slot 3")
mgtest.dispatchCustom("game.loaded", "slot 4")
took("game.saved")
-- Scripts make and dispatch their own.
local event = mg.EventCustom:new("game.saved")
assert(dispatcher:dispatchEvent(event) == dispatcher)
took("game.saved")
-- A clone is a listener of the same class and name.
local copy = saved:clone()
assert(tolua.type(copy) == "mg.EventListenerCustom")
dispatcher:addEventListenerWithFixedPriority(copy, 2)
mgtest.dispatchCustom("game.saved", "x")
took("game.saved game.saved")
dispatcher:removeCustomEventListeners("game.saved")
mgtest.dispatchCustom("game.saved", "y")
took("")
-- addCustomEventListener takes a native callback, which no Lua value gives.
local ok, err = pcall(dispatcher.addCustomEventListener, dispatcher, "game.saved", function() end)
assert(not ok and err == "invalid arguments in function 'lua_mg_EventDispatcher_addCustomEventListener'", err)
-- Stopping the propagation keeps the event from the listeners after.
local first = mg.EventListenerCustom:create("ping", function(e)
    seen[#seen + 1] = "first"
    e:stopPropagation()
    seen[#seen + 1] = tostring(e:isStopped())
end)
local second = mg.EventListenerCustom:create("ping", function() seen[#seen + 1] = "second" end)
dispatcher:addEventListenerWithFixedPriority(second, 2)
dispatcher:addEventListenerWithFixedPriority(first, 1)
mgtest.dispatchCustom("ping")
took("first true")
dispatcher:removeEventListener(first)
mgtest.dispatchCustom("ping")
took("second")
dispatcher:removeCustomEventListeners("ping")

-- Keyboard: the key code and the event.
local keys = mg.EventListenerKeyboard:create()
for kind, phase in pairs({[38] = "pressed", [39] = "released"}) do
    keys:registerScriptHandler(function(code, e)
        expect(e, "mg.EventKeyboard")
        seen[#seen + 1] = phase .. ":" .. code
    end, kind)
end
assert(keys.isEnabled ~= nil)
dispatcher:addEventListenerWithFixedPriority(keys, 1)
mgtest.key(7, true)
mgtest.key(18, false)
took("pressed:7 released:18")
dispatcher:dispatchEvent(mg.EventKeyboard:new(40, nil))  -- nil: a released key
took("released:40")

-- Mouse: the event with its cursor and button.
mgtest.openView(200, 100)
local mouse = mg.EventListenerMouse:create()
for kind, phase in pairs({[48] = "down", [49] = "up", [50] = "move", [51] = "scroll"}) do
    mouse:registerScriptHandler(function(e)
        expect(e, "mg.EventMouse")
        seen[#seen + 1] = phase .. ":" .. e:getMouseButton() .. "@" .. e:getCursorX() .. "," .. e:getLocation().y
    end, kind)
end
dispatcher:addEventListenerWithFixedPriority(mouse, 1)
mgtest.mouse(1, 10, 30, 0)
mgtest.mouse(3, 12, 30)
mgtest.mouse(2, 12, 30, 1)
mgtest.mouse(4, 12, 30, 0, 0, -1)
took("down:0@10,70 move:0@12,70 up:1@12,70 scroll:0@12,70")

-- Acceleration: the event and the reading.
local accel = mg.EventListenerAcceleration:create(function(e, x, y, z, t)
    expect(e, "mg.EventAcceleration")
    seen[#seen + 1] = table.concat({x, y, z, t}, ",")
end)
dispatcher:addEventListenerWithFixedPriority(accel, 1)
mgtest.accelerate(0.5, -1, 0.25, 3)
took("0.5,-1,0.25,3")

-- Removal by type leaves the other kinds.
dispatcher:removeEventListenersForType(3)  -- keyboard
mgtest.key(7, true)
mgtest.accelerate(0, 0, 0, 0)
took("0,0,0,0")
dispatcher:removeAllEventListeners()
mgtest.accelerate(0, 0, 0, 0)
dispatcher:dispatchEvent(mg.EventFocus:new(nil, nil))
took("")
assert(mistyped == 0, mistyped)
