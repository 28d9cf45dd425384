-- A frame asked for from a node's update handler (inside the scheduler's
-- update) is refused, and the update goes on as one: a timer that
-- unschedules itself later in it (an action object's watch, ending with its
-- function) does not purge the lists under the loop, and every entry runs
-- once a frame.
local d = mg.Director:getInstance()
local scene = mgtest.runningScene()
local scheduler = d:getScheduler()

local node = mg.Node:create()
scene:addChild(node)
local updates, refusals = 0, 0
node:scheduleUpdateWithPriorityLua(function()
    updates = updates + 1
    local ok, message = pcall(d.mainLoop, d)
    if not ok and message:find("Director:mainLoop can't run a frame inside a callback", 1, true) then
        refusals = refusals + 1
    end
end, 0)

local ticks = {0, 0}
local ids = {}
for i = 1, 2 do
    ids[i] = scheduler:scheduleScriptFunc(function()
        ticks[i] = ticks[i] + 1
        if i == 1 then scheduler:unscheduleScriptEntry(ids[1]) end
    end, 0, false)
end

local object = mgs.ActionObject:new()
object:retain()
local ended = 0
object:play(mg.CallFunc:create(function() ended = ended + 1 end))

local frames = d:getTotalFrames()
mgtest.step(4)
assert(d:getTotalFrames() == frames + 4)
assert(updates == 4 and refusals == 4, updates .. " " .. refusals)
assert(ticks[1] == 1 and ticks[2] == 3, ticks[1] .. " " .. ticks[2])  -- a timer's first frame starts its clock
assert(ended == 1 and not object:isPlaying())
object:release()
node:unscheduleUpdate()

-- An update handler that schedules another node's update ahead of its own
-- (a lower priority) runs once that frame; the new one starts next frame.
do
    local first, second = mg.Node:create(), mg.Node:create()
    scene:addChild(first)
    scene:addChild(second)
    local runs = {0, 0}
    first:scheduleUpdateWithPriorityLua(function()
        runs[1] = runs[1] + 1
        if runs[1] == 1 then second:scheduleUpdateWithPriorityLua(function() runs[2] = runs[2] + 1 end, -1) end
    end, 0)
    mgtest.step()
    assert(runs[1] == 1 and runs[2] == 0, runs[1] .. " " .. runs[2])
    mgtest.step()
    assert(runs[1] == 2 and runs[2] == 1, runs[1] .. " " .. runs[2])
end
