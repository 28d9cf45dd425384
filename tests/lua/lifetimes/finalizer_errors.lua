-- Finalizers that raise an error, pending while the script's own call frees
-- engine objects that Lua holds: the destructors run none of them, the host
-- lives on, and the error comes in the script's call at its next allocation.
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
director:runWithScene(scene)
mgtest.step()
local step, popScene = mgtest.step, director.popScene

-- Leaves finalizers raising "finalizer boom" to a collector that collects
-- everything at each allocation from the next one on.
local function leaveErroringFinalizers()
    collectgarbage("stop")
    for _ = 1, 2 do getmetatable(newproxy(true)).__gc = function() error("finalizer boom") end end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 0)
    collectgarbage("restart")
end

-- Runs what is left of them, and sets the collector's pace back.
local function settle()
    collectgarbage("setpause", 200)
    collectgarbage("setstepmul", 200)
    while not pcall(collectgarbage) do end
end

-- Each case answers a function that frees an object (calling only functions
-- looked up beforehand: a lookup may allocate) and the object.
local parent = mg.Node:create()
scene:addChild(parent)
local frees = {
    {"children removed", function()
        local child = mg.Node:create()
        parent:addChild(child)
        parent:addChild(mg.Node:create())
        local removeAll = parent.removeAllChildren
        return function() removeAll(parent) end, child
    end},
    {"last reference released", function()
        local node = mg.Node:create()
        node:retain()
        local release = node.release
        return function() release(node) end, node
    end},
    {"action with a function released", function()
        local action = mg.CallFunc:create(function() end)
        action:retain()
        local release = action.release
        return function() release(action) end, action
    end},
    {"scene popped in a frame", function()
        local pushed = mg.Scene:create()
        pushed:addChild(mg.Node:create())
        director:pushScene(pushed)
        return function() popScene(director); step() end, pushed
    end},
}
for _, case in ipairs(frees) do
    local name, prepare = case[1], case[2]
    local free, object = prepare()
    mgtest.step()  -- the creations' own references go
    local ok, message = pcall(function()
        leaveErroringFinalizers()
        free()
        local _ = {}
    end)
    settle()
    assert(not ok and tostring(message):find("finalizer boom", 1, true), name .. ": " .. tostring(message))
    assert(tolua.isnull(object), name)
end
assert(director:getRunningScene() == scene and parent:getChildrenCount() == 0)

