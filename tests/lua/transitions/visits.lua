-- A node is drawn once a frame however it is reachable: through a
-- transition's scenes that are also its children or another transition's
-- scenes, or as the notification node inside the running scene.
mgtest.openGLView(32, 32)
local director = mg.Director:getInstance()
local base = mg.Scene:create()
director:runWithScene(base)
mgtest.step()

-- A drawn node at the bottom of a tree; draws() answers its draws in a frame.
local function drawn()
    local node = mg.GLNode:create()
    local count = 0
    node:registerScriptDrawHandler(function() count = count + 1 end)
    return node, function()
        count = 0
        mgtest.step()
        return count
    end
end

-- Each transition's incoming scene is the next transition, also its child:
-- every level doubled the draws below it.
local function childChain(levels, bottom)
    local scene = mg.Scene:create()
    scene:addChild(bottom)
    for _ = 1, levels do
        local transition = mg.TransitionScene:create(1000, scene)
        transition:addChild(scene)
        scene = transition
    end
    return scene
end

-- Two transitions in one scene share their incoming scene, at every level.
local function sharedChain(levels, bottom)
    local scene = mg.Scene:create()
    scene:addChild(bottom)
    for _ = 1, levels do
        local holder = mg.Scene:create()
        holder:addChild(mg.TransitionScene:create(1000, scene))
        holder:addChild(mg.TransitionScene:create(1000, scene))
        scene = holder
    end
    return scene
end

for _, case in ipairs({{"child chain", childChain, 3}, {"child chain", childChain, 40},
                       {"shared scenes", sharedChain, 3}, {"shared scenes", sharedChain, 40}}) do
    local name, make, levels = case[1], case[2], case[3]
    local node, draws = drawn()
    local top = make(levels, node)
    base:addChild(top)
    for frame = 1, 2 do
        local n = draws()
        assert(n == 1, ("%s of %d: %d draws in frame %d"):format(name, levels, n, frame))
    end
    base:removeChild(top)
    assert(draws() == 0, name)
end

-- A drawn node in a new running scene: the node, its draws, the scene.
local function drawnScene()
    local node, draws = drawn()
    local scene = mg.Scene:create()
    scene:addChild(node)
    director:replaceScene(scene)
    mgtest.step()
    return node, draws, scene
end

-- A scene that holds the transition whose outgoing scene it is: drawn once
-- while the transition runs; replacing the transition cleans both up once.
do
    local node, draws, scene = drawnScene()
    local transition = mg.TransitionScene:create(1000, mg.Scene:create())
    scene:addChild(transition)
    assert(draws() == 1)
    director:replaceScene(transition)
    assert(draws() == 1)
    local cleanups = 0
    ScriptHandlerMgr:getInstance():registerScriptHandler(scene, function(event)
        if event == "cleanup" then cleanups = cleanups + 1 end
    end, 0)
    director:replaceScene(mg.Scene:create())
    assert(draws() == 0 and cleanups == 1)
end

-- The notification node inside the running scene; a visit that a script
-- makes between frames leaves the next frame to draw the tree again.
do
    local node, draws, scene = drawnScene()
    director:setNotificationNode(node)
    assert(draws() == 1)
    director:setNotificationNode(nil)
    scene:visit()
    assert(draws() == 1)
end

-- Chains of transitions, each chain run while the one before ran: every
-- transition of a chain has the top of the chain before as its outgoing
-- scene. Replacing the last cleans each scene up once, not once per path
-- through the chains above it (8 levels of 8 chains: 8^7 paths).
do
    local first = mg.Scene:create()
    local cleanups = 0
    ScriptHandlerMgr:getInstance():registerScriptHandler(first, function(event)
        if event == "cleanup" then cleanups = cleanups + 1 end
    end, 0)
    local bottom = first
    for _ = 1, 8 do
        local top = childChain(8, bottom)
        director:replaceScene(top)
        mgtest.step()
        bottom = mg.Node:create()
    end
    director:replaceScene(mg.Scene:create())
    mgtest.step()
    assert(cleanups == 1, cleanups)
end
