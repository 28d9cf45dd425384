-- A ball dropped on an edge: the four contact phases reach the Lua handlers
-- in order, the answers of begin and pre-solve steer the solver, and what a
-- handler changes in the world waits for the step to end.
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
world:setAutoStep(false)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()

local still = {density = 1, restitution = 0, friction = 1}
local ground = mg.Node:create()
ground:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}, still))
scene:addChild(ground)

local function ball(y)
    local node = mg.Node:create()
    node:setPosition(0, y)
    local body = mg.PhysicsBody:createCircle(10, still)
    body:setContactTestBitmask(-1)
    node:setPhysicsBody(body)
    scene:addChild(node)
    return node, body
end

local function steps(n)
    for _ = 1, n do assert(world:step(1 / 60) == world) end  -- handlers run inside, the world comes back
end

local function functions()
    local n = 0
    for _ in pairs(debug.getregistry().toluafix_refid_function_mapping) do n = n + 1 end
    return n
end

-- Each phase notes itself once between a begin and a separation.
local phases, seen, run = {}, {}, {}
local function note(phase, extra)
    if phase == "begin" or phase == "refused" or phase == "separate" then run = {} end
    if not run[phase] then phases[#phases + 1] = phase end
    run[phase] = true
    seen[phase] = extra
end
local listener = mg.EventListenerPhysicsContact:create()
listener:registerScriptHandler(function(contact)
    note("begin", {type = tolua.type(contact), data = contact:getContactData(), code = contact:getEventCode(),
        a = contact:getShapeA(), b = contact:getShapeB()})
    return true
end, 53)
listener:registerScriptHandler(function(contact, solve)
    note("preSolve", {type = tolua.type(solve), friction = solve:getFriction(), self = solve:setFriction(1) == solve,
        pre = contact:getPreContactData()})
    return true
end, 54)
listener:registerScriptHandler(function(contact, solve)
    note("postSolve", {type = tolua.type(solve), restitution = solve:getRestitution()})
end, 55)
listener:registerScriptHandler(function(contact) note("separate", contact:getEventCode()) end, 56)
scene:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)

local node, body = ball(40)
steps(60)
assert(node:getPositionY() > 5 and node:getPositionY() < 15, node:getPositionY())
node:removeFromParent()  -- leaving the world separates the shapes
assert(table.concat(phases, " ") == "begin preSolve postSolve separate", table.concat(phases, " "))
local begin = seen.begin
assert(begin.type == "mg.PhysicsContact" and begin.code == 1)
assert(#begin.data.points >= 1 and begin.data.POINT_MAX == 4 and type(begin.data.normal.y) == "number")
assert(tolua.type(begin.a) == "mg.PhysicsShapeCircle" or tolua.type(begin.b) == "mg.PhysicsShapeCircle")
assert(seen.preSolve.type == "mg.PhysicsContactPreSolve" and seen.preSolve.self and seen.preSolve.pre ~= nil)
assert(seen.postSolve.type == "mg.PhysicsContactPostSolve" and seen.postSolve.restitution == 0)
assert(seen.separate == 4)

-- Answering false to begin lets the ball fall through; a new begin handler
-- takes the place of the old one, whose function is released.
local before = functions()
phases = {}
listener:registerScriptHandler(function() note("refused") return false end, 53)
assert(functions() == before)
node, body = ball(40)
steps(90)
assert(node:getPositionY() < -10, node:getPositionY())
assert(table.concat(phases, " ") == "refused separate", table.concat(phases, " "))
node:removeFromParent()

-- An error in a handler is reported and answers false: the ball falls through.
listener:registerScriptHandler(function() error("broken begin") end, 53)
node, body = ball(40)
mgtest.expectError("broken begin", function() steps(90) end)
assert(node:getPositionY() < -10, node:getPositionY())
node:removeFromParent()

-- A handler may put another in its place while it runs.
local replaced = 0
listener:registerScriptHandler(function()
    listener:registerScriptHandler(function() replaced = replaced + 1 return true end, 53)
    return true
end, 53)
node, body = ball(40)
steps(60)
node:setPosition(0, 40)  -- lands again, heard by the new handler
steps(60)
assert(replaced == 1 and node:getPositionY() > 5)
node:removeFromParent()

-- Pre-solve may change the contact: a ball of no restitution bounces.
listener:registerScriptHandler(function() return 1 end, 53.7)  -- kind 53
listener:registerScriptHandler(function(contact, solve)
    solve:setRestitution(1)
    return "1"  -- a numeric string answers true
end, "54")
node, body = ball(40)
local rose = false
for _ = 1, 120 do
    steps(1)
    rose = rose or body:getVelocity().y > 50
end
assert(rose and node:getPositionY() > 10)

-- A handler that takes the body out of the world: the change waits for the
-- step, then the body is out and the world goes on.
listener:registerScriptHandler(function(contact)
    world:removeBody(body)
    node:removeFromParent()
    world:step(1)  -- a step inside a step does nothing
    return true
end, 53)
listener:registerScriptHandler(function() return true end, 54)
steps(120)
assert(body:getWorld() == nil and node:getParent() == nil)
steps(5)
listener:registerScriptHandler(function() return true end, 53)

-- Kinds outside 53 to 56 file nothing and keep no function.
before = functions()
listener:registerScriptHandler(function() end, 52)
listener:registerScriptHandler(function() end, 57)
listener:registerScriptHandler(function() end, 1e300)
assert(functions() == before)

-- The filtering listeners hear only their pairs.
local grouped = mg.EventListenerPhysicsContactWithGroup:create(5)
local groupHits = 0
grouped:registerScriptHandler(function() groupHits = groupHits + 1 return true end, 53)
scene:getEventDispatcher():addEventListenerWithFixedPriority(grouped, 2)
node, body = ball(40)
steps(60)
assert(groupHits == 0)
node:setPosition(0, 40)
body:setGroup(5)
steps(60)
assert(groupHits == 1)
node:removeFromParent()
local a, b = mg.PhysicsBody:create(), mg.PhysicsBody:create()
local pair = mg.EventListenerPhysicsContactWithBodies:create(a, b)
assert(pair:hitTest(mg.PhysicsShapeCircle:create(1), mg.PhysicsShapeCircle:create(1)) == false)
local sa, sb = mg.PhysicsShapeCircle:create(1), mg.PhysicsShapeCircle:create(1)
b:addShape(sb)
a:addShape(sa)
assert(pair:hitTest(sb, sa) == true)
assert(mg.EventListenerPhysicsContactWithShapes:create(sa, sb):hitTest(sa, sb) == true)
assert(tolua.type(mg.EventListenerPhysicsContactWithBodies:create(nil, b)) == "mg.EventListenerPhysicsContactWithBodies")

-- Each function of the contact classes once: the contact and the solver's
-- views from inside the handlers, the listeners from outside.
local S = mgtest.SELF
local function typed(t) return function(r) return tolua.type(r) == t end end
local function isShape(s) return tolua.type(s) == "mg.PhysicsShapeCircle" or tolua.type(s) == "mg.PhysicsShapeEdgeSegment" end
local problems, ran = {}, {}
local function rows(name, check)
    return function(...)
        ran[name] = true
        local ok, e = pcall(check, ...)
        if not ok then problems[#problems + 1] = name .. ": " .. tostring(e) end
        return true
    end
end
listener:registerScriptHandler(function() return true end, 53)
local rowsListener = mg.EventListenerPhysicsContact:create()
rowsListener:registerScriptHandler(rows("begin", function(contact)
    mgtest.callEach(contact, "mg.PhysicsContact", {
        {"getContactData", result = function(d) return #d.points >= 1 and d.POINT_MAX == 4 end},
        {"getEventCode", result = 1},
        {"getPreContactData", result = function(d) return d == nil end},
        {"getShapeA", result = isShape},
        {"getShapeB", result = isShape},
    })
end), 53)
rowsListener:registerScriptHandler(rows("postSolve", function(contact, solve)
    if ran.postRows then return end
    ran.postRows = true
    mgtest.callEach(solve, "mg.PhysicsContactPostSolve", {
        {"getFriction", result = function(f) return f >= 0 end},
        {"getRestitution", result = function(r) return r >= 0 end},
        {"getSurfaceVelocity", result = function(v) return type(v.x) == "number" end},
    })
end), 55)
rowsListener:registerScriptHandler(rows("preSolve", function(contact, solve)
    if not ran.postRows or ran.preRows then return end  -- ignore ends the solving: after post-solve has been seen
    ran.preRows = true
    mgtest.callEach(solve, "mg.PhysicsContactPreSolve", {
        {"setFriction", args = {0.25}, result = S},
        {"getFriction", result = function(f) return mgtest.near(f, 0.25) end},
        {"setRestitution", args = {0.75}, result = S},
        {"getRestitution", result = function(r) return mgtest.near(r, 0.75) end},
        {"setSurfaceVelocity", args = {{x = 1, y = 2}}, result = S},
        {"getSurfaceVelocity", result = function(v) return mgtest.near(v.x, 1) and mgtest.near(v.y, 2) end},
        {"ignore", result = S},
    })
end), 54)
scene:getEventDispatcher():addEventListenerWithFixedPriority(rowsListener, 3)
node, body = ball(40)
steps(90)
assert(#problems == 0, problems[1])
assert(ran.begin and ran.postRows and ran.preRows)
assert(node:getPositionY() < 0)  -- ignored: the ball passed through
node:removeFromParent()

mgtest.callEach(rowsListener, "mg.EventListenerPhysicsContact", {
    {"create", on = mg.EventListenerPhysicsContact, result = typed("mg.EventListenerPhysicsContact"), kind = "static"},
})
local shapeA, shapeB = mg.PhysicsShapeCircle:create(1), mg.PhysicsShapeCircle:create(1)
local bodyA, bodyB = mg.PhysicsBody:create(), mg.PhysicsBody:create()
bodyA:addShape(shapeA)
bodyB:addShape(shapeB)
shapeB:setGroup(9)
mgtest.callEach(mg.EventListenerPhysicsContactWithBodies:create(bodyA, bodyB), "mg.EventListenerPhysicsContactWithBodies", {
    {"hitTest", args = {shapeB, shapeA}, result = true},
    {"create", on = mg.EventListenerPhysicsContactWithBodies, args = {bodyA, bodyB},
     result = typed("mg.EventListenerPhysicsContactWithBodies"), kind = "static"},
})
mgtest.callEach(mg.EventListenerPhysicsContactWithShapes:create(shapeA, shapeB), "mg.EventListenerPhysicsContactWithShapes", {
    {"hitTest", args = {shapeA, mg.PhysicsShapeCircle:create(1)}, result = false},
    {"create", on = mg.EventListenerPhysicsContactWithShapes, args = {shapeA, shapeB},
     result = typed("mg.EventListenerPhysicsContactWithShapes"), kind = "static"},
})
mgtest.callEach(mg.EventListenerPhysicsContactWithGroup:create("9"), "mg.EventListenerPhysicsContactWithGroup", {
    {"hitTest", args = {shapeA, shapeB}, result = true},
    {"create", on = mg.EventListenerPhysicsContactWithGroup, args = {9},
     result = typed("mg.EventListenerPhysicsContactWithGroup"), kind = "static"},
})
