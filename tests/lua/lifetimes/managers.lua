-- A scheduler, a dispatcher or an action manager whose last owner lets it go
-- from inside one of its own callbacks lives until the callback's frame or
-- dispatch is over.
local director = mg.Director:getInstance()
local _, newNode = mgtest.runningScene()

-- The director's scheduler, dropped by the director while it runs a function of its own.
do
    local scheduler = director:getScheduler()
    local own = mg.Scheduler:new()
    director:setScheduler(own)
    mgtest.step()  -- now the director is its owner
    local ticks = 0
    own:scheduleScriptFunc(function()
        ticks = ticks + 1
        director:setScheduler(scheduler)
    end, 0, false)
    mgtest.step(2)
    assert(ticks == 1 and director:getScheduler() == scheduler)
end

-- The director's dispatcher, dropped by a listener of its own.
do
    local dispatcher = director:getEventDispatcher()
    local own = mg.EventDispatcher:new()
    director:setEventDispatcher(own)
    mgtest.step()  -- now the director is its owner
    local heard = 0
    own:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("drop", function()
        heard = heard + 1
        director:setEventDispatcher(dispatcher)
    end), 1)
    mgtest.dispatchCustom("drop")
    assert(heard == 1 and director:getEventDispatcher() == dispatcher)
end

-- A node's action manager, dropped by an action it steps.
do
    local node = newNode()
    local manager = mg.ActionManager:new()
    node:setActionManager(manager)
    local calls = 0
    node:runAction(mg.CallFunc:create(function()
        calls = calls + 1
        node:setActionManager(director:getActionManager())
    end))
    mgtest.step()  -- now the node is its owner
    manager:update(0)
    assert(calls == 1)
end
