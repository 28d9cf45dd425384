-- 3D particle systems: system files, the state machine with its counts, the
-- quota, lifetimes, the pool's live particles (unusable once the system is
-- gone), the parameters that only take nil, and one call of each function.
local T = mgtest.typed
local dir = mgtest.tmpdir()
local file = dir .. "/smoke.pu"
mgtest.writeFile(file, '{"quota": 8, "emissionRate": 10, "lifetime": 1, "material": "smoke"}')
mgtest.writeFile(dir .. "/smoke.material", "material smoke {}")
local scene = mgtest.runningScene()

-- create: a file, no file, a file and its material; unreadable ones give nil.
local ps = mg.PUParticleSystem3D:create(file)
assert(tolua.type(ps) == "mg.PUParticleSystem3D" and ps:getParticleQuota() == 8 and ps:getMaterialName() == "smoke")
assert(mg.PUParticleSystem3D:create():getParticleQuota() == 0)
assert(mg.PUParticleSystem3D:create(file, dir .. "/smoke.material"):getMaterialName() == "smoke")
mgtest.writeFile(dir .. "/bad.pu", "{quota")
for _, args in ipairs({{dir .. "/none.pu"}, {dir .. "/bad.pu"}, {file, dir .. "/none.material"}}) do
    assert(mg.PUParticleSystem3D:create(unpack(args)) == nil, args[1])
end
mgtest.failures({
    {"mg.PUParticleSystem3D:create has wrong number of arguments: 1, was expecting 2", mg.PUParticleSystem3D.create,
     mg.PUParticleSystem3D, {}, log = 1},
    {"invalid arguments in function 'lua_mg_extension_PUParticleSystem3D_makeParticleLocal'", ps.makeParticleLocal, ps, {}},
    {"invalid arguments in function 'lua_mg_extension_PUParticleSystem3D_makeParticleLocal'", ps.makeParticleLocal, ps, nil, n = 2},
    {"mg.PUParticleSystem3D:makeParticleLocal has wrong number of arguments: 0, was expecting 1 \n", ps.makeParticleLocal, ps},
    {"invalid arguments in function 'lua_mg_extension_ParticleSystem3D_addAffector'", ps.addAffector, ps, mg.Node:create()},
    {"invalid arguments in function 'lua_mg_extension_PUParticleSystem3D_addEmitter'", ps.addEmitter, ps, ps},
    {"mg.ParticleSystem3D:getParticlePool has wrong number of arguments: 1, was expecting 0 \n", ps.getParticlePool, ps, 1},
})

-- The state machine: 0 stopped, 1 running, 2 paused. forceUpdate steps the
-- running system: 10 per second for 0.5 s emits 5; those live 1 s.
local STOP, RUNNING, PAUSE = 0, 1, 2
assert(ps:getState() == STOP)
ps:forceUpdate(0.5)
assert(ps:getAliveParticleCount() == 0)
ps:startParticleSystem()
assert(ps:getState() == RUNNING)
ps:forceUpdate(0.5)
assert(ps:getAliveParticleCount() == 5 and ps:getTimeElapsedSinceStart() == 0.5)
ps:pauseParticleSystem()
ps:forceUpdate(0.5)
assert(ps:getState() == PAUSE and ps:getAliveParticleCount() == 5)
ps:resumeParticleSystem()
ps:forceUpdate(0.5)  -- 5 more, capped by the quota of 8
assert(ps:getState() == RUNNING and ps:getAliveParticleCount() == 8)
ps:forceUpdate(0.6)  -- the first 5 are done; 3 remain with 0.4 s; room for 5, 6 owed
assert(ps:getAliveParticleCount() == 8, ps:getAliveParticleCount())
ps:setParticleQuota(100)
ps:stopParticleSystem()
assert(ps:getState() == STOP and ps:getAliveParticleCount() == 0)
ps:resumeParticleSystem()  -- only a paused system resumes
assert(ps:getState() == STOP)

-- Running in the scene, frames update it; no emitter, no particles.
ps:setParticleQuota(3)
scene:addChild(ps)
ps:setPosition3D({x = 4, y = 5, z = 6})
ps:forceEmission(nil, 2)
assert(ps:getAliveParticleCount() == 2)
ps:startParticleSystem()
mgtest.step(20)
assert(ps:getAliveParticleCount() == 3)
local pool = ps:getParticlePool()
assert(tolua.type(pool) == "mg.ParticlePool")
local list = pool:getActiveDataList()
assert(#list == 3 and list[1].position.x == 4 and list[1].position.z == 6 and list[1].timeToLive < 1)
local empty = mg.PUParticleSystem3D:create()
empty:setParticleQuota(5)
empty:startParticleSystem()
empty:forceUpdate(1)
empty:forceEmission(nil, 5)
assert(empty:getAliveParticleCount() == 0 and #empty:getParticlePool():getActiveDataList() == 0)
-- A huge quota and count are bounded.
empty = mg.PUParticleSystem3D:create(file)
empty:setParticleQuota(4294967295)
empty:forceEmission(nil, 4294967295)
assert(empty:getAliveParticleCount() == 65536)

-- The pool's value goes with its system.
scene:removeChild(ps)
ps = nil
collectgarbage()
mgtest.step(2)
mgtest.fails("invalid 'cobj' in function 'lua_mg_extension_ParticlePool_getActiveDataList'", pool.getActiveDataList, pool)

-- Clones, parents, derived values.
local parent = mg.PUParticleSystem3D:create(file)
parent:setScale(2)
parent:setMaxVelocity(7)
scene:addChild(parent)
local child = parent:clone()
assert(child:getMaxVelocity() == 7 and child:getParticleQuota() == 8 and child:getMaterialName() == "smoke")
parent:addChild(child)
child:setPosition3D({x = 1, y = 2, z = 3})
assert(child:getParentParticleSystem() == parent and parent:getParentParticleSystem() == nil)
local at, scale = child:getDerivedPosition(), child:getDerivedScale()
assert(at.x == 2 and at.y == 4 and at.z == 6 and scale.x == 2 and scale.z == 2)

mgtest.callEach(child, "mg.PUParticleSystem3D", {
    {"getParticleSystemScaleVelocity", result = 1}, {"setEmittedSystemQuota", args = {3}, result = mgtest.SELF},
    {"getDefaultDepth", result = 1}, {"getEmittedSystemQuota", result = 3},
    {"clearAllParticles", result = mgtest.SELF}, {"getMaterialName", result = "smoke"},
    {"calulateRotationOffset", result = mgtest.SELF}, {"getMaxVelocity", result = 7},
    {"forceUpdate", args = {0.1}, result = mgtest.SELF}, {"getTimeElapsedSinceStart", result = 0},
    {"removeAllBehaviourTemplate", result = mgtest.SELF}, {"getEmittedEmitterQuota", result = 50},
    {"forceEmission", args = {nil, 2}, result = mgtest.SELF}, {"addListener", args = {nil, n = 1}, result = mgtest.SELF},
    {"isMarkedForEmission", result = false}, {"getDefaultWidth", result = 1},
    {"setEmittedEmitterQuota", args = {4}, result = mgtest.SELF},
    {"setMarkedForEmission", args = {true}, result = mgtest.SELF}, {"clone", result = T("mg.PUParticleSystem3D")},
    {"addEmitter", args = {nil, n = 1}, result = mgtest.SELF}, {"addBehaviourTemplate", args = {nil, n = 1}, result = mgtest.SELF},
    {"setDefaultWidth", args = {2}, result = mgtest.SELF}, {"copyAttributesTo", args = {parent}, result = mgtest.SELF},
    {"setMaterialName", args = {"fire"}, result = mgtest.SELF},
    {"getParentParticleSystem", result = function(p) return p == parent end},
    {"removeListener", args = {nil, n = 1}, result = mgtest.SELF}, {"setMaxVelocity", args = {9}, result = mgtest.SELF},
    {"getDefaultHeight", result = 1}, {"getDerivedPosition", result = function(p) return p.x == 2 end},
    {"rotationOffset", args = {{x = 1, y = 2, z = 3}}, result = mgtest.SELF},
    {"removeAllEmitter", result = mgtest.SELF}, {"setParticleSystemScaleVelocity", args = {3}, result = mgtest.SELF},
    {"getDerivedScale", result = function(s) return s.y == 2 end}, {"setDefaultHeight", args = {4}, result = mgtest.SELF},
    {"removeAllListener", result = mgtest.SELF}, {"removerAllObserver", result = mgtest.SELF},
    {"setDefaultDepth", args = {5}, result = mgtest.SELF}, {"addObserver", args = {nil, n = 1}, result = mgtest.SELF},
    {"create", on = mg.PUParticleSystem3D, args = {}, kind = "overloaded", expects = 2, result = T("mg.PUParticleSystem3D")},
})
assert(child:getAliveParticleCount() == 2 and parent:getDefaultWidth() == 2 and parent:getMaterialName() == "smoke")
assert(child:getEmittedEmitterQuota() == 4 and child:isMarkedForEmission() and child:getDefaultDepth() == 5)
local blend = {src = 1, dst = 771}
mgtest.callEach(child, "mg.ParticleSystem3D", {
    {"setKeepLocal", args = {true}, result = mgtest.SELF}, {"getParticleQuota", result = 8},
    {"getBlendFunc", result = function(b) return b.src == 770 and b.dst == 771 end},
    {"setParticleQuota", args = {9}, result = mgtest.SELF}, {"startParticleSystem", result = mgtest.SELF},
    {"setBlendFunc", args = {blend}, result = mgtest.SELF}, {"setRender", args = {nil, n = 1}, result = mgtest.SELF},
    {"isEnabled", result = true}, {"stopParticleSystem", result = mgtest.SELF},
    {"setEnabled", args = {false}, result = mgtest.SELF}, {"setEmitter", args = {nil, n = 1}, result = mgtest.SELF},
    {"removeAffector", args = {0}, result = mgtest.SELF}, {"pauseParticleSystem", result = mgtest.SELF},
    {"resumeParticleSystem", result = mgtest.SELF}, {"getState", result = STOP}, {"isKeepLocal", result = true},
    {"removeAllAffector", result = mgtest.SELF}, {"addAffector", args = {nil, n = 1}, result = mgtest.SELF},
    {"getAliveParticleCount", result = 0},
})
assert(child:getBlendFunc().src == 1 and not child:isEnabled() and child:getParticleQuota() == 9)
-- Without an emitter a started system emits nothing.
child:setEnabled(true)
child:startParticleSystem()
child:forceUpdate(1)
assert(child:getAliveParticleCount() == 0)
