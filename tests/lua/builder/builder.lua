-- Node graphs read through mg.MGBProxy and mg.MGBReader: the tree with its
-- owner and document outlets and callbacks, a menu item and a control firing
-- the functions given to setCallback, sequences that move nodes, call the
-- CallFunc of their callback keyframes and chain, and one call of each function.
local T = mgtest.typed
local dir = mgtest.tmpdir()
local file = dir .. "/main.graph"
mgtest.writeFile(file, [==[{
  "root": {"class": "Layer", "name": "main", "contentSize": [480, 320], "children": [
    {"class": "Label", "name": "title", "text": "Hello", "position": [240, 300], "outlet": {"name": "title", "owner": true}},
    {"class": "Menu", "outlet": {"name": "menu"}, "children": [
      {"class": "MenuItemFont", "tag": 7, "callback": {"name": "onPlay", "owner": true, "events": 2}}]},
    {"class": "Sprite", "name": "hero", "callback": {"name": "onHero", "events": 3},
     "keyframes": {"intro": {"position": [[0, 0, 0], [1, 100, 50]], "opacity": [[0, 0], [0.5, 255]]},
                   "idle": {"rotation": [[0, 0], [2, 90]]}}}]},
  "sequences": [
    {"name": "intro", "duration": 1, "next": "idle",
     "callbacks": [{"time": 0.5, "name": "halfway"}, {"time": 1, "name": "done", "owner": true}]},
    {"name": "idle", "duration": 2}],
  "autoPlaySequence": "intro"
}]==])
local scene = mgtest.runningScene()
local proxy = mg.MGBProxy:create()
scene:addChild(proxy)
local reader = proxy:createMGBReader()
reader:retain()
local root = proxy:readMGBFromFile(file, reader)
assert(tolua.type(root) == "mg.Layer" and root:getName() == "main" and root:getChildrenCount() == 3)
proxy:addChild(root)

-- Owner outlets and callbacks in the reader, the document's in its manager.
local names = reader:getOwnerOutletNames()
local title = reader:getOwnerOutletNodes()[1]
assert(#names == 1 and names[1] == "title" and tolua.type(title) == "mg.Label" and title:getString() == "Hello")
local item = reader:getOwnerCallbackNodes()[1]
assert(reader:getOwnerCallbackNames()[1] == "onPlay" and tolua.type(item) == "mg.MenuItemFont" and item:getTag() == 7)
assert(reader:getOwnerCallbackControlEvents()[1] == 2)
local manager = reader:getActionManager()
assert(tolua.type(manager) == "mg.MGBAnimationManager")
assert(manager:getDocumentOutletNames()[1] == "menu" and tolua.type(manager:getDocumentOutletNodes()[1]) == "mg.Menu")
local hero = manager:getDocumentCallbackNodes()[1]
assert(manager:getDocumentCallbackNames()[1] == "onHero" and hero:getName() == "hero")
assert(manager:getDocumentCallbackControlEvents()[1] == 3)
local keyframeCallbacks = manager:getKeyframeCallbacks()
assert(#keyframeCallbacks == 2 and keyframeCallbacks[1] == "1:halfway" and keyframeCallbacks[2] == "2:done")
assert(manager:getRootNode() == root and #manager:getSequences() == 0)
assert(manager:getSequenceId("idle") == 1 and manager:getSequenceDuration("intro") == 1 and manager:getSequenceId("x") == -1)
assert(manager:getRunningSequenceName() == "intro" and manager:getAutoPlaySequenceId() == 0)
assert(#reader:getAnimationManagersForNodes() == 1 and reader:getNodesWithAnimationManagers()[1] == root)

-- A sequence runs with its callback keyframes; the next one follows.
local seen, took = mgtest.recorder()
manager:setCallFuncForLuaCallbackNamed(mg.CallFunc:create(function() seen[#seen + 1] = "halfway" end), "1:halfway")
manager:setCallFuncForLuaCallbackNamed(mg.CallFunc:create(function() seen[#seen + 1] = "done" end), "2:done")
manager:runAnimationsForSequenceNamed("intro")
mgtest.step(40)
took("halfway")
assert(hero:getOpacity() == 255 and hero:getPositionX() > 0 and hero:getPositionX() < 100)
assert(manager:getRunningSequenceName() == "intro" and manager:getLastCompletedSequenceName() == "")
mgtest.step(30)
took("done")
assert(hero:getPositionX() == 100 and hero:getPositionY() == 50)
assert(manager:getLastCompletedSequenceName() == "intro" and manager:getRunningSequenceName() == "idle")
mgtest.step(130)
assert(hero:getRotation() == 90 and manager:getLastCompletedSequenceName() == "idle" and manager:getRunningSequenceName() == nil)
took("")
-- A name no CallFunc was registered for calls nothing; nil forgets one.
manager:setCallFuncForLuaCallbackNamed(nil, "1:halfway")
manager:runAnimationsForSequenceIdTweenDuration(0, 0)
mgtest.step(70)
took("done")

-- setCallback: a menu item gets (tag, item) when tapped; a control gets
-- (control, mask) for each bit, each kind with a handler of its own.
proxy:setCallback(item, function(tag, sender)
    assert(sender == item)
    seen[#seen + 1] = "tap:" .. tag
end, 6)
item:activate()
took("tap:7")
local button = mg.ControlButton:create()
proxy:setCallback(button, function(control, mask)
    assert(control == button)
    seen[#seen + 1] = "control:" .. mask
end, 3)
button:sendActionsForControlEvents(2)
took("control:2")
button:unregisterControlEventHandler(1)
button:sendActionsForControlEvents(3)
took("control:3")
proxy:setCallback(button, function() seen[#seen + 1] = "first" end)
button:sendActionsForControlEvents(1)
took("first")
proxy:setCallback(hero, function() error("never") end, 1)
proxy:setCallback(nil, function() error("never") end)

-- Node type names: derived classes before their bases.
for _, case in ipairs({
    {mg.MenuItemImage:create(), "mg.MenuItemImage"}, {mg.LayerGradient:create(), "mg.LayerGradient"},
    {mgui.Scale9Sprite:create(), "mgui.Scale9Sprite"}, {mg.Node:create(), "No Support"}, {item, "mg.MenuItemFont"},
    {button, "mg.ControlButton"}, {proxy, "mg.Layer"}, {title, "mg.Label"}, {hero, "mg.Sprite"},
}) do
    assert(proxy:getNodeTypeName(case[1]) == case[2], case[2])
end
assert(proxy:getNodeTypeName(nil) == nil)

-- Without the owner flag the graph has no owner outlets; unreadable files give nil.
local second = proxy:createMGBReader()
assert(proxy:readMGBFromFile(file, second, false) ~= nil and #second:getOwnerOutletNames() == 0)
assert(proxy:readMGBFromFile("", second) == nil and proxy:readMGBFromFile(file, nil) == nil)
mgtest.writeFile(dir .. "/bad.graph", '{"root": {"class": "Nope"}}')
assert(proxy:readMGBFromFile(dir .. "/bad.graph", second) == nil and proxy:readMGBFromFile(dir .. "/none", second) == nil)
mgtest.writeFile(dir .. "/deep.graph", '{"root": ' .. string.rep('{"class": "Node", "children": [', 100) .. '{"class": "Node"}'
    .. string.rep("]}", 100) .. "}")
assert(proxy:readMGBFromFile(dir .. "/deep.graph", second) == nil)
-- load with 1, 2 and 3 arguments; the reader's root path.
local loader = mg.MGBReader:new()
assert(tolua.type(loader:load(file)) == "mg.Layer" and #loader:getOwnerOutletNames() == 0)
assert(loader:load(file, proxy):getChildrenCount() == 3 and #loader:getOwnerOutletNames() == 1)
local sized = mg.MGBReader:new()
sized:load(file, nil, {width = 10, height = 20})
assert(sized:getActionManager():getRootContainerSize().height == 20)
mgtest.clearLog()
assert(select("#", sized:load(file, nil, 5)) == 0 and #mgtest.lines() == 1)
sized:setMGBRootPath(dir .. "/")
assert(sized:load("main.graph") ~= nil and mg.MGBReader:new(sized):getMGBRootPath() == dir .. "/")

mgtest.failures({
    {" mg.MGBProxy:getNodeTypeName has wrong number of arguments: 0, was expecting 1\n", proxy.getNodeTypeName, proxy},
    {"mg.MGBProxy:create function of MGBProxy has wrong number of arguments: 1, was expecting 0\n", mg.MGBProxy.create, mg.MGBProxy, 1},
    {"mg.MGBReader:readMGBFromFile function of MGBProxy  has wrong number of arguments: 1, was expecting 2\n",
     proxy.readMGBFromFile, proxy, file},
    {" mg.MGBProxy:setCallback has wrong number of arguments: 1, was expecting 2\n", proxy.setCallback, proxy, item},
    {"mg.MGBAnimationManager:setCallFuncForLuaCallbackNamed has wrong number of arguments: 1, was expecting 2\n",
     manager.setCallFuncForLuaCallbackNamed, manager, "x"},
    {"mg.MGBReader:load has wrong number of arguments: 0, was expecting 1\n", reader.load, reader},
    {"mg.MGBReader:MGBReader has wrong number of arguments: 1, was expecting 0 \n", mg.MGBReader.new, mg.MGBReader, 1},
})
for _, case in ipairs({{"tolua_mg_MGBProxy_getNodeTypeName", proxy.getNodeTypeName, proxy, 1},
                       {"lua_mg_mgbuilder_MGBReader_setResolutionScale", reader.setResolutionScale, reader, 1}}) do
    local ok, err = pcall(unpack(case, 2))
    assert(not ok and err:find("error in function '" .. case[1] .. "'.", 1, true), err)
end

-- One call of each function.
local other = mg.MGBAnimationManager:new()
mgtest.callEach(manager, "mg.MGBAnimationManager", {
    {"new", on = mg.MGBAnimationManager, label = "MGBAnimationManager", expects = 0, result = T("mg.MGBAnimationManager")},
    {"moveAnimationsFromNode", args = {hero, title}, result = mgtest.SELF},
    {"setAutoPlaySequenceId", args = {1}, result = mgtest.SELF},
    {"getDocumentCallbackNames", result = function(t) return t[1] == "onHero" end},
    {"actionForSoundChannel", args = {nil, n = 1}, result = function(a) return a == nil end},
    {"setBaseValue", args = {5, hero, "opacity"}, result = mgtest.SELF},
    {"getDocumentOutletNodes", result = function(t) return #t == 1 end},
    {"getLastCompletedSequenceName", result = "intro"}, {"setRootNode", args = {root}, result = mgtest.SELF},
    {"runAnimationsForSequenceNamedTweenDuration", args = {"idle", 0.5}, result = mgtest.SELF},
    {"addDocumentOutletName", args = {"more"}, result = mgtest.SELF}, {"getSequences", result = function(t) return next(t) == nil end},
    {"getRootContainerSize", result = function(s) return s.width ~= nil end},
    {"setDocumentControllerName", args = {"Ctl"}, result = mgtest.SELF},
    {"setObject", args = {other, hero, "prop"}, result = mgtest.SELF},
    {"getContainerSize", args = {hero}, result = function(s) return s.width == 0 end},
    {"actionForCallbackChannel", args = {nil, n = 1}, result = function(a) return a == nil end},
    {"getDocumentOutletNames", result = function(t) return t[2] == "more" end},
    {"addDocumentCallbackControlEvents", args = {4}, result = mgtest.SELF}, {"init", on = other, result = true},
    {"getKeyframeCallbacks", result = function(t) return #t == 2 end},
    {"getDocumentCallbackControlEvents", result = function(t) return t[2] == 4 end},
    {"setRootContainerSize", args = {{width = 3, height = 4}}, result = mgtest.SELF},
    {"runAnimationsForSequenceIdTweenDuration", args = {0, 0}, result = mgtest.SELF},
    {"getRunningSequenceName", result = "intro"}, {"getAutoPlaySequenceId", result = 1},
    {"addDocumentCallbackName", args = {"extra"}, result = mgtest.SELF}, {"getRootNode", result = function(n) return n == root end},
    {"addDocumentOutletNode", args = {title}, result = mgtest.SELF}, {"getSequenceDuration", args = {"idle"}, result = 2},
    {"addDocumentCallbackNode", args = {title}, result = mgtest.SELF},
    {"runAnimationsForSequenceNamed", args = {"idle"}, result = mgtest.SELF}, {"getSequenceId", args = {"intro"}, result = 0},
    {"getDocumentCallbackNodes", result = function(t) return #t == 2 end}, {"setSequences", args = {{}}, result = mgtest.SELF},
    {"debug", result = mgtest.SELF}, {"getDocumentControllerName", result = "Ctl"},
})
assert(manager:getSequenceId("intro") == -1)
mgtest.callEach(reader, "mg.MGBReader", {
    {"new", on = mg.MGBReader, label = "MGBReader", expects = 0, result = T("mg.MGBReader")},
    {"addOwnerOutletName", args = {"x"}, result = mgtest.SELF},
    {"getOwnerCallbackNames", result = function(t) return t[1] == "onPlay" end},
    {"addDocumentCallbackControlEvents", args = {8}, result = mgtest.SELF},
    {"setMGBRootPath", args = {dir .. "/"}, result = mgtest.SELF}, {"addOwnerOutletNode", args = {hero}, result = mgtest.SELF},
    {"getOwnerCallbackNodes", result = function(t) return t[1] == item end},
    {"readSoundKeyframesForSeq", args = {nil, n = 1}, result = false}, {"getMGBRootPath", result = dir .. "/"},
    {"getOwnerCallbackControlEvents", result = function(t) return t[1] == 2 end},
    {"getOwnerOutletNodes", result = function(t) return t[2] == hero end}, {"readUTF8", result = ""},
    {"addOwnerCallbackControlEvents", args = {16}, result = mgtest.SELF},
    {"getOwnerOutletNames", result = function(t) return t[2] == "x" end},
    {"setActionManager", args = {other}, label = "setAnimationManager", result = mgtest.SELF},
    {"readCallbackKeyframesForSeq", args = {nil, n = 1}, result = false},
    {"getAnimationManagersForNodes", result = function(t) return t[1] == manager end},
    {"getNodesWithAnimationManagers", result = function(t) return t[1] == root end},
    {"getActionManager", label = "getAnimationManager", result = function(m) return m == other end},
    {"setResolutionScale", on = mg.MGBReader, args = {1}, kind = "static", result = mgtest.SELF},
})
local events = manager:getDocumentCallbackControlEvents()
assert(events[#events] == 8 and reader:getActionManager() == other)
reader:release()

-- A manager whose last owner is an object of its own animations lives through
-- init, which lets go of them, and goes once it is over.
do
    local manager = mg.MGBAnimationManager:new()
    local holder = mg.Node:create()
    holder:setUserObject(manager)
    manager:setObject(holder, mg.Node:create(), "prop")
    mgtest.step()
    assert(manager:getReferenceCount() == 1)
    assert(manager:init() == true)
    assert(tolua.isnull(manager))
end
