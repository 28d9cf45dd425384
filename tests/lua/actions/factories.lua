-- Sequence, Spawn, CallFunc and the spline and Bezier factories, run on nodes
-- over stepped frames of 1/60 s (the first frame after a start only starts
-- the clock), and the scheduler's script functions.
local functions = function() return mgtest.registryCount("toluafix_refid_function_mapping") end
local baseFunctions = functions()

local scene, freshNode = mgtest.runningScene()
local function move(duration, x, y) return mg.MoveBy:create(duration, {x = x, y = y}) end

-- A sequence of a move, a CallFunc and a spawn of a move and a turn.
local node = freshNode()
node:setTag(7)
local calls = {}
local sequence = mg.Sequence:create(
    move(0.5, 30, 0),
    mg.CallFunc:create(function(target, extra)
        calls[#calls + 1] = ("%d %s %g,%g"):format(target:getTag(), extra.step, target:getPositionX(), target:getPositionY())
    end, {step = "middle"}),
    mg.Spawn:create({move(0.5, 0, 60), mg.RotateBy:create(0.5, 90)}))
assert(tolua.type(sequence) == "mg.Sequence" and sequence:getDuration() == 1)
node:runAction(sequence)
mgtest.step(16)
assert(mgtest.near(node:getPositionX(), 15, "x at 0.25 s"))
assert(#calls == 0)
mgtest.step(30)
assert(mgtest.near(node:getPositionX(), 30, "x at 0.75 s"))
assert(mgtest.near(node:getPositionY(), 30, "y at 0.75 s"))
assert(mgtest.near(node:getRotation(), 45, "rotation at 0.75 s"))
assert(table.concat(calls) == "7 middle 30,0", table.concat(calls))
mgtest.step(16)
assert(mgtest.near(node:getPositionY(), 60, "y at the end"))
assert(mgtest.near(node:getRotation(), 90, "rotation at the end"))
assert(node:getNumberOfRunningActions() == 0 and #calls == 1, node:getNumberOfRunningActions() .. " " .. #calls)

-- The table form and the argument form; nil and values that are no
-- finite-time action are skipped.
local a, b = mg.DelayTime:create(1), mg.DelayTime:create(2)
local durations = {
    {mg.Sequence:create({a, b}), 3}, {mg.Sequence:create(a, b), 3}, {mg.Sequence:create(a, nil, b), 3},
    {mg.Sequence:create({a, 5, "x", node, {}, b}), 3}, {mg.Sequence:create(b), 2},
    {mg.Spawn:create({a, b}), 2}, {mg.Spawn:create(a, nil, b), 2}, {mg.Spawn:create({node, a}), 1},
}
for i, case in ipairs(durations) do
    assert(case[1]:getDuration() == case[2], i)
end
assert(tolua.type(mg.Spawn:create(a)) == "mg.Spawn")

-- A CallFunc in a repeat fires each time with the same table; its clone calls
-- the same function; both let go of it when they go.
local fired, seen = 0, {}
local shared = {n = 0}
local call = mg.CallFunc:create(function(target, extra)
    fired = fired + 1
    extra.n = extra.n + 1
    seen[#seen + 1] = tostring(target == node)
end, shared)
local twin = call:clone()
assert(functions() == baseFunctions + 2, functions() - baseFunctions)
node:runAction(mg.Repeat:create(mg.Sequence:create(mg.DelayTime:create(0.1), call), 3))
freshNode():runAction(twin)
mgtest.step(30)
assert(fired == 4 and shared.n == 4, fired)
assert(table.concat(seen, " ") == "false true true true", table.concat(seen, " "))
mgtest.step()
assert(functions() == baseFunctions)
-- Without a table the function gets the target alone; without a target, nil.
local args
mg.CallFunc:create(function(...) args = select("#", ...) .. tostring((...)) end):execute()
assert(args == "1nil", args)

-- Splines through tables of points, relative (By) or absolute (To).
local function runTo(action, x, y)
    local n = freshNode()
    n:setPosition(x or 0, y or 0)
    n:runAction(action)
    mgtest.step(62)
    return n:getPositionX(), n:getPositionY()
end
local points = {{x = 0, y = 0}, {x = 10, y = 10}, {x = 20, y = 0}}
local x, y = runTo(mg.CatmullRomTo:create(1, {{x = 0, y = 0}, {x = 10, y = 10}}), 5, 5)
assert(x == 10 and y == 10, x .. "," .. y)
x, y = runTo(mg.CatmullRomBy:create(1, points), 5, 5)
assert(x == 25 and y == 5, x .. "," .. y)
x, y = runTo(mg.CardinalSplineBy:create(1, points, 0.5), 1, 1)
assert(x == 21 and y == 1, x .. "," .. y)
assert(tolua.type(mg.CardinalSplineBy:create(1, points, 0.5)) == "mg.CardinalSplineBy")
-- Bezier curves: control points 1 and 2, then the end; a fourth point plays no part.
local curve = {{x = 0, y = 40}, {x = 40, y = 40}, {x = 40, y = 0}, {x = 99, y = 99}}
x, y = runTo(mg.BezierBy:create(1, curve), 10, 10)
assert(x == 50 and y == 10, x .. "," .. y)
x, y = runTo(mg.BezierTo:create(1, curve), 10, 10)
assert(x == 40 and y == 0, x .. "," .. y)
assert(tolua.type(mg.BezierTo:create(1, curve)) == "mg.BezierTo")
-- A quarter of the way the start and the first control point weigh 27/64
-- each, the second 9/64 and the end 1/64: swapped points land elsewhere.
local function quarter(action, x, y)
    local n = freshNode()
    n:setPosition(x, y)
    n:runAction(action)
    mgtest.step(16)
    return n:getPositionX(), n:getPositionY()
end
local bent = {{x = 0, y = 64}, {x = 64, y = 0}, {x = 128, y = 128}}
for _, case in ipairs({
    {"BezierBy", 10, 20, 10 + 11, 20 + 29},
    {"BezierTo", 10, 20, 10 * 27 / 64 + 11, 20 * 27 / 64 + 29},
}) do
    x, y = quarter(mg[case[1]]:create(1, bent), case[2], case[3])
    assert(mgtest.near(x, case[4], case[1] .. " x"))
    assert(mgtest.near(y, case[5], case[1] .. " y"))
end
assert(select("#", mg.BezierBy:create(1, {curve[1], curve[2]})) == 0)
assert(select("#", mg.BezierTo:create(1, {})) == 0)
-- A reader that fails ends the call with nothing.
assert(select("#", mg.CatmullRomTo:create("x", points)) == 0)
assert(select("#", mg.CardinalSplineBy:create(1, {5}, 0.5)) == 0)

-- The wrong counts and types; none of them keeps a Lua function.
local scheduler = mg.Director:getInstance():getScheduler()
local gone = mg.Scheduler:new()
mgtest.step()
assert(tolua.isnull(gone))
local f = function() end
local cases = {
    {scheduler, "scheduleScriptFunc", {f, 0.5}, "mg.Scheduler:scheduleScriptFunc has wrong number of arguments: 2, was expecting 3\n"},
    {scheduler, "scheduleScriptFunc", {f, "x", false}, "error in function 'tolua_mg_Scheduler_scheduleScriptFunc'.\n     argument #3 is 'string'; 'number' expected.\n"},
    {scheduler, "scheduleScriptFunc", {f, 1, 1}, "error in function 'tolua_mg_Scheduler_scheduleScriptFunc'.\n     argument #4 is 'number'; 'boolean' expected.\n"},
    {scheduler, "scheduleScriptFunc", {1, 1, false}, "error in function 'tolua_mg_Scheduler_scheduleScriptFunc'.\n     argument #2 is 'number'; '[not function]' expected.\n"},
    {mg.Scheduler, "scheduleScriptFunc", {f, 1, false}, "error in function 'tolua_mg_Scheduler_scheduleScriptFunc'.\n     argument #1 is 'class mg.Scheduler'; 'mg.Scheduler' expected.\n"},
    {gone, "scheduleScriptFunc", {f, 1, false}, "invalid 'self' in function 'tolua_mg_Scheduler_scheduleScriptFunc'\n"},
    {scheduler, "unscheduleScriptEntry", {}, "mg.Scheduler:unscheduleScriptEntry has wrong number of arguments: 0, was expecting 1\n"},
    {scheduler, "unscheduleScriptEntry", {"x"}, "error in function 'tolua_mg_Scheduler_unscheduleScriptEntry'.\n     argument #2 is 'string'; 'number' expected.\n"},
    {gone, "unscheduleScriptEntry", {1}, "invalid 'self' in function 'tolua_mg_Scheduler_unscheduleScriptEntry'\n"},
    {mg.Sequence, "create", {}, "mg.Sequence:create has wrong number of arguments: 0, was expecting 1\n"},
    {mg.Sequence, "create", {a, 5}, "error in function 'tolua_mg_Sequence_create'.\n     argument #3 is 'number'; 'mg.FiniteTimeAction' expected.\n"},
    {mg.Sequence, "create", {a, node}, "error in function 'tolua_mg_Sequence_create'.\n     argument #3 is 'mg.Node'; 'mg.FiniteTimeAction' expected.\n"},
    {mg.Spawn, "create", {}, "mg.Spawn:create has wrong number of arguments: 0, was expecting 1\n"},
    {mg.Spawn, "create", {"x", a}, "error in function 'tolua_mg_Spawn_create'.\n     argument #2 is 'string'; 'mg.FiniteTimeAction' expected.\n"},
    {a, "create", {a}, "error in function 'tolua_mg_Sequence_create'.\n     argument #1 is 'mg.DelayTime'; 'mg.Sequence' expected.\n", from = mg.Sequence},
    {mg.CallFunc, "create", {}, "mg.CallFunc:create has wrong number of arguments: 0, was expecting 1\n"},
    {mg.CallFunc, "create", {f, {}, 3}, "mg.CallFunc:create has wrong number of arguments: 3, was expecting 1\n"},
    {mg.CallFunc, "create", {f, 5}, "error in function 'tolua_mg_CallFunc_create'.\n     argument #3 is 'number'; 'table' expected.\n"},
    {mg.CallFunc, "create", {5}, "error in function 'tolua_mg_CallFunc_create'.\n     argument #2 is 'number'; '[not function]' expected.\n"},
    {mg.CardinalSplineBy, "create", {2, {}, 0.5}, "mg.CardinalSplineBy:create has wrong number of arguments: 3, was expecting 3\n"},
    {mg.CardinalSplineBy, "create", {2, points}, "mg.CardinalSplineBy:create has wrong number of arguments: 2, was expecting 3\n"},
    {mg.CatmullRomBy, "create", {2}, "mg.CatmullRomBy:create has wrong number of arguments: 1, was expecting 2\n"},
    {mg.CatmullRomTo, "create", {2, {}}, "mg.CatmullRomTo:create has wrong number of arguments: 2, was expecting 2\n"},
    {mg.BezierBy, "create", {2, points, 1}, "mg.BezierBy:create has wrong number of arguments: 3, was expecting 2\n"},
    {mg.BezierTo, "create", {}, "mg.BezierTo:create has wrong number of arguments: 0, was expecting 2\n"},
    {mg.Scene, "create", {1, points}, "error in function 'tolua_mg_BezierTo_create'.\n     argument #1 is 'class mg.Scene'; 'mg.BezierTo' expected.\n", from = mg.BezierTo},
}
for i, case in ipairs(cases) do
    local on, name, args, expected = case[1], case[2], case[3], case[4]
    local ok, err = pcall((case.from or on)[name], on, unpack(args, 1, table.maxn(args)))
    assert(not ok and err == expected, i .. " " .. name .. ": " .. tostring(err))
end
mgtest.step()
assert(functions() == baseFunctions)
