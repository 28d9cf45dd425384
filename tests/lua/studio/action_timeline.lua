-- Timelines and action timelines made by scripts: the four forms of
-- gotoFrameAndPlay and their reports, frame ranges the engine refuses,
-- animation infos, copies, the action-timeline node and the cache.

local action = mgs.ActionTimeline:create()
action:setDuration(30)
local node = mg.Node:create()
local timeline = mgs.Timeline:create()
timeline:setNode(node)
for index, x in pairs({[0] = 0, [30] = 300}) do
    local frame = mgs.PositionFrame:create()
    frame:setFrameIndex(index)
    frame:setX(x)
    timeline:addFrame(frame)
end
assert(action:addTimeline(timeline) == action and timeline:getActionTimeline() == action)

-- {arguments, start, end, current, loop}
local forms = {
    {{5}, 5, 30, 5, true},
    {{5, false}, 5, 30, 5, false},
    {{2, 8, true}, 2, 8, 2, true},
    {{2, 8, 4, false}, 2, 8, 4, false},
}
for _, form in ipairs(forms) do
    local args, start, last, current, loop = unpack(form)
    assert(action:gotoFrameAndPlay(unpack(args)) == action)
    assert(action:getStartFrame() == start and action:getEndFrame() == last and action:getCurrentFrame() == current)
    assert(action:isPlaying() and math.abs(node:getPositionX() - current * 10) < 1e-3, #args)
    for _ = current, last do action:step(1 / 60) end  -- one step past the end frame
    assert(action:isPlaying() == loop and action:getCurrentFrame() == (loop and start or last), #args)
end

local texts = {
    {{1, "x"}, "mgs.ActionTimeline:gotoFrameAndPlay has wrong number of arguments: 2, was expecting 4 \n"},
    {{}, "mgs.ActionTimeline:gotoFrameAndPlay has wrong number of arguments: 0, was expecting 4 \n"},
    {{1, 2, 3, 4, 5}, "mgs.ActionTimeline:gotoFrameAndPlay has wrong number of arguments: 5, was expecting 4 \n"},
    {{"a", 2, true}, "mgs.ActionTimeline:gotoFrameAndPlay has wrong number of arguments: 3, was expecting 4 \n"},
    {{0, 31, true}, "ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the frames to play must lie between 0 and the duration, in order"},
    {{9, 8, true}, "ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the frames to play must lie between 0 and the duration, in order"},
    {{-1, true}, "ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the frames to play must lie between 0 and the duration, in order"},
    {{2, 8, 9, true}, "ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the current frame must lie between the start and the end frame"},
}
for _, t in ipairs(texts) do mgtest.fails(t[2], action.gotoFrameAndPlay, action, unpack(t[1])) end
assert(action:getStartFrame() == 2 and action:getEndFrame() == 8, "a refused range changes nothing")
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the frame must lie between 0 and the duration",
            action.gotoFrameAndPause, action, 31)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the current frame must lie between the start and the end frame",
            action.setCurrentFrame, action, 20)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: ActionTimeline: no animation info of that name", action.play, action, "none", true)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: ActionTimeline: the duration must not be negative", action.setDuration, action, -1)
-- A zero, negative or NaN time speed holds the frame.
action:gotoFrameAndPlay(3, true)
for _, speed in ipairs({0, -5, 0 / 0}) do
    action:setTimeSpeed(speed)
    action:step(1)
    assert(action:getCurrentFrame() == 3, speed)
end
action:setTimeSpeed(1 / 0)
action:step(1 / 60)
assert(action:getCurrentFrame() == 3, "an endless speed passes the end and loops")
-- Frames up to the largest integer.
local far = mgs.ActionTimeline:create()
far:addTimeline(mgs.Timeline:create())
far:setDuration(2147483647)
far:gotoFrameAndPlay(2147483646, 2147483647, true)
local shown = {}
for i = 1, 4 do
    far:step(1 / 60)
    shown[i] = far:getCurrentFrame()
end
assert(table.concat(shown, " ") == "2147483647 2147483646 2147483647 2147483646", table.concat(shown, " "))
action:setTimeSpeed(1)
action:pause()
assert(not action:isPlaying())

-- Animation infos.
assert(action:addAnimationInfo({name = "walk", startIndex = 4, endIndex = 9}) == action)
action:addAnimationInfo({name = "idle", startIndex = 1})
local info = action:getAnimationInfo("idle")
assert(info.name == "idle" and info.startIndex == 1 and info.endIndex == 0)
local none = action:getAnimationInfo("none")
assert(none.name == "" and none.startIndex == 0 and none.endIndex == 0)
mgtest.clearLog()
action:addAnimationInfo({name = "walk", startIndex = 0, endIndex = 1})
assert(action:getAnimationInfo("walk").startIndex == 4 and mgtest.hasLine("ActionTimeline: the animation info walk exists already"))
action:play("walk", false)
assert(action:getStartFrame() == 4 and action:getEndFrame() == 9 and math.abs(node:getPositionX() - 40) < 1e-3)
action:removeAnimationInfo("walk")
assert(not action:IsAnimationInfoExists("walk") and action:IsAnimationInfoExists("idle"))
mgtest.fails("invalid arguments in function 'lua_mg_studio_ActionTimeline_addAnimationInfo'",
            action.addAnimationInfo, action, 5)

-- The last-frame callback takes no Lua function: the call clears it.
local called = false
assert(action:setLastFrameCallFunc(function() called = true end) == action)
action:gotoFrameAndPlay(0, 2, false)
for _ = 1, 4 do action:step(1 / 60) end
assert(not called and action:clearLastFrameCallFunc() == action and action:clearFrameEventCallFunc() == action)
mgtest.fails("mgs.ActionTimeline:setLastFrameCallFunc has wrong number of arguments: 0, was expecting 1 \n",
            action.setLastFrameCallFunc, action)

-- Copies: the timelines are copied with their frames, without a node.
local copy = action:clone()
assert(tolua.type(copy) == "mgs.ActionTimeline" and copy:getDuration() == 30 and copy:IsAnimationInfoExists("idle"))
local copied = copy:getTimelines()[1]
assert(#copy:getTimelines() == 1 and copied ~= timeline and copied:getActionTimeline() == copy)
assert(copied:getNode() == nil and #copied:getFrames() == 2 and tolua.type(copied:getFrames()[2]) == "mgs.PositionFrame")
assert(tolua.type(timeline:clone()) == "mgs.Timeline" and timeline:clone():getActionTag() == timeline:getActionTag())
assert(action:reverse() == nil and action:init() == true)

-- Timelines: frames by position, removal, and the action timeline as a weak link.
local t = mgs.Timeline:new()
assert(#t:getFrames() == 0 and t:getNode() == nil)
local first, event = mgs.PositionFrame:create(), mgs.EventFrame:create()
t:addFrame(event)
assert(t:insertFrame(first, 0) == t)
local frames = t:getFrames()
assert(#frames == 2 and tolua.type(frames[1]) == "mgs.PositionFrame" and tolua.type(frames[2]) == "mgs.EventFrame")
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Timeline: frame position out of range", t.insertFrame, t, mgs.AlphaFrame:create(), 3)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Timeline: the frame must not be nil", t.addFrame, t, nil)
assert(t:removeFrame(first) == t and #t:getFrames() == 1 and first:getTimeline() == nil)
t:removeFrame(first)
t:setActionTag(7)
assert(t:getActionTag() == 7)
do
    local owner = mgs.ActionTimeline:create()
    owner:addTimeline(t)
    owner:removeTimeline(t)
    assert(t:getActionTimeline() == nil and #owner:getTimelines() == 0)
    t:setActionTimeline(owner)
end
t:retain()
mgtest.step()
assert(t:getActionTimeline() == nil, "the action timeline is gone")
t:release()

-- The action-timeline node holds its root as a child and runs its action timeline in a scene.
local holder = mgs.ActionTimelineNode:new()
assert(holder:init() == true and holder:getRoot() == nil and holder:getActionTimeline() == nil)
local root, played = mg.Node:create(), mgs.ActionTimeline:create()
assert(holder:init(root, played) == true and holder:getRoot() == root and holder:getActionTimeline() == played)
assert(root:getParent() == holder)
mgtest.fails("mgs.ActionTimelineNode:init has wrong number of arguments: 1, was expecting 0 \n", holder.init, holder, root)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: ActionTimelineNode: a node can't hold itself or a parent as its root",
            holder.setRoot, holder, holder)
local scene = mgtest.runningScene()
local made = mgs.ActionTimelineNode:create(mg.Node:create(), mgs.ActionTimeline:create())
scene:addChild(made)
assert(made:getNumberOfRunningActions() == 1)
local other = mgs.ActionTimeline:create()
made:setActionTimeline(other)
assert(made:getNumberOfRunningActions() == 1 and made:getActionTimeline() == other)
made:setRoot(nil)
assert(made:getChildrenCount() == 0)

-- The cache reads each file once; create gives copies, load the one it keeps.
local dir = mgtest.tmpdir()
local file = dir .. "/anim.json"
mgtest.writeFile(file, '{"timeline": {"duration": 12, "timelines": [{"actionTag": 3}]}}')
local cache = mgs.ActionTimelineCache:getInstance()
local kept = cache:loadAnimationActionWithFile(file)
assert(kept:getDuration() == 12 and cache:loadAnimationActionWithFile(file) == kept)
local fresh = mgs.ActionTimelineCache:createAction(file)
assert(fresh ~= kept and fresh:getDuration() == 12 and cache:createActionFromJson(file) ~= fresh)
assert(cache:loadAnimationActionWithContent(file, "ignored: the file is kept") == kept)
assert(cache:loadAnimationActionWithContent("made", '{"timeline": {"duration": 4}}'):getDuration() == 4)
assert(cache:loadAnimationActionWithContent("empty", "{}"):getDuration() == 0)
assert(cache:removeAction(file) == cache and cache:loadAnimationActionWithFile(file) ~= kept)
assert(cache:purge() == cache and cache:init() == cache)
assert(cache:createActionWithFlatBuffersFile(file) == nil and cache:loadAnimationActionWithFlatBuffersFile(file) == nil)
assert(cache:createActionWithFlatBuffersForSimulator(file) == nil and mgs.ActionTimelineCache:createAction("a.csb") == nil)
mgtest.clearLog()
assert(cache:loadAnimationActionWithContent("bad", '{"timeline": {"timelines": [{"frames": [{"type": "Wobble"}]}]}}') == nil)
assert(mgtest.hasLine('studio layout bad: no frame type "Wobble"'))
mgtest.writeFile(dir .. "/neg.json", '{"timeline": {"duration": -2}}')
assert(mgs.ActionTimelineCache:createAction(dir .. "/neg.json") == nil)
assert(mgtest.hasLine('studio layout ' .. dir .. '/neg.json: "duration" must not be negative'))
-- destroyInstance empties the cache; the value scripts hold stays usable.
local again = cache:loadAnimationActionWithFile(file)
assert(mgs.ActionTimelineCache:destroyInstance() == mgs.ActionTimelineCache)
assert(mgs.ActionTimelineCache:getInstance() == cache and cache:loadAnimationActionWithFile(file) ~= again)
mgtest.fails("...error in function 'lua_mg_studio_ActionTimelineCache_createAction'....",
            mgs.ActionTimelineCache.createAction, cache, file)
assert(mgs.ActionTimelineCache.new == nil and mgs.ActionTimelineData.new == nil)
local data = mgs.ActionTimelineData:create(5)
assert(data:getActionTag() == 5 and data:setActionTag(6) == data and data:getActionTag() == 6)

-- Every frame type of the layout format, read back through the bindings.
local kinds = {
    {'"type": "Position", "x": 3, "y": 4', "PositionFrame", function(f) return f:getX() + f:getY() end, 7},
    {'"type": "Scale", "scaleX": 2, "scaleY": 3', "ScaleFrame", function(f) return f:getScaleX() * f:getScaleY() end, 6},
    {'"type": "Skew", "skewX": 1, "skewY": 2', "SkewFrame", function(f) return f:getSkewY() end, 2},
    {'"type": "RotationSkew", "skewX": 5', "RotationSkewFrame", function(f) return f:getSkewX() end, 5},
    {'"type": "Rotation", "rotation": 90', "RotationFrame", function(f) return f:getRotation() end, 90},
    {'"type": "AnchorPoint", "x": 1', "AnchorPointFrame", function(f) return f:getAnchorPoint().y end, 0.5},
    {'"type": "Color", "g": 9', "ColorFrame", function(f) local c = f:getColor() return c.r + c.g end, 264},
    {'"type": "Alpha", "alpha": 17', "AlphaFrame", function(f) return f:getAlpha() end, 17},
    {'"type": "Visible", "visible": false', "VisibleFrame", function(f) return f:isVisible() end, false},
    {'"type": "ZOrder", "zOrder": -2', "ZOrderFrame", function(f) return f:getZOrder() end, -2},
    {'"type": "Texture", "texture": "a.png"', "TextureFrame", function(f) return f:getTextureName() end, "a.png"},
    {'"type": "Event", "event": "go"', "EventFrame", function(f) return f:getEvent() end, "go"},
    {'"type": "InnerAction", "innerActionType": 2, "singleFrameIndex": 4', "InnerActionFrame",
        function(f) return f:getInnerActionType() * 10 + f:getSingleFrameIndex() end, 24},
}
local items = {}
for i, k in ipairs(kinds) do items[i] = '{"actionTag": ' .. i .. ', "frames": [{"frameIndex": 3, "tween": false, ' .. k[1] .. '}]}' end
local read = cache:loadAnimationActionWithContent("kinds", '{"timeline": {"timelines": [' .. table.concat(items, ",") .. ']}}')
for _, t in ipairs(read:getTimelines()) do
    local k, f = kinds[t:getActionTag()], t:getFrames()[1]
    assert(tolua.type(f) == "mgs." .. k[2] and k[3](f) == k[4], k[2])
    assert(f:getFrameIndex() == 3 and not f:isTween() and #t:getFrames() == 1, k[2])
    kinds[t:getActionTag()] = nil
end
assert(next(kinds) == nil, "every kind was read")
