-- An action that fails a check when it is run is not filed: the checks come
-- before the action manager holds it.
local _, newNode = mgtest.runningScene()
local node = newNode()
local ok, err = pcall(node.runAction, node, mg.SplitRows:create(1, 3))
assert(not ok and err == "ASSERT FAILED ON LUA EXECUTE: GridActions can only used on NodeGrid", err)
assert(node:getNumberOfRunningActions() == 0)

-- Inside another action too.
ok, err = pcall(node.runAction, node, mg.Repeat:create(mg.EaseIn:create(mg.Waves3D:create(1, {width = 2, height = 2}, 1, 1), 2), 2))
assert(not ok and err == "ASSERT FAILED ON LUA EXECUTE: GridActions can only used on NodeGrid", err)
assert(node:getNumberOfRunningActions() == 0)

-- Through the manager itself, and with an action that is filed already.
local manager = mg.Director:getInstance():getActionManager()
ok, err = pcall(manager.addAction, manager, mg.SplitCols:create(1, 2), node, false)
assert(not ok and manager:getNumberOfRunningActionsInTarget(node) == 0)
local move = mg.MoveBy:create(1, {x = 1, y = 1})
node:runAction(move)
ok, err = pcall(node.runAction, node, move)
assert(not ok and err == "ASSERT FAILED ON LUA EXECUTE: action already be added!", err)
assert(node:getNumberOfRunningActions() == 1)
mgtest.step(2)
assert(node:getPositionX() > 0)
