-- 3D nodes under handlers that change them while they work: attach nodes
-- whose exit handlers change the sprite that removes them (they remove the
-- other attach nodes, ask for new ones or remove the sprite, the scene its
-- last owner), and an update handler that removes a particle system. The
-- node goes on with what is left, or goes.
local dir = mgtest.tmpdir()
local model = dir .. "/arm.obj"
mgtest.writeFile(model, [[
v 0 0 0
v 1 0 0
v 0 1 0
f 1 2 3
bone root 0 0 0
bone arm 1 0 0 root
bone hand 2 0 0 arm
]])
local scene = mgtest.runningScene()
local BONES = {"root", "arm", "hand"}

for _, case in ipairs({
    {name = "removes the other attach nodes", act = function(sprite, bone)
        for _, other in ipairs(BONES) do if other ~= bone then sprite:removeAttachNode(other) end end
    end},
    {name = "asks for attach nodes", act = function(sprite) for _, other in ipairs(BONES) do sprite:getAttachNode(other) end end},
    {name = "removes the sprite", act = function(sprite) sprite:removeFromParent() end},
}) do
    for _, remove in ipairs({
        function(sprite) sprite:removeAllAttachNode() end,
        function(sprite) sprite:removeAttachNode("arm") end,
    }) do
        local sprite = mg.Sprite3D:create(model)
        scene:addChild(sprite)
        mgtest.step(1)
        local acted = false
        for _, bone in ipairs(BONES) do
            sprite:getAttachNode(bone):registerScriptHandler(function(event)
                if event ~= "exit" or acted then return end
                acted = true
                case.act(sprite, bone)
            end)
        end
        remove(sprite)
        assert(acted, case.name)
        if not tolua.isnull(sprite) then
            sprite:removeAllAttachNode()
            assert(sprite:getChildrenCount() == 0, case.name)
            sprite:removeFromParent()
        end
    end
end

-- A script update handler that removes a running particle system (the scene
-- its last owner) ends the system's update there.
do
    local file = dir .. "/sparks.pu"
    mgtest.writeFile(file, [[{"quota": 10, "emissionRate": 100, "lifetime": 1}]])
    local system = mg.PUParticleSystem3D:create(file)
    system:startParticleSystem()
    scene:addChild(system)
    mgtest.step(1)
    system:scheduleUpdateWithPriorityLua(function() system:removeFromParent() end, 0)
    mgtest.step(2)
    assert(tolua.isnull(system))
end
