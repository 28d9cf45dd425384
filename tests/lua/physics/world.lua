-- The world of a physics scene: its settings, its bodies, and the ray,
-- point and rectangle queries with Lua handlers, whose ids live for the
-- query only.
local S = mgtest.SELF
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
assert(tolua.type(world) == "mg.PhysicsWorld" and scene:getPhysicsWorld() == world)
assert(mg.Scene:create():getPhysicsWorld() == nil)
world:setAutoStep(false)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()

local function functions()
    local n = 0
    for _ in pairs(debug.getregistry().toluafix_refid_function_mapping) do n = n + 1 end
    return n
end
local handlersBefore = functions()

-- An empty world: the handler is never called and the world comes back.
local calls = 0
assert(world:rayCast(function() calls = calls + 1 return true end, {x = 0, y = 100}, {x = 0, y = -100}) == world)
assert(calls == 0)

local function ball(x, y, tag)
    local node = mg.Node:create()
    node:setPosition(x, y)
    local body = mg.PhysicsBody:createCircle(10)
    body:setTag(tag)
    body:getFirstShape():setTag(tag)
    node:setPhysicsBody(body)
    scene:addChild(node)
    return node, body
end
local _, low = ball(0, 50, 1)
local _, high = ball(0, 100, 2)
assert(low:getWorld() == world and #world:getAllBodies() == 2)

-- A ray from above hits the high ball, then the low one, nearest first.
local hits = {}
local result = world:rayCast(function(w, info)
    hits[#hits + 1] = {world = w, type = tolua.type(info.shape), tag = info.shape:getTag(), fraction = info.fraction,
        contact = info.contact, normal = info.normal, start = info.start, ended = info.ended}
    return true
end, {x = 0, y = 200}, {x = 0, y = 0})
assert(result == world and #hits == 2)
assert(hits[1].world == world and hits[1].type == "mg.PhysicsShapeCircle")
assert(hits[1].tag == 2 and hits[2].tag == 1 and hits[1].fraction < hits[2].fraction)
assert(math.abs(hits[1].fraction - 90 / 200) < 1e-4 and math.abs(hits[1].contact.y - 110) < 1e-3)
assert(hits[1].normal.y > 0.99 and hits[1].start.y == 200 and hits[1].ended.y == 0)

-- An answer other than true or a non-zero number stops the query.
for _, answer in ipairs({false, nil, 0, "no", {}}) do
    calls = 0
    world:rayCast(function() calls = calls + 1 return answer end, {x = 0, y = 200}, {x = 0, y = 0})
    assert(calls == 1, tostring(answer))
end
calls = 0
world:rayCast(function() calls = calls + 1 return 1 end, {x = 0, y = 200}, {x = 0, y = 0})
assert(calls == 2)

-- Points and rectangles.
local found = {}
local function collect(w, shape)
    found[#found + 1] = shape:getTag()
    return true
end
assert(world:queryPoint(collect, {x = 3, y = 52}) == world)
assert(#found == 1 and found[1] == 1)
found = {}
world:queryPoint(collect, {x = 50, y = 50})
assert(#found == 0)
found = {}
assert(world:queryRect(collect, {x = -20, y = 40, width = 40, height = 80}) == world)
table.sort(found)
assert(#found == 2 and found[1] == 1 and found[2] == 2)
assert(world:getShape({x = 0, y = 100}):getTag() == 2 and world:getShape({x = 500, y = 0}) == nil)
assert(#world:getShapes({x = 0, y = 95}) == 1)

-- A handler that is not a function: each hit logs and answers false.
local messages = mgtest.expectError("function refid '0' does not reference a Lua function", function()
    world:rayCast("x", {x = 0, y = 200}, {x = 0, y = 0})
end)
assert(#messages == 1)
-- An error in a handler is reported and answers false; the query still gives the world.
messages = mgtest.expectError("no further", function()
    assert(world:rayCast(function() error("no further") end, {x = 0, y = 200}, {x = 0, y = 0}) == world)
end)
assert(#messages == 1)

-- Queried from a coroutine: the handlers run on the main state, and the
-- coroutine's own values and results are left as they were.
local fromCoroutine = {}
coroutine.wrap(function(marker)
    local got = world:rayCast(function(w, info)
        fromCoroutine[#fromCoroutine + 1] = info.shape:getTag()
        return true
    end, {x = 0, y = 200}, {x = 0, y = 0})
    assert(got == world and marker == "kept")
    assert(world:queryPoint(collect, {x = 0, y = 100}) == world)
    fromCoroutine.done = true
end)("kept")
assert(fromCoroutine.done and #fromCoroutine == 2 and fromCoroutine[1] == 2)

-- A handler may change the world: the change waits for the query's end.
world:queryRect(function(w, shape)
    w:removeBody(shape:getBody())
    return true
end, {x = -20, y = 40, width = 40, height = 80})
assert(#world:getAllBodies() == 0 and high:getWorld() == nil)

-- Failed reads: no result, no engine call, the handler released.
mgtest.clearLog()
calls = 0
assert(select("#", world:queryRect(function() calls = calls + 1 end, 5)) == 0)
assert(select("#", world:queryPoint(function() calls = calls + 1 end, "p")) == 0)
assert(calls == 0 and #mgtest.lines() == 2)
assert(mgtest.lines()[1]:find("mg.PhysicsWorld:queryRect argument #3 is 'number'; 'table' expected", 1, true))
assert(functions() == handlersBefore)

-- Settings and bodies, each generated function once.
local a, b = mg.PhysicsBody:create(), mg.PhysicsBody:create()
local joint = mg.PhysicsJointPin:construct(a, b, {x = 0, y = 0})
mgtest.callEach(world, "mg.PhysicsWorld", {
    {"setGravity", args = {{x = 1, y = -2}}, result = S},
    {"getGravity", result = function(g) return g.x == 1 and g.y == -2 end},
    {"setSubsteps", args = {3}, result = S},
    {"getSubsteps", result = 3},
    {"setAutoStep", args = {false}, result = S},
    {"isAutoStep", result = false},
    {"setDebugDrawMask", args = {mg.PhysicsWorld.DEBUGDRAW_ALL}, result = S},
    {"getDebugDrawMask", result = mg.PhysicsWorld.DEBUGDRAW_ALL},
    {"setUpdateRate", args = {2}, result = S},
    {"getUpdateRate", result = 2},
    {"setSpeed", args = {1.5}, result = S},
    {"getSpeed", result = 1.5},
    {"addJoint", args = {joint}, result = function(r) return r == world and joint:getWorld() == world end},
    {"removeJoint", args = {joint, false}, result = function(r) return r == world and joint:getWorld() == nil end,
     expects = 1},
    {"removeAllJoints", args = {true}, result = S, expects = 0},
    {"step", args = {1 / 60}, result = S},
    {"getAllBodies", result = function(r) return type(r) == "table" and #r == 0 end},
    {"getShapes", args = {{x = 0, y = 0}}, result = function(r) return type(r) == "table" and #r == 0 end},
    {"getShape", args = {{x = 0, y = 0}}, result = nil},
    {"getBody", args = {1}, result = nil},
    {"removeBody", args = {4}, result = S},
    {"removeAllBodies", result = S},
})

-- removeBody tries the tag form first: a body logs that attempt, then goes.
local node = mg.Node:create()
node:setPhysicsBody(b)
scene:addChild(node)
b:setTag(8)
assert(world:getBody(8) == b)
mgtest.clearLog()
assert(world:removeBody(b) == world and b:getWorld() == nil)
assert(#mgtest.lines() == 1 and mgtest.lines()[1]:find("mg.PhysicsWorld:removeBody argument #2 is 'mg.PhysicsBody'; 'number' expected.", 1, true))
node:removeFromParent()

-- The scene of the world, under the Lua type of its class.
assert(world:getScene() == scene and tolua.type(world:getScene()) == "mg.Scene")
