-- Skeleton animations under long steps and under track handlers that change
-- the tracks or the node: one update notes at most 10000 loops of looping
-- animations and 20000 events and completions (over all tracks; the loops
-- before those pass unnoted, counted in the loop count), and notes that
-- handlers cause come with the next update, so a handler that sets its track
-- again is called once a frame.
local dir = mgtest.tmpdir()
local skeletonFile, atlasFile = dir .. "/hero.json", dir .. "/hero.atlas"
mgtest.writeFile(skeletonFile, [[
{"bones": [{"name": "root"}],
 "events": {"step": {}},
 "animations": {
   "walk": {"duration": 0.5, "events": [{"time": 0.25, "name": "step"}]},
   "jump": {"duration": 0.25},
   "drum": {"duration": 1, "events": [
     {"time": 0.05, "name": "step"}, {"time": 0.1, "name": "step"}, {"time": 0.2, "name": "step"},
     {"time": 0.3, "name": "step"}, {"time": 0.4, "name": "step"}, {"time": 0.5, "name": "step"},
     {"time": 0.6, "name": "step"}, {"time": 0.7, "name": "step"}, {"time": 0.8, "name": "step"},
     {"time": 0.9, "name": "step"}]}}}
]])
mgtest.writeFile(atlasFile, "hero.png\nsize: 64,64\n")
local scene = mgtest.runningScene()
local START, END, COMPLETE, EVENT = 0, 1, 2, 3
local LOOPS = 10000

local function skeleton()
    local node = sp.SkeletonAnimation:create(skeletonFile, atlasFile)
    scene:addChild(node)
    return node
end

-- What the node's notes count from now on: completions, events, and the
-- last loop count a completion gave.
local function counted(node)
    local count = {completions = 0, events = 0, lastLoop = 0}
    node:registerSpineEventHandler(function(e)
        count.completions = count.completions + 1
        count.lastLoop = math.max(count.lastLoop, e.loopCount)
    end, COMPLETE)
    node:registerSpineEventHandler(function() count.events = count.events + 1 end, EVENT)
    return count
end

-- A long step: the notes of one update stay within the loops allowed, the
-- last completion counts every loop, and the pose keeps the time.
for _, case in ipairs({
    {name = "time scale", tracks = 1, scale = 1e7, loops = 333333, step = function() mgtest.step(1) end},
    {name = "two tracks", tracks = 2, scale = 1e7, loops = 333333, step = function() mgtest.step(1) end},
    {name = "long update", tracks = 1, scale = 1, loops = 200000, step = function(node) node:update(1e5) end},
}) do
    local node = skeleton()
    for track = 0, case.tracks - 1 do node:setAnimation(track, "walk", true) end
    mgtest.step(1)
    local count = counted(node)
    node:setTimeScale(case.scale)
    case.step(node)
    local completions, events, lastLoop = count.completions, count.events, count.lastLoop
    assert(completions <= LOOPS and events <= LOOPS, case.name .. ": " .. completions .. " " .. events)
    assert(completions >= LOOPS - 2 and events >= LOOPS - 2, case.name .. ": " .. completions .. " " .. events)
    assert(lastLoop >= case.loops, case.name .. ": " .. lastLoop)
    node:removeFromParent()
end

-- The notes of one long update, counted exactly: {animation, update, events,
-- completions, the last loop count}. Of 20000.7 loops of "walk" the last
-- 10000 are noted: the event of the loop under way is among them, its end
-- is not. Of 100000 loops of ten events the last 1818 are noted (20000
-- notes at most allow no more); the one under way has crossed none.
for _, case in ipairs({
    {"walk", 20000.7 * 0.5, 10000, 9999, 20000},
    {"drum", 1e5, 18170, 1817, 100000},
}) do
    local name, step, wantEvents, wantCompletions, wantLoop = case[1], case[2], case[3], case[4], case[5]
    local node = skeleton()
    node:setAnimation(0, name, true)
    local count = counted(node)
    node:update(step)
    local got = ("%s: %d events, %d completions, loop %d"):format(name, count.events, count.completions, count.lastLoop)
    assert(count.events == wantEvents and count.completions == wantCompletions and count.lastLoop == wantLoop, got)
    node:removeFromParent()
end

-- Handlers that change the tracks or the node while the notes are delivered.
local function run(case)
    local node = skeleton()
    node:setAnimation(0, "walk", true)
    node:addAnimation(0, "jump", false, 1)
    mgtest.step(1)
    local calls = {}
    for type = START, EVENT do
        node:registerSpineEventHandler(function(e)
            calls[type] = (calls[type] or 0) + 1
            if type == case.on and calls[type] <= (case.times or 1) then case.act(node, e) end
        end, type)
    end
    for frame = 1, 70 do
        mgtest.step(1)
        if case.each then case.each(calls, frame) end
    end
    assert(calls[case.on], case.name)
    if case.check then case.check(node, calls) end
    if not tolua.isnull(node) then node:removeFromParent() end
end

for _, case in ipairs({
    {name = "an event handler removes the node", on = EVENT, act = function(node) node:removeFromParent() end,
     check = function(node) assert(tolua.isnull(node)) end},
    {name = "a completion handler clears the tracks", on = COMPLETE, act = function(node) node:clearTracks() end,
     check = function(_, calls) assert(calls[COMPLETE] == 1 and calls[END] == 1, calls[END]) end},
    {name = "an event handler clears its track", on = EVENT, act = function(node, e) node:clearTrack(e.trackIndex) end},
    {name = "a start handler sets its track again", on = START, times = 100,
     act = function(node, e) node:setAnimation(e.trackIndex, "walk", true) end,
     each = function(calls, frame) assert((calls[START] or 0) <= frame, calls[START]) end},
    {name = "an end handler queues on its track", on = END,
     act = function(node, e) node:addAnimation(e.trackIndex, "jump", false) end},
    {name = "a completion handler replaces its handlers", on = COMPLETE,
     act = function(node) for type = START, EVENT do node:registerSpineEventHandler(function() end, type) end end},
    {name = "a completion handler speeds the node up", on = COMPLETE, act = function(node) node:setTimeScale(1e6) end,
     check = function(_, calls) assert(calls[COMPLETE] <= LOOPS + 2 and calls[EVENT] <= LOOPS + 1, calls[EVENT]) end},
    {name = "an event handler updates the node", on = EVENT, act = function(node) node:update(1e4) end},
}) do
    run(case)
end

-- A script update handler that removes the node (the scene its last owner)
-- ends the node's update there.
do
    local node = skeleton()
    node:setAnimation(0, "walk", true)
    mgtest.step(1)
    node:scheduleUpdateWithPriorityLua(function() node:removeFromParent() end, 0)
    mgtest.step(2)
    assert(tolua.isnull(node))
end
