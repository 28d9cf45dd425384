-- Plain values that belong to an engine object (a 3D sprite's box, a
-- particle system's pool, a scene's physics world): a finalizer that lets
-- the owner go at any allocation of the getter's call leaves the script a
-- value cut loose from the freed memory, never one into it; and Lua never
-- takes ownership of a value that native code owns.
local dir = mgtest.tmpdir()
local model = dir .. "/tri.obj"
mgtest.writeFile(model, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n")
local v0, v1 = {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 1}

-- Leaves a finalizer that runs f at the n-th collector check from the next
-- one on: at this pace each check runs a whole cycle, whose finalizer arms
-- the next link. Answers a function that disarms what is left.
local function armAt(n, f)
    local disarmed = false
    local function arm(k)
        getmetatable(newproxy(true)).__gc = function()
            if disarmed then return end
            if k > 1 then arm(k - 1) else f() end
        end
    end
    collectgarbage("stop")
    arm(n)
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 0)
    collectgarbage("restart")
    return function() disarmed = true end
end

-- Each getter's owner is held by the script alone (one retain, its own
-- reference gone); use(value) reaches what the value points at.
local cases = {
    {"mg.Sprite3D:getAABB", function() return mg.Sprite3D:create(model) end, "getAABB",
     function(box) box:set(v0, v1) end},
    {"mg.ParticleSystem3D:getParticlePool", function() return mg.PUParticleSystem3D:create() end, "getParticlePool",
     function(pool) return pool:getActiveDataList() end},
    {"mg.Scene:getPhysicsWorld", function() return mg.Scene:createWithPhysics() end, "getPhysicsWorld",
     function(world) world:setSpeed(2) end},
    -- A generated getter: the joint's world belongs to the scene.
    {"mg.PhysicsJoint:getWorld", function()
        local scene = mg.Scene:createWithPhysics()
        local a, b = mg.PhysicsBody:create(), mg.PhysicsBody:create()
        local joint = mg.PhysicsJointPin:construct(a, b, {x = 0, y = 0})
        scene:getPhysicsWorld():addJoint(joint)
        a:retain()
        b:retain()
        return scene, joint, function()
            a:release()
            b:release()
        end
    end, "getWorld", function(world) world:setSpeed(2) end},
}

for _, case in ipairs(cases) do
    local name, make, getter, use = case[1], case[2], case[3], case[4]
    local n, reached = 0, true
    while reached do
        n = n + 1
        local owner, object, cleanup = make()
        object = object or owner
        owner:retain()
        mgtest.step()
        assert(owner:getReferenceCount() == 1, name)
        local get = object[getter]
        reached = false
        collectgarbage()
        local disarm = armAt(n, function()
            reached = true
            owner:release()
        end)
        local ok, value = pcall(get, object)
        disarm()
        mgtest.settleCollector()
        local where = ("%s, finalizer at check %d"):format(name, n)
        if not reached then
            owner:release()
        elseif ok and value ~= nil then
            -- The owner went while the call ran: its value reaches nothing.
            assert(tolua.isnull(owner), where)
            assert(tolua.isnull(value), where .. ": the value reaches the freed owner")
            assert(not pcall(use, value), where)
        end
        if not ok then assert(reached, where .. ": " .. tostring(value)) end
        if cleanup then cleanup() end
    end
    assert(n > 1, name)
end

-- A value that native code owns is never handed to Lua's collection.
local sprite = mg.Sprite3D:create(model)
local ps = mg.PUParticleSystem3D:create()
local scene = mg.Scene:createWithPhysics()
for _, object in ipairs({sprite, ps, scene}) do object:retain() end
local owned = {
    {"a 3D sprite's box", function() return sprite:getAABB() end},
    {"a particle system's pool", function() return ps:getParticlePool() end},
    {"a scene's physics world", function() return scene:getPhysicsWorld() end},
    {"the shared loader", function() return mg.CSLoader:getInstance() end},
    {"the default audio profile", function() return mgexp.AudioEngine:getDefaultProfile() end},
}
for _, case in ipairs(owned) do
    local value = case[2]()
    assert(value ~= nil and not tolua.isnull(value), case[1])
    assert(tolua.takeownership(value) == false, case[1])
    -- A value cast back to its own class is the same value, refused as well.
    assert(tolua.takeownership(tolua.cast(value, tolua.type(value))) == false, case[1])
end
collectgarbage()
collectgarbage()
-- Pushed again after their values went, they are whole.
sprite:getAABB():set(v0, v1)
assert(sprite:getAABB()._max.x == 1)
assert(#ps:getParticlePool():getActiveDataList() == 0)
scene:getPhysicsWorld():setSpeed(3)
assert(scene:getPhysicsWorld():getSpeed() == 3)
mg.CSLoader:getInstance():setJsonPath("x/")
assert(mg.CSLoader:getInstance():getJsonPath() == "x/")
mgexp.AudioEngine:getDefaultProfile().minDelay = 0.5
assert(mgexp.AudioEngine:getDefaultProfile().minDelay == 0.5)

-- Values made by "new" stay Lua's to give up and take again.
local box = mg.AABB:new(v0, v1)
assert(tolua.takeownership(box) == false)  -- Lua owns it already
assert(tolua.releaseownership(box) == true and tolua.takeownership(box) == true)
box = nil
collectgarbage()

for _, object in ipairs({sprite, ps, scene}) do object:release() end
