-- Scroll views: every generated function called once, jumps and scrolls
-- firing their events (also inside the setters' own calls), timed scrolls
-- over frames, and the inner container dragged by touches, with bounce and
-- inertia and through a child widget that took the touch.
local S, typed = mgtest.SELF, mgtest.typed
local SCROLL_TO_TOP, SCROLLING = 0, 4
mgtest.openView(480, 320)
local scene = mg.Scene:create()
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/item.png", 40, 20)
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local seen, took = mgtest.recorder()
local function listen(view)
    view:addEventListener(function(...)
        local sender, event = ...
        assert(select("#", ...) == 2 and rawequal(sender, view) and tolua.type(sender) == tolua.type(view))
        seen[#seen + 1] = event
    end)
end
-- A check of the inner container's position.
local function at(x, y)
    return function(_, view)
        local inner = view:getInnerContainer()
        return mgtest.near(inner:getPositionX(), x, 0.01) and mgtest.near(inner:getPositionY(), y, 0.01)
    end
end

-- Every function once, on a 200x200 view over a 400x600 container that
-- starts at its top left; each move tells SCROLLING and the edges it reaches.
local SV = mgui.ScrollView
local view = SV:create()
view:setContentSize({width = 200, height = 200})
listen(view)
mgtest.callEach(view, "mgui.ScrollView", {
    {"new", on = SV, result = function(r) return tolua.type(r) == "mgui.ScrollView" and r ~= view end,
        label = "ScrollView"},
    {"create", on = SV, kind = "static", result = typed("mgui.ScrollView")},
    {"createInstance", on = SV, kind = "static", result = typed("mgui.ScrollView")},
    {"getDirection", result = 1},
    {"setDirection", args = {3}, result = S},
    {"setInnerContainerSize", args = {{width = 400, height = 600}}, result = at(0, -400)},
    {"getInnerContainerSize", result = function(s) return s.width == 400 and s.height == 600 end},
    {"getInnerContainer", result = function(r, v) return tolua.type(r) == "mgui.Layout" and r:getParent() == v end},
    {"isBounceEnabled", result = false},
    {"setBounceEnabled", args = {false}, result = S},
    {"isInertiaScrollEnabled", result = true},
    {"setInertiaScrollEnabled", args = {false}, result = S},
    {"jumpToBottom", result = at(0, 0)},
    {"jumpToTopRight", result = at(-200, -400)},
    {"jumpToBottomLeft", result = at(0, 0)},
    {"jumpToTopLeft", result = at(0, -400)},
    {"jumpToBottomRight", result = at(-200, 0)},
    {"jumpToPercentVertical", args = {25}, result = at(-200, -300)},
    {"jumpToPercentHorizontal", args = {50}, result = at(-100, -300)},
    {"jumpToPercentBothDirection", args = {{x = 100, y = 0}}, result = at(-200, -400)},
    {"jumpToTop", result = at(-200, -400)},  -- there already: no event
    {"jumpToLeft", result = at(0, -400)},
    {"jumpToRight", result = at(-200, -400)},
    {"scrollToBottom", args = {0, false}, result = at(-200, 0)},  -- no time: a jump
    {"scrollToTop", args = {0, true}, result = at(-200, -400)},
    {"scrollToLeft", args = {0, false}, result = at(0, -400)},
    {"scrollToRight", args = {0, false}, result = at(-200, -400)},
    {"scrollToTopLeft", args = {0, false}, result = at(0, -400)},
    {"scrollToTopRight", args = {0, false}, result = at(-200, -400)},
    {"scrollToBottomLeft", args = {0, false}, result = at(0, 0)},
    {"scrollToBottomRight", args = {0, false}, result = at(-200, 0)},
    {"scrollToPercentVertical", args = {50, 0, false}, result = at(-200, -200)},
    {"scrollToPercentHorizontal", args = {0, 0, false}, result = at(0, -200)},
    {"scrollToPercentBothDirection", args = {{x = 50, y = 100}, 0, false}, result = at(-100, 0)},
})
took(table.concat({
    "4 1", "4 0 3", "4 1 2", "4 0", "4 1 3", "4", "4", "4 0 3", "4 2", "4 3",
    "4 1", "4 0", "4 2", "4 3", "4 2", "4 3", "4 1 2", "4 3", "4", "4 2", "4 1",
}, " "))
mgtest.fails("mgui.ScrollView:ScrollView has wrong number of arguments: -1, was expecting 0 \n", SV.new)
mgtest.fails("mgui.ScrollView:scrollToTop has wrong number of arguments: 1, was expecting 2 \n", view.scrollToTop,
    view, 1)
mgtest.fails("invalid 'cobj' in function 'lua_mg_ui_ScrollView_jumpToTop'", SV.jumpToTop, nil)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid scroll direction.", view.setDirection, view, 7)
assert(view:getDirection() == 3)
-- Percentages count from the left and from the top; each call starts from
-- the bottom right.
local pv = SV:create()
pv:setContentSize({width = 200, height = 200})
pv:setDirection(3)
pv:setInnerContainerSize({width = 400, height = 600})
for _, case in ipairs({
    {"jumpToPercentHorizontal", {25}, -50, 0},
    {"jumpToPercentHorizontal", {75}, -150, 0},
    {"jumpToPercentVertical", {25}, -200, -300},
    {"jumpToPercentVertical", {75}, -200, -100},
    {"jumpToPercentBothDirection", {{x = 25, y = 75}}, -50, -100},
    {"scrollToPercentHorizontal", {25, 0, false}, -50, 0},
    {"scrollToPercentVertical", {25, 0, false}, -200, -300},
    {"scrollToPercentBothDirection", {{x = 75, y = 25}, 0, false}, -150, -300},
}) do
    pv:jumpToBottomRight()
    pv[case[1]](pv, unpack(case[2]))
    local inner = pv:getInnerContainer()
    assert(at(case[3], case[4])(nil, pv), ("%s: %g,%g"):format(case[1], inner:getPositionX(), inner:getPositionY()))
end
-- Out-of-range percentages and sizes below the view's are held in.
view:jumpToPercentBothDirection({x = -50, y = 400})
assert(at(0, 0)(nil, view))
view:setInnerContainerSize({width = 10, height = 0 / 0})
local size = view:getInnerContainerSize()
assert(size.width == 200 and size.height == 200 and at(0, 0)(nil, view))
took("4 2")

-- The inner container stays in its view, so the view can never be put under
-- it (the two would resize each other without end).
local loose = SV:create()
local looseInner = loose:getInnerContainer()
loose:removeProtectedChild(looseInner)
loose:removeAllProtectedChildren()
looseInner:removeFromParent()
assert(looseInner:getParent() == loose)
looseInner:setParent(nil)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself", looseInner.addChild, looseInner, loose)

-- Timed scrolls advance with the frames; attenuated ones slow down at the end.
view:setInnerContainerSize({width = 400, height = 600})
view:jumpToBottom()
took("4 1")
scene:addChild(view)
view:scrollToPercentVertical(0, 0.5, false)  -- to the top
mgtest.step(15)
assert(at(0, -200)(nil, view))
mgtest.step(15)
assert(at(0, -400)(nil, view))
mgtest.step(5)
-- One move a frame; the last one reaches the top.
assert(#seen >= 30 and seen[#seen] == SCROLL_TO_TOP, table.concat(seen, " "))
for i = 1, #seen - 1 do assert(seen[i] == SCROLLING, table.concat(seen, " ")) end
for i = 1, #seen do seen[i] = nil end
view:scrollToBottom(0.5, true)
mgtest.step(15)
assert(at(0, -100)(nil, view))  -- three quarters of the way after half the time
mgtest.step(15)
assert(at(0, 0)(nil, view))
for i = 1, #seen do seen[i] = nil end

-- Dragged: the container follows the touch within its edges.
view:removeFromParent()
local drag = SV:create()
drag:setContentSize({width = 200, height = 200})
drag:setInnerContainerSize({width = 200, height = 600})
drag:setInertiaScrollEnabled(false)
drag:setPosition(100, 50)  -- covers x 100 to 300, y 50 to 250
scene:addChild(drag)
listen(drag)
touch("began", 200, 100)
touch("moved", 200, 150)
touch("moved", 260, 210)  -- a vertical view moves only up and down
touch("ended", 260, 210)
mgtest.step(5)
assert(at(0, -290)(nil, drag))
took("4 4")
drag:jumpToBottom()
took("4 1")
touch("began", 200, 100)
touch("moved", 200, 150)  -- already at the bottom: held there
touch("ended", 200, 150)
assert(at(0, 0)(nil, drag))
took("")
touch("began", 150, 300)  -- outside the view
touch("moved", 150, 100)
touch("ended", 150, 100)
took("")

-- With bounce, the drag pulls past the edge half as far; the release brings it back.
drag:setBounceEnabled(true)
touch("began", 200, 100)
touch("moved", 200, 140)
assert(at(0, 20)(nil, drag))
touch("ended", 200, 140)
took("4 6")
mgtest.step(20)
assert(at(0, 0)(nil, drag))
assert(#seen > 5, #seen)
for i = 1, #seen do assert(seen[i] == SCROLLING, table.concat(seen, " ")) end
for i = 1, #seen do seen[i] = nil end

-- With inertia, a released drag runs on and slows down, within the edges.
drag:setInertiaScrollEnabled(true)
drag:jumpToTop()
for i = 1, #seen do seen[i] = nil end
touch("began", 200, 100)
touch("moved", 200, 110)
touch("moved", 200, 120)
touch("ended", 200, 120)
assert(at(0, -380)(nil, drag))
mgtest.step(1)
local first = drag:getInnerContainer():getPositionY()
mgtest.step(30)
local last = drag:getInnerContainer():getPositionY()
assert(first > -380 and last - first > first + 380 and last < -300, first .. " " .. last)
mgtest.step(5)
assert(drag:getInnerContainer():getPositionY() == last)  -- at rest
for i = 1, #seen do seen[i] = nil end

-- A touch that a child widget took scrolls the view once it moves on, and
-- the child no longer counts it as a click.
drag:setInertiaScrollEnabled(false)
drag:jumpToTop()
local child = mgui.ImageView:create(png)
child:setTouchEnabled(true)
child:setPosition(100, 500)  -- shown at x 180 to 220, y 140 to 160
drag:addChild(child)
assert(child:getParent() == drag:getInnerContainer() and drag:getChildrenCount() == 1)
local clicks = 0
child:addClickEventListener(function() clicks = clicks + 1 end)
for i = 1, #seen do seen[i] = nil end
touch("began", 200, 150)
touch("moved", 200, 153)  -- within the slop: still the child's
assert(child:isHighlighted() and at(0, -400)(nil, drag))
touch("moved", 200, 180)
touch("ended", 200, 180)
assert(clicks == 0 and at(0, -373)(nil, drag))
took("4")
touch("began", 200, 177)  -- where the child is now
touch("ended", 200, 177)
assert(clicks == 1)
took("")
