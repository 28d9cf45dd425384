-- Lua functions scheduled on the director's scheduler at an interval, and a
-- node's update function, counted over stepped frames of 1/64 s (exact in
-- binary, so no rounding).
local d = mg.Director:getInstance()
d:setAnimationInterval(1 / 64)
local scene = mg.Scene:create()
local node = mg.Node:create()
scene:addChild(node)
d:runWithScene(scene)
mgtest.step()
local scheduler = d:getScheduler()

local calls = {}
local function counter(name)
    calls[name] = {}
    return function(dt) table.insert(calls[name], dt) end
end
local function count(name) return #calls[name] end

-- Every 1/16 s until unscheduled, the first call after the frame that starts the clock.
local forever = scheduler:scheduleScriptFunc(counter("forever"), 0.0625, false)
mgtest.step(4)
assert(count("forever") == 0)
mgtest.step(1 + 4 * 4)
assert(count("forever") == 5 and calls.forever[1] == 0.0625, count("forever"))

-- A paused entry gets no calls.
local paused = scheduler:scheduleScriptFunc(counter("paused"), 0, true)
mgtest.step(3)
assert(count("paused") == 0)
scheduler:unscheduleScriptEntry(paused)

-- The update function of a paused node gets none either.
node:scheduleUpdateWithPriorityLua(counter("update"), 0)
mgtest.step(2)
assert(count("update") == 2 and calls.update[1] == 1 / 64)
node:pause()
mgtest.step(4)
assert(count("update") == 2)
node:resume()
mgtest.step()
assert(count("update") == 3)
node:unscheduleUpdate()

-- The scheduler's time scale stretches the frames' delta.
assert(scheduler:getTimeScale() == 1)
assert(scheduler:setTimeScale(2) == scheduler)
local before = count("forever")
mgtest.step(2)
assert(count("forever") == before + 1)
scheduler:setTimeScale("0.5")  -- a numeric string is a number
assert(scheduler:getTimeScale() == 0.5)
mgtest.step(8)
assert(count("forever") == before + 2)
scheduler:setTimeScale(1)
local ok, err = pcall(scheduler.setTimeScale, scheduler, nil)
assert(not ok and err == "invalid arguments in function 'lua_mg_Scheduler_setTimeScale'", err)

scheduler:unscheduleScriptEntry(forever)
mgtest.step(20)
assert(count("forever") == before + 2)

-- A paused director stops the scheduler; resuming makes the next delta 0.
local frames = scheduler:scheduleScriptFunc(counter("frames"), 0, false)
mgtest.step(3)
assert(count("frames") == 2)
d:pause()
mgtest.step(5)
assert(count("frames") == 2)
d:resume()
mgtest.step(2)
assert(count("frames") == 4 and calls.frames[3] == 0 and calls.frames[4] == 1 / 64)
scheduler:unscheduleScriptEntry(frames)
