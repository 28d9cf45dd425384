-- A change of several parts reaches the solver once it is whole: the
-- separations that taking every body out of the world reports are heard
-- with all of them out.
local director = mg.Director:getInstance()
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
director:runWithScene(scene)
mgtest.step()
local still = {density = 1, restitution = 0, friction = 1}
local function add(body, x, y)
    local node = mg.Node:create()
    node:setPosition(x, y)
    body:setContactTestBitmask(-1)
    node:setPhysicsBody(body)
    scene:addChild(node)
end
add(mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}, still), 0, 0)
add(mg.PhysicsBody:createCircle(10, still), -100, 9)
add(mg.PhysicsBody:createCircle(10, still), 100, 9)
local heard = {}
local listener = mg.EventListenerPhysicsContact:create()
listener:registerScriptHandler(function()
    heard[#heard + 1] = #world:getAllBodies()
    return true
end, 56)
director:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
mgtest.step(10)
assert(#heard == 0 and #world:getAllBodies() == 3)
world:removeAllBodies()
assert(#heard == 2 and heard[1] == 0 and heard[2] == 0, table.concat(heard, " "))
