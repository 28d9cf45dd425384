-- Armatures read from a data file: their bone tree and displays, movements
-- played frame by frame with their movement and frame events, asynchronous
-- loads reporting their progress, and the reports of the armature bindings.
local START, COMPLETE, LOOP_COMPLETE = 0, 1, 2

local dir = mgtest.tmpdir()
local file = dir .. "/hero.json"
mgtest.writeFile(file, [[
{"armatures": [{"name": "hero", "bones": [
   {"name": "body", "x": 100, "y": 50},
   {"name": "arm", "parent": "body", "x": 10, "z": 2,
    "displays": [{"type": "sprite", "name": "arm.png"}, {"type": "particle", "name": "sparks"}]}]}],
 "animations": [{"name": "hero", "movements": [
   {"name": "walk", "duration": 10, "bones": [
     {"name": "arm", "frames": [{"index": 0, "x": 0}, {"index": 5, "x": 20, "event": "step"}, {"index": 10, "x": 0}]}]},
   {"name": "wave", "duration": 4, "loop": false, "bones": [
     {"name": "arm", "frames": [{"index": 0, "display": 1}, {"index": 3, "event": "up"}]}]}]}],
 "textures": [{"name": "arm", "width": 20, "height": 10, "pivotX": 0, "pivotY": 0}]}
]])

local manager = mgs.ArmatureDataManager:getInstance()
assert(next(manager:getArmatureDatas()) == nil)
manager:addArmatureFileInfo(file)
assert(tolua.type(manager:getArmatureDatas().hero) == "mgs.ArmatureData")
assert(manager:getAnimationData("hero"):getMovementCount() == 2 and manager:getTextureData("arm") ~= nil)

-- The bone tree and the displays shown.
local scene = mgtest.runningScene()
local armature = mgs.Armature:create("hero")
scene:addChild(armature)
local bones = armature:getBoneDic()
local body, arm = bones.body, bones.arm
assert(tolua.type(arm) == "mgs.Bone" and armature:getBone("arm") == arm and arm:getArmature() == armature)
assert(arm:getParentBone() == body and body:getParentBone() == nil and tolua.type(arm:getBoneData():getDisplayData(0)) == "mgs.SpriteDisplayData")
assert(arm:getPositionX() == 10 and arm:getLocalZOrder() == 2)
local skin = arm:getDisplayRenderNode()
assert(tolua.type(skin) == "mgs.Skin" and skin:getDisplayName() == "arm.png" and skin:getBone() == arm)
assert(arm:getDisplayRenderNodeType() == 0 and skin:getParent() == arm and body:getDisplayRenderNode() == nil)
local size = arm:getDisplayManager():getContentSize()
assert(size.width == 20 and size.height == 10)
-- The armature sits at the origin: the arm's image covers (10, 0) to (30, 10).
assert(armature:getBoneAtPoint(15, 5) == arm and armature:getBoneAtPoint(5, 5) == nil)
assert(arm:getDisplayManager():containPoint({x = 29, y = 9}) and not arm:getDisplayManager():containPoint(31, 5))
assert(#arm:getDisplayManager():getDecorativeDisplayList() == 0 and arm:getColliderDetector() == nil)

-- Movements play at 60 frames a second; events come in order with their arguments.
local animation = armature:getAnimation()
local events = {}
animation:setMovementEventCallFunc(function(...)
    assert(select("#", ...) == 3)
    local who, kind, id = ...
    assert(who == armature)
    events[#events + 1] = kind .. " " .. id
end)
animation:setFrameEventCallFunc(function(...)
    assert(select("#", ...) == 4)
    local bone, name, origin, current = ...
    events[#events + 1] = ("%s %s %d %d"):format(bone:getName(), name, origin, current)
end)
animation:play("walk")
assert(animation:getCurrentMovementID() == "walk")
mgtest.step(5)
assert(math.abs(arm:getPositionX() - 30) < 1e-3, arm:getPositionX())
mgtest.step(5)
assert(table.concat(events, ",") == "0 walk,arm step 5 5,2 walk", table.concat(events, ","))
events = {}
animation:play("wave", -1, 0)
mgtest.step(1)
assert(arm:getDisplayManager():getCurrentDisplayIndex() == 1 and arm:getDisplayRenderNodeType() == 2)
mgtest.step(5)
assert(table.concat(events, ",") == "0 wave,arm up 3 3,1 wave", table.concat(events, ","))
assert(animation:getCurrentMovementID() == "")

-- A list of movements, each once; speed scale; the index forms.
events = {}
animation:playWithNames({"wave", "nothing", "wave"}, -1, false)
mgtest.step(10)
assert(table.concat(events, ","):gsub("arm up 3 3,", "") == "0 wave,1 wave,0 wave,1 wave", table.concat(events, ","))
events = {}
animation:setSpeedScale(2)
animation:playWithIndex(1)
mgtest.step(2)
assert(animation:getSpeedScale() == 2 and table.concat(events, ",") == "0 wave,arm up 3 4,1 wave", table.concat(events, ","))
events = {}
animation:playWithIndexes({0}, 5, false)
animation:gotoAndPause(5)
assert(math.abs(arm:getPositionX() - 30) < 1e-3)
mgtest.step(3)
assert(table.concat(events, ",") == "0 walk", table.concat(events, ","))
animation:playWithIndex(7)  -- no such movement: nothing changes
assert(animation:getCurrentMovementID() == "walk")

-- A second function replaces the first; the first one's holder goes with it.
local handlers = mgtest.handlerObjects()
local calls = {}
animation:setMovementEventCallFunc(function(_, kind) calls[#calls + 1] = "new " .. kind end)
mgtest.step(1)
assert(mgtest.handlerObjects() == handlers, mgtest.handlerObjects() .. " " .. handlers)
animation:play("wave")
mgtest.step(1)
assert(table.concat(calls, ",") == "new 0", table.concat(calls, ","))
-- Destroying the armature lets its handlers go.
armature:removeFromParent()
armature, animation, bones, body, arm, skin = nil, nil, nil, nil, nil, nil
collectgarbage()
mgtest.step(2)
assert(mgtest.handlerObjects() == handlers - 2, mgtest.handlerObjects() .. " " .. handlers)

-- An asynchronous load reports one rising share per file, on later frames.
local second = dir .. "/second.json"
mgtest.writeFile(second, '{"armatures": [{"name": "second"}]}')
manager:removeArmatureFileInfo(file)
assert(manager:getArmatureData("hero") == nil and manager:getTextureData("arm") == nil)
local shares = {}
manager:addArmatureFileInfoAsync(file, function(share) shares[#shares + 1] = share end)
manager:addArmatureFileInfoAsync("", "", second, function(share) shares[#shares + 1] = -share end)
assert(#shares == 0 and manager:getArmatureData("hero") == nil)
mgtest.step(3)
assert(#shares == 2 and shares[1] == 0.5 and shares[2] == -1, table.concat(shares, ","))
assert(manager:getArmatureData("hero") and manager:getArmatureData("second"))
mgtest.fails("...'addArmatureFileInfoAsync' function of ArmatureDataManager has wrong number of arguments: 3...",
    manager.addArmatureFileInfoAsync, manager, "a", "b", function() end)
mgtest.fails("...error in function 'addArmatureFileInfoAsync'....", manager.addArmatureFileInfoAsync, manager, "a", {})

-- Animations and tweens have no base that Lua knows: nothing of mg.Ref.
local standalone = mgs.Armature:create("hero")
local anim, tween = standalone:getAnimation(), standalone:getBone("arm"):getTween()
assert(anim.retain == nil and tween.release == nil and tween:getAnimation() == anim)
mgtest.fails("invalid arguments in function 'lua_mg_studio_Armature_setBatchNode'", standalone.setBatchNode,
    standalone, anim)

-- Reports and shapes.
mgtest.fails("mgs.ArmatureAnimation:play has wrong number of arguments: 4, was expecting 1 \n", anim.play, anim, "a", 1,
    2, 3)
mgtest.fails("invalid arguments in function 'lua_mg_studio_ArmatureAnimation_playWithIndexes'", anim.playWithIndexes,
    anim, {0}, 1, 2)
mgtest.fails("...mgs.ArmatureDataManager:addArmatureFileInfo has wrong number of arguments: 2, was expecting 1...",
    manager.addArmatureFileInfo, manager, "a", "b")
mgtest.fails("mgs.ArmatureDataManager:getInstance has wrong number of arguments: 1, was expecting 0\n ",
    mgs.ArmatureDataManager.getInstance, mgs.ArmatureDataManager, 1)
mgtest.fails("mgs.Armature:create has wrong number of arguments: 1, was expecting 2", mgs.Armature.create, mgs.Armature,
    true)
mgtest.fails("...mgs.Skin:Skin has wrong number of arguments: -1, was expecting 0...", mgs.Skin.new)
mgtest.fails("...error in function 'lua_mg_studio_Skin_create'....", mgs.Skin.create)
mgtest.fails("...mgs.Skin:initWithFile has wrong number of arguments: 2, was expecting 1...", mgs.Skin.initWithFile,
    mgs.Skin:create(), "a.png", {x = 0, y = 0, width = 1, height = 1})
mgtest.fails("...mgs.Bone:removeFromParent has wrong number of arguments: 0, was expecting 1...",
    mgs.Bone.removeFromParent, mgs.Bone:create())
mgtest.fails("...mgs.Bone:init has wrong number of arguments: 2, was expecting 0...", mgs.Bone.init, mgs.Bone:create(), "a", 1)
mgtest.fails("invalid arguments in function 'lua_mg_studio_Bone_changeDisplayWithIndex'",
    mgs.Bone.changeDisplayWithIndex, mgs.Bone:create(), 0, 1)
mgtest.fails("...mgs.DisplayManager:containPoint has wrong number of arguments: 1, was expecting 1...",
    mgs.DisplayManager.containPoint, mgs.DisplayManager:create(nil), 3)
assert(tolua.type(mgs.Armature:create("hero", nil)) == "mgs.Armature" and mgs.Armature:create():getName() == "")
assert(mgs.Skin:create("missing.png") == nil and tolua.type(mgs.BatchNode:create()) == "mgs.BatchNode")

-- The bone tree refuses rings; a bone added to another leaves its former parent.
local a, b, c = mgs.Bone:create("a"), mgs.Bone:create("b"), mgs.Bone:create("c")
a:addChildBone(b)
b:addChildBone(c)
c:addChildBone(a)
assert(a:getParentBone() == nil and c:getParentBone() == b)
a:addChildBone(c)
assert(c:getParentBone() == a)
a:removeChildBone(c, true)
assert(c:getParentBone() == nil)

-- Destroying the manager: the old value answers an error, a new one comes.
assert(mgs.ArmatureDataManager:destroyInstance() == mgs.ArmatureDataManager)
mgtest.fails("invalid 'cobj' in function 'lua_mg_studio_ArmatureDataManager_getArmatureDatas'",
    manager.getArmatureDatas, manager)
assert(next(mgs.ArmatureDataManager:getInstance():getArmatureDatas()) == nil)
