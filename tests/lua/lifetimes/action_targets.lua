-- An action's targets are weak: once the node is freed the getters answer
-- nil and the action acts on nothing.
local function move() return mg.MoveBy:create(1, {x = 10, y = 0}) end

-- Kept by the script, run and stopped: the freed node is no original target.
do
    local node = mg.Node:create()
    local action = move()
    action:retain()
    node:runAction(action)
    node:stopAllActions()
    mgtest.step()
    assert(tolua.isnull(node))
    assert(action:getOriginalTarget() == nil and action:getTarget() == nil)
    action:release()
end

-- Started by the script on a node nobody keeps; then each action works on.
do
    local blink = mg.Blink:create(1, 4)
    local camera = mg.ActionCamera:new()
    local spline = mg.CardinalSplineBy:new()
    local call = mg.CallFunc:create(function(target) assert(target == nil, "a freed target reached Lua") end)
    local actions = {move(), blink, camera, call, spline}
    for _, action in ipairs(actions) do
        action:retain()
        if action ~= spline then action:startWithTarget(mg.Node:create()) end
    end
    spline:setTarget(mg.Node:create())
    mgtest.step()
    for _, action in ipairs(actions) do
        assert(action:getTarget() == nil, tolua.type(action))
        assert(action == spline or action:getOriginalTarget() == nil, tolua.type(action))
    end
    actions[1]:step(0.5)
    actions[1]:update(0.5)
    blink:stop()
    camera:setCenter({x = 1, y = 2, z = 3})
    camera:setEye(0, 0, 10)
    camera:setUp({x = 0, y = 1, z = 0})
    spline:updatePosition({x = 5, y = 5})
    call:execute()
    for _, action in ipairs(actions) do action:release() end
end

-- While the target lives the camera still moves it.
do
    local node = mg.Node:create()
    local camera = mg.ActionCamera:new()
    camera:startWithTarget(node)
    local before = node:getNodeToWorldTransform()
    camera:setEye(0, 5, 10)
    local after = node:getNodeToWorldTransform()
    local same = true
    for i = 1, 16 do same = same and before[i] == after[i] end
    assert(not same, "the camera did not reach its target")
end

-- A retained CallFunc run on a node that its parent removes and frees.
do
    local parent = mg.Node:create()
    parent:retain()
    local node = mg.Node:create()
    parent:addChild(node)
    local calls, last = 0, nil
    local call = mg.CallFunc:create(function(target) calls, last = calls + 1, target end)
    call:retain()
    call:startWithTarget(node)
    parent:removeAllChildren()
    mgtest.step()
    assert(tolua.isnull(node))
    call:execute()
    assert(calls == 1 and last == nil)
    call:release()
    parent:release()
end

-- A filed action whose target another call changed to a node that goes is
-- done: the manager drops it.
do
    local _, newNode = mgtest.runningScene()
    local node = newNode()
    local action = move()
    node:runAction(action)
    action:setTarget(mg.Node:create())
    mgtest.step(2)
    assert(node:getNumberOfRunningActions() == 0 and node:getPositionX() == 0)
end
