-- Particle systems: every function once, the counting simulation over
-- stepped frames, loading from property lists and value maps, the presets
-- and the batch node.
local S = mgtest.SELF
local typed = mgtest.typed
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/spark.png", 4, 2)
mg.Director:getInstance():setAnimationInterval(0.25)
local scene = mgtest.runningScene()

local function readFile(path)
    local f = assert(io.open(path, "rb"))
    local data = f:read("*a")
    f:close()
    return data
end

-- A particle list with the given values after the common ones.
local function plist(extra)
    local values = {maxParticles = 8, particleLifespan = 2, angle = 30, speed = 5, gravityx = 1, gravityy = -2,
        startColorRed = 1, startColorAlpha = 0.5, finishColorBlue = 1, blendFuncSource = 770,
        blendFuncDestination = 1, duration = -1, emitterType = 0}
    for k, v in pairs(extra or {}) do values[k] = v end
    local out = {'<?xml version="1.0"?><plist version="1.0"><dict>'}
    for k, v in pairs(values) do
        if type(v) == "string" then
            out[#out + 1] = ("<key>%s</key><string>%s</string>"):format(k, v)
        else
            out[#out + 1] = ("<key>%s</key><real>%s</real>"):format(k, v)
        end
    end
    out[#out + 1] = "</dict></plist>"
    return table.concat(out)
end

local function approx(a, b) return math.abs(a - b) < 1e-6 end

-- The 26 number properties narrow to single precision.
local system = mg.ParticleSystem:createWithTotalParticles(10)
assert(tolua.type(system) == "mg.ParticleSystem" and system:getTotalParticles() == 10)
for _, name in ipairs({"Angle", "AngleVar", "Duration", "EmissionRate", "EndRadius", "EndRadiusVar", "EndSize",
    "EndSizeVar", "EndSpin", "EndSpinVar", "Life", "LifeVar", "RadialAccel", "RadialAccelVar", "RotatePerSecond",
    "RotatePerSecondVar", "Speed", "SpeedVar", "StartRadius", "StartRadiusVar", "StartSize", "StartSizeVar",
    "StartSpin", "StartSpinVar", "TangentialAccel", "TangentialAccelVar"}) do
    assert(rawequal(system["set" .. name](system, 0.1), system), name)
    assert(system["get" .. name](system) == 0.10000000149011612, name)
end

local texture = mg.Director:getInstance():getTextureCache():addImage("spark.png")
local batch = mg.ParticleBatchNode:create("spark.png")
scene:addChild(batch)
scene:addChild(system)
mgtest.callEach(system, "mg.ParticleSystem", {
    {"setTexture", args = {texture}, result = S},
    {"getTexture", result = function(r) return rawequal(r, texture) end},
    {"isFull", result = false},
    {"setBatchNode", args = {batch}, result = S},
    {"getBatchNode", result = function(r) return rawequal(r, batch) end},
    {"setStartColor", args = {{r = 1}}, result = S},
    {"getStartColor", result = function(r) return r.r == 1 and r.g == 0 and r.b == 0 and r.a == 0 end},
    {"setPositionType", args = {1.9}, result = S},
    {"getPositionType", result = 1},
    {"setPosVar", args = {{x = 1, y = 2}}, result = S},
    {"getPosVar", result = function(r) return r.x == 1 and r.y == 2 end},
    {"setGravity", args = {{x = 3, y = -4}}, result = S},
    {"getGravity", result = function(r) return r.x == 3 and r.y == -4 end},
    {"setEndColor", args = {{r = 0.5, g = 0.25, b = 1, a = 1}}, result = S},
    {"getEndColor", result = function(r) return r.r == 0.5 and r.g == 0.25 and r.a == 1 end},
    {"setEndColorVar", args = {{a = 0.5}}, result = S},
    {"getEndColorVar", result = function(r) return r.a == 0.5 end},
    {"setStartColorVar", args = {{g = 0.5}}, result = S},
    {"getStartColorVar", result = function(r) return r.g == 0.5 end},
    {"updateWithNoTime", result = S},
    {"setBlendAdditive", args = {true}, result = S},
    {"isBlendAdditive", result = true},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = S},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 0 end},
    {"stopSystem", result = S},
    {"isActive", result = false},
    {"resetSystem", result = S},
    {"setSourcePosition", args = {{x = 5, y = 6}}, result = S},
    {"getSourcePosition", result = function(r) return r.x == 5 and r.y == 6 end},
    {"setTotalParticles", args = {3}, result = S},
    {"getTotalParticles", result = 3},
    {"setAtlasIndex", args = {-7}, result = S},
    {"getAtlasIndex", result = -7},
    {"setEmitterMode", args = {1}, result = S},
    {"getEmitterMode", result = 1},
    {"setRotationIsDir", args = {true}, result = S},
    {"getRotationIsDir", result = true},
    {"setAutoRemoveOnFinish", args = {nil, n = 1}, result = S},
    {"isAutoRemoveOnFinish", result = false},
    {"postStep", result = S},
    {"addParticle", result = true},
    {"getParticleCount", result = 1},
    {"create", on = mg.ParticleSystem, args = {"missing.plist"}, result = function(r) return r == nil end,
     kind = "static"},
    {"createWithTotalParticles", on = mg.ParticleSystem, args = {2}, result = typed("mg.ParticleSystem"),
     kind = "static"},
})
assert(system:isActive())
assert(system:addParticle() and system:addParticle() and system:isFull() and not system:addParticle())
system:setBlendFunc(770, 771)
assert(system:getBlendFunc().src == 770 and system:getBlendFunc().dst == 771)
assert(mg.ParticleSystem:createWithTotalParticles(-1) == nil)
assert(mg.ParticleSystem:createWithTotalParticles(1e6):getTotalParticles() == 100000)

-- Emission at the rate up to the total, expiry by life, the duration, stop,
-- reset and auto-remove, with frames of 0.25 s.
local emitter = mg.ParticleSystem:createWithTotalParticles(5)
emitter:setEmissionRate(4)
emitter:setLife(1)
scene:addChild(emitter)
mgtest.step(2)
assert(emitter:getParticleCount() == 2, emitter:getParticleCount())
mgtest.step(2)
assert(emitter:getParticleCount() == 3, "the first particles expire after their life")
mgtest.step(4)
assert(emitter:getParticleCount() == 3 and emitter:isActive())
emitter:setLife(10)
mgtest.step(8)
assert(emitter:isFull() and emitter:getParticleCount() == 5)
emitter:stopSystem()
mgtest.step(1)
assert(emitter:getParticleCount() == 5 and not emitter:isActive())
emitter:resetSystem()
assert(emitter:getParticleCount() == 0 and emitter:isActive())
emitter:setLife(0.5)
emitter:setDuration(1)
emitter:setAutoRemoveOnFinish(true)
emitter:retain()
mgtest.step(4)
assert(emitter:getParticleCount() > 0 and emitter:getParent() == scene)
mgtest.step(4)
assert(not emitter:isActive() and emitter:getParticleCount() == 0 and emitter:getParent() == nil)
emitter:release()

-- Loading from a file (texture beside it), from a value map, and an embedded texture.
mgtest.writeFile(dir .. "/fx/burst.plist", plist({textureFileName = "../spark.png"}))
local loaded = mg.ParticleSystemQuad:create("fx/burst.plist")
assert(tolua.type(loaded) == "mg.ParticleSystemQuad" and loaded:getTotalParticles() == 8)
assert(loaded:getLife() == 2 and loaded:getAngle() == 30 and loaded:getSpeed() == 5 and loaded:getEmissionRate() == 4)
assert(loaded:getGravity().y == -2 and loaded:getStartColor().a == 0.5 and loaded:getEndColor().b == 1)
assert(loaded:isBlendAdditive() and loaded:getTexture():getPixelsWide() == 4)
assert(mg.ParticleSystem:create("fx/burst.plist"):getTotalParticles() == 8)
local packed = mgtest.pack(mgtest.pack(readFile(dir .. "/spark.png"), "gzip"), "base64")
mgtest.writeFile(dir .. "/embedded.plist", plist({textureImageData = packed, textureFileName = "inline-spark"}))
local embedded = mg.ParticleSystemQuad:create("embedded.plist")
assert(embedded:getTexture():getPixelsHigh() == 2)
local fromMap = mg.ParticleSystemQuad:create({maxParticles = 3, particleLifespan = 0.5, emissionRate = 9})
assert(fromMap:getTotalParticles() == 3 and fromMap:getEmissionRate() == 9 and fromMap:getTexture() == nil)

-- Damaged lists answer nil without a crash.
mgtest.writeFile(dir .. "/cut.plist", plist():sub(1, 120))
mgtest.writeFile(dir .. "/badimage.plist", plist({textureImageData = mgtest.pack("not an image", "base64")}))
mgtest.writeFile(dir .. "/badbase64.plist", plist({textureImageData = "@@@@"}))
mgtest.writeFile(dir .. "/badzip.plist", plist({textureImageData = mgtest.pack("\31\139\8\0garbage", "base64")}))
assert(mg.ParticleSystemQuad:create("cut.plist") == nil)
for _, name in ipairs({"badimage.plist", "badbase64.plist", "badzip.plist"}) do
    local quad = mg.ParticleSystemQuad:create(name)
    assert(quad:getTotalParticles() == 8 and quad:getTexture() == nil, name)
end

-- The quad's own functions and its create forms.
local frame = mg.SpriteFrame:create("spark.png", {x = 1, y = 0, width = 2, height = 2})
mgtest.callEach(loaded, "mg.ParticleSystemQuad", {
    {"setDisplayFrame", args = {frame}, result = S},
    {"setTextureWithRect", args = {texture, {x = 0, y = 0, width = 1, height = 1}}, result = S},
    {"listenRendererRecreated", args = {mg.EventCustom:new("renderer")}, result = S},
    {"create", on = mg.ParticleSystemQuad, result = function(r)
        return tolua.type(r) == "mg.ParticleSystemQuad" and r:getTotalParticles() == 150 end,
     kind = "overloaded", expects = 1},
    {"createWithTotalParticles", on = mg.ParticleSystemQuad, args = {4}, result = typed("mg.ParticleSystemQuad"),
     kind = "static"},
})
assert(mg.ParticleSystemQuad:create(5) == nil and mg.ParticleSystemQuad:create(nil) == nil)
mgtest.clearLog()
assert(mg.ParticleSystemQuad:create({}) == nil and #mgtest.lines() == 1, "the string reader complains first")

-- Presets: their own type, their own values, every inherited function.
local presets = {Fire = 250, Fireworks = 1500, Sun = 350, Galaxy = 200, Flower = 250, Meteor = 150, Spiral = 500,
    Explosion = 700, Smoke = 200, Snow = 700, Rain = 1000}
local lives = {}
for name, total in pairs(presets) do
    local class = mg["Particle" .. name]
    local preset = class:create()
    assert(tolua.type(preset) == "mg.Particle" .. name and preset:getTotalParticles() == total, name)
    assert(preset:getLife() > 0 and preset:getEmissionRate() > 0, name)
    lives[#lives + 1] = ("%g/%g/%g"):format(preset:getLife(), preset:getSpeed(), preset:getAngleVar())
    mgtest.callEach(preset, "mg.Particle" .. name, {
        {"create", on = class, result = typed("mg.Particle" .. name), kind = "static", expects = 0},
        {"createWithTotalParticles", on = class, args = {300}, result = function(r)
            return tolua.type(r) == "mg.Particle" .. name and r:getTotalParticles() == 300 end, kind = "static"},
    })
end
table.sort(lives)
for i = 2, #lives do assert(lives[i] ~= lives[i - 1], "presets differ: " .. lives[i]) end
local rain = mg.ParticleRain:createWithTotalParticles(300)
rain:setTextureWithRect(texture, {x = 0, y = 0, width = 2, height = 2})
assert(rain:getTexture() == texture and not rain:isFull())

-- The batch node: capacity, children in the atlas, removal.
local quads = function(b) return mgtest.inspect(b:getTextureAtlas()) end
assert(quads(batch).capacity == 500 and mg.ParticleBatchNode:create("spark.png", 20):getTextureAtlas() ~= nil)
assert(quads(mg.ParticleBatchNode:create("spark.png", 20)).capacity == 20)
assert(quads(mg.ParticleBatchNode:createWithTexture(texture)).capacity == 500)
local first, second = mg.ParticleSystemQuad:createWithTotalParticles(30), mg.ParticleFire:createWithTotalParticles(40)
batch:addChild(first)
batch:addChild(second)
assert(first:getBatchNode() == batch and first:getAtlasIndex() == 0 and second:getAtlasIndex() == 30)
assert(quads(batch).totalQuads == 70)
mgtest.clearLog()
batch:addChild(mg.Node:create())
assert(batch:getChildrenCount() == 2 and mgtest.hasLine("ParticleBatchNode only supports ParticleSystem as children"))
local atlas = batch:getTextureAtlas()
mgtest.callEach(batch, "mg.ParticleBatchNode", {
    {"setTexture", args = {texture}, result = S},
    {"getTexture", result = function(r) return rawequal(r, texture) end},
    {"disableParticle", args = {3}, result = S},
    {"setTextureAtlas", args = {atlas}, result = S},
    {"getTextureAtlas", result = function(r) return rawequal(r, atlas) and tolua.type(r) == "mg.TextureAtlas" end},
    {"setBlendFunc", args = {{src = 1, dst = 1}}, result = S},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 1 end},
    {"removeChildAtIndex", args = {0, true}, result = function(r, b)
        return r == b and b:getChildrenCount() == 1 and second:getAtlasIndex() == 0 and quads(b).totalQuads == 40 end},
    {"insertChild", args = {first, 40}, result = function(r, b)
        return r == b and first:getAtlasIndex() == 40 and quads(b).totalQuads == 70 end},
    {"removeAllChildrenWithCleanup", args = {true}, result = function(r, b)
        return r == b and b:getChildrenCount() == 0 and second:getBatchNode() == nil end},
    {"create", on = mg.ParticleBatchNode, args = {"missing.png"}, result = function(r) return r == nil end,
     kind = "static", expects = 1},
    {"createWithTexture", on = mg.ParticleBatchNode, args = {texture, 9}, result = typed("mg.ParticleBatchNode"),
     kind = "static", expects = 1},
})
batch:setBlendFunc(770, 1)
assert(batch:getBlendFunc().src == 770)
mgtest.clearLog()
batch:removeChildAtIndex(5, true)
batch:disableParticle(100000)
batch:insertChild(first, -1)
assert(#mgtest.lines() == 3)
assert(mg.ParticleBatchNode:create("spark.png", 70000) == nil)

mgtest.failures({
    {"mg.ParticleSystem:setGravity has wrong number of arguments: 2, was expecting 1 \n", system.setGravity, system,
     1, 2},
    {"mg.ParticleSystem:getLife has wrong number of arguments: 1, was expecting 0 \n", system.getLife, system, 1},
    {"mg.ParticleSystem:create has wrong number of arguments: 0, was expecting 1\n ", mg.ParticleSystem.create,
     mg.ParticleSystem},
    {"invalid arguments in function 'lua_mg_ParticleSystem_setEmitterMode'", system.setEmitterMode, system, "x",
     log = 1},
    {"invalid arguments in function 'lua_mg_ParticleSystem_setAutoRemoveOnFinish'", system.setAutoRemoveOnFinish,
     system, 1, log = 1},
    {"mg.ParticleSystemQuad:create has wrong number of arguments: 1, was expecting 1", mg.ParticleSystemQuad.create,
     mg.ParticleSystemQuad, true, log = 2},
    {"mg.ParticleSystemQuad:create has wrong number of arguments: 2, was expecting 1", mg.ParticleSystemQuad.create,
     mg.ParticleSystemQuad, "a", "b"},
    {"mg.ParticleSystemQuad:setTextureWithRect has wrong number of arguments: 1, was expecting 2 \n",
     loaded.setTextureWithRect, loaded, texture},
    {"invalid arguments in function 'lua_mg_ParticleSystemQuad_setTextureWithRect'", loaded.setTextureWithRect,
     loaded, 5, {x = 0, y = 0, width = 1, height = 1}},
    {"mg.ParticleFire:create has wrong number of arguments: 1, was expecting 0\n ", mg.ParticleFire.create,
     mg.ParticleFire, 1},
    {"invalid arguments in function 'lua_mg_ParticleBatchNode_create'", mg.ParticleBatchNode.create,
     mg.ParticleBatchNode, {}, log = 1},
    {"mg.ParticleBatchNode:create has wrong number of arguments: 3, was expecting 1\n ", mg.ParticleBatchNode.create,
     mg.ParticleBatchNode, "a", 1, 2},
    {"mg.ParticleBatchNode:removeChildAtIndex has wrong number of arguments: 1, was expecting 2 \n",
     batch.removeChildAtIndex, batch, 1},
})
mgtest.fails("error in function 'lua_mg_ParticleSnow_create'.\n     argument #1 is '[no object]'; 'mg.ParticleSnow' expected.\n",
    mg.ParticleSnow.create)
