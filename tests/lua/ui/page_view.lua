-- Page views: every generated function called once, pages turned by drags
-- (past the threshold, short of it, at the last page, through a child
-- widget) and by scrollToPage, and page indexes checked at their bounds.
local S, typed = mgtest.SELF, mgtest.typed
mgtest.openView(480, 320)
local scene = mg.Scene:create()
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/item.png", 40, 20)
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local function page(name, class)
    local p = (class or mgui.Layout):create()
    p:setName(name)
    return p
end
local function names(view)
    local out = {}
    for i, p in ipairs(view:getPages()) do out[i] = p:getName() end
    return table.concat(out, " ")
end

-- Every function once.
local PV = mgui.PageView
local pv = PV:create()
pv:setContentSize({width = 200, height = 100})
local p0, p1, w = page("p0"), page("p1", mgui.RelativeBox), mgui.Widget:create()
mgtest.callEach(pv, "mgui.PageView", {
    {"new", on = PV, result = function(r) return tolua.type(r) == "mgui.PageView" and r ~= pv end, label = "PageView"},
    {"create", on = PV, kind = "static", result = typed("mgui.PageView")},
    {"createInstance", on = PV, kind = "static", result = typed("mgui.PageView")},
    {"addPage", args = {p1}, result = S},
    {"insertPage", args = {p0, 0}, result = function(_, v) return names(v) == "p0 p1" end},
    {"getPages", result = function(t) return #t == 2 and tolua.type(t[2]) == "mgui.RelativeBox" end},
    {"getPage", args = {1}, result = function(r) return r == p1 and tolua.type(r) == "mgui.RelativeBox" end},
    {"getCurPageIndex", result = 0},
    {"addWidgetToPage", args = {w, 1, false}, result = function() return w:getParent() == p1 end},
    {"setCustomScrollThreshold", args = {30}, result = S},
    {"getCustomScrollThreshold", result = 30},
    {"setUsingCustomScrollThreshold", args = {true}, result = S},
    {"isUsingCustomScrollThreshold", result = true},
    {"scrollToPage", args = {1}, result = function(_, v) return v:getCurPageIndex() == 1 end},
    {"removePage", args = {p0}, result = function(_, v) return names(v) == "p1" and v:getCurPageIndex() == 0 end},
    {"removePageAtIndex", args = {0}, result = function(_, v) return names(v) == "" end},
    {"removeAllPages", result = S},
})
mgtest.fails("mgui.PageView:insertPage has wrong number of arguments: 1, was expecting 2 \n", pv.insertPage, pv, p0)
local size = p1:getContentSize()
assert(size.width == 200 and size.height == 100)  -- pages take the view's size

-- Indexes and pages outside the view change nothing.
local q, x, y = page("q"), mgui.Widget:create(), mgui.Widget:create()
pv:addPage(p0)
pv:addPage(p1)
local steps = {
    {function() pv:removePageAtIndex(2) end, "p0 p1"},
    {function() pv:removePageAtIndex(-1) end, "p0 p1"},
    {function() pv:removePage(q) end, "p0 p1"},
    {function() pv:insertPage(q, -1) end, "p0 p1"},
    {function() pv:insertPage(nil, 0) end, "p0 p1"},
    {function() pv:addPage(p0) end, "p0 p1"},
    {function() pv:addPage(pv) end, "p0 p1"},
    {function() pv:insertPage(q, 99) end, "p0 p1 q"},
    {function() pv:addWidgetToPage(x, 9, false) end, "p0 p1 q"},
    {function() pv:addWidgetToPage(x, 9, true) end, "p0 p1 q "},  -- a new page, with no name
    {function() pv:addWidgetToPage(y, -1, true) end, "p0 p1 q  "},
    {function() q:removeFromParent() end, "p0 p1  "},  -- left by another way
}
for i, step in ipairs(steps) do
    step[1]()
    assert(names(pv) == step[2], ("step %d: '%s'"):format(i, names(pv)))
end
assert(x:getParent() == pv:getPage(2) and y:getParent() == pv:getPage(3))
assert(pv:getPage(-1) == nil and pv:getPage(4) == nil)
pv:removePageAtIndex(3)
pv:removePageAtIndex(2)

-- Turned by drags: three pages side by side; the view covers x 100 to 300, y 100 to 200.
local p2 = page("p2")
pv:addPage(p2)
pv:setUsingCustomScrollThreshold(false)  -- half the width
pv:scrollToPage(0)
pv:setPosition(100, 100)
scene:addChild(pv)
mgtest.step(20)
local seen, took = mgtest.recorder()
pv:addEventListener(function(...)
    local sender, event = ...
    assert(select("#", ...) == 2 and tolua.type(sender) == "mgui.PageView")
    seen[#seen + 1] = "turn" .. event .. ":" .. sender:getCurPageIndex()
end)
local function drag(from, to)
    touch("began", from, 150)
    touch("moved", (from + to) / 2, 150)
    touch("moved", to, 150)
    touch("ended", to, 150)
end
touch("began", 250, 150)
touch("moved", 200, 150)
touch("moved", 130, 150)
assert(p0:getPositionX() == -120 and p1:getPositionX() == 80)  -- the pages follow the touch
touch("ended", 130, 150)
took("")
mgtest.step(20)  -- past half the width: the next page slides into place
took("turn0:1")
assert(p0:getPositionX() == -200 and p1:getPositionX() == 0 and p2:getPositionX() == 200)
drag(250, 200)  -- short of the threshold: back
mgtest.step(20)
took("turn0:1")
assert(p1:getPositionX() == 0)
pv:setUsingCustomScrollThreshold(true)  -- 30
drag(250, 200)
mgtest.step(20)
took("turn0:2")
touch("began", 250, 150)
touch("moved", 150, 150)  -- past the last page: half as far
assert(p2:getPositionX() == -50)
touch("ended", 150, 150)
mgtest.step(20)
took("turn0:2")
assert(p2:getPositionX() == 0)
pv:scrollToPage(0)
mgtest.step(40)
took("turn0:0")
assert(p0:getPositionX() == 0 and p2:getPositionX() == 400)
pv:scrollToPage(3)
mgtest.step(5)
took("")

-- A drag that starts on a child widget turns the page too, and is no click.
local image = mgui.ImageView:create(png)
image:setTouchEnabled(true)
image:setPosition(100, 50)  -- at x 200, y 150
p0:addChild(image)
local clicks = 0
image:addClickEventListener(function() clicks = clicks + 1 end)
drag(200, 150)
mgtest.step(20)
took("turn0:1")
assert(clicks == 0 and pv:getCurPageIndex() == 1)
