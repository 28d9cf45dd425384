-- Nodes: no method frees its node before it returns, the parent pointer is
-- weak, and no setter makes a node its own ancestor.

local function running(node)
    node:runAction(mg.MoveBy:create(1, {x = 1, y = 1}))
    mgtest.step()  -- now its action manager is its last owner
    assert(not tolua.isnull(node) and node:getReferenceCount() == 1)
    return node
end

-- cleanup and setActionManager stop the actions that keep the node: it goes
-- at the end of the frame.
for _, make in ipairs({
    function() return mg.Node:create() end,
    function() return mg.ProtectedNode:create() end,
    function() return mg.TransitionScene:create(1, mg.Scene:create()) end,
}) do
    local node = running(make())
    node:cleanup()
    assert(not tolua.isnull(node))
    mgtest.step()
    assert(tolua.isnull(node))
    node = running(make())
    node:setActionManager(mg.ActionManager:new())
    assert(not tolua.isnull(node))
    mgtest.step()
    assert(tolua.isnull(node))
end

-- A node that its enter handler takes out of its parent (its actions
-- stopped: their manager held it) goes at the end of the frame.
do
    local scene = mgtest.runningScene()
    local node = running(mg.Node:create())
    ScriptHandlerMgr:getInstance():registerScriptHandler(node, function(event)
        if event == "enter" then node:removeFromParent() end
    end, 0)
    scene:addChild(node)
    assert(not tolua.isnull(node) and node:getParent() == nil)
    mgtest.step()
    assert(tolua.isnull(node))
end

-- The default camera of a scene is weak.
do
    local scene = mg.Scene:create()
    scene:retain()
    assert(tolua.type(scene:getDefaultCamera()) == "mg.Camera")
    scene:removeAllChildren()
    mgtest.step()
    assert(scene:getDefaultCamera() == nil)
    scene:release()
end

-- A parent set by setParent alone is weak too.
do
    local node = mg.Node:create()
    node:retain()
    node:setParent(mg.Node:create())
    mgtest.step()
    assert(node:getParent() == nil and node:getScene() == nil)
    node:getNodeToWorldTransform()
    node:convertToWorldSpace({x = 1, y = 1})
    node:release()
end

-- No node becomes its own ancestor, through setParent or addChild.
do
    local node = mg.Node:create()
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", node.setParent, node, node)
    local child, grandchild = mg.Node:create(), mg.Node:create()
    node:addChild(child)
    child:addChild(grandchild)
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", node.setParent, node, grandchild)
    assert(node:getParent() == nil)
    -- A child whose parent pointer went elsewhere is still below its parent.
    child:setParent(nil)
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", child.addChild, child, node)
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", grandchild.addChild, grandchild, node)
    node:getNodeToWorldTransform()
    node:visit()
    assert(node:getScene() == nil)
end

-- Protected children are below their node too.
do
    local node, child = mg.ProtectedNode:create(), mg.Node:create()
    node:addProtectedChild(child)
    child:setParent(nil)
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", child.addChild, child, node)
    node:visit()
end

-- A node that is its own user object lives until a script clears it, then goes.
do
    local node = mg.Node:create()
    node:setUserObject(node)
    mgtest.step()  -- out of the autorelease pool: only the node holds itself
    assert(node:getReferenceCount() == 1)
    node:setUserObject(nil)
    mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", node.getTag, node)
end

-- Bindings that give such a node a user object of their own keep it until
-- they return; it goes with the frame.
for _, case in ipairs({
    {mg.Layer, "setAccelerometerEnabled", true},
    {mg.Layer, "setKeyboardEnabled", true},
    {mg.Layer, "setTouchEnabled", true},
    {mg.Layer, "setTouchMode", 1},
    {mg.Layer, "setSwallowsTouches", true},
    {mg.ScrollView, "setDelegate"},
    {mg.AssetsManager, "setDelegate", function() end, 0, make = "new"},
}) do
    local class, name = case[1], case[2]
    local node = class[case.make or "create"](class)
    node:setUserObject(node)
    mgtest.step()
    node[name](node, unpack(case, 3))
    assert(not tolua.isnull(node), name)
    mgtest.step()
    assert(tolua.isnull(node), name)
end
