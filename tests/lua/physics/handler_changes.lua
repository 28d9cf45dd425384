-- Whatever a contact or query handler does to the world while the world is
-- inside its step or query (removing or adding bodies, shapes and joints, a
-- node losing its body, the node or the scene going, the world's settings,
-- nested steps and queries, listeners going) takes effect after it ends;
-- the world goes on sound and the process never stops. Each action runs
-- once from each kind of handler, on a fresh scene: a ball resting on an edge.
local director = mg.Director:getInstance()
local dispatcher = director:getEventDispatcher()
local still = {density = 1, restitution = 0, friction = 1}
director:runWithScene(mg.Scene:create())
mgtest.step()

local function settle()
    mgtest.step(2)
    collectgarbage()
    collectgarbage()
    mgtest.step(2)
end

local function newBall(scene, x, y)
    local node = mg.Node:create()
    node:setPosition(x, y)
    local body = mg.PhysicsBody:createCircle(10, still)
    body:setContactTestBitmask(-1)
    node:setPhysicsBody(body)
    scene:addChild(node)
    return node, body
end

local function fixture()
    local scene = mg.Scene:createWithPhysics()
    director:replaceScene(scene)
    mgtest.step()
    local t = {scene = scene, world = scene:getPhysicsWorld()}
    t.ground = mg.Node:create()
    t.groundBody = mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}, still)
    t.ground:setPhysicsBody(t.groundBody)
    scene:addChild(t.ground)
    -- Two bodies outside the world, which the script holds, and a joint of theirs in it.
    t.loose = {mg.PhysicsBody:create(), mg.PhysicsBody:create()}
    for _, body in ipairs(t.loose) do body:retain() end
    t.joint = mg.PhysicsJointPin:construct(t.loose[1], t.loose[2], {x = 0, y = 0}, {x = 0, y = 0})
    t.world:addJoint(t.joint)
    mgtest.step()  -- only the script holds them now
    t.ball, t.body = newBall(scene, 0, 9)
    t.shape = t.body:getFirstShape()
    return t
end

local function letGo(t, index)
    t.loose[index]:release()
    t.loose[index] = false
end

-- Whether the world still simulates: a new ball dropped on the edge comes to rest on it.
local function lands(t)
    if not t.ground or t.groundBody:getWorld() == nil then return true end
    local node = newBall(t.scene, 200, 60)
    mgtest.step(90)
    local y = node:getPositionY()
    node:removeFromParent()
    return y > 5 and y < 15
end

-- Each action runs inside a handler; check, when present, runs after the
-- world settled and says what went wrong, if anything.
local actions = {
    {"the node loses its body, which loses the shape found", function(t)
        t.ball:setPhysicsBody(nil)
        t.body:removeShape(t.shape)
    end, function(t)
        if #t.world:getAllBodies() ~= 1 then return "the body stayed" end
        if #t.world:getShapes({x = 0, y = 9}) ~= 0 then return "the shape is still found" end
    end},
    {"the body leaves the world and loses all its shapes", function(t)
        t.world:removeBody(t.body)
        t.body:removeAllShapes()
    end, function(t) if #t.world:getShapes({x = 0, y = 9}) ~= 0 then return "a shape is still found" end end},
    {"the body leaves the world and changes its kind", function(t)
        t.body:removeFromWorld()
        t.body:setDynamic(false)
        t.body:setMass(5)
        t.body:setRotationEnable(false)
        t.body:setEnable(false)
    end, function(t) if #t.world:getAllBodies() ~= 1 then return "the body stayed" end end},
    {"the shape moves to another body and changes", function(t)
        local other = mg.PhysicsBody:create()
        t.body:removeFromWorld()
        other:addShape(t.shape)
        t.shape:setDensity(2)
        t.shape:setMass(3)
        t.shape:setMaterial({density = 1, restitution = 0.5, friction = 0.5})
    end, function(t) if #t.world:getShapes({x = 0, y = 9}) ~= 0 then return "the shape is still found" end end},
    {"the ball is removed and released", function(t)
        t.ball:removeFromParent()
        t.ball, t.body, t.shape = nil, nil, nil
        collectgarbage()
    end},
    {"every body leaves the world", function(t) t.world:removeAllBodies() end,
     function(t) if #t.world:getAllBodies() ~= 0 then return "bodies stayed" end end},
    {"the node takes a new body and a new ball comes", function(t)
        t.ball:setPhysicsBody(mg.PhysicsBody:createBox({width = 20, height = 20}, still))
        newBall(t.scene, 60, 9)
        t.body:addShape(mg.PhysicsShapeCircle:create(3))
    end, function(t)
        if t.ball:getPhysicsBody():getWorld() ~= t.world then return "the new body is not in the world" end
    end},
    {"the body moves to another node and the ball to another parent", function(t)
        local holder = mg.Node:create()
        t.scene:addChild(holder)
        holder:setPhysicsBody(t.body)
        t.ball:retain()
        t.ball:removeFromParent()
        holder:addChild(t.ball)
        t.ball:release()
        t.ball:setPhysicsBody(mg.PhysicsBody:createCircle(10, still))
    end, function(t)
        if t.body:getNode() == t.ball or t.body:getWorld() ~= t.world then return "the body did not move" end
        if #t.world:getAllBodies() ~= 3 then return "the bodies are not all in the world" end
    end},
    {"joints come and go", function(t)
        local _, other = newBall(t.scene, 40, 9)
        local pin = mg.PhysicsJointPin:construct(t.body, other, {x = 0, y = 9}, {x = 40, y = 9})
        t.world:addJoint(pin)
        local spring = mg.PhysicsJointDistance:construct(t.body, t.groundBody, {x = 0, y = 0}, {x = 0, y = 0})
        t.world:addJoint(spring)
        t.world:removeJoint(spring, true)
        pin:setEnable(false)
        pin:setEnable(true)
    end, function(t)
        local body = t.ball:getPhysicsBody()  -- none when the ball let it go
        if body and #body:getJoints() ~= 1 then return "one joint should stay" end
    end},
    {"joints go with their bodies", function(t)
        local _, other = newBall(t.scene, 40, 9)
        t.world:addJoint(mg.PhysicsJointPin:construct(t.body, other, {x = 0, y = 9}, {x = 40, y = 9}))
        t.world:removeAllJoints()
        t.world:addJoint(mg.PhysicsJointPin:construct(t.body, other, {x = 0, y = 9}, {x = 40, y = 9}))
        t.ball:removeFromParent()
        t.ball, t.body, t.shape = nil, nil, nil
        collectgarbage()
    end},
    {"a joint goes to be destroyed and the script lets a body of it go", function(t)
        t.world:removeJoint(t.joint, true)
        letGo(t, 1)
    end},
    {"the settings change", function(t)
        t.world:setGravity({x = 0, y = -200})
        t.world:setSpeed(2)
        t.world:setSubsteps(3)
        t.world:setUpdateRate(2)
        t.world:setAutoStep(false)
        t.world:setAutoStep(true)
    end, function(t)
        local g = t.world:getGravity()
        if g.y ~= -200 or t.world:getSubsteps() ~= 3 then return "the settings were lost" end
    end},
    {"nested steps and queries", function(t)
        local at = t.body:getPosition()
        assert(t.world:step(1) == t.world)
        t.world:queryPoint(function() t.world:removeBody(t.body) return true end, at)
        t.world:queryRect(function() t.world:step(1) return false end, {x = -50, y = -50, width = 100, height = 100})
        t.world:rayCast(function() return true end, {x = 0, y = 100}, {x = 0, y = -100})
        assert(#t.world:getShapes(at) >= 1)  -- the removal waits
    end, function(t) if #t.world:getAllBodies() ~= 1 then return "the body stayed" end end},
    {"the contact listeners go", function(t)
        dispatcher:removeCustomEventListeners("PhysicsContactEvent")
        t.listener = nil
        collectgarbage()
    end},
    {"the ground node is removed and the edge's world is emptied", function(t)
        t.ground:removeFromParent()
        t.ground, t.groundBody = nil, nil
        t.world:removeAllBodies()
        t.world:removeAllJoints(false)
    end},
    {"the scene is replaced and a frame is asked for", function(t)
        director:replaceScene(mg.Scene:create())
        pcall(director.mainLoop, director)  -- refused inside engine work, or run
        t.scene, t.world, t.ground, t.groundBody = nil, nil, nil, nil
        collectgarbage()
    end},
}

-- The handlers an action can run from: each gets run(), which runs the
-- action the first time only. The separations come inside a step (the ball
-- moved away) and outside one, as a body leaves the world in three ways.
local contactKinds = {begin = 53, preSolve = 54, postSolve = 55}
local parting = {
    separate = function(t) t.ball:setPosition(0, 300) end,  -- parted on the next step
    ["separate as a body is disabled"] = function(t)
        t.groundBody:setEnable(false)
        if t.groundBody then t.groundBody:setEnable(true) end
    end,
    ["separate as a node leaves the world"] = function(t) t.ball:removeFromPhysicsWorld() end,
    ["separate as a node lets its body go"] = function(t) t.ball:setPhysicsBody(nil) end,
}
local kinds = {"begin", "preSolve", "postSolve", "separate", "separate as a body is disabled",
    "separate as a node leaves the world", "separate as a node lets its body go", "queryPoint", "queryRect", "rayCast"}

local function inside(kind, t, run)
    local code = contactKinds[kind]
    if code or parting[kind] then
        t.listener = mg.EventListenerPhysicsContact:create()
        t.listener:registerScriptHandler(function() run() return true end, code or 56)
        dispatcher:addEventListenerWithFixedPriority(t.listener, 1)
        mgtest.step(3)
        if parting[kind] then parting[kind](t) end
        mgtest.step(3)
    elseif kind == "queryPoint" then
        t.world:queryPoint(function() run() return true end, {x = 0, y = 9})
    elseif kind == "queryRect" then
        t.world:queryRect(function() run() return true end, {x = -20, y = -20, width = 40, height = 40})
    else
        t.world:rayCast(function() run() return true end, {x = 0, y = 100}, {x = 0, y = -100})
    end
end

local problems = {}
for _, kind in ipairs(kinds) do
    for _, action in ipairs(actions) do
        local name, act, check = action[1], action[2], action[3]
        local t = fixture()
        local ran = false
        inside(kind, t, function()
            if ran then return end
            ran = true
            act(t)
        end)
        settle()
        local problem = not ran and "never ran" or (check and t.world and check(t))
        if not problem and t.world and not lands(t) then problem = "the world no longer simulates" end
        if problem then problems[#problems + 1] = kind .. ": " .. name .. ": " .. problem end
        if t.listener then dispatcher:removeEventListener(t.listener) end
        for i in ipairs(t.loose) do if t.loose[i] then letGo(t, i) end end
    end
end
assert(#problems == 0, table.concat(problems, "\n"))
