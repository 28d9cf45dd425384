-- Nodes that add or remove children of their own in a call (a label's
-- letters, a menu item's label, a parallax layer, a batch's sprites, a
-- protected child): the
-- handler of the child entering or leaving may take the node out of its
-- holder, its last owner. The call goes on safely and the node goes once it
-- is over.
local scene = mgtest.runningScene()
local mgr = ScriptHandlerMgr:getInstance()
local png = mgtest.writePng(mgtest.tmpdir() .. "/tile.png", 4, 4)
local function sprite() return mg.Sprite:create(png) end

-- {name, makes the node, makes the child whose handler acts, event, what the node does}
local cases = {
    {"Label:setString", function() return mg.Label:createWithSystemFont("abc", "Arial", 20) end,
        function(label) return label:getLetter(1) end, "exit",
        function(label) label:setString("xyz") end},
    {"MenuItemLabel:setLabel", function() return mg.MenuItemLabel:create(mg.Node:create()) end,
        function(item) return item:getLabel() end, "exit",
        function(item) item:setLabel(mg.Node:create()) end},
    {"ParallaxNode:addChild", function() return mg.ParallaxNode:create() end,
        function() return mg.Node:create() end, "enter",
        function(parallax, child) parallax:addChild(child, 0, {x = 1, y = 1}, {x = 0, y = 0}) end},
    {"SpriteBatchNode:addSpriteWithoutQuad", function() return mg.SpriteBatchNode:create(png) end,
        sprite, "enter",
        function(batch, child) batch:addSpriteWithoutQuad(child, 0, 1) end},
    {"SpriteBatchNode:addChild", function() return mg.SpriteBatchNode:create(png) end,
        sprite, "enter",
        function(batch, child) batch:addChild(child) end},
    {"Sprite:addChild", sprite, function() return mg.Node:create() end, "enter",
        function(parent, child) parent:addChild(child) end},
    {"ProtectedNode:addProtectedChild", function() return mg.ProtectedNode:create() end,
        function() return mg.Node:create() end, "enter",
        function(parent, child) parent:addProtectedChild(child, 0) end},
    {"ParticleBatchNode:removeAllChildren", function()
        local batch = mg.ParticleBatchNode:create(png)
        batch:addChild(mg.ParticleSystemQuad:create({maxParticles = 2}))
        batch:addChild(mg.ParticleSystemQuad:create({maxParticles = 2}))
        return batch
    end, function(batch) return batch:getChildren()[1] end, "exit",
        function(batch) batch:removeAllChildrenWithCleanup(true) end},
}
for _, case in ipairs(cases) do
    local name, make, child, event, act = case[1], case[2], case[3], case[4], case[5]
    local holder = mg.Node:create()
    scene:addChild(holder)
    local node = make()
    holder:addChild(node)
    local watched = child(node)
    watched:retain()
    mgtest.step()  -- the autorelease pool lets go: the holder is the node's last owner
    local fired = false
    mgr:registerScriptHandler(watched, function(e)
        if e == event and not fired then
            fired = true
            holder:removeFromParent()
        end
    end, 0)
    act(node, watched)
    assert(fired and tolua.isnull(node), name)
    watched:release()
end

-- A letter's exit handler may also set the label's text again: the last
-- text set is the one shown.
do
    local label = mg.Label:createWithSystemFont("abc", "Arial", 20)
    scene:addChild(label)
    local letter = label:getLetter(0)
    mgr:registerScriptHandler(letter, function(e)
        if e == "exit" then label:setString("late") end
    end, 0)
    label:setString("xyz")
    assert(label:getString() == "late" and label:getStringLength() == 4)
    label:removeFromParent()
end

-- A menu item's old label may set another label from its exit handler: that
-- one stays, the only child.
do
    local item = mg.MenuItemLabel:create(mg.Node:create())
    scene:addChild(item)
    local old, late = item:getLabel(), mg.Node:create()
    mgr:registerScriptHandler(old, function(e)
        if e == "exit" then item:setLabel(late) end
    end, 0)
    item:setLabel(mg.Node:create())
    local children = item:getChildren()
    assert(item:getLabel() == late and #children == 1 and children[1] == late)
    item:removeFromParent()
end
