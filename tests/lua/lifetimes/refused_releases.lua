-- A script's surplus release takes a reference that the engine's own work
-- holds (a hold for the call, a copy of a list); that work's release at the
-- end of its scope is then refused (the object is still in an autorelease
-- pool). The refusal comes from a destructor, so it is logged and no error
-- is raised: the call goes on and returns.
local scene = mgtest.runningScene()
local refusal = "Assert failed: release refused: the object is still in an autorelease pool"

-- Releases object until its next release would be refused; answers how many went.
local function releaseSurplus(object)
    local taken = 0
    while object:getReferenceCount() > 1 do
        object:release()
        taken = taken + 1
    end
    return taken
end

-- Each case answers the number of references the script took, the object
-- to give them back to (so that the engine's counts are whole again), and
-- the state that object is in after the frame.
local cases = {
    {"the hold of an added child, from its enter handler", function()
        local node = mg.Node:create()  -- in this frame's pool
        local taken = 0
        mgtest.onNodeEvent(node, "enter", function() taken = releaseSurplus(node) end)
        assert(scene:addChild(node) == scene)
        assert(node:isRunning() and node:getParent() == scene)
        return taken, node, function() return node:getParent() == scene and node:getReferenceCount() == 1 end
    end},
    {"the copy of the children being removed, from a sibling's exit handler", function()
        local parent = mg.Node:create()
        scene:addChild(parent)
        local first, second = mg.Node:create(), mg.Node:create()
        parent:addChild(first)
        parent:addChild(second)
        local taken = 0
        mgtest.onNodeEvent(second, "exit", function() taken = releaseSurplus(first) end)
        parent:removeAllChildren()
        assert(parent:getChildrenCount() == 0 and not first:isRunning())
        return taken, first, function() return tolua.isnull(first) end
    end},
}
for _, case in ipairs(cases) do
    local name, run = case[1], case[2]
    mgtest.clearLog()
    local taken, object, after = run()
    local refused = mgtest.count(refusal)
    assert(taken > 0 and refused > 0 and refused <= taken, name .. ": " .. taken .. " taken, " .. refused .. " refused")
    for _ = 1, taken - refused do object:retain() end
    mgtest.step()
    assert(after(), name)
end
