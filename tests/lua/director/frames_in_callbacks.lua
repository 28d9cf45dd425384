-- A frame asked for while a function the engine called back runs (a node
-- handler, an update handler, a timer, a listener, an action's function, and
-- any script run from one), or Lua the engine runs in its own work without a
-- handler (a finalizer, a metamethod of the globals), is refused: mainLoop
-- and drawScene raise an error naming the call and run no frame. The
-- script's own top level, and a chunk it runs, run frames.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local scene = mgtest.runningScene()

-- Asks for both frames; answers what each call did. Lua that runs in a
-- frame's own work without a handler has the refusal logged, as the frame's
-- failed assertions are, instead of raised.
local function askFrames()
    local answers, frames = {}, d:getTotalFrames()
    for _, call in ipairs({"mainLoop", "drawScene"}) do
        local refusal = "Director:" .. call .. " can't run a frame inside a callback"
        mgtest.clearLog()
        local ok, message = pcall(d[call], d)
        local logged = table.concat(mgtest.lines(), "\n"):find("Assert failed: " .. refusal, 1, true)
        if ok then
            answers[#answers + 1] = logged and "refused" or "ran"
        else
            answers[#answers + 1] = message == "ASSERT FAILED ON LUA EXECUTE: " .. refusal and "refused" or message
        end
    end
    if d:getTotalFrames() ~= frames then answers[#answers + 1] = "a frame ran" end
    return table.concat(answers, " ")
end

local cases = {
    {"node event", function(ask)
        local node = mg.Node:create()
        mgr:registerScriptHandler(node, function(event) if event == "enter" then ask() end end, 0)
        scene:addChild(node)
    end},
    {"update handler", function(ask)
        local node = mg.Node:create()
        scene:addChild(node)
        node:scheduleUpdateWithPriorityLua(function() ask(); node:unscheduleUpdate() end, 0)
        mgtest.step()
    end},
    {"script timer", function(ask)
        local scheduler = d:getScheduler()
        local id
        id = scheduler:scheduleScriptFunc(function() ask(); scheduler:unscheduleScriptEntry(id) end, 0, false)
        mgtest.step(2)
    end},
    {"custom listener", function(ask)
        local dispatcher = d:getEventDispatcher()
        local listener = mg.EventListenerCustom:create("frames.asked", function() ask() end)
        dispatcher:addEventListenerWithFixedPriority(listener, 1)
        dispatcher:dispatchEvent(mg.EventCustom:new("frames.asked"))
        dispatcher:removeEventListener(listener)
    end},
    {"action function", function(ask)
        local node = mg.Node:create()
        scene:addChild(node)
        node:runAction(mg.CallFunc:create(function() ask() end))
        mgtest.step()
    end},
    {"chunk run from a handler", function(ask)
        local node = mg.Node:create()
        mgr:registerScriptHandler(node, function(event)
            if event == "enter" then
                askFromChunk = ask
                mgtest.runScriptText("askFromChunk()")
            end
        end, 0)
        scene:addChild(node)
    end},
}
for _, case in ipairs(cases) do
    local name, run = case[1], case[2]
    local answer
    run(function() answer = answer or askFrames() end)
    assert(answer == "refused refused", name .. ": " .. tostring(answer))
end

-- Lua that runs in an update handler's call, in a frame the script runs:
-- the globals' metamethod asked for the error hook when the handler fails,
-- and a finalizer pending then (every allocation collects everything
-- meanwhile).
local function duringFrame(prepare, fails)
    local node = mg.Node:create()
    scene:addChild(node)
    node:scheduleUpdateWithPriorityLua(function()
        local _ = {}
        if fails then error("update fails") end
    end, 0)
    local answer, asking
    local function ask()
        if asking then return end
        asking = true
        answer = askFrames()
    end
    local undo = prepare(ask)
    if fails then
        mgtest.expectError("update fails", function() mgtest.step() end)
    else
        mgtest.step()
    end
    undo()
    node:removeFromParent()
    return answer
end
local finalizer = duringFrame(function(ask)
    rawset(_G, "__G__TRACKBACK__", function(message) return message end)  -- the call's set-up allocates
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = ask
    local pause, stepmul = collectgarbage("setpause", 0), collectgarbage("setstepmul", 0)
    local function undo()
        collectgarbage("setpause", pause)
        collectgarbage("setstepmul", stepmul)
        rawset(_G, "__G__TRACKBACK__", nil)
    end
    collectgarbage("restart")  -- from the next allocation on, the engine's in the frame
    proxy = nil
    return undo
end)
assert(finalizer == "refused refused", "finalizer: " .. tostring(finalizer))
local metamethod = duringFrame(function(ask)
    setmetatable(_G, {__index = function(_, key) if key == "__G__TRACKBACK__" then ask() end end})
    return function() setmetatable(_G, nil) end
end, true)
assert(metamethod == "refused refused", "metamethod: " .. tostring(metamethod))

-- From the top level and from a chunk it runs, frames run; a finalizer that
-- runs there runs them too.
local frames = d:getTotalFrames()
d:mainLoop()
d:drawScene()
mgtest.runScriptText("mg.Director:getInstance():mainLoop()")
assert(d:getTotalFrames() == frames + 3)
local ran
do
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = function() ran = askFrames() end
    proxy = nil
end
collectgarbage()
assert(ran == "ran ran a frame ran", tostring(ran))

-- The script's own code runs frames up to 1000 calls deep.
local function deep(n)
    if n == 0 then return askFrames() end
    return (deep(n - 1))  -- not a tail call: each call is a level
end
local near, far = deep(900), deep(1100)
assert(near == "ran ran a frame ran" and far == "refused refused", near .. ", " .. far)

-- A function that a C function calls (string.gsub, table.sort) is refused
-- frames; tostring calls __tostring as a tail call, so a frame asked for
-- there is asked for from tostring's caller, and runs.
local sorted, replaced, shown
table.sort({2, 1}, function(a, b)
    sorted = sorted or askFrames()
    return a < b
end)
string.gsub("x", "x", function() replaced = askFrames() end)
tostring(setmetatable({}, {__tostring = function()
    shown = askFrames()
    return ""
end}))
assert(sorted == "refused refused" and replaced == "refused refused", tostring(sorted) .. ", " .. tostring(replaced))
assert(shown == "ran ran a frame ran", tostring(shown))
