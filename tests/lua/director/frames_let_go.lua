-- A frame the script runs with drawScene, like one of mainLoop, lets go at
-- its end of what the engine's containers let go of during it: a removed
-- listener, a stopped action and the node it ran on do not pile up.
local director = mg.Director:getInstance()
local dispatcher = director:getEventDispatcher()
for _, call in ipairs({"drawScene", "mainLoop"}) do
    local before = director:getTotalFrames()
    local last = {}
    for frame = 1, 50 do
        local listener = mg.EventListenerCustom:create("frames let go", function() end)
        dispatcher:addEventListenerWithFixedPriority(listener, 1)
        local node = mg.Node:create()
        local action = node:runAction(mg.RotateBy:create(10, 360))
        director[call](director)
        for name, object in pairs(last) do
            assert(tolua.isnull(object), call .. ", frame " .. frame .. ": the " .. name .. " is still there")
        end
        dispatcher:removeEventListener(listener)
        node:stopAction(action)
        last = {listener = listener, action = action, node = node}
    end
    director[call](director)
    for name, object in pairs(last) do assert(tolua.isnull(object), call .. ": the last " .. name) end
    assert(director:getTotalFrames() == before + 51, call)
end
