-- A graph's root taken out of the tree without cleanup lives only through
-- its running sequence; running another sequence stops those actions, the
-- root's last owner, and with the root its animation manager (the root's
-- user object). The call goes on with both and files the new sequence; the
-- root goes at the end of the frame that stops its actions for good.
local dir = mgtest.tmpdir()
local file = dir .. "/main.graph"
mgtest.writeFile(file, [==[{
  "root": {"class": "Layer", "keyframes": {"intro": {"position": [[0, 0, 0], [1, 100, 0]]}}, "children": [
    {"class": "Sprite", "name": "hero", "keyframes": {"idle": {"position": [[0, 0, 0], [1, 0, 80]]}}}]},
  "sequences": [{"name": "intro", "duration": 1}, {"name": "idle", "duration": 1}]
}]==])
local scene = mgtest.runningScene()

local reader = mg.MGBProxy:create():createMGBReader()
local root = reader:load(file)
scene:addChild(root)
local manager = reader:getActionManager()
reader = nil
local hero = root:getChildByName("hero")
manager:runAnimationsForSequenceNamed("intro")
mgtest.step(2)
root:removeFromParent(false)
collectgarbage()
mgtest.step()  -- the pool lets go of what the load made: the running actions hold the root alone
assert(not tolua.isnull(root) and root:getNumberOfRunningActions() > 0)

manager:runAnimationsForSequenceNamed("idle")
mgtest.step()  -- out of the tree, the new sequence waits, filed, with the root held by it
assert(not tolua.isnull(root) and manager:getRunningSequenceName() == "idle")
assert(root:getNumberOfRunningActions() == 1 and hero:getNumberOfRunningActions() == 1)

root:stopAllActions()
hero:stopAllActions()
assert(not tolua.isnull(root) and not tolua.isnull(manager), "let go before the frame's end")
mgtest.step()
assert(tolua.isnull(root) and tolua.isnull(manager))
