-- A script updates a running composite action itself, and a function inside
-- it stops its node's actions: the action manager, the composite's last
-- owner, lets go of it in the middle of its own update. The composite lives
-- until its update returns (which ends the turns the time given covers:
-- the function runs once a turn), and the frames after it go on.
local scene = mgtest.runningScene()
local function delay() return mg.DelayTime:create(0.01) end
-- {name, makes the composite around the function, drives it, turns run}
local cases = {
    {"sequence", function(f) return mg.Sequence:create(delay(), mg.CallFunc:create(f)) end,
     function(a) a:update(1) end, 1},
    {"spawn", function(f)
        return mg.Spawn:create(mg.Sequence:create(delay(), mg.CallFunc:create(f)), mg.MoveBy:create(0.01, {x = 5, y = 0}))
    end,
     function(a) a:update(1) end, 1},
    {"repeat", function(f) return mg.Repeat:create(mg.Sequence:create(delay(), mg.CallFunc:create(f)), 3) end,
     function(a) a:update(0.9) end, 2},
    {"repeat forever", function(f) return mg.RepeatForever:create(mg.Sequence:create(delay(), mg.CallFunc:create(f))) end,
     function(a)
         a:step(0)
         a:step(1)
     end, 1},
}
for _, case in ipairs(cases) do
    local name, make, drive, turns = case[1], case[2], case[3], case[4]
    local node = mg.Node:create()
    scene:addChild(node)
    local stopped = 0
    local action = make(function()
        stopped = stopped + 1
        node:stopAllActions()
    end)
    node:runAction(action)
    mgtest.step()  -- the autorelease pool lets go: the action manager is its only owner
    drive(action)
    assert(stopped == turns, name .. ": the function ran " .. stopped .. " times")
    assert(node:getNumberOfRunningActions() == 0, name)
    mgtest.step(2)
    node:removeFromParent()
end
