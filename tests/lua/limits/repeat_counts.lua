-- A Repeat of an instant action runs all its turns in one step: its count is
-- at most 10000. Any update runs at most 10000 turns; the rest follow.
local function refused(f, ...)
    local ok, err = pcall(f, ...)
    assert(not ok, "not refused")
    assert(err == "ASSERT FAILED ON LUA EXECUTE: Repeat of an instant action: more than 10000 times", err)
end

local function place() return mg.Place:create({x = 1, y = 1}) end
refused(mg.Repeat.create, mg.Repeat, place(), -1)
refused(mg.Repeat.create, mg.Repeat, place(), 10001)
local _, newNode = mgtest.runningScene()
local node = newNode()
node:runAction(mg.Repeat:create(place(), 10000))
mgtest.step(2)
assert(node:getNumberOfRunningActions() == 0 and node:getPositionX() == 1)

-- Setting an instant action into a Repeat of more turns is refused too.
local rep = mg.Repeat:create(mg.DelayTime:create(1), 20000)
refused(rep.setInnerAction, rep, place())
assert(tolua.type(rep:getInnerAction()) == "mg.DelayTime")

-- Turns of no time: each update runs its share of 10000 and the action goes on.
local turns = 0
local counter = mg.CallFunc:create(function() turns = turns + 1 end)
local zero = mg.Repeat:create(mg.DelayTime:create(0), -1)
zero:startWithTarget(mg.Node:create())
zero:getInnerAction():setDuration(0)
zero:update(1)
zero:update(1)
assert(not zero:isDone())
local ticking = mg.Repeat:create(mg.Repeat:create(counter, 3), 2)
ticking:startWithTarget(node)
ticking:update(1)
assert(turns == 6, turns)
