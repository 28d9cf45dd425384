-- A Repeat of an instant action runs all its turns in one step: its count is
-- at most 10000. Any update runs at most 10000 turns, counted over every
-- Repeat nested in it; the rest follow.
local tooMany = "ASSERT FAILED ON LUA EXECUTE: Repeat of an instant action: more than 10000 times"

local function place() return mg.Place:create({x = 1, y = 1}) end
local turns = 0
local function count() return mg.CallFunc:create(function() turns = turns + 1 end) end
mgtest.fails(tooMany, mg.Repeat.create, mg.Repeat, place(), -1)
mgtest.fails(tooMany, mg.Repeat.create, mg.Repeat, place(), 10001)
local _, newNode = mgtest.runningScene()
local node = newNode()
node:runAction(mg.Repeat:create(place(), 10000))
mgtest.step(2)
assert(node:getNumberOfRunningActions() == 0 and node:getPositionX() == 1)

-- Setting an instant action into a Repeat of more turns is refused too.
local rep = mg.Repeat:create(mg.DelayTime:create(1), 20000)
mgtest.fails(tooMany, rep.setInnerAction, rep, place())
assert(tolua.type(rep:getInnerAction()) == "mg.DelayTime")

-- Turns of no time: each update runs its share of 10000 and the action goes on.
local counter = count()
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

-- Nested counts share the 10000 turns of an update instead of multiplying
-- them: each update runs its share and the nest ends after exactly all of its
-- turns, also with actions between the Repeats.
local nests = {
    direct = function(inner) return mg.Repeat:create(inner, 200) end,
    eased = function(inner) return mg.Repeat:create(mg.EaseIn:create(inner, 1), 200) end,
    targeted = function(inner) return mg.Repeat:create(mg.TargetedAction:create(newNode(), inner), 200) end,
}
for name, nestOf in pairs(nests) do
    turns = 0
    local nest = nestOf(mg.Repeat:create(count(), 200))
    nest:startWithTarget(node)
    local updates = 0
    while not nest:isDone() and updates < 10 do
        local before = turns
        nest:update(1)
        updates = updates + 1
        assert(turns - before > 0 and turns - before <= 10000, name .. ": " .. turns - before .. " turns in one update")
    end
    assert(nest:isDone() and turns == 40000, name .. ": " .. turns .. " turns")
end

-- Counts that are huge at every level (negative ones wrap): an update runs
-- its share and the nest goes on.
turns = 0
local huge = mg.Repeat:create(mg.Repeat:create(mg.Repeat:create(count(), 10000), -1), -1)
local wrapped = mg.Sequence:create(huge, mg.DelayTime:create(1))
wrapped:startWithTarget(node)
wrapped:update(0.5)
assert(turns > 0 and turns <= 10000, turns)
wrapped:update(0.75)
assert(turns > 10000 and turns <= 20000 and not huge:isDone(), turns)
