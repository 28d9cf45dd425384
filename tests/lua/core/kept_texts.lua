-- The names the host pushes before a handler's protected call (node events,
-- layer touch phases) are made when the state is set up: their first push
-- on the state runs no collector step. A finalizer that raises, pending at
-- each first push, runs later in the script's own allocation, and the
-- handler hears its event. (Each name's first push happens here, so every
-- case runs once per state.)
mgtest.openView(480, 320)
local scene = mgtest.runningScene()

-- Handlers that allocate nothing: the events go into slots made beforehand.
local heard, n = {}, 0
for i = 1, 32 do heard[i] = false end
local node = mg.Node:create()
node:retain()
node:registerScriptHandler(function(event)
    n = n + 1
    heard[n] = event
end)
local layer = mg.Layer:create()
scene:addChild(layer)
layer:registerScriptTouchHandler(function(phase)
    n = n + 1
    heard[n] = phase
    return true
end)
layer:setTouchEnabled(true)

-- Functions looked up beforehand: a lookup may allocate.
local addChild, removeFromParent, touch = scene.addChild, node.removeFromParent, mgtest.touch
local cases = {
    {"enter enterTransitionFinish", function() addChild(scene, node) end},
    {"exitTransitionStart exit cleanup", function() removeFromParent(node) end},
    {"began", function() touch("began", 1, 10, 20) end},
    {"moved", function() touch("moved", 1, 11, 21) end},
    {"ended", function() touch("ended", 1, 12, 22) end},
    {"began", function() touch("began", 2, 10, 20) end},
    {"cancelled", function() touch("cancelled", 2, 10, 20) end},
}
for _, case in ipairs(cases) do
    local expected, run = case[1], case[2]
    local from = n
    local ok, message = pcall(function()
        mgtest.leaveFinalizers(1, function() error("finalizer boom") end)
        run()
        local _ = {}
    end)
    mgtest.settleCollector()
    assert(not ok and tostring(message):find("finalizer boom", 1, true), expected .. ": " .. tostring(message))
    assert(table.concat(heard, " ", from + 1, n) == expected, expected .. ": heard " .. table.concat(heard, " ", from + 1, n))
end
assert(not node:isRunning() and node:getParent() == nil)
node:release()
