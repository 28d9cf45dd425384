-- Objects that schedule themselves on the director's scheduler unschedule
-- from the scheduler they used, whichever the director has been given since.
local director = mg.Director:getInstance()
local first = director:getScheduler()
first:retain()
local second = mg.Scheduler:new()
second:retain()
local function stepOn(scheduler, frames)
    director:setScheduler(scheduler)
    mgtest.step(frames)
end

-- An action object watches itself while it plays. Stopped after the swap,
-- it leaves the first scheduler, and played again it is watched on the
-- director's alone.
do
    local object = mgs.ActionObject:new()
    object:retain()
    local ended = 0
    object:play(mg.CallFunc:create(function() ended = ended + 1 end))
    director:setScheduler(second)
    object:stop()
    object:play()
    stepOn(first, 2)
    assert(object:isPlaying() and ended == 0)
    stepOn(second, 2)
    assert(not object:isPlaying() and ended == 1)
    -- Destroyed while its watch is on the first scheduler, which then runs.
    object:setLoop(true)
    object:play()
    director:setScheduler(first)
    stepOn(second, 1)
    object:release()
    assert(tolua.isnull(object))
    stepOn(first, 2)
end

-- The armature data manager reads one file a frame on the scheduler it
-- started on; a load queued after the swap takes the reading to the
-- director's scheduler.
do
    local file = mgtest.tmpdir() .. "/one.json"
    mgtest.writeFile(file, '{"armatures": [{"name": "one"}]}')
    local manager = mgs.ArmatureDataManager:getInstance()
    local shares = {}
    local function report(share) shares[#shares + 1] = share end
    director:setScheduler(first)
    manager:addArmatureFileInfoAsync(file, report)
    director:setScheduler(second)
    manager:addArmatureFileInfoAsync(file, report)
    stepOn(first, 2)
    assert(#shares == 0)
    stepOn(second, 3)
    assert(table.concat(shares, " ") == "0.5 1", table.concat(shares, " "))
    -- Destroyed with a load queued on the first scheduler, which then runs.
    director:setScheduler(first)
    manager:addArmatureFileInfoAsync(file, report)
    director:setScheduler(second)
    mgs.ArmatureDataManager:destroyInstance()
    stepOn(first, 2)
    assert(#shares == 2)
end

-- The director's action manager is updated on the director's scheduler,
-- whichever it is; an action manager that replaces it is updated in its
-- place, and the one replaced no longer is.
do
    local _, newNode = mgtest.runningScene()
    local manager = director:getActionManager()
    manager:retain()
    local function moving() return newNode():runAction(mg.MoveBy:create(1, {x = 60, y = 0})):getTarget() end
    local before = moving()
    stepOn(second, 5)
    assert(before:getPositionX() > 0)
    director:setActionManager(mg.ActionManager:new())
    local after, x = moving(), before:getPositionX()
    stepOn(first, 5)
    assert(after:getPositionX() > 0 and before:getPositionX() == x)
    director:setActionManager(manager)
    manager:release()
end

director:setScheduler(first)
first:release()
second:release()
