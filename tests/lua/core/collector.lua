-- Lua's collector keeps its own pace: garbage that handlers make frame after
-- frame is collected, and a script's own stop and restart stay in force from
-- call to call.
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
director:runWithScene(scene)
local scheduler = director:getScheduler()

-- Each frame's handler makes about 40 kbytes of garbage and pushes a new node.
local seen, stop = {}, false
local id = scheduler:scheduleScriptFunc(function()
    seen[#seen + 1] = collectgarbage("isrunning")
    if stop then collectgarbage("stop") end
    stop = false
    local garbage = {}
    for i = 1, 200 do garbage[i] = {("x"):rep(100) .. i} end
    scene:addChild(mg.Node:create())
    scene:removeAllChildren()
end, 0, false)
mgtest.step()
local base = collectgarbage("count")
mgtest.step(400)  -- 16 mbytes made
assert(collectgarbage("count") < base + 4096, collectgarbage("count") - base)
for _, running in ipairs(seen) do assert(running) end

-- Stopped in a handler, the collector stays stopped in the next calls and in
-- the script's own code, until the script restarts it.
seen, stop = {}, true
mgtest.step(3)
assert(seen[1] and not seen[2] and not seen[3] and not collectgarbage("isrunning"), tostring(seen[2]))
collectgarbage("restart")
seen = {}
mgtest.step(2)
assert(collectgarbage("isrunning") and seen[1] and seen[2])
scheduler:unscheduleScriptEntry(id)

-- Strict globals (a metatable on _G whose __index raises for unknown names)
-- cost handlers that allocate nothing no memory: the error hook is looked up
-- only when an error comes.
setmetatable(_G, {__index = function(_, key) error("unknown global " .. tostring(key) .. " " .. os.clock(), 2) end})
local ids, calls = {}, 0
for i = 1, 50 do ids[i] = scheduler:scheduleScriptFunc(function() calls = calls + 1 end, 0, false) end
mgtest.step(2)
collectgarbage()
base, calls = collectgarbage("count"), 0
mgtest.step(2000)
assert(calls == 50 * 2000, calls)
assert(collectgarbage("count") < base + 1024, collectgarbage("count") - base)
setmetatable(_G, nil)

-- A finalizer's error comes in the call whose allocation ran it; the frame's
-- other handlers all run.
calls = 0
for i = 1, 50 do
    scheduler:unscheduleScriptEntry(ids[i])
    ids[i] = scheduler:scheduleScriptFunc(function() calls = calls + 1; local _ = {} end, 0, false)
end
mgtest.step()  -- timers run from the frame after the one they were scheduled in
calls = 0
mgtest.expectError("finalizer boom", function()
    mgtest.leaveFinalizers(3, function() error("finalizer boom") end)
    mgtest.step()
    mgtest.settleCollector()
end)
assert(calls == 50, calls)
for i = 1, 50 do scheduler:unscheduleScriptEntry(ids[i]) end
