-- What a container lets go of (the action manager a target left without
-- actions and an action it stopped, the dispatcher a removed listener, the
-- scene stack a scene popped from under the running one or replaced before
-- it ran, the scheduler an unscheduled timer) lives to the end of the frame,
-- then goes.
local scene = mgtest.runningScene()
local director = mg.Director:getInstance()
local dispatcher = director:getEventDispatcher()
local function spin() return mg.RotateBy:create(10, 360) end

-- {name, makes the object (the container its last owner once the frame's
-- pool is cleared) and answers what lets it go}
local cases = {
    {"a target left without actions", function()
        local node = mg.Node:create()
        node:runAction(spin())
        return node, function() node:stopAllActions() end
    end},
    {"a stopped action", function()
        local node = mg.Node:create()
        scene:addChild(node)
        local action = node:runAction(spin())
        return action, function() node:stopAction(action) end
    end},
    {"a removed listener", function()
        local listener = mg.EventListenerCustom:create("let go", function() end)
        dispatcher:addEventListenerWithFixedPriority(listener, 1)
        return listener, function() dispatcher:removeEventListener(listener) end
    end},
    {"a scene popped from under the running one", function()
        local under = mg.Scene:create()
        director:pushScene(under)
        mgtest.step()
        director:pushScene(mg.Scene:create())
        return under, function() director:popToSceneStackLevel(1) end
    end},
    {"a pending scene replaced before it ran", function()
        local under = mg.Scene:create()
        director:pushScene(under)
        director:pushScene(mg.Scene:create())
        return under, function()
            director:popScene()
            director:replaceScene(mg.Scene:create())
        end
    end},
    {"an unscheduled timer's function", function()
        local scheduler = director:getScheduler()
        local state = {}
        local id = scheduler:scheduleScriptFunc((function(s) return function() return s end end)(state), 1, false)
        -- The timer's function is all that holds its state.
        local weak = setmetatable({state}, {__mode = "v"})
        return weak, function() scheduler:unscheduleScriptEntry(id) end, function()
            collectgarbage()
            collectgarbage()
            return weak[1] == nil
        end
    end},
}
for _, case in ipairs(cases) do
    local name, make = case[1], case[2]
    local object, letGo, gone = make()
    gone = gone or function() return tolua.isnull(object) end
    mgtest.step()
    assert(not gone(), name)
    letGo()
    assert(not gone(), name .. ": gone before the end of the frame")
    mgtest.step()
    assert(gone(), name .. ": still there after the frame")
end
director:popToSceneStackLevel(1)
mgtest.step()

-- A listener added during a dispatch and removed in the same dispatch, its
-- script's hold released meanwhile, stays usable to the end of the frame.
do
    local late = mg.EventListenerCustom:create("added late", function() end)
    late:retain()
    mgtest.step()  -- the pool lets go: the script's retain is its one owner
    local checked = false
    local first = mg.EventListenerCustom:create("adds late", function()
        dispatcher:addEventListenerWithFixedPriority(late, 1)
        late:release()  -- the dispatcher's hold is the last
        dispatcher:removeEventListener(late)
        assert(not tolua.isnull(late) and late:isEnabled(), "the pending listener is gone")
        checked = true
    end)
    dispatcher:addEventListenerWithFixedPriority(first, 1)
    mgtest.dispatchCustom("adds late")
    assert(checked and not tolua.isnull(late))
    mgtest.step()
    assert(tolua.isnull(late))
    dispatcher:removeEventListener(first)
end
