-- A frame asked for while a function the engine called back runs (a node
-- handler, an update handler, a timer, a listener, an action's function, and
-- any script run from one) is refused: mainLoop and drawScene raise an error
-- naming the call and run no frame. The script's own top level, and a chunk
-- it runs, run frames.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local scene = mgtest.runningScene()

-- Asks for both frames; answers what each call did.
local function askFrames()
    local answers, frames = {}, d:getTotalFrames()
    for _, call in ipairs({"mainLoop", "drawScene"}) do
        local ok, message = pcall(d[call], d)
        local refusal = "ASSERT FAILED ON LUA EXECUTE: Director:" .. call .. " can't run a frame inside a callback"
        answers[#answers + 1] = ok and "ran" or message == refusal and "refused" or message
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

-- From the top level and from a chunk it runs, frames run.
local frames = d:getTotalFrames()
d:mainLoop()
d:drawScene()
mgtest.runScriptText("mg.Director:getInstance():mainLoop()")
assert(d:getTotalFrames() == frames + 3)
