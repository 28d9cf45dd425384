-- Action timeline handlers that change what is playing while it plays: a
-- frame event handler that removes the node (its last owner
-- its parent), stops or replaces the action, removes timelines or frames,
-- moves the play head or replaces itself. The timeline goes on with what is
-- left, or stops, without touching what went.
local scene = mgtest.runningScene()

-- Two timelines of event frames at 2, 4 and 6, on a node of the scene, with
-- an action of 8 frames (the node and the action only the scene's once a
-- frame has passed).
local function playing(loop)
    local node = mg.Node:create()
    scene:addChild(node)
    local action = mgs.ActionTimeline:create()
    action:setDuration(8)
    for _ = 1, 2 do
        local timeline = mgs.Timeline:create()
        for index = 2, 6, 2 do
            local frame = mgs.EventFrame:create()
            frame:setFrameIndex(index)
            frame:setEvent("e" .. index)
            timeline:addFrame(frame)
        end
        timeline:addFrame(mgs.PositionFrame:create())
        timeline:setNode(node)
        action:addTimeline(timeline)
    end
    node:runAction(action)
    action:gotoFrameAndPlay(0, loop)
    mgtest.step(1)
    return node, action
end

for _, case in ipairs({
    {name = "removes the node", act = function(node) node:removeFromParent() end},
    {name = "stops the action", act = function(node, action) node:stopAction(action) end},
    {name = "stops every action", act = function(node) node:stopAllActions() end},
    {name = "runs another action", act = function(node, action)
        node:stopAction(action)
        node:runAction(mgs.ActionTimeline:create())
    end},
    {name = "removes the timelines", act = function(_, action)
        local timelines = action:getTimelines()
        for _, timeline in ipairs(timelines) do action:removeTimeline(timeline) end
    end},
    {name = "removes the frames", act = function(_, action, frame)
        local timeline = frame:getTimeline()
        for _, f in ipairs(timeline:getFrames()) do timeline:removeFrame(f) end
    end},
    {name = "moves the play head", act = function(_, action) action:gotoFrameAndPlay(5, 7, true) end},
    {name = "pauses", act = function(_, action) action:gotoFrameAndPause(1) end},
    {name = "replaces itself", act = function(_, action) action:setFrameEventCallFunc(function() end) end},
    {name = "clears itself", act = function(_, action) action:clearFrameEventCallFunc() end},
}) do
    for _, on in ipairs({"e2", "e6"}) do
        local node, action = playing(true)
        local acted = 0
        local function act(name, frame)
            if name ~= on or acted > 0 then return end
            acted = acted + 1
            case.act(node, action, frame)
        end
        action:setFrameEventCallFunc(function(frame) act(frame:getEvent(), frame) end)
        mgtest.step(20)
        assert(acted == 1, case.name .. " " .. on)
        if not tolua.isnull(node) then node:removeFromParent() end
    end
end

-- A timeline that a handler removes moves its node no more, also in the step
-- that removed it.
local node, action = playing(false)
local mover = mgs.Timeline:create()
for index, x in pairs({[0] = 0, [8] = 80}) do
    local frame = mgs.PositionFrame:create()
    frame:setFrameIndex(index)
    frame:setX(x)
    mover:addFrame(frame)
end
mover:setNode(node)
action:addTimeline(mover)
action:setFrameEventCallFunc(function(frame)
    if frame:getEvent() == "e2" then action:removeTimeline(mover) end
end)
action:gotoFrameAndPlay(0, false)
mgtest.step(1)
assert(node:getPositionX() == 10, node:getPositionX())
mgtest.step(7)
assert(node:getPositionX() == 10, node:getPositionX())
node:removeFromParent()

-- A new root for an action timeline node whose old root's exit handler
-- removes the node (its parent its last owner) or sets a root itself: the
-- node goes (at the end of the frame: its running timeline held it too), or
-- the last root set stays, once, and the node lets go of the others.
for _, case in ipairs({
    {name = "removes the node", act = function(holder) holder:removeFromParent() end,
     check = function(holder)
         assert(not tolua.isnull(holder))
         mgtest.step()
         assert(tolua.isnull(holder))
     end},
    {name = "sets another root", act = function(holder, other) holder:setRoot(other) end,
     check = function(holder, given, other)
         assert(holder:getRoot() == other and other:getParent() == holder and holder:getChildrenCount() == 1)
         assert(given:getParent() == nil)
         holder:removeFromParent()
     end},
}) do
    local holder = mgs.ActionTimelineNode:create(mg.Node:create(), mgs.ActionTimeline:create())
    scene:addChild(holder)
    mgtest.step(1)
    local old, given, other = holder:getRoot(), mg.Node:create(), mg.Node:create()
    local acted = false
    old:registerScriptHandler(function(event)
        if event ~= "exit" or acted then return end
        acted = true
        case.act(holder, other)
    end)
    holder:setRoot(given)
    assert(acted and tolua.isnull(old), case.name)
    case.check(holder, given, other)
end
