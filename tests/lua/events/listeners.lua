-- The listeners' Lua functions: create, registerScriptHandler and clone of the
-- keyboard, touch and mouse listeners, the custom and acceleration listeners,
-- handler kinds 36 to 51.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local functions = function() return mgtest.registryCount("toluafix_refid_function_mapping") end
local baseFunctions, baseObjects = functions(), mgtest.handlerObjects()
local seen, took = mgtest.recorder()
local function note(text) seen[#seen + 1] = text end
-- Registers fn(name, ...) on the listener under each kind of names (kind -> name).
local function registerEach(listener, names, fn)
    for kind, name in pairs(names) do
        listener:registerScriptHandler(function(...) return fn(name, ...) end, kind)
    end
    return listener
end

-- Keyboard: the key code first, then the event.
local keys = mg.EventListenerKeyboard:create()
assert(tolua.type(keys) == "mg.EventListenerKeyboard")
assert(keys:registerScriptHandler(function(code, event)
    note("pressed:" .. type(code) .. code .. ":" .. tolua.type(event))
end, 38) == nil)
keys:registerScriptHandler(function(code) note("released:" .. code) end, 39)
keys:registerScriptHandler(function() note("wrong kind") end, 40)  -- not a keyboard kind: nothing kept
assert(functions() == baseFunctions + 2)
dispatcher:addEventListenerWithFixedPriority(keys, 1)
mgtest.key(7, true)
mgtest.key(18, false)
took("pressed:number7:mg.EventKeyboard released:18")

-- One by one: the began function's answer claims the touch; a claimed touch
-- goes on to the moved and ended functions.
local answer
local touch = mg.EventListenerTouchOneByOne:create()
touch:registerScriptHandler(function(t, event)
    note("began:" .. t:getId() .. ":" .. tolua.type(t) .. ":" .. tolua.type(event))
    return answer
end, 40.9)  -- a kind is truncated: 40
touch:registerScriptHandler(function() note("first moved") end, 41)
touch:registerScriptHandler(function(t) note("moved:" .. t:getLocation().x) end, 41)  -- takes the place of the first
touch:registerScriptHandler(function() note("ended") end, 42)
touch:registerScriptHandler(function() note("cancelled") end, 43)
assert(functions() == baseFunctions + 6)
dispatcher:addEventListenerWithFixedPriority(touch, 1)
local claims = {{true, true}, {2, true}, {false, false}, {nil, false}, {0.5, false}, {"1", true}, {{}, false}}
for _, case in ipairs(claims) do
    answer = case[1]
    mgtest.touch("began", 5, 10, 20)
    mgtest.touch("moved", 5, 30, 20)
    mgtest.touch("ended", 5, 30, 20)
    took(case[2] and "began:0:mg.Touch:mg.EventTouch moved:30 ended" or "began:0:mg.Touch:mg.EventTouch")
end
answer = true
mgtest.touch("began", 5, 10, 20)
mgtest.touch("cancelled", 5, 10, 20)
took("began:0:mg.Touch:mg.EventTouch cancelled")
-- With the began function removed the listener claims nothing.
ScriptHandlerMgr:getInstance():unregisterScriptHandler(touch, 40)
mgtest.touch("began", 5, 10, 20)
mgtest.touch("ended", 5, 10, 20)
took("")
dispatcher:removeEventListener(touch)

-- All at once: an array of the touches, in the engine's order.
local all = registerEach(mg.EventListenerTouchAllAtOnce:create(),
    {[44] = "began", [45] = "moved", [46] = "ended", [47] = "cancelled"}, function(phase, touches, event)
        local ids = {}
        for i, t in ipairs(touches) do ids[i] = t:getId() end
        note(phase .. ":" .. table.concat(ids, ",") .. ":" .. tolua.type(event))
    end)
dispatcher:addEventListenerWithFixedPriority(all, 1)
mgtest.touch("began", 11, 5, 5, 12, 6, 6)
mgtest.touch("moved", 12, 7, 7)
mgtest.touch("ended", 11, 5, 5)
mgtest.touch("cancelled", 12, 7, 7)
took("began:0,1:mg.EventTouch moved:1:mg.EventTouch ended:0:mg.EventTouch cancelled:1:mg.EventTouch")
dispatcher:removeEventListener(all)

-- Mouse: kinds 48 to 51 take the event; 52 keeps nothing.
local mouse = registerEach(mg.EventListenerMouse:create(), {[48] = "down", [49] = "up", [50] = "move", [51] = "scroll"},
    function(name, event) note(name .. ":" .. tolua.type(event) .. ":" .. event:getCursorX()) end)
local before = functions()
assert(select("#", mouse:registerScriptHandler(function() note("52") end, 52)) == 0)
assert(functions() == before)
dispatcher:addEventListenerWithFixedPriority(mouse, 1)
mgtest.mouse(1, 10, 30, 0)
mgtest.mouse(3, 12, 30)
mgtest.mouse(2, 12, 30, 1)
mgtest.mouse(4, 12, 30, 0, 0, -1)
took("down:mg.EventMouse:10 move:mg.EventMouse:12 up:mg.EventMouse:12 scroll:mg.EventMouse:12")

-- Custom: the events of its name, as mg.EventCustom.
local custom = mg.EventListenerCustom:create("game.saved", function(event)
    note(tolua.type(event) .. ":" .. event:getEventName())
end)
assert(tolua.type(custom) == "mg.EventListenerCustom")
dispatcher:addEventListenerWithFixedPriority(custom, 1)
mgtest.dispatchCustom("game.saved", "slot 3")
mgtest.dispatchCustom("game.loaded")
dispatcher:dispatchEvent(mg.EventCustom:new("game.saved"))
took("mg.EventCustom:game.saved mg.EventCustom:game.saved")
assert(tolua.type(mg.EventListenerCustom:create(7, function() end)) == "mg.EventListenerCustom")  -- a number names too
-- Its clone is the listener base class's: the copy calls the same function.
local customCopy = custom:clone()
dispatcher:addEventListenerWithFixedPriority(customCopy, 2)
mgtest.dispatchCustom("game.saved")
took("mg.EventCustom:game.saved mg.EventCustom:game.saved")
dispatcher:removeCustomEventListeners("game.saved")

-- Acceleration: the event, then x, y, z and the timestamp.
local accel = mg.EventListenerAcceleration:create(function(event, x, y, z, t)
    note(table.concat({tolua.type(event), x, y, z, t}, ","))
end)
assert(tolua.type(accel) == "mg.EventListenerAcceleration")
dispatcher:addEventListenerWithFixedPriority(accel, 1)
mgtest.accelerate(0.5, -1, 0.25, 3)
took("mg.EventAcceleration,0.5,-1,0.25,3")
dispatcher:removeEventListener(accel)

-- A clone has the source's functions under handler ids of its own, its
-- swallowing, and nothing else.
local source = mg.EventListenerTouchOneByOne:create()
source:registerScriptHandler(function() note("source began") return true end, 40)
source:registerScriptHandler(function() note("source ended") end, 42)
source:setSwallowTouches(true)
source:setEnabled(false)
local count = functions()
local clone = source:clone()
assert(tolua.type(clone) == "mg.EventListenerTouchOneByOne" and clone ~= source)
assert(clone:isSwallowTouches() and clone:isEnabled() and functions() == count + 2)
clone:registerScriptHandler(function() note("clone began") return true end, 40)
assert(functions() == count + 2)
local behind = mg.EventListenerTouchOneByOne:create()
behind:registerScriptHandler(function() note("behind") return true end, 40)
dispatcher:addEventListenerWithFixedPriority(clone, 1)
dispatcher:addEventListenerWithFixedPriority(behind, 2)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("moved", 1, 5, 0)
mgtest.touch("ended", 1, 5, 0)
took("clone began source ended")  -- no moved function; swallowed from the one behind
dispatcher:removeEventListener(behind)
source:setEnabled(true)
dispatcher:removeEventListener(clone)
dispatcher:addEventListenerWithFixedPriority(source, 1)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("source began source ended")
dispatcher:removeEventListener(source)
-- Clones of listeners without functions, and of every class.
local fresh = mg.EventListenerTouchOneByOne:create():clone()
assert(not fresh:isSwallowTouches() and not fresh:checkAvailable())
local bare = mg.EventListenerKeyboard:create():clone()
assert(tolua.type(bare) == "mg.EventListenerKeyboard" and not bare:checkAvailable())
local mouseCopy = mouse:clone()
assert(tolua.type(mouseCopy) == "mg.EventListenerMouse")
dispatcher:removeEventListener(mouse)
dispatcher:addEventListenerWithFixedPriority(mouseCopy, 1)
mgtest.mouse(1, 3, 3, 0)
mgtest.mouse(4, 4, 3, 0, 0, 1)
took("down:mg.EventMouse:3 scroll:mg.EventMouse:4")
local allCopy = all:clone()
dispatcher:addEventListenerWithFixedPriority(allCopy, 1)
mgtest.touch("began", 9, 1, 1)
mgtest.touch("ended", 9, 1, 1)
took("began:0:mg.EventTouch ended:0:mg.EventTouch")
dispatcher:removeEventListener(allCopy)
local keysCopy = keys:clone()
dispatcher:removeEventListener(keys)
dispatcher:addEventListenerWithFixedPriority(keysCopy, 1)
mgtest.key(5, true)
took("pressed:number5:mg.EventKeyboard")

-- The base class's clone of a custom listener calls the source's function
-- while the source lives, and nothing once it is gone.
local short = mg.EventListenerCustom:create("late", function() note("late") end)
local kept = short:clone()
dispatcher:addEventListenerWithFixedPriority(kept, 1)
mgtest.dispatchCustom("late")
took("late")
short = nil
mgtest.step()
mgtest.dispatchCustom("late")
took("")

-- When the listeners go, so do their functions and registry entries.
dispatcher:removeAllEventListeners()
keys, touch, all, mouse, custom, customCopy, accel, source, clone, behind = nil
fresh, bare, mouseCopy, allCopy, keysCopy, kept = nil
mgtest.step()
collectgarbage()
assert(functions() == baseFunctions, functions() - baseFunctions)
assert(mgtest.handlerObjects() == baseObjects, mgtest.handlerObjects() - baseObjects)

-- The wrong counts and types; none of them keeps a Lua function.
local gone = mg.EventListenerMouse:create()
mgtest.step()
assert(tolua.isnull(gone))
local l = mg.EventListenerTouchOneByOne:create()
local f = function() end
local cases = {
    {mg.EventListenerKeyboard, "create", {1}, "mg.EventListenerKeyboard:create has wrong number of arguments: 1, was expecting 0\n"},
    {nil, "create", {}, "error in function 'tolua_mg_EventListenerKeyboard_create'.\n     argument #1 is '[no object]'; 'mg.EventListenerKeyboard' expected.\n", from = mg.EventListenerKeyboard, n = 0},
    {mg.EventListenerMouse, "create", {}, "error in function 'tolua_mg_EventListenerKeyboard_create'.\n     argument #1 is 'class mg.EventListenerMouse'; 'mg.EventListenerKeyboard' expected.\n", from = mg.EventListenerKeyboard},
    {l, "registerScriptHandler", {f}, "mg.EventListenerTouchOneByOne:registerScriptHandler has wrong number of arguments: 1, was expecting 2\n"},
    {l, "registerScriptHandler", {"f", 40}, "error in function 'tolua_mg_EventListenerTouchOneByOne_registerScriptHandler'.\n     argument #2 is 'string'; '[not function]' expected.\n"},
    {l, "registerScriptHandler", {f, "x"}, "error in function 'tolua_mg_EventListenerTouchOneByOne_registerScriptHandler'.\n     argument #3 is 'string'; 'number' expected.\n"},
    {l, "registerScriptHandler", {f, 44}, "error in function 'tolua_mg_EventListenerTouchAllAtOnce_registerScriptHandler'.\n     argument #1 is 'mg.EventListenerTouchOneByOne'; 'mg.EventListenerTouchAllAtOnce' expected.\n", from = mg.EventListenerTouchAllAtOnce},
    {gone, "registerScriptHandler", {f, 48}, "invalid 'self' in function 'tolua_mg_EventListenerMouse_registerScriptHandler'\n", from = mg.EventListenerMouse},
    {gone, "clone", {}, "invalid 'self' in function 'tolua_mg_EventListenerMouse_clone'\n", from = mg.EventListenerMouse},
    {l, "clone", {1}, "mg.EventListenerTouchOneByOne:clone has wrong number of arguments: 1, was expecting 0\n"},
    {mg.EventListenerMouse, "clone", {}, "error in function 'tolua_mg_EventListenerMouse_clone'.\n     argument #1 is 'class mg.EventListenerMouse'; 'mg.EventListenerMouse' expected.\n"},
    {mg.EventListenerTouchAllAtOnce, "create", {f}, "mg.EventListenerTouchAllAtOnce:create has wrong number of arguments: 1, was expecting 0\n"},
    {mg.EventListenerCustom, "create", {"x"}, "mg.EventListenerCustom:create has wrong number of arguments: 1, was expecting 2\n"},
    {mg.EventListenerCustom, "create", {{}, f}, "error in function 'tolua_mg_LuaEventListenerCustom_create'.\n     argument #2 is 'table'; 'string' expected.\n"},
    {mg.EventListenerCustom, "create", {"x", 5}, "error in function 'tolua_mg_LuaEventListenerCustom_create'.\n     argument #3 is 'number'; '[not function]' expected.\n"},
    {mg.EventListenerAcceleration, "create", {}, "mg.EventListenerAcceleration:create has wrong number of arguments: 0, was expecting 1\n"},
    {mg.EventListenerAcceleration, "create", {"f"}, "error in function 'tolua_mg_LuaEventListenerAcceleration_create'.\n     argument #2 is 'string'; '[not function]' expected.\n"},
    {l, "create", {f}, "error in function 'tolua_mg_LuaEventListenerAcceleration_create'.\n     argument #1 is 'mg.EventListenerTouchOneByOne'; 'mg.EventListenerAcceleration' expected.\n", from = mg.EventListenerAcceleration},
}
for i, case in ipairs(cases) do
    local on, name, args, expected = case[1], case[2], case[3], case[4]
    local fn = (case.from or on)[name]
    local ok, err
    if case.n == 0 then ok, err = pcall(fn) else ok, err = pcall(fn, on, unpack(args, 1, table.maxn(args))) end
    assert(not ok and err == expected, i .. " " .. name .. ": " .. tostring(err))
end
assert(functions() == baseFunctions)
