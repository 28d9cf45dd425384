-- Action frames give core actions that bring a node to their values; action
-- objects and their manager, and the reports of their bindings.

local scene = mgtest.runningScene()
local node = mg.Node:create()
scene:addChild(node)

-- Each kind of frame, its action run for 10 frames of 1/60 s.
local move = mgs.ActionMoveFrame:new():setPosition({x = 60, y = -30})
local scale = mgs.ActionScaleFrame:new():setScaleX(3):setScaleY(0.5)
local rotation = mgs.ActionRotationFrame:new():setRotation(90)
local fade = mgs.ActionFadeFrame:new():setOpacity(55)
local tint = mgs.ActionTintFrame:new():setColor({r = 0, g = 100, b = 200})
assert(move:getPosition().x == 60 and scale:getScaleX() == 3 and rotation:getRotation() == 90)
assert(fade:getOpacity() == 55 and tint:getColor().b == 200)
for _, frame in ipairs({move, scale, rotation, fade, tint}) do
    local action = frame:getAction(10 / 60)
    assert(tolua.type(action) ~= nil and mgtest.near(action:getDuration(), 10 / 60), tolua.type(frame))
    node:runAction(action)
end
mgtest.step(5)
local x, y = node:getPositionX(), node:getPositionY()
assert(x > 0 and x < 60 and mgtest.near(y, -x / 2), x)
mgtest.step(7)
assert(mgtest.near(node:getPositionX(), 60) and mgtest.near(node:getScaleX(), 3) and mgtest.near(node:getScaleY(), 0.5))
assert(mgtest.near(node:getRotation(), 90) and node:getOpacity() == 55)
local c = node:getColor()
assert(c.r == 0 and c.g == 100 and c.b == 200)

-- Frames made by "new" are autoreleased: they went with the frames stepped.
-- A rotation from another rotation frame turns by the difference; from a
-- frame of another kind the two-argument shape still holds.
rotation, move = mgs.ActionRotationFrame:new(), mgs.ActionMoveFrame:new()
rotation:setRotation(90)
move:setPosition({x = 60, y = 0})
local from = mgs.ActionRotationFrame:new():setRotation(30)
assert(mgs.ActionFrame.getAction(rotation, 1, move) ~= nil)
node:runAction(rotation:getAction(4 / 60, from))
mgtest.step(6)
assert(mgtest.near(node:getRotation(), 150), node:getRotation())
assert(mgs.ActionFrame:new():getAction(1) == nil)

-- Eased frames arrive at the same end.
move = mgs.ActionMoveFrame:new():setPosition({x = 60, y = 0})
move:setEasingType(2)
move:setEasingParameter({0.5, 1})
assert(move:getEasingType() == 2)
node:setPosition(0, 0)
node:runAction(move:getAction(2 / 60))
mgtest.step(4)
assert(mgtest.near(node:getPositionX(), 60))

-- Frame fields.
move = mgs.ActionMoveFrame:new()
move:setFrameIndex(4):setFrameTime(0.4):setFrameType(7)
assert(move:getFrameIndex() == 4 and mgtest.near(move:getFrameTime(), 0.4) and move:getFrameType() == 7)

-- An action object without nodes ends at once and runs its callback.
-- Objects made by "new" are autoreleased: kept here across frames.
local object = mgs.ActionObject:new():setName("wave"):setUnitTime(0.5):setLoop(false)
object:retain()
assert(object:getName() == "wave" and object:getUnitTime() == 0.5 and object:getTotalTime() == 0)
local ended = 0
object:play(mg.CallFunc:create(function() ended = ended + 1 end))
assert(object:isPlaying())
mgtest.step(2)
assert(ended == 1 and not object:isPlaying())
object:release()
object = mgs.ActionObject:new():setLoop(true)
object:retain()
object:play()
mgtest.step(3)
assert(object:isPlaying() and ended == 1 and object:getLoop())
object:pause()
assert(not object:isPlaying())
object:setCurrentTime(2):updateToFrameByTime(1):simulationActionUpdate(0.1)
assert(object:getCurrentTime() == 1)
object:stop()
object:release()
object = mgs.ActionObject:new()

-- Action nodes are of a type no module registers: only nil passes.
mgtest.fails("invalid arguments in function 'lua_mg_studio_ActionObject_addActionNode'", object.addActionNode, object,
    mg.Node:create())
mgtest.fails("invalid arguments in function 'lua_mg_studio_ActionObject_removeActionNode'", object.removeActionNode,
    object, move)
assert(object:addActionNode(nil) == object and object:removeActionNode(nil) == object)

-- The manager finds nothing it was not given.
local manager = mgs.ActionManagerEx:getInstance()
assert(manager == mgs.ActionManagerEx:getInstance())
assert(manager:getActionByName("ui.json", "wave") == nil and manager:playActionByName("ui.json", "wave") == nil)
assert(manager:stopActionByName("ui.json", "wave") == nil and manager:releaseActions() == manager)
assert(manager:playActionByName("ui.json", "wave", mg.CallFunc:create(function() end)) == nil)

-- Reports.
move = mgs.ActionMoveFrame:new()
mgtest.fails("...mgs.ActionObject:play has wrong number of arguments: 1, was expecting 0...", object.play, object, 5)
mgtest.fails("...mgs.ActionFrame:getAction has wrong number of arguments: 2, was expecting 1...", mgs.ActionFrame.getAction, move, 1,
    mg.Node:create())
mgtest.fails("...mgs.ActionManagerEx:playActionByName has wrong number of arguments: 1, was expecting 2...",
    manager.playActionByName, manager, "a")
mgtest.fails("invalid arguments in function 'lua_mg_studio_ActionMoveFrame_setPosition'", move.setPosition, move, 1)
mgtest.fails("...mgs.ActionFrame:ActionFrame has wrong number of arguments: -1, was expecting 0...", mgs.ActionFrame.new)
assert(mgs.ActionManagerEx:destroyInstance() == mgs.ActionManagerEx)
mgtest.fails("invalid 'cobj' in function 'lua_mg_studio_ActionManagerEx_releaseActions'", manager.releaseActions,
    manager)
