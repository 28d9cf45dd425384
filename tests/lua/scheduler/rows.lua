-- Every generated function of mg.Timer and mg.Scheduler called once, and the
-- conversions of the timer's set-up.
local S = mgtest.SELF
local fired = 0
local timer = mgtest.timer(function() fired = fired + 1 end, 0.5)
assert(tolua.type(timer) == "mg.Timer")
mgtest.callEach(timer, "mg.Timer", {
    {"getInterval", result = 0.5},
    {"setInterval", args = {0.25}, result = S},
    {"setupTimerWithInterval", args = {0.25, 2.7, 0}, result = S},  -- repeat 2
    {"update", args = {0}, result = S},  -- starts the clock
    {"trigger", result = S},
    {"cancel", result = S},
})
assert(fired == 1)  -- trigger calls; a cancelled timer no longer fires
timer:update(1)
assert(fired == 1)

-- A repeat of 2.7 gives 2 repeats (3 calls); -1 repeats for ever.
local function calls(repeatCount)
    local n = 0
    local t = mgtest.timer(function() n = n + 1 end, 1)
    t:setupTimerWithInterval(1, repeatCount, 0)
    for _ = 1, 11 do t:update(1) end
    return n
end
assert(calls(2.7) == 3 and calls(-1) == 10 and calls(0) == 1)

-- A delay fires once it has passed; the time past it counts toward the next interval.
local fires = {}
local delayed = mgtest.timer(function(dt) fires[#fires + 1] = dt end, 1)
delayed:setupTimerWithInterval(1, 3, 0.5)
delayed:update(0)  -- starts the clock
delayed:update(0.75)
delayed:update(0.75)
assert(#fires == 2 and fires[1] == 0.75 and fires[2] == 1, table.concat(fires, " "))

-- A delay that does not convert leaves the timer as it was.
local n = 0
local t = mgtest.timer(function() n = n + 1 end, 1)
mgtest.clearLog()
local ok, err = pcall(t.setupTimerWithInterval, t, 0.5, 1, "soon")
assert(not ok and err == "invalid arguments in function 'lua_mg_Timer_setupTimerWithInterval'", err)
assert(mgtest.hasLine("error:\n     mg.Timer:setupTimerWithInterval argument #4 is 'string'; 'number' expected.\n"))
assert(t:getInterval() == 1)

-- Schedulers of their own.
local scheduler = mg.Scheduler:new()
assert(tolua.type(scheduler) == "mg.Scheduler" and mg.Scheduler:new() ~= scheduler)
mgtest.callEach(scheduler, "mg.Scheduler", {
    {"new", on = mg.Scheduler, result = function(r) return tolua.type(r) == "mg.Scheduler" and r ~= scheduler end,
     label = "Scheduler"},
    {"getTimeScale", result = 1},
    {"setTimeScale", args = {0.5}, result = S},
})
assert(scheduler:getTimeScale() == 0.5)
ok, err = pcall(mg.Scheduler.new)
assert(not ok and err == "mg.Scheduler:Scheduler has wrong number of arguments: -1, was expecting 0 \n", err)
ok, err = pcall(mg.Scheduler.new, mg.Scheduler, 1)
assert(not ok and err == "mg.Scheduler:Scheduler has wrong number of arguments: 1, was expecting 0 \n", err)
-- Made by new and not retained, it is gone after the frame.
mgtest.step()
ok, err = pcall(scheduler.getTimeScale, scheduler)
assert(not ok and err == "invalid 'cobj' in function 'lua_mg_Scheduler_getTimeScale'", err)
