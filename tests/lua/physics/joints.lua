-- The eleven joint kinds: each constructed between two bodies, its
-- functions called once, one of them holding a distance over steps, and
-- the overloads of construct.
local S = mgtest.SELF
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
world:setAutoStep(false)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()

local function at(x, y) return function(p) return mgtest.near(p.x, x) and mgtest.near(p.y, y) end end
local function isPoint(p) return type(p) == "table" and type(p.x) == "number" and type(p.y) == "number" end
local function typed(t) return function(r) return tolua.type(r) == t end end
local origin = {x = 0, y = 0}

local function bodyAt(x, y, dynamic)
    local node = mg.Node:create()
    node:setPosition(x, y)
    local body = mg.PhysicsBody:createCircle(5)
    body:setDynamic(dynamic)
    node:setPhysicsBody(body)
    scene:addChild(node)
    return body, node
end

-- A pendulum: a distance joint keeps the bob 100 away while it swings down.
local anchor = bodyAt(0, 300, false)
local bob, bobNode = bodyAt(100, 300, true)
local rod = mg.PhysicsJointDistance:construct(anchor, bob, origin, origin)
assert(tolua.type(rod) == "mg.PhysicsJointDistance" and mgtest.near(rod:getDistance(), 100))
world:addJoint(rod)
for _ = 1, 60 do world:step(1 / 60) end
local x, y = bobNode:getPositionX(), bobNode:getPositionY()
assert(y < 280 and math.abs(math.sqrt(x * x + (y - 300) ^ 2) - 100) < 1, x .. "," .. y)
local joints = anchor:getJoints()
assert(#joints == 1 and joints[1] == rod and rod:getBodyA() == anchor and rod:getWorld() == world)

local a, b = anchor, bob
mgtest.callEach(rod, "mg.PhysicsJoint", {
    {"getBodyA", result = function(r) return r == a end},
    {"getBodyB", result = function(r) return r == b end},
    {"setMaxForce", args = {5000}, result = S},
    {"getMaxForce", result = 5000},
    {"setEnable", args = {false}, result = S},
    {"isEnabled", result = false},
    {"setCollisionEnable", args = {false}, result = S},
    {"isCollisionEnabled", result = false},
    {"setTag", args = {9}, result = S},
    {"getTag", result = 9},
    {"getWorld", result = function(r) return r == world end},
    {"removeFormWorld", result = function(r) return r == rod and rod:getWorld() == nil end},
})
assert(rod:getWorld() == nil)

local function construct(class, kind, args)
    return {"construct", on = class, args = args, result = typed(kind), kind = kind}
end
local kinds = {
    {mg.PhysicsJointFixed, "mg.PhysicsJointFixed", {a, b, {x = 50, y = 300}}, {}},
    {mg.PhysicsJointLimit, "mg.PhysicsJointLimit", {a, b, origin, origin, 10, 200}, {
        {"setAnchr1", args = {{x = 1, y = 2}}, result = S}, {"getAnchr1", result = at(1, 2)},
        {"setAnchr2", args = {{x = 3, y = 4}}, result = S}, {"getAnchr2", result = at(3, 4)},
        {"setMin", args = {5}, result = S}, {"getMin", result = 5},
        {"setMax", args = {150}, result = S}, {"getMax", result = 150}}},
    {mg.PhysicsJointPin, "mg.PhysicsJointPin", {a, b, origin, origin}, {}},
    {mg.PhysicsJointDistance, "mg.PhysicsJointDistance", {a, b, origin, origin}, {
        {"setDistance", args = {40}, result = S}, {"getDistance", result = 40}}},
    {mg.PhysicsJointSpring, "mg.PhysicsJointSpring", {a, b, origin, origin, 10, 1}, {
        {"setAnchr1", args = {{x = 1, y = 2}}, result = S}, {"getAnchr1", result = at(1, 2)},
        {"setAnchr2", args = {{x = 3, y = 4}}, result = S}, {"getAnchr2", result = at(3, 4)},
        {"setRestLength", args = {20}, result = S}, {"getRestLength", result = 20},
        {"setStiffness", args = {30}, result = S}, {"getStiffness", result = 30},
        {"setDamping", args = {2}, result = S}, {"getDamping", result = 2}}},
    {mg.PhysicsJointGroove, "mg.PhysicsJointGroove", {a, b, origin, {x = 10, y = 0}, origin}, {
        {"setGrooveA", args = {{x = -5, y = 0}}, result = S}, {"getGrooveA", result = at(-5, 0)},
        {"setGrooveB", args = {{x = 5, y = 0}}, result = S}, {"getGrooveB", result = at(5, 0)},
        {"setAnchr2", args = {{x = 1, y = 1}}, result = S}, {"getAnchr2", result = at(1, 1)}}},
    {mg.PhysicsJointRotarySpring, "mg.PhysicsJointRotarySpring", {a, b, 10, 1}, {
        {"setRestAngle", args = {0.5}, result = S}, {"getRestAngle", result = 0.5},
        {"setStiffness", args = {30}, result = S}, {"getStiffness", result = 30},
        {"setDamping", args = {2}, result = S}, {"getDamping", result = 2}}},
    {mg.PhysicsJointRotaryLimit, "mg.PhysicsJointRotaryLimit", {a, b, -1, 1}, {
        {"setMin", args = {-0.5}, result = S}, {"getMin", result = -0.5},
        {"setMax", args = {0.5}, result = S}, {"getMax", result = 0.5}}},
    {mg.PhysicsJointRatchet, "mg.PhysicsJointRatchet", {a, b, 0, 0.5}, {
        {"setAngle", args = {0.25}, result = S}, {"getAngle", result = 0.25},
        {"setPhase", args = {0.5}, result = S}, {"getPhase", result = 0.5},
        {"setRatchet", args = {0.75}, result = S}, {"getRatchet", result = 0.75}}},
    {mg.PhysicsJointGear, "mg.PhysicsJointGear", {a, b, 0, 2}, {
        {"setPhase", args = {0.5}, result = S}, {"getPhase", result = 0.5},
        {"setRatio", args = {3}, result = S}, {"getRatio", result = 3}}},
    {mg.PhysicsJointMotor, "mg.PhysicsJointMotor", {a, b, 1}, {
        {"setRate", args = {2}, result = S}, {"getRate", result = 2}}},
}
for _, kind in ipairs(kinds) do
    local class, luaType, args, rows = kind[1], kind[2], kind[3], kind[4]
    local joint = class:construct(unpack(args))
    assert(tolua.type(joint) == luaType, luaType)
    assert(joint:isEnabled() and joint:getTag() == 0)  -- the functions of mg.PhysicsJoint
    local all = {{"createConstraints", result = true}, construct(class, luaType, args)}
    for _, row in ipairs(rows) do all[#all + 1] = row end
    local overloaded = class == mg.PhysicsJointLimit or class == mg.PhysicsJointPin or class == mg.PhysicsJointRotaryLimit
    all[2].kind = overloaded and "overloaded" or "static"
    all[2].expects = ({["mg.PhysicsJointLimit"] = 4, ["mg.PhysicsJointPin"] = 3, ["mg.PhysicsJointRotaryLimit"] = 4})[luaType]
    mgtest.callEach(joint, luaType, all)
    world:addJoint(joint)
end
for _ = 1, 10 do world:step(1 / 60) end  -- every kind in the solver at once

-- The overloads of construct, and what construct refuses.
assert(tolua.type(mg.PhysicsJointLimit:construct(a, b, origin, origin)) == "mg.PhysicsJointLimit")
mgtest.fails("mg.PhysicsJointLimit:construct has wrong number of arguments: 5, was expecting 4",
    mg.PhysicsJointLimit.construct, mg.PhysicsJointLimit, a, b, origin, origin, origin)
assert(tolua.type(mg.PhysicsJointPin:construct(a, b, {x = 1, y = 1})) == "mg.PhysicsJointPin")
mgtest.fails("mg.PhysicsJointPin:construct has wrong number of arguments: 4, was expecting 3",
    mg.PhysicsJointPin.construct, mg.PhysicsJointPin, a, b, origin, 5)
assert(tolua.type(mg.PhysicsJointRotaryLimit:construct(a, b)) == "mg.PhysicsJointRotaryLimit")
mgtest.fails("mg.PhysicsJointRotaryLimit:construct has wrong number of arguments: 5, was expecting 4",
    mg.PhysicsJointRotaryLimit.construct, mg.PhysicsJointRotaryLimit, a, b, 1, 2, 3)
mgtest.fails("invalid arguments in function 'lua_mg_physics_PhysicsJointFixed_construct'",
    mg.PhysicsJointFixed.construct, mg.PhysicsJointFixed, a, b, 5)
assert(mg.PhysicsJointGear:construct(a, b, 0, 0) == nil)  -- a ratio of 0
assert(mg.PhysicsJointMotor:construct(a, a, 1) == nil)
assert(mg.PhysicsJointMotor:construct(nil, b, 1) == nil)
mgtest.fails("invalid arguments in function 'lua_mg_physics_PhysicsJoint_setEnable'", rod.setEnable, rod, 1)
assert(rod:setEnable(nil) == rod and not rod:isEnabled())
local ok, e = pcall(rod.getTag, a)
local want = "error in function 'lua_mg_physics_PhysicsJoint_getTag'.\n     argument #1 is 'mg.PhysicsBody'; 'mg.PhysicsJoint' expected.\n"
assert(not ok and e:sub(-#want) == want, e)

-- A joint goes with its body: scripts holding it find it gone.
local node = mg.Node:create()
local c = mg.PhysicsBody:create()
node:setPhysicsBody(c)
local doomed = mg.PhysicsJointMotor:construct(c, b, 1)
assert(#c:getJoints() == 1)
node:setPhysicsBody(nil)
node = nil
c = nil
collectgarbage()
mgtest.step()  -- the autorelease pool lets go of the body
mgtest.fails("invalid 'cobj' in function 'lua_mg_physics_PhysicsJoint_getTag'", doomed.getTag, doomed)
