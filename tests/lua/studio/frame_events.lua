-- Event frames reach the Lua function of setFrameEventCallFunc, typed by
-- their own class, on the main state also when the function was set inside a
-- coroutine; a replaced function, and the last one when its action timeline
-- goes, is released.
local scene = mgtest.runningScene()

local function eventTimeline(events)
    local timeline = mgs.Timeline:create()
    local position = mgs.PositionFrame:create()
    timeline:addFrame(position)
    for index, name in pairs(events) do
        local frame = mgs.EventFrame:create()
        frame:setFrameIndex(index)
        frame:setEvent(name)
        timeline:addFrame(frame)
    end
    return timeline
end
local function play(events, duration)
    local node = mg.Node:create()
    scene:addChild(node)
    local action = mgs.ActionTimeline:create()
    action:setDuration(duration or 10)
    local timeline = eventTimeline(events)
    timeline:setNode(node)
    action:addTimeline(timeline)
    node:runAction(action)
    return action, node
end

local functions = mgtest.registryCount("toluafix_refid_function_mapping")
local seen = {}
local action, node = play({[3] = "hit", [6] = "land"})
action:setFrameEventCallFunc(function(frame)
    seen[#seen + 1] = ("%s %s %d"):format(tolua.type(frame), frame:getEvent(), action:getCurrentFrame())
end)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions + 1)
action:gotoFrameAndPlay(0, false)
mgtest.step(12)
assert(table.concat(seen, "; ") == "mgs.EventFrame hit 3; mgs.EventFrame land 6", table.concat(seen, "; "))

-- Frames stepped over still happen; frames outside the played range do not.
seen = {}
action:setTimeSpeed(4)
action:gotoFrameAndPlay(0, 8, false)
mgtest.step(3)
assert(table.concat(seen, "; ") == "mgs.EventFrame hit 4; mgs.EventFrame land 8", table.concat(seen, "; "))
seen = {}
action:setTimeSpeed(1)
action:gotoFrameAndPlay(4, 10, false)
mgtest.step(8)
assert(table.concat(seen, "; ") == "mgs.EventFrame land 6", table.concat(seen, "; "))

-- A second function replaces the first, which is released.
local calls = {}
action:setFrameEventCallFunc(function() calls[#calls + 1] = "first" end)
action:setFrameEventCallFunc(function(frame) calls[#calls + 1] = "second " .. frame:getEvent() end)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions + 1)
action:gotoFrameAndPlay(0, false)
mgtest.step(4)
assert(table.concat(calls, ",") == "second hit", table.concat(calls, ","))

-- Set from a coroutine that has ended and been collected: the frame arrives
-- whole, on the main state.
local fromCoroutine = {}
local later = play({[2] = "late"})
local co = coroutine.create(function()
    later:setFrameEventCallFunc(function(frame)
        local where = coroutine.running() == nil and "main" or "coroutine"
        fromCoroutine[#fromCoroutine + 1] = ("%s %s %d on %s"):format(tolua.type(frame), frame:getEvent(),
                                                                      frame:getFrameIndex(), where)
    end)
end)
assert(coroutine.resume(co))
co = nil
collectgarbage()
collectgarbage()
later:gotoFrameAndPlay(0, false)
mgtest.step(3)
assert(table.concat(fromCoroutine, ",") == "mgs.EventFrame late 2 on main", table.concat(fromCoroutine, ","))

-- A function that stops its own action timeline.
local stopper, stopperNode = play({[1] = "stop", [2] = "never"})
local stops = 0
stopper:setFrameEventCallFunc(function()
    stops = stops + 1
    stopperNode:stopAllActions()
end)
stopper:gotoFrameAndPlay(0, false)
mgtest.step(4)
assert(stops == 1 and stopperNode:getNumberOfRunningActions() == 0)

-- A function that takes the frames and the timeline away while they play.
local changer = play({[1] = "drop", [2] = "after"})
local changed = {}
changer:setFrameEventCallFunc(function(frame)
    changed[#changed + 1] = frame:getEvent()
    local timeline = changer:getTimelines()[1]
    for _, f in ipairs(timeline:getFrames()) do timeline:removeFrame(f) end
    changer:removeTimeline(timeline)
end)
changer:gotoFrameAndPlay(0, false)
mgtest.step(4)
assert(table.concat(changed, ",") == "drop" and #changer:getTimelines() == 0)

-- The functions go with their action timelines.
node:stopAllActions()
later:clearFrameEventCallFunc()
changer:clearFrameEventCallFunc()
mgtest.step(2)
assert(tolua.isnull(action) and tolua.isnull(stopper))
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions,
       mgtest.registryCount("toluafix_refid_function_mapping") - functions .. " kept")
