-- A scheduled script function is called by the engine's scheduler with the
-- elapsed time, and let go when unscheduled.
local scheduler = mg.Director:getInstance():getScheduler()
local functions = mgtest.registryCount("toluafix_refid_function_mapping")
local ticks = {}
local id = scheduler:scheduleScriptFunc(function(dt) ticks[#ticks + 1] = dt end, 0.05, false)
assert(type(id) == "number" and id > 0)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions + 1)

mgtest.step(10)  -- 10 frames of 1/60 s
assert(#ticks == 3, #ticks)
for _, dt in ipairs(ticks) do assert(math.abs(dt - 3 / 60) < 1e-5, dt) end

local paused = 0
local pausedId = scheduler:scheduleScriptFunc(function() paused = paused + 1 end, 0, true)
assert(scheduler:unscheduleScriptEntry(id) == nil)
mgtest.step(5)
assert(#ticks == 3 and paused == 0)
scheduler:unscheduleScriptEntry(pausedId)
mgtest.step()
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions)

-- Made inside a coroutine that has ended: the function still runs, on the main state.
local fromCoroutine = 0
local coId
coroutine.wrap(function()
    coId = scheduler:scheduleScriptFunc(function() fromCoroutine = fromCoroutine + 1 end, 0, false)
end)()
mgtest.step(3)
assert(fromCoroutine == 2, fromCoroutine)
scheduler:unscheduleScriptEntry(coId)

-- A Lua error in a scheduled function is reported and the schedule goes on.
local runs = 0
local failing = scheduler:scheduleScriptFunc(function() runs = runs + 1 error("tick failed", 0) end, 0, false)
local seen = mgtest.expectError("[LUA ERROR] tick failed", function() mgtest.step(3) end)
assert(runs >= 2 and #seen == runs, runs)
scheduler:unscheduleScriptEntry(failing)
