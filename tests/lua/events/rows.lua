-- Every generated function of the touch and event classes called once.
local S = mgtest.SELF
local function isPoint(t) return type(t) == "table" and t.x ~= nil and t.y ~= nil end
local function typed(luaType) return function(r) return tolua.type(r) == luaType end end

local touch = mg.Touch:new()
mgtest.callEach(touch, "mg.Touch", {
    {"new", on = mg.Touch, result = typed("mg.Touch"), label = "Touch"},
    {"setTouchInfo", args = {3, 10, 20}, result = S},
    {"getId", result = 3, label = "getID"},
    {"getLocationInView", result = function(p) return p.x == 10 and p.y == 20 end},
    {"getPreviousLocationInView", result = isPoint},
    {"getStartLocationInView", result = isPoint},
    {"getLocation", result = isPoint},
    {"getPreviousLocation", result = isPoint},
    {"getStartLocation", result = isPoint},
    {"getDelta", result = function(p) return p.x == 0 and p.y == 0 end},
})
assert(touch.getID == nil)
local p = touch:getLocation()
p.x = 99
assert(touch:getLocation().x == 10)  -- a new table every call

local event = mg.EventTouch:new()
mgtest.callEach(event, "mg.EventTouch", {
    {"new", on = mg.EventTouch, result = typed("mg.EventTouch"), label = "EventTouch"},
    {"setEventCode", args = {2}, result = S},
    {"getEventCode", result = 2},
})
mgtest.callEach(event, "mg.Event", {
    {"getType", result = 0},
    {"getCurrentTarget", result = nil},
    {"isStopped", result = false},
    {"stopPropagation", result = S},
})
assert(event:isStopped() and event.retain ~= nil)  -- mg.Event and mg.Ref through the bases
mgtest.callEach(mg.EventKeyboard, "mg.EventKeyboard", {
    {"new", args = {7, true}, result = function(r) return tolua.type(r) == "mg.EventKeyboard" and r:getType() == 1 end,
     label = "EventKeyboard"},
})
local ok, err = pcall(mg.EventKeyboard.new, mg.EventKeyboard, "x", true)
assert(not ok and err == "invalid arguments in function 'lua_mg_EventKeyboard_constructor'", err)

local mouse = mg.EventMouse:new(2)
mgtest.callEach(mouse, "mg.EventMouse", {
    {"new", on = mg.EventMouse, args = {1}, result = typed("mg.EventMouse"), label = "EventMouse"},
    {"setMouseButton", args = {1}, result = S},
    {"getMouseButton", result = 1},
    {"setScrollData", args = {0.5, -1}, result = S},
    {"getScrollX", result = 0.5},
    {"getScrollY", result = -1},
    {"setCursorPosition", args = {4, 6}, result = S},
    {"getCursorX", result = 4},
    {"getCursorY", result = 6},
    {"getLocationInView", result = function(r) return r.x == 4 and r.y == 6 end},
    {"getPreviousLocationInView", result = isPoint},
    {"getStartLocationInView", result = isPoint},
    {"getLocation", result = isPoint},
    {"getPreviousLocation", result = isPoint},
    {"getStartLocation", result = isPoint},
    {"getDelta", result = isPoint},
})
ok, err = pcall(mg.EventMouse.new, mg.EventMouse, {})
assert(not ok and err == "invalid arguments in function 'lua_mg_EventMouse_constructor'", err)

local custom = mg.EventCustom:new("name")
mgtest.callEach(custom, "mg.EventCustom", {
    {"new", on = mg.EventCustom, args = {"other"}, result = typed("mg.EventCustom"), label = "EventCustom"},
    {"getEventName", result = "name"},
})
ok, err = pcall(mg.EventCustom.new, mg.EventCustom, {})
assert(not ok and err == "invalid arguments in function 'lua_mg_EventCustom_constructor'", err)
mgtest.callEach(mg.EventFocus, "mg.EventFocus", {
    {"new", args = {n = 2}, result = typed("mg.EventFocus"), label = "EventFocus"},
})
ok, err = pcall(mg.EventFocus.new, mg.EventFocus, touch, nil)  -- not a widget
assert(not ok and err == "invalid arguments in function 'lua_mg_EventFocus_constructor'", err)

local listener = mg.EventListenerTouchOneByOne:create()
listener:registerScriptHandler(function() return true end, 40)
mgtest.callEach(listener, "mg.EventListenerTouchOneByOne", {
    {"setSwallowTouches", args = {true}, result = S},
    {"isSwallowTouches", result = true},
})
-- Through mg.EventListener's own table: the class's hand-written clone hides its clone.
mgtest.callEach(mg.EventListener, "mg.EventListener", {
    {"setEnabled", on = listener, args = {false}, result = S},
    {"isEnabled", on = listener, result = false},
    {"checkAvailable", on = listener, result = true},
    {"clone", on = listener,
     result = function(r) return tolua.type(r) == "mg.EventListenerTouchOneByOne" and r:isSwallowTouches() end},
})

local dispatcher = mg.EventDispatcher:new()
local node = mg.Node:create()
local other = mg.EventListenerCustom:create("x", function() end)
mgtest.callEach(dispatcher, "mg.EventDispatcher", {
    {"new", on = mg.EventDispatcher, result = typed("mg.EventDispatcher"), label = "EventDispatcher"},
    {"addEventListenerWithSceneGraphPriority", args = {listener, node}, result = S},
    {"addEventListenerWithFixedPriority", args = {other, 3}, result = S},
    {"setPriority", args = {other, 4}, result = S},
    {"pauseEventListenersForTarget", args = {node, true}, result = S, expects = 1},
    {"resumeEventListenersForTarget", args = {node}, result = S, expects = 1},
    {"dispatchEvent", args = {custom}, result = S},
    {"removeEventListenersForTarget", args = {node, false}, result = S, expects = 1},
    {"removeEventListener", args = {other}, result = S},
    {"removeCustomEventListeners", args = {"x"}, result = S},
    {"removeEventListenersForType", args = {1}, result = S},
    {"removeAllEventListeners", result = S},
    {"setEnabled", args = {false}, result = S},
    {"isEnabled", result = false},
})
-- addCustomEventListener never gets past its callback (see custom_and_input.lua).
ok, err = pcall(dispatcher.addCustomEventListener, dispatcher)
assert(not ok and err == "mg.EventDispatcher:addCustomEventListener has wrong number of arguments: 0, was expecting 2 \n", err)
ok, err = pcall(dispatcher.pauseEventListenersForTarget, dispatcher, node, 1)
assert(not ok and err == "invalid arguments in function 'lua_mg_EventDispatcher_pauseEventListenersForTarget'", err)

-- The listener classes answer the functions of their base.
local made = {
    EventListenerTouchAllAtOnce = mg.EventListenerTouchAllAtOnce:create(),
    EventListenerKeyboard = mg.EventListenerKeyboard:create(),
    EventListenerMouse = mg.EventListenerMouse:create(),
    EventListenerAcceleration = mg.EventListenerAcceleration:create(function() end),
    EventListenerCustom = mg.EventListenerCustom:create("x", function() end),
}
for name, l in pairs(made) do
    assert(tolua.type(l) == "mg." .. name and rawget(mg[name], "isEnabled") == nil, name)
    assert(l.isEnabled == mg.EventListener.isEnabled and l:isEnabled(), name)
end
assert(getmetatable(mg.EventListenerFocus) == mg.EventListener and rawget(mg.EventListenerFocus, "isEnabled") == nil)
assert(rawget(mg.EventAcceleration, "getType") == nil)
