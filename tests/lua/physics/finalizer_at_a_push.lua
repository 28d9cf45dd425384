-- A finalizer's error raised while the engine pushes a contact for its
-- listener, in engine work a script's own call started (removing a body
-- that touches another flushes the world, and the solver reports the
-- separation from inside its removal): the error is the listener's call's,
-- and the solver, the dispatcher and the world stay sound: the world steps
-- on, listeners added later are heard, and the scene goes without abort.
local director = mg.Director:getInstance()
local scene = mg.Scene:createWithPhysics()
director:runWithScene(scene)
mgtest.step()

local ground = mg.Node:create()
ground:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}))
scene:addChild(ground)
local ball = mg.Node:create()
local body = mg.PhysicsBody:createCircle(10)
body:setContactTestBitmask(-1)
ball:setPhysicsBody(body)
ball:setPosition(0, 10)
scene:addChild(ball)

-- Only the separation is heard, so that its push makes the contact's userdata.
local separated = 0
local listener = mg.EventListenerPhysicsContact:create()
listener:registerScriptHandler(function() separated = separated + 1 end, 56)
scene:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
mgtest.step(5)

-- Finalizers that raise, to a collector that collects everything at each
-- allocation from the next one on: the first is the contact's push.
local removeFromParent = ball.removeFromParent
local messages = mgtest.expectError("finalizer boom", function()
    mgtest.leaveFinalizers(2, function() error("finalizer boom") end)
    local ok, message = pcall(removeFromParent, ball)
    mgtest.settleCollector()
    assert(ok, tostring(message))
end)
assert(#messages >= 1)
assert(separated == 0, "the listener ran although its push failed")

-- The world steps on: a body added now falls and lands.
local dropped = mg.Node:create()
local droppedBody = mg.PhysicsBody:createCircle(5)
droppedBody:setContactTestBitmask(-1)
dropped:setPhysicsBody(droppedBody)
dropped:setPosition(100, 200)
scene:addChild(dropped)
local began = 0
listener:registerScriptHandler(function() began = began + 1 return true end, 53)
mgtest.step(120)
assert(dropped:getPositionY() < 200, dropped:getPositionY())
assert(began > 0, "no contact heard after the error")

-- Listeners added later are filed and heard.
local heard = 0
local custom = mg.EventListenerCustom:create("after.the.error", function() heard = heard + 1 end)
scene:getEventDispatcher():addEventListenerWithFixedPriority(custom, 1)
scene:getEventDispatcher():dispatchEvent(mg.EventCustom:new("after.the.error"))
assert(heard == 1, heard)

-- The scene goes: the solver is not locked.
director:replaceScene(mg.Scene:create())
mgtest.step(3)
