-- A physics scene steps its world on every frame by the frame's time at the
-- default update rate; at a rate of n it steps on every n-th frame by the
-- time of those n frames. A body moving at 60 points a second, frame by frame.
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
world:setGravity({x = 0, y = 0})
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
assert(world:getUpdateRate() == 1 and world:isAutoStep() and world:getSpeed() == 1)

local node = mg.Node:create()
local body = mg.PhysicsBody:createCircle(5)
node:setPhysicsBody(body)
scene:addChild(node)
mgtest.step()
body:setVelocity({x = 60, y = 0})

local function frames(count)
    local start, moved = node:getPositionX(), {}
    for i = 1, count do
        mgtest.step()
        moved[i] = ("%.3f"):format(node:getPositionX() - start)
    end
    return table.concat(moved, " ")
end
local got = frames(4)
assert(got == "1.000 2.000 3.000 4.000", got)
world:setUpdateRate(3)
got = frames(6)
assert(got == "0.000 0.000 3.000 3.000 3.000 6.000", got)
world:setUpdateRate(1)
world:setSpeed(2)
got = frames(2)
assert(got == "2.000 4.000", got)
