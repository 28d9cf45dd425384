-- Each kind of key frame changes its node when its timeline enters it, and a
-- tween frame moves the value toward the next frame of its kind; then the
-- conversions and reports of the frame bindings.

-- {kind, set the frame at 0, set the frame at 10, read the node, at frames 0, 5 and 10}
local kinds = {
    {"PositionFrame", function(f) f:setPosition({x = 0, y = 0}) end, function(f) f:setX(10) f:setY(20) end,
        function(n) return {n:getPositionX(), n:getPositionY()} end, {0, 0}, {5, 10}, {10, 20}},
    {"ScaleFrame", function(f) f:setScale(1) end, function(f) f:setScaleX(3) f:setScaleY(5) end,
        function(n) return {n:getScaleX(), n:getScaleY()} end, {1, 1}, {2, 3}, {3, 5}},
    {"RotationFrame", function(f) f:setRotation(0) end, function(f) f:setRotation(90) end,
        function(n) return {n:getRotation()} end, {0}, {45}, {90}},
    {"SkewFrame", function(f) f:setSkewX(0) end, function(f) f:setSkewX(10) f:setSkewY(20) end,
        function(n) return {n:getSkewX(), n:getSkewY()} end, {0, 0}, {5, 10}, {10, 20}},
    {"RotationSkewFrame", function(f) f:setSkewY(0) end, function(f) f:setSkewX(10) f:setSkewY(20) end,
        function(n) return {n:getRotationSkewX(), n:getRotationSkewY()} end, {0, 0}, {5, 10}, {10, 20}},
    {"ColorFrame", function(f) f:setColor({r = 0, g = 0, b = 0}) end, function(f) f:setColor({r = 200, g = 100, b = 50}) end,
        function(n) local c = n:getColor() return {c.r, c.g, c.b} end, {0, 0, 0}, {100, 50, 25}, {200, 100, 50}},
    {"AlphaFrame", function(f) f:setAlpha(0) end, function(f) f:setAlpha(200) end,
        function(n) return {n:getOpacity()} end, {0}, {100}, {200}},
    -- Kinds that do not tween hold their value up to the next frame.
    {"AnchorPointFrame", function(f) f:setAnchorPoint({x = 0, y = 0}) end, function(f) f:setAnchorPoint({x = 1, y = 1}) end,
        function(n) local p = n:getAnchorPoint() return {p.x, p.y} end, {0, 0}, {0, 0}, {1, 1}},
    {"VisibleFrame", function(f) f:setVisible(false) end, function(f) f:setVisible(true) end,
        function(n) return {n:isVisible() and 1 or 0} end, {0}, {0}, {1}},
    {"ZOrderFrame", function(f) f:setZOrder(3) end, function(f) f:setZOrder(7) end,
        function(n) return {n:getLocalZOrder()} end, {3}, {3}, {7}},
}
for _, k in ipairs(kinds) do
    local name, setFirst, setSecond, read, first0, middle, last = unpack(k)
    local node, timeline = mg.Node:create(), mgs.Timeline:create()
    local first, second = mgs[name]:create(), mgs[name]:create()
    setFirst(first)
    setSecond(second)
    second:setFrameIndex(10)
    timeline:addFrame(second)  -- held in any order, played by frame index
    timeline:addFrame(first)
    timeline:setNode(node)
    assert(first:getNode() == node and first:getTimeline() == timeline, name)
    -- Before its first frame a timeline shows that frame.
    for frame, expected in pairs({[-3] = first0, [0] = first0, [5] = middle, [10] = last, [40] = last}) do
        timeline:gotoFrame(frame)
        local got = read(node)
        for i = 1, #expected do assert(mgtest.near(got[i], expected[i], 1e-4), name .. " at " .. frame .. ": " .. got[i]) end
    end
end

-- apply sets the value at a percent toward the frame a tween frame was entered with.
local node, timeline = mg.Node:create(), mgs.Timeline:create()
local a, b = mgs.PositionFrame:create(), mgs.PositionFrame:create()
b:setPosition({x = 100, y = 0})
b:setFrameIndex(4)
timeline:addFrame(a)
timeline:addFrame(b)
timeline:setNode(node)
timeline:gotoFrame(0)
assert(a:apply(0.25) == a and node:getPositionX() == 25)
a:setTween(false)
assert(not a:isTween())
timeline:gotoFrame(2)
assert(node:getPositionX() == 25, "the frame holds once entered without tween")
timeline:gotoFrame(4)
timeline:gotoFrame(2)
assert(node:getPositionX() == 0)

-- Frames, timelines and nodes do not keep each other alive: what is gone reads nil.
local loose = mgs.ZOrderFrame:create()
loose:retain()
do
    local t, n = mgs.Timeline:create(), mg.Node:create()
    t:addFrame(loose)
    t:setNode(n)
    assert(loose:getTimeline() == t and loose:getNode() == n)
end
mgtest.step()  -- the autorelease pool lets the timeline and the node go
assert(loose:getTimeline() == nil and loose:getNode() == nil)
loose:release()

-- An inner action frame plays the action timeline of its node.
local inner = mgs.ActionTimeline:create()
inner:setDuration(30)
local holder = mgs.ActionTimelineNode:create(mg.Node:create(), inner)
local innerFrame = mgs.InnerActionFrame:create()
innerFrame:setNode(holder)
innerFrame:setInnerActionType(2)
innerFrame:setSingleFrameIndex(12)
assert(innerFrame:getInnerActionType() == 2 and innerFrame:getSingleFrameIndex() == 12)
local innerTimeline = mgs.Timeline:create()
innerTimeline:addFrame(innerFrame)
innerTimeline:setNode(holder)
innerTimeline:gotoFrame(0)
assert(inner:getCurrentFrame() == 12 and not inner:isPlaying())
innerFrame:setInnerActionType(0)
innerFrame:setStartFrameIndex(3)
innerFrame:setEndFrameIndex(9)
innerTimeline:removeFrame(innerFrame)
innerTimeline:addFrame(innerFrame)
innerTimeline:gotoFrame(0)
assert(inner:isPlaying() and inner:getStartFrame() == 3 and inner:getEndFrame() == 9 and inner:getCurrentFrame() == 3)
innerFrame:setInnerActionType(7)  -- no such type: nothing plays

-- Values as the bindings convert them.
local frame = mgs.PositionFrame:new()
frame:setFrameIndex(-1)
assert(frame:getFrameIndex() == 4294967295)
frame:setPosition({x = 3})
local p = frame:getPosition()
assert(p.x == 3 and p.y == 0 and frame:getX() == 3)
local keys = {}
for key in pairs(p) do keys[#keys + 1] = key end
table.sort(keys)
assert(table.concat(keys, ",") == "x,y")
local alpha = mgs.AlphaFrame:create()
for given, kept in pairs({[300] = 44, [-1] = 255, [128.9] = 128}) do
    alpha:setAlpha(given)
    assert(alpha:getAlpha() == kept, given)
end
local color = mgs.ColorFrame:create()
color:setColor({r = 1, g = 2})
assert(color:getColor().b == 0)
mgtest.fails("invalid arguments in function 'lua_mg_studio_ColorFrame_setColor'", color.setColor, color, 5)
assert(color:getColor().g == 2)
mgtest.fails("invalid arguments in function 'lua_mg_studio_PositionFrame_setPosition'", frame.setPosition, frame, 5)

-- Copies keep their kind; the frame base has no constructor.
for _, name in ipairs({"ScaleFrame", "EventFrame", "InnerActionFrame", "RotationSkewFrame"}) do
    local original = mgs[name]:create()
    original:setFrameIndex(6)
    original:setTween(false)
    local copy = original:clone()
    assert(tolua.type(copy) == "mgs." .. name and copy ~= original, name)
    assert(copy:getFrameIndex() == 6 and not copy:isTween())
end
assert(mgs.Frame.new == nil and mgs.Frame.create == nil)
local skew = mgs.RotationSkewFrame:create()
assert(skew:setSkewX(4) == skew and skew:getSkewX() == 4 and skew.setRotation == nil)
local event = mgs.EventFrame:create()
event:setEvent("hit")
assert(event:isEnterWhenPassed() and event:init() == event and event:getEvent() == "")
assert(not mgs.PositionFrame:create():isEnterWhenPassed())

mgtest.fails("...error in function 'lua_mg_studio_VisibleFrame_create'....", mgs.VisibleFrame.create, mgs.VisibleFrame:create())
mgtest.fails("mgs.PositionFrame:PositionFrame has wrong number of arguments: 1, was expecting 0 \n",
            mgs.PositionFrame.new, mgs.PositionFrame, 1)
mgtest.fails("mgs.ZOrderFrame:create has wrong number of arguments: 1, was expecting 0\n ",
            mgs.ZOrderFrame.create, mgs.ZOrderFrame, 1)
mgtest.fails("mgs.Frame:setNode has wrong number of arguments: 0, was expecting 1 \n", frame.setNode, frame)
mgtest.fails("invalid 'cobj' in function 'lua_mg_studio_Frame_getFrameIndex'", function()
    local gone = mgs.Frame.clone(frame)
    mgtest.step()
    return gone:getFrameIndex()
end)
