-- Nodes taken out of the tree without cleanup live only through their
-- running actions. A call that stops those actions and goes on with the
-- node (a timeline node given another timeline, an action object played or
-- moved to a time) finds it alive; it goes at the end of the frame in which
-- nothing holds it any more.
local dir = mgtest.tmpdir()
local scene = mgtest.runningScene()

-- A timeline node given another timeline keeps it, and is let go with it.
do
    local holder = mgs.ActionTimelineNode:create(mg.Node:create(), mgs.ActionTimeline:create())
    scene:addChild(holder)
    mgtest.step()
    holder:removeFromParent(false)
    mgtest.step()  -- its running timeline holds it alone
    assert(not tolua.isnull(holder) and holder:getNumberOfRunningActions() == 1)
    local other = mgs.ActionTimeline:create()
    holder:setActionTimeline(other)
    assert(holder:getActionTimeline() == other and holder:getNumberOfRunningActions() == 0)
    mgtest.step()
    assert(tolua.isnull(holder))
end

-- An action object's widget: each call stops the widget's action and runs
-- or starts it again on the widget.
local layout = [[
{"widget": {"class": "Layout", "name": "root", "width": 480, "height": 320, "children": [
   {"class": "Button", "name": "ok", "actionTag": 11}]},
 "animation": {"actions": [{"name": "slide", "unitTime": 0.05, "nodes": [
   {"actionTag": 11, "frames": [{"index": 0, "x": 0, "y": 0}, {"index": 20, "x": 100, "y": 0}]}]}]}}
]]
local gui = mgs.GUIReader:getInstance()
gui:setFilePath(dir .. "/")
local manager = mgs.ActionManagerEx:getInstance()
-- {name, the call, the widget's running actions after it, its x after it}
for _, case in ipairs({
    {"updateToFrameByTime", function(object) object:updateToFrameByTime(0.5) end, 0, 50},
    {"play", function(object) object:play() end, 1},
}) do
    local name, act, running, x = case[1], case[2], case[3], case[4]
    local file = name .. ".json"  -- a file's action objects are those of its first read
    mgtest.writeFile(dir .. "/" .. file, layout)
    local root = gui:widgetFromJsonFile(file)
    scene:addChild(root)
    local object = manager:getActionByName(file, "slide")
    object:retain()
    object:play()
    mgtest.step(2)
    local ok = root:getChildByName("ok")
    ok:removeFromParent(false)
    root:removeFromParent()
    mgtest.step()  -- the slide holds the button alone
    assert(not tolua.isnull(ok) and ok:getNumberOfRunningActions() == 1, name)
    act(object)
    assert(ok:getNumberOfRunningActions() == running, name)
    assert(not x or mgtest.near(ok:getPositionX(), x), name .. ": " .. ok:getPositionX())
    object:stop()
    mgtest.step()
    assert(tolua.isnull(ok), name)
    object:release()
end
