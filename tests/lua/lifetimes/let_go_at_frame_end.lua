-- What a container lets go of (the action manager a target left without
-- actions and an action it stopped, the dispatcher a removed listener, the
-- scene stack a scene popped from under the running one) lives to the end
-- of the frame, then goes.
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
}
for _, case in ipairs(cases) do
    local name, make = case[1], case[2]
    local object, letGo = make()
    mgtest.step()
    assert(not tolua.isnull(object), name)
    letGo()
    assert(not tolua.isnull(object), name .. ": gone before the end of the frame")
    mgtest.step()
    assert(tolua.isnull(object), name .. ": still there after the frame")
end
