-- Finalizers that raise an error, pending while the script's own call frees
-- engine objects that Lua holds or runs the engine's work (a frame, the
-- physics solver's step): the engine's destructors and work run none of
-- them, the host lives on, and the error comes where a script runs: in the
-- script's call at its next allocation, or in the next handler's call.
local director = mg.Director:getInstance()
local scene = mg.Scene:createWithPhysics()
director:runWithScene(scene)
mgtest.step()
local step, popScene = mgtest.step, director.popScene

-- Leaves finalizers raising "finalizer boom" to a collector that collects
-- everything at each allocation from the next one on.
local function leaveErroringFinalizers()
    mgtest.leaveFinalizers(2, function() error("finalizer boom") end)
end
local settle = mgtest.settleCollector

-- Each case answers a function that frees an object (calling only functions
-- looked up beforehand: a lookup may allocate) and the object.
local parent = mg.Node:create()
scene:addChild(parent)
local frees = {
    {"children removed", function()
        local child = mg.Node:create()
        parent:addChild(child)
        parent:addChild(mg.Node:create())
        local removeAll = parent.removeAllChildren
        return function() removeAll(parent) end, child
    end},
    {"last reference released", function()
        local node = mg.Node:create()
        node:retain()
        local release = node.release
        return function() release(node) end, node
    end},
    {"action with a function released", function()
        local action = mg.CallFunc:create(function() end)
        action:retain()
        local release = action.release
        return function() release(action) end, action
    end},
    {"scene popped in a frame", function()
        local pushed = mg.Scene:create()
        pushed:addChild(mg.Node:create())
        director:pushScene(pushed)
        return function() popScene(director); step() end, pushed
    end},
}
for _, case in ipairs(frees) do
    local name, prepare = case[1], case[2]
    local free, object = prepare()
    mgtest.step()  -- the creations' own references go
    local ok, message = pcall(function()
        leaveErroringFinalizers()
        free()
        local _ = {}
    end)
    settle()
    assert(not ok and tostring(message):find("finalizer boom", 1, true), name .. ": " .. tostring(message))
    assert(tolua.isnull(object), name)
end
assert(director:getRunningScene() == scene and parent:getChildrenCount() == 0)

-- A ball resting on the ground: each post-solve call leaves finalizers, and
-- the next one (in a frame the script runs, or in a step it asks for)
-- reports their error. The solver goes on: a body added afterwards falls.
local ground = mg.Node:create()
ground:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}))
scene:addChild(ground)
local ball = mg.Node:create()
local body = mg.PhysicsBody:createCircle(10)
body:setContactTestBitmask(-1)
ball:setPhysicsBody(body)
ball:setPosition(0, 10)
scene:addChild(ball)
local solved = 0
local listener = mg.EventListenerPhysicsContact:create()
listener:registerScriptHandler(function()
    solved = solved + 1
    local _ = {}  -- runs what the call before left
    leaveErroringFinalizers()
end, 55)
scene:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
local world = scene:getPhysicsWorld()
local stepWorld = world.step
for _, run in ipairs({function() step(4) end, function() for _ = 1, 4 do stepWorld(world, 1 / 60) end end}) do
    local before = solved
    mgtest.expectError("finalizer boom", function()
        run()
        settle()
    end)
    assert(solved >= before + 3, solved)
end
scene:getEventDispatcher():removeEventListener(listener)
local dropped = mg.Node:create()
dropped:setPhysicsBody(mg.PhysicsBody:createCircle(5))
dropped:setPosition(100, 300)
scene:addChild(dropped)
mgtest.step(5)
assert(dropped:getPositionY() < 300, dropped:getPositionY())
