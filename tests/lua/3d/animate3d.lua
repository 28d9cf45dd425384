-- Skeletal animation of 3D sprites over stepped frames of 1/60 s: models
-- with bones, animations read from their files, mg.Animate3D posing the
-- bones (seen through the attach nodes that follow them) with its span,
-- speed, weight and the blend from one animation into the next.
local dir = mgtest.tmpdir()
local model, clips = dir .. "/arm.obj", dir .. "/arm.anim"
mgtest.writeFile(model, [[
v 0 0 0
v 1 0 0
v 0 1 0
f 1 2 3
bone root 0 0 0
bone arm 1 0 0 root
]])
mgtest.writeFile(clips, [[
# the arm rises 2 in a second; the root turns half round about z in two
animation wave 1
translate arm 1 1 2 0
translate arm 0 1 0 0
animation spin 2
rotate root 0 0 0 0 1
rotate root 2 0 0 2 0
animation low 1
translate arm 0 1 -1 0
]])

-- Files: the first animation or the named one; refused files give nil.
local wave, spin, low = mg.Animation3D:create(clips), mg.Animation3D:create(clips, "spin"), mg.Animation3D:create(clips, "low")
assert(tolua.type(wave) == "mg.Animation3D" and wave:getDuration() == 1 and spin:getDuration() == 2)
assert(mg.Animation3D:create(clips, "none") == nil and mg.Animation3D:create(dir .. "/none.anim") == nil)
for i, text in ipairs({
    "animation a 1\ntranslate arm 0 1 2\n", "animation a 1\ntranslate arm 0 nan 0 0\n", "animation a 0\n",
    "animation a 1\nscale arm 1.5 1 1 1\n", "animation a 1\nrotate arm 0 0 0 0 0\n", "translate arm 0 1 1 1\nanimation a 1\n",
    "animation a\n",
}) do
    mgtest.writeFile(dir .. "/bad.anim", text)
    assert(mg.Animation3D:create(dir .. "/bad.anim") == nil, "bad file " .. i)
end
wave:retain(); spin:retain(); low:retain()

local scene = mgtest.runningScene()
local function newSprite()
    local sprite = mg.Sprite3D:create(model)
    scene:addChild(sprite)
    return sprite, sprite:getAttachNode("arm")
end
local function armAt(node, x, y, what)
    local p = node:getPosition3D()
    assert(mgtest.near(p.x, x, what .. " x")); assert(mgtest.near(p.y, y, what .. " y")); assert(mgtest.near(p.z, 0, what .. " z"))
end

-- The skeleton and the nodes on its bones; bones themselves come out as nil.
local sprite, arm = newSprite()
local skeleton = sprite:getSkeleton()
assert(tolua.type(skeleton) == "mg.Skeleton3D" and skeleton:getBoneCount() == 2 and skeleton:getRootCount() == 1)
assert(tolua.type(arm) == "mg.AttachNode" and rawequal(sprite:getAttachNode("arm"), arm) and arm:getParent() == sprite)
assert(sprite:getAttachNode("hand") == nil and mg.Sprite3D:create():getSkeleton() == nil)
armAt(arm, 1, 0, "rest")

-- Played whole: the arm rises with the frames, then the action is done.
sprite:runAction(mg.Animate3D:create(wave))
mgtest.step(1)
armAt(arm, 1, 0, "start")
mgtest.step(30)
armAt(arm, 1, 1, "half way")
mgtest.step(31)
armAt(arm, 1, 2, "end")
assert(sprite:getNumberOfRunningActions() == 0)

-- Span, speed, weight: frames after the start, expected height.
local cases = {
    {function() return mg.Animate3D:create(wave, 0.5, 0.25) end, 16, 1.5},
    {function() return mg.Animate3D:createWithFrames(wave, 15, 30) end, 16, 1.5},
    {function() return mg.Animate3D:createWithFrames(wave, 0, 15, 60) end, 16, 0.5},
    {function() return mg.Animate3D:create(wave):setSpeed(2) end, 16, 1},
    {function() return mg.Animate3D:create(wave):setSpeed(-1) end, 16, 1.5},
    {function() return mg.Animate3D:create(wave):setWeight(0.5) end, 61, 1},
    {function() return mg.Animate3D:create(wave):setWeight(7) end, 61, 2},
    {function() return mg.Animate3D:create(wave):setOriginInterval(0.5) end, 61, 1},
    {function() return mg.Animate3D:create(wave, 0.5, 9) end, 31, 2},
}
for i, case in ipairs(cases) do
    local s, a = newSprite()
    s:runAction(case[1]())
    mgtest.step(case[2])
    armAt(a, 1, case[3], "case " .. i)
end
assert(mgtest.near(mg.Animate3D:createWithFrames(wave, 0, 10):getOriginInterval(), 10 / 30, "default frame rate"))
assert(mg.Animate3D:create(wave, -1, 1) == nil and mg.Animate3D:create(wave, 0, 0 / 0) == nil)
assert(mg.Animate3D:createWithFrames(wave, 10, 0) == nil and mg.Animate3D:createWithFrames(wave, 0, 10, 0) == nil)

-- A parent bone carries its child: half of the half turn puts the arm on y.
local turned, turnedArm = newSprite()
turned:runAction(mg.Animate3D:create(spin))
mgtest.step(61)
armAt(turnedArm, 0, 1, "quarter turn")

-- A second animation blends in from the pose it finds over the transition
-- time; the first stops posing though it still runs.
mg.Animate3D:setTransitionTime(0.5)
local blended, blendedArm = newSprite()
blended:runAction(mg.Animate3D:create(wave))
mgtest.step(31)
armAt(blendedArm, 1, 1, "before the blend")
blended:runAction(mg.Animate3D:create(low))
mgtest.step(1)
armAt(blendedArm, 1, 1, "blend start")
assert(blended:getNumberOfRunningActions() == 2)
mgtest.step(15)
armAt(blendedArm, 1, 0, "blend half way")
mgtest.step(15)
armAt(blendedArm, 1, -1, "blend end")
mgtest.step(20)
armAt(blendedArm, 1, -1, "after the first ended")
mg.Animate3D:setTransitionTime(-1)
assert(mg.Animate3D:getTransitionTime() == 0.5)

-- On a node without bones it does nothing.
local plain = mg.Node:create()
scene:addChild(plain)
plain:runAction(mg.Animate3D:create(wave))
mgtest.step(61)

-- One call of each generated function.
local T = mgtest.typed
local action = mg.Animate3D:create(wave)
mgtest.callEach(action, "mg.Animate3D", {
    {"getSpeed", result = 1}, {"setWeight", args = {0.25}, result = mgtest.SELF},
    {"getOriginInterval", result = 1}, {"setSpeed", args = {4}, result = mgtest.SELF},
    {"setOriginInterval", args = {0.5}, result = mgtest.SELF}, {"getWeight", result = 0.25},
    {"create", on = mg.Animate3D, args = {wave, 0.5, 0.5}, kind = "overloaded", expects = 1, result = T("mg.Animate3D")},
    {"getTransitionTime", on = mg.Animate3D, kind = "static", result = 0.5},
    {"createWithFrames", on = mg.Animate3D, args = {wave, 0, 10}, kind = "static", expects = 3,
        result = function(a) return math.abs(a:getOriginInterval() - 1 / 3) < 1e-6 end},
    {"setTransitionTime", on = mg.Animate3D, args = {0.25}, kind = "static", result = mgtest.SELF},
})
assert(action:getDuration() == 0.125 and mg.Animate3D:getTransitionTime() == 0.25)
mgtest.callEach(wave, "mg.Animation3D", {
    {"getDuration", result = 1},
    {"create", on = mg.Animation3D, args = {clips, "spin"}, kind = "static", expects = 1,
        result = function(a) return a:getDuration() == 2 end},
})
mgtest.callEach(skeleton, "mg.Skeleton3D", {
    {"getBoneByName", args = {"arm"}, result = function(b) return b == nil end},
    {"getRootBone", args = {0}, result = function(b) return b == nil end},
    {"updateBoneMatrix", result = mgtest.SELF},
    {"getBoneByIndex", args = {1}, result = function(b) return b == nil end},
    {"getRootCount", result = 1}, {"getBoneIndex", args = {nil, n = 1}, result = -1}, {"getBoneCount", result = 2},
})
mgtest.callEach(arm, "mg.AttachNode", {
    {"create", on = mg.AttachNode, args = {nil, n = 1}, kind = "static", result = T("mg.AttachNode")},
})
mgtest.failures({
    {"invalid arguments in function 'lua_mg_3d_Skeleton3D_getBoneIndex'", skeleton.getBoneIndex, skeleton, arm},
    {"invalid arguments in function 'lua_mg_3d_AttachNode_create'", mg.AttachNode.create, mg.AttachNode, arm},
    {"mg.Animate3D:create has wrong number of arguments: 2, was expecting 1", mg.Animate3D.create, mg.Animate3D, wave, 1},
})

-- Attach nodes go when removed, one by one or all.
arm:retain()
assert(rawequal(sprite:removeAttachNode("arm"), sprite) and arm:getParent() == nil)
local again = sprite:getAttachNode("arm")
assert(not rawequal(again, arm) and again:getParent() == sprite)
again:retain()
sprite:removeAllAttachNode()
assert(again:getParent() == nil)
arm:release(); again:release()
wave:release(); spin:release(); low:release()
