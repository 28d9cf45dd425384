-- Listeners of a built-in kind hear only events of that kind, whatever the
-- names of custom listeners; and a dispatch walks the order it began with
-- when dispatches inside it sort that order again, at any depth.
mgtest.openView(480, 320)
local dispatcher = mg.Director:getInstance():getEventDispatcher()
local seen, took = mgtest.recorder()
local mistyped = 0  -- calls whose event came under another type

-- Custom listeners named as the listener ids of the built-in kinds.
local names = {"__mg_touch_one_by_one", "__mg_touch_all_at_once", "__mg_keyboard", "__mg_mouse",
               "__mg_acceleration", "__mg_focus_event", "__mg_controller"}
for _, name in ipairs(names) do
    dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create(name, function(e)
        if tolua.type(e) ~= "mg.EventCustom" then mistyped = mistyped + 1 end
        seen[#seen + 1] = "custom:" .. e:getEventName()
    end), 1)
end
local function touchListener(class, firstKind, name)
    local l = class:create()
    l:registerScriptHandler(function(t, e)
        if tolua.type(e) ~= "mg.EventTouch" then mistyped = mistyped + 1 end
        seen[#seen + 1] = name
    end, firstKind)
    dispatcher:addEventListenerWithFixedPriority(l, 2)
    return l
end
touchListener(mg.EventListenerTouchOneByOne, 40, "one")
touchListener(mg.EventListenerTouchAllAtOnce, 44, "all")
local keys = mg.EventListenerKeyboard:create()
keys:registerScriptHandler(function(code, e)
    if tolua.type(e) ~= "mg.EventKeyboard" then mistyped = mistyped + 1 end
    seen[#seen + 1] = "key"
end, 38)
dispatcher:addEventListenerWithFixedPriority(keys, 2)
local mouse = mg.EventListenerMouse:create()
mouse:registerScriptHandler(function(e)
    if tolua.type(e) ~= "mg.EventMouse" then mistyped = mistyped + 1 end
    seen[#seen + 1] = "mouse"
end, 48)
dispatcher:addEventListenerWithFixedPriority(mouse, 2)
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerAcceleration:create(function(e)
    if tolua.type(e) ~= "mg.EventAcceleration" then mistyped = mistyped + 1 end
    seen[#seen + 1] = "acceleration"
end), 2)

mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
mgtest.key(7, true)
mgtest.mouse(1, 10, 30, 0)
mgtest.accelerate(0, 0, 0, 0)
dispatcher:dispatchEvent(mg.EventFocus:new(nil, nil))
took("one all key mouse acceleration")
for _, name in ipairs(names) do mgtest.dispatchCustom(name) end
took("custom:" .. table.concat(names, " custom:"))
-- Removal by a custom name takes the listeners whose listener id it is.
dispatcher:removeCustomEventListeners("__mg_keyboard")
mgtest.key(7, true)
mgtest.dispatchCustom("__mg_keyboard")
mgtest.dispatchCustom("__mg_mouse")
took("custom:__mg_mouse")
dispatcher:removeAllEventListeners()
for _, name in ipairs(names) do mgtest.dispatchCustom(name) end
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("")

-- A touch dispatched inside a touch listener, after priorities changed: it
-- follows the new orders of both touch kinds; the outer one its first orders.
local function phaseListener(class, firstKind, name, priority, also)
    local l = class:create()
    l:registerScriptHandler(function(arg)
        local id = type(arg) == "table" and arg[1]:getId() or arg:getId()
        seen[#seen + 1] = name .. ":" .. id
        if also then also() end
    end, firstKind)
    dispatcher:addEventListenerWithFixedPriority(l, priority)
    return l
end
local b, d
local nested = true
phaseListener(mg.EventListenerTouchOneByOne, 40, "a", 1, function()
    if not nested then return end
    nested = false
    dispatcher:setPriority(b, -1)
    dispatcher:setPriority(d, -1)
    mgtest.touch("began", 2, 0, 0)
end)
b = phaseListener(mg.EventListenerTouchOneByOne, 40, "b", 2)
phaseListener(mg.EventListenerTouchAllAtOnce, 44, "c", 1)
d = phaseListener(mg.EventListenerTouchAllAtOnce, 44, "d", 2)
mgtest.touch("began", 1, 0, 0)
took("a:0 b:1 a:1 d:1 c:1 b:0 c:0 d:0")
mgtest.touch("ended", 1, 0, 0, 2, 0, 0)
mgtest.touch("began", 3, 0, 0)
took("b:0 a:0 d:0 c:0")
mgtest.touch("ended", 3, 0, 0)
dispatcher:removeAllEventListeners()

-- Three dispatches deep, the outer and the middle one each move x before a
-- dispatch inside it: each level goes on in the order it began with.
local function dispatch() dispatcher:dispatchEvent(mg.EventCustom:new("deep")) end
local depth, armed = 0, true
local moves = {2, 9}  -- x's priority set at depth 0 and at depth 1
local x
local function hears(name, priority)
    local l = mg.EventListenerCustom:create("deep", function()
        seen[#seen + 1] = name .. depth
        if name ~= "x" or not armed or depth >= 2 then return end
        depth = depth + 1
        dispatcher:setPriority(x, moves[depth])
        dispatch()
        depth = depth - 1
    end)
    dispatcher:addEventListenerWithFixedPriority(l, priority)
    return l
end
x = hears("x", -1)
hears("y", 1)
hears("z", 3)
dispatch()
took("x0 y1 x1 y2 z2 x2 z1 y0 z0")
armed = false
dispatch()
took("y0 z0 x0")
dispatcher:removeAllEventListeners()
assert(mistyped == 0, mistyped)
