-- Lua's collector runs in the scripts' calls (held in the host's work
-- between them): garbage that handlers make frame after frame is collected,
-- and a script's own stop and restart stay in force from call to call.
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
