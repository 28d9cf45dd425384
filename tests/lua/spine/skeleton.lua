-- sp.SkeletonAnimation: skeletons read from a JSON file with an atlas,
-- animations set and queued on tracks, and the track events reaching Lua
-- handlers as tables, in order, from the node's update.
local dir = mgtest.tmpdir()
local skeletonFile, atlasFile = dir .. "/hero.json", dir .. "/hero.atlas"
mgtest.writeFile(skeletonFile, [[
{"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
 "slots": [{"name": "body", "bone": "root"}],
 "skins": {"default": {}, "red": {}},
 "events": {"step": {"int": 1, "float": 0.5, "string": "left"}, "beep": {}},
 "animations": {
   "walk": {"duration": 0.5, "events": [{"time": 0.25, "name": "step", "int": 7}]},
   "jump": {"duration": 0.25, "events": [{"time": 0.1, "name": "beep"}]}}}
]])
mgtest.writeFile(atlasFile, "hero.png\nsize: 64,64\nbody\n  xy: 0, 0\narm\n  xy: 32, 0\n")
local scene = mgtest.runningScene()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end

-- create: two files, or two files and a scale; nil for a file that is missing.
local node = sp.SkeletonAnimation:create(skeletonFile, atlasFile)
assert(tolua.type(node) == "sp.SkeletonAnimation" and node:getTimeScale() == 1)
assert(tolua.type(sp.SkeletonAnimation:create(skeletonFile, atlasFile, 0.5)) == "sp.SkeletonAnimation")
assert(sp.SkeletonAnimation:create(dir .. "/none.json", atlasFile) == nil)
assert(sp.SkeletonAnimation:create(skeletonFile, dir .. "/none.atlas") == nil)
mgtest.failures({
    {"'createWithFile' function of SkeletonAnimation has wrong number of arguments: 1, was expecting 2\n",
     sp.SkeletonAnimation.create, sp.SkeletonAnimation, skeletonFile},
    {"'createWithFile' function of SkeletonAnimation has wrong number of arguments: 4, was expecting 2\n",
     sp.SkeletonAnimation.create, sp.SkeletonAnimation, skeletonFile, atlasFile, 1, 2},
    {"addAnimation has wrong number of arguments: 2, was expecting 3 \n", node.addAnimation, node, 0, "walk"},
    {"setAnimation has wrong number of arguments: 4, was expecting 3 \n", node.setAnimation, node, 0, "walk", true, 1},
})
local ok, err = pcall(sp.SkeletonAnimation.create, sp.SkeletonAnimation, skeletonFile, {})
assert(not ok and err:find("error in function 'createWithFile'.", 1, true), err)
scene:addChild(node)

-- Every handler records its table as one line.
local seen = {}
local function record(event)
    local line = event.type .. " " .. event.trackIndex .. " " .. event.animation .. " " .. event.loopCount
    local data = event.eventData
    if data then
        line = line .. " " .. data.name .. " " .. data.intValue .. " " .. data.floatValue .. " [" .. data.stringValue .. "]"
    end
    seen[#seen + 1] = line
end
local function took(expected)
    local text = table.concat(seen, ", ")
    seen = {}
    assert(text == expected, text)
end
for type = 0, 3 do node:registerSpineEventHandler(record, type) end

-- A looping animation: start, its event in each loop, a completion per loop.
assert(rawequal(node:setAnimation(0, "walk", true), node))
took("")
mgtest.step(1)
took("start 0 walk 0")
mgtest.step(20)
took("event 0 walk 0 step 7 0.5 [left]")
mgtest.step(12)
took("complete 0 walk 1")
mgtest.step(30)
took("event 0 walk 0 step 7 0.5 [left], complete 0 walk 2")
-- Replaced: the end of the old entry, then the new one (the track's current
-- entry names the animation); a completion once for an animation that does
-- not loop; a cleared track has no animation.
node:setAnimation(0, "jump", false)
mgtest.step(1)
took("end 0 jump 0, start 0 jump 0")
mgtest.step(30)
took("event 0 jump 0 beep 0 0 [], complete 0 jump 1")
mgtest.step(30)
took("")
node:clearTrack()
mgtest.step(1)
took("end 0  0")

-- Queued animations start when the one before ends, or after their delay
-- (the tables of one update name the track's animation after it).
assert(rawequal(node:addAnimation(1, "jump", false), node))
node:addAnimation(1, "walk", false)
node:addAnimation(1, "jump", true, 0.2)
mgtest.step(1)
took("start 1 jump 0")
mgtest.step(19)
took("event 1 jump 0 beep 0 0 [], complete 1 walk 1, end 1 walk 0, start 1 walk 0")
mgtest.step(10)
took("end 1 jump 0, start 1 jump 0")
node:clearTracks()
mgtest.step(1)
took("end 1  0")
-- An animation the skeleton lacks, or a track out of range, changes nothing.
assert(rawequal(node:setAnimation(0, "fly", true), node) and rawequal(node:setAnimation(-1, "walk", true), node))
mgtest.step(1)
took("")

-- A second handler of a type replaces and releases the first; types outside
-- 0 to 3 file nothing and remove nothing.
local before = functions()
local starts = 0
node:registerSpineEventHandler(function() starts = starts + 1 end, 0)
assert(functions() == before)
for _, type in ipairs({4, -1, 64, 0 / 0, 1e300}) do
    node:registerSpineEventHandler(function() error("never called") end, type)
    node:unregisterSpineEventHandler(type)
end
assert(functions() == before)
node:setAnimation(0, "jump", false)
mgtest.step(1)
assert(starts == 1)
took("")
-- Unregistered: the installed listener calls nothing and says nothing.
node:unregisterSpineEventHandler(1)
assert(functions() == before - 1)
node:clearTrack(0)
mgtest.step(1)
took("")
-- The generated listener setters silence a handler that stays filed.
assert(rawequal(node:setStartListener(5), node))
node:setAnimation(0, "jump", false)
mgtest.step(1)
assert(starts == 1 and functions() == before - 1)

-- The argument checks of the handler functions.
for _, case in ipairs({
    {"registerSpineEventHandler", node.registerSpineEventHandler, node, 1, 0},
    {"registerSpineEventHandler", node.registerSpineEventHandler, node, record},
    {"registerSpineEventHandler", node.registerSpineEventHandler, node, record, 0, 1},
    {"unregisterScriptHandler", node.unregisterSpineEventHandler, node, "start"},
    {"unregisterScriptHandler", node.unregisterSpineEventHandler, node, 0, 1},
    {"lua_mg_spine_SkeletonAnimation_addAnimation", node.addAnimation, scene, 0, "walk", true},
}) do
    ok, err = pcall(case[2], unpack(case, 3))
    assert(not ok and err:find("error in function '" .. case[1] .. "'.", 1, true), err)
end
-- A failed read gives nothing back and plays nothing.
mgtest.clearLog()
assert(select("#", node:addAnimation(0, {}, true)) == 0 and #mgtest.lines() == 1)

-- setBlendFunc: two numbers, logged as the old form, return nothing; a table returns the node.
mgtest.clearLog()
assert(select("#", node:setBlendFunc(1, 771)) == 0)
assert(mgtest.hasLine("setBlendFunc of sp.SkeletonAnimation will deprecate two int parameter form,please pass a " ..
    "table like {src = xx, dst = xx} as a parameter"))
local blend = node:getBlendFunc()
assert(blend.src == 1 and blend.dst == 771)
assert(rawequal(node:setBlendFunc({src = 770, dst = 771}), node) and node:getBlendFunc().src == 770)

-- A node that is gone: quiet handler functions, reports from the others;
-- its handlers went with it.
local handlers = mgtest.handlerObjects()
local gone = sp.SkeletonAnimation:create(skeletonFile, atlasFile)
gone:registerSpineEventHandler(record, 2)
gone:registerSpineEventHandler(record, 3)
assert(mgtest.handlerObjects() == handlers + 1)
local functionsBefore = functions()
mgtest.step(1)
assert(tolua.isnull(gone) and mgtest.handlerObjects() == handlers and functions() == functionsBefore - 2)
gone:registerSpineEventHandler(record, 0)
gone:unregisterSpineEventHandler(0)
assert(functions() == functionsBefore - 2)
mgtest.failures({
    {"invalid 'cobj' in function 'lua_mg_spine_SkeletonAnimation_setBlendFunc'", gone.setBlendFunc, gone, 1, 771},
    {"invalid 'cobj' in function 'lua_mg_spine_SkeletonAnimation_addAnimation'", gone.addAnimation, gone, 0, "walk", true},
    {"invalid 'cobj' in function 'lua_mg_spine_SkeletonAnimation_setAnimation'", gone.setAnimation, gone, 0, "walk", true},
})
took("")
