-- Every function of mg.PhysicsBody called once with a valid shape, the
-- effect checked where the body has a getter; then the overloads, the
-- creators' defaults and the hand-written point-list creators.
local S = mgtest.SELF
local function at(x, y) return function(p) return mgtest.near(p.x, x) and mgtest.near(p.y, y) end end
local function typed(t) return function(r) return tolua.type(r) == t end end
local function isPoint(p) return type(p) == "table" and type(p.x) == "number" and type(p.y) == "number" end

local body = mg.PhysicsBody:create(2, 50)
local shape = mg.PhysicsShapeCircle:create(5, {density = 1, restitution = 0.5, friction = 0.5})
local extra = mg.PhysicsShapeBox:create({width = 2, height = 2})
extra:setTag(4)
mgtest.callEach(body, "mg.PhysicsBody", {
    {"addShape", args = {shape}, result = function(r) return r == shape and shape:getBody() == body end, expects = 1},
    {"getFirstShape", result = function(r) return r == shape end},
    {"getShapes", result = function(r) return #r == 1 and r[1] == shape end},
    {"getShape", args = {0}, result = function(r) return r == shape end},
    {"removeShape", args = {shape}, result = function(r) return r == body and shape:getBody() == nil end},
    {"removeAllShapes", args = {true}, result = S, expects = 0},
    {"setMass", args = {3}, result = S},
    {"getMass", result = 3},
    {"addMass", args = {1}, result = S},
    {"setMoment", args = {40}, result = S},
    {"getMoment", result = 40},
    {"addMoment", args = {2}, result = S},
    {"setVelocity", args = {{x = 3, y = 4}}, result = S},
    {"getVelocity", result = at(3, 4)},
    {"setAngularVelocity", args = {1.5}, result = S},
    {"getAngularVelocity", result = 1.5},
    {"getVelocityAtLocalPoint", args = {{x = 0, y = 0}}, result = at(3, 4)},
    {"getVelocityAtWorldPoint", args = {{x = 0, y = 0}}, result = at(3, 4)},
    {"setVelocityLimit", args = {100}, result = S},
    {"getVelocityLimit", result = 100},
    {"setAngularVelocityLimit", args = {10}, result = S},
    {"getAngularVelocityLimit", result = 10},
    {"setLinearDamping", args = {0.5}, result = S},
    {"getLinearDamping", result = 0.5},
    {"setAngularDamping", args = {0.25}, result = S},
    {"getAngularDamping", result = 0.25},
    {"applyForce", args = {{x = 1, y = 0}, {x = 0, y = 1}}, result = S, expects = 1},
    {"applyImpulse", args = {{x = 1, y = 0}, {x = 0, y = 0}}, result = S, expects = 1},
    {"applyTorque", args = {2}, result = S},
    {"resetForces", result = S},
    {"setResting", args = {true}, result = S},
    {"isResting", result = true},
    {"setGravityEnable", args = {false}, result = S},
    {"isGravityEnabled", result = false},
    {"setRotationEnable", args = {false}, result = S},
    {"isRotationEnabled", result = false},
    {"setDynamic", args = {false}, result = S},
    {"isDynamic", result = false},
    {"setEnable", args = {false}, result = S},
    {"isEnabled", result = false},
    {"setPositionOffset", args = {{x = 1, y = 2}}, result = S},
    {"getPositionOffset", result = at(1, 2)},
    {"setRotationOffset", args = {30}, result = S},
    {"getRotationOffset", result = 30},
    {"getPosition", result = isPoint},
    {"getRotation", result = 0},
    {"local2World", args = {{x = 1, y = 1}}, result = isPoint},
    {"world2Local", args = {{x = 1, y = 1}}, result = isPoint},
    {"setTag", args = {7}, result = S},
    {"getTag", result = 7},
    {"setGroup", args = {-2}, result = S},
    {"getGroup", result = -2},
    {"setCategoryBitmask", args = {-1}, result = S},
    {"getCategoryBitmask", result = -1},
    {"setCollisionBitmask", args = {6}, result = S},
    {"getCollisionBitmask", result = 6},
    {"setContactTestBitmask", args = {3}, result = S},
    {"getContactTestBitmask", result = 3},
    {"getWorld", result = nil},
    {"getNode", result = nil},
    {"removeFromWorld", result = S},
    {"getCPBody", result = S},
    {"createBox", on = mg.PhysicsBody, args = {{width = 4, height = 2}}, result = typed("mg.PhysicsBody"),
     kind = "static", expects = 1},
    {"createEdgeSegment", on = mg.PhysicsBody, args = {{x = 0, y = 0}, {x = 5, y = 0}}, result = typed("mg.PhysicsBody"),
     kind = "static"},
    {"createEdgeBox", on = mg.PhysicsBody, args = {{width = 4, height = 2}}, result = typed("mg.PhysicsBody"),
     kind = "static", expects = 1},
    {"createCircle", on = mg.PhysicsBody, args = {3}, result = typed("mg.PhysicsBody"), kind = "static", expects = 1},
    {"create", on = mg.PhysicsBody, args = {1, 2}, result = typed("mg.PhysicsBody"), kind = "overloaded"},
})
assert(mgtest.near(body:getMass(), 4) and mgtest.near(body:getMoment(), 42))

-- The overloads try their shapes in order.
assert(body:addShape(extra) == extra)
mgtest.clearLog()
assert(body:removeShape(4) == body and extra:getBody() == nil)  -- by tag
assert(#mgtest.lines() == 0)
body:addShape(extra)
assert(body:removeShape(extra, false) == body and extra:getBody() == nil)
assert(mgtest.lines()[1]:find("mg.PhysicsBody:removeShape argument #2 is 'mg.PhysicsShapeBox'; 'number' expected", 1, true))
-- A shape brings its mass and moment; taking it off takes both away again.
local heavy = mg.PhysicsShapeBox:create({width = 2, height = 2}, {density = 1, restitution = 0, friction = 0})
local before = {body:getMass(), body:getMoment()}
body:addShape(heavy)
assert(mgtest.near(body:getMass(), before[1] + 4) and mgtest.near(body:getMoment(), before[2] + heavy:getMoment()))
assert(heavy:getMoment() > 1)
body:removeShape(heavy)
assert(mgtest.near(body:getMass(), before[1]) and mgtest.near(body:getMoment(), before[2]), body:getMass() .. " " .. body:getMoment())
assert(mgtest.near(mg.PhysicsBody:create():getMass(), 1))
assert(mgtest.near(mg.PhysicsBody:create(5):getMass(), 5))
mgtest.fails("mg.PhysicsBody:create has wrong number of arguments: 1, was expecting 2", mg.PhysicsBody.create,
    mg.PhysicsBody, "heavy")
mgtest.fails("invalid arguments in function 'lua_mg_physics_PhysicsBody_createBox'", mg.PhysicsBody.createBox,
    mg.PhysicsBody, 5)

-- Defaults of the creators: the body material (0.1, 0.5, 0.5); an edge box has a border of 1.
local circle = mg.PhysicsBody:createCircle(10):getFirstShape()
local m = circle:getMaterial()
assert(mgtest.near(m.density, 0.1) and mgtest.near(m.restitution, 0.5) and mgtest.near(m.friction, 0.5))
assert(mgtest.near(circle:getMass(), 0.1 * math.pi * 100))
local given = mg.PhysicsBody:createCircle(10, {density = 2}):getFirstShape():getMaterial()
assert(given.density == 2 and given.friction == 0)  -- a missing key reads 0
assert(not mg.PhysicsBody:createEdgeBox({width = 4, height = 2}):isDynamic())
assert(mg.PhysicsBody:createCircle(-1) == nil)

-- Masks and tags cross as signed 32-bit integers.
body:setCategoryBitmask(4294967295)
assert(body:getCategoryBitmask() == -2147483648)

-- Hand-written: the point-list creators and the joints.
local triangle = {{x = 0, y = 0}, {x = 10, y = 0}, {x = 0, y = 10}}
local polygon = mg.PhysicsBody:createPolygon(triangle)
assert(tolua.type(polygon) == "mg.PhysicsBody" and polygon:isDynamic())
assert(tolua.type(polygon:getFirstShape()) == "mg.PhysicsShapePolygon")
local offset = mg.PhysicsBody:createPolygon(triangle, {density = 1}, {x = 5, y = 0}):getFirstShape()
assert(mgtest.near(offset:getMass(), 50) and mgtest.near(offset:getOffset().x, 5))
local chain = mg.PhysicsBody:createEdgeChain(triangle, {density = 1}, 2)
assert(not chain:isDynamic() and tolua.type(chain:getFirstShape()) == "mg.PhysicsShapeEdgeChain")
assert(tolua.type(mg.PhysicsBody:createEdgePolygon(triangle):getFirstShape()) == "mg.PhysicsShapeEdgePolygon")

mgtest.clearLog()
assert(mg.PhysicsBody:createPolygon({}) == nil)  -- an empty list goes to the engine, which makes nothing
local lines = mgtest.lines()
assert(#lines == 2 and lines[2] == "Invalid Native Object", lines[1])
assert(lines[1]:find("^lua: ERROR: File .*lua_mg_physics_manual.cpp, Line: %d+, Function: lua_mg_physics_PhysicsBody_createPolygon$")
    or lines[1]:find("Function: lua_mg_physics_PhysicsBody_createPolygon", 1, true), lines[1])
mgtest.clearLog()
assert(select("#", mg.PhysicsBody:createPolygon(5)) == 0)
lines = mgtest.lines()
assert(#lines == 3 and lines[1]:find("mg.PhysicsBody:createPolygon argument #2 is 'number'; 'table' expected", 1, true))
assert(select("#", mg.PhysicsBody:createEdgeChain({{x = 0, y = 0}, 7})) == 0)  -- an element that is no table

local joints = polygon:getJoints()
assert(type(joints) == "table" and #joints == 0)
local joint = mg.PhysicsJointPin:construct(polygon, chain, {x = 0, y = 0})
joints = polygon:getJoints()
assert(#joints == 1 and joints[1] == joint and tolua.type(joints[1]) == "mg.PhysicsJointPin")
