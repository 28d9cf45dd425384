-- Functions scheduled on a node with an interval, a repeat count and a delay,
-- counted over stepped frames of 1/64 s (exact in binary, so no rounding).
local d = mg.Director:getInstance()
d:setAnimationInterval(1 / 64)
local scene = mg.Scene:create()
local node = mg.Node:create()
scene:addChild(node)
d:runWithScene(scene)
mgtest.step()

local calls = {}
local function counter(name)
    calls[name] = {}
    return function(dt) table.insert(calls[name], dt) end
end
local function count(name) return #calls[name] end

-- Every 1/8 s, 2 repeats: 3 calls in all, the first after the frame that starts the clock.
mgtest.schedule(node, counter("repeat"), 0.125, 2, 0, "repeat")
mgtest.step(8)
assert(count("repeat") == 0)
mgtest.step(1)
assert(count("repeat") == 1 and calls["repeat"][1] == 0.125, count("repeat"))
mgtest.step(16)
assert(count("repeat") == 3)
mgtest.step(32)
assert(count("repeat") == 3)  -- the repeats are used up

-- A delay before the first call, then the interval.
mgtest.schedule(node, counter("delayed"), 0.125, 1, 0.25, "delayed")
mgtest.step(16)
assert(count("delayed") == 0)
mgtest.step(1)
assert(count("delayed") == 1)
mgtest.step(8)
assert(count("delayed") == 2)
mgtest.step(40)
assert(count("delayed") == 2)

-- For ever, until unscheduled; a paused node gets no calls.
mgtest.schedule(node, counter("forever"), 0.0625, -1, 0, "forever")
mgtest.step(1 + 4 * 5)
assert(count("forever") == 5, count("forever"))
node:pause()
mgtest.step(40)
assert(count("forever") == 5)
node:resume()
mgtest.step(4)
assert(count("forever") == 6)

-- The scheduler's time scale stretches the frames' delta.
local scheduler = d:getScheduler()
assert(scheduler:getTimeScale() == 1)
assert(scheduler:setTimeScale(2) == scheduler)
mgtest.step(2)
assert(count("forever") == 7)
scheduler:setTimeScale("0.5")  -- a numeric string is a number
assert(scheduler:getTimeScale() == 0.5)
mgtest.step(8)
assert(count("forever") == 8)
scheduler:setTimeScale(1)
local ok, err = pcall(scheduler.setTimeScale, scheduler, nil)
assert(not ok and err == "invalid arguments in function 'lua_mg_Scheduler_setTimeScale'", err)

mgtest.unschedule(node, "forever")
mgtest.step(20)
assert(count("forever") == 8)

-- A paused director stops the scheduler; resuming makes the next delta 0.
mgtest.schedule(node, counter("frames"), 0, -1, 0, "frames")
mgtest.step(3)
assert(count("frames") == 2)
d:pause()
mgtest.step(5)
assert(count("frames") == 2)
d:resume()
mgtest.step(2)
assert(count("frames") == 4 and calls.frames[3] == 0 and calls.frames[4] == 1 / 64)
