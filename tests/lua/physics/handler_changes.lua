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
    t.ball, t.body = newBall(scene, 0, 9)
    t.shape = t.body:getFirstShape()
    return t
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
    {"the scene is replaced and a frame is asked for", function(t)
        director:replaceScene(mg.Scene:create())
        pcall(director.mainLoop, director)  -- refused inside engine work, or run
        t.scene, t.world, t.ground, t.groundBody = nil, nil, nil, nil
        collectgarbage()
    end},
}

-- The handlers an action can run from: each gets run(), which runs the
-- action the first time only. The separation comes inside a step: the ball
-- moved away.
local contactKinds = {begin = 53, preSolve = 54, postSolve = 55}
local parting = {
    separate = function(t) t.ball:setPosition(0, 300) end,  -- parted on the next step
}
local kinds = {"begin", "preSolve", "postSolve", "separate", "queryPoint", "queryRect", "rayCast"}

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
    end
end
assert(#problems == 0, table.concat(problems, "\n"))
