-- A script's surplus release takes a reference that the engine's own work
-- holds (a hold for the call, a copy of a list, a listener filed again, a
-- body waiting for the physics solver); that work's release at the end of
-- its scope is then refused (the object is still in an autorelease pool).
-- The refusal comes from a destructor or a scope guard's work on exit, so it
-- is logged and no error is raised: the call goes on and returns, and what
-- the engine keeps goes on working.
local director = mg.Director:getInstance()
local scene = mg.Scene:createWithPhysics()
director:runWithScene(scene)
mgtest.step()
local world = scene:getPhysicsWorld()
world:setAutoStep(false)
local dispatcher = director:getEventDispatcher()
-- An edge that queries at (-300, 0) find.
local edge = mg.Node:create()
edge:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = -310, y = 0}, {x = -290, y = 0}))
scene:addChild(edge)
local refusal = "Assert failed: release refused: the object is still in an autorelease pool"

-- Releases object until its next release would be refused; answers how many went.
local function releaseSurplus(object)
    local taken = 0
    while object:getReferenceCount() > 1 do
        object:release()
        taken = taken + 1
    end
    return taken
end

-- Whether the world still takes changes and steps: a body added now, and a
-- shape added to it after, are where the solver finds them, and it moves.
local function worldTakesChanges()
    local node, body = mg.Node:create(), mg.PhysicsBody:createCircle(5)
    node:setPosition(300, 300)
    node:setPhysicsBody(body)
    scene:addChild(node)
    local found = #world:getShapes({x = 300, y = 300}) == 1
    body:addShape(mg.PhysicsShapeCircle:create(5, {density = 1}, {x = 40, y = 0}))
    found = found and #world:getShapes({x = 340, y = 300}) == 1
    body:setVelocity({x = 60, y = 0})
    world:step(0.5)
    local moved = mgtest.near(node:getPositionX(), 330)
    node:removeFromParent()
    return found and moved
end

-- Each case answers the number of references the script took, the object
-- to give them back to (so that the engine's counts are whole again), and
-- the state that object is in after the frame.
local cases = {
    {"the hold of an added child, from its enter handler", function()
        local node = mg.Node:create()  -- in this frame's pool
        local taken = 0
        mgtest.onNodeEvent(node, "enter", function() taken = releaseSurplus(node) end)
        assert(scene:addChild(node) == scene)
        assert(node:isRunning() and node:getParent() == scene)
        return taken, node, function() return node:getParent() == scene and node:getReferenceCount() == 1 end
    end},
    {"the copy of the children being removed, from a sibling's exit handler", function()
        local parent = mg.Node:create()
        scene:addChild(parent)
        local first, second = mg.Node:create(), mg.Node:create()
        parent:addChild(first)
        parent:addChild(second)
        local taken = 0
        mgtest.onNodeEvent(second, "exit", function() taken = releaseSurplus(first) end)
        parent:removeAllChildren()
        assert(parent:getChildrenCount() == 0 and not first:isRunning())
        return taken, first, function() return tolua.isnull(first) end
    end},
    {"the dispatcher's release, as its dispatch ends, of a listener its handler removed and added again", function()
        local heard, taken = 0, 0
        local listener
        listener = mg.EventListenerCustom:create("refused", function()
            heard = heard + 1
            if heard > 1 then return end
            dispatcher:removeEventListener(listener)
            dispatcher:addEventListenerWithFixedPriority(listener, 1)
            taken = releaseSurplus(listener)
        end)
        dispatcher:addEventListenerWithFixedPriority(listener, 1)
        dispatcher:dispatchEvent(mg.EventCustom:new("refused"))
        assert(heard == 1)
        return taken, listener, function()
            dispatcher:dispatchEvent(mg.EventCustom:new("refused"))
            local filed = heard == 2 and listener:getReferenceCount() == 1
            dispatcher:removeEventListener(listener)
            return filed
        end
    end},
    {"the physics world's release of a body added from a query's handler, as the query ends", function()
        local node, body, taken = mg.Node:create(), nil, 0
        world:queryPoint(function()
            body = mg.PhysicsBody:createCircle(5)
            node:setPhysicsBody(body)
            scene:addChild(node)
            taken = releaseSurplus(body)
            return false
        end, {x = -300, y = 0})
        return taken, body, function()
            local found = #world:getShapes({x = 0, y = 0}) == 1
            node:removeFromParent()
            return found and worldTakesChanges()
        end
    end},
    {"the physics world's release of a body it lets go, in the catching up of its removal", function()
        local node, body = mg.Node:create(), mg.PhysicsBody:createCircle(5)
        node:setPhysicsBody(body)
        scene:addChild(node)
        local taken = releaseSurplus(body)
        body:removeFromWorld()
        return taken, body, function()
            local gone = body:getWorld() == nil and #world:getShapes({x = 0, y = 0}) == 0
            node:removeFromParent()
            return gone and worldTakesChanges()
        end
    end},
}
for _, case in ipairs(cases) do
    local name, run = case[1], case[2]
    mgtest.clearLog()
    local taken, object, after = run()
    local refused = mgtest.count(refusal)
    assert(taken > 0 and refused > 0 and refused <= taken, name .. ": " .. taken .. " taken, " .. refused .. " refused")
    for _ = 1, taken - refused do object:retain() end
    mgtest.step()
    assert(after(), name)
end
