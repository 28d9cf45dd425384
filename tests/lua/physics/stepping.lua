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

-- A step asked for inside the world's own step or query is not taken, and a
-- log line says so; one outside them is taken without a word.
do
    local line = "PhysicsWorld::step: the world is inside its own step or query; the step is not taken"
    local function logged()
        local n = 0
        for _, l in ipairs(mgtest.lines()) do n = n + (l:find(line, 1, true) and 1 or 0) end
        return n
    end
    world:setSpeed(1)
    world:setAutoStep(false)
    body:setVelocity({x = 60, y = 0})
    mgtest.clearLog()
    local x, asked = node:getPositionX(), 0
    world:queryPoint(function()
        asked = asked + 1
        world:step(1)
        return true
    end, {x = x, y = node:getPositionY()})
    assert(asked == 1 and logged() == 1 and node:getPositionX() == x, logged())
    world:step(0.5)
    assert(logged() == 1 and mgtest.near(node:getPositionX() - x, 30))
    world:setAutoStep(true)
end
