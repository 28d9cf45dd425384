-- Extension scroll views, cells and tables: every generated function once,
-- the script delegate of scroll views and the handler indexes.
local S = mgtest.SELF
local typed = mgtest.typed
local seen, took = mgtest.recorder()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local function point(x, y) return function(p) return p.x == x and p.y == y end end
local scene = mgtest.runningScene()

-- create's shapes and new; the table's create is its own.
assert(tolua.type(mg.ScrollView:create()) == "mg.ScrollView")
local container = mg.Node:create()
local view = mg.ScrollView:create({width = 100, height = 100}, container)
assert(rawequal(view:getContainer(), container) and view:getViewSize().width == 100)
mgtest.fails("mg.ScrollView:create has wrong number of arguments: 1, was expecting 1", mg.ScrollView.create,
    mg.ScrollView, 5)
mgtest.fails("mg.ScrollView:ScrollView has wrong number of arguments: -1, was expecting 0 \n", mg.ScrollView.new)
assert(mg.TableView.create ~= mg.ScrollView.create and rawget(mg.TableView, "create") ~= nil)

container:setContentSize({width = 300, height = 300})
local other = mg.Node:create()
local inside = mg.Node:create()
inside:setContentSize({width = 10, height = 10})
inside:setPosition(5, 5)
mgtest.callEach(view, "mg.ScrollView", {
    {"new", on = mg.ScrollView, result = typed("mg.ScrollView"), label = "ScrollView", expects = 0},
    {"isClippingToBounds", result = true},
    {"setContainer", args = {other}, result = function(r, s) return rawequal(s:getContainer(), other) and container:getParent() == nil end},
    {"setContentOffsetInDuration", args = {{x = -10, y = -10}, 0}, result = S},
    {"setZoomScaleInDuration", args = {1, 0}, result = S},
    {"updateTweenAction", args = {1, "zoomScale"}, result = S},
    {"hasVisibleParents", result = true},
    {"getDirection", result = 2},
    {"getContainer", result = function(r) return rawequal(r, other) end},
    {"getZoomScale", result = 1},
    {"updateInset", result = S},
    {"initWithViewSize", args = {{width = 100, height = 100}}, result = true, expects = 1},
    {"pause", args = {nil, n = 1}, result = S},
    {"setDirection", args = {1}, result = S},
    {"init", result = true},
    {"setMaxScale", args = {2}, result = S},
    {"setMinScale", args = {0.5}, result = S},
    {"setContentOffset", args = {{x = -5, y = -6}}, result = function(r, s)
        return r == s and s:getContentOffset().y == -6 end, expects = 1},
    {"isDragging", result = false},
    {"isTouchEnabled", result = true},
    {"isBounceable", result = true},
    {"setTouchEnabled", args = {false}, result = S},
    {"getContentOffset", result = point(-5, -6)},
    {"resume", args = {nil, n = 1}, result = S},
    {"setClippingToBounds", args = {false}, result = S},
    {"setViewSize", args = {{width = 100, height = 100}}, result = S},
    {"getViewSize", result = function(s) return s.width == 100 and s.height == 100 end},
    {"maxContainerOffset", result = point(0, 0)},
    {"setBounceable", args = {false}, result = S},
    {"isTouchMoved", result = false},
    {"isNodeVisible", args = {inside}, result = true},
    {"minContainerOffset", result = function(p, s)
        local size = s:getContainer():getContentSize()
        return p.x == 100 - size.width and p.y == 100 - size.height end},
    {"setZoomScale", args = {1.5}, result = function(r, s) return s:getZoomScale() == 1.5 end, expects = 1,
     kind = "instance"},
    {"create", on = mg.ScrollView, args = {{width = 1, height = 1}}, result = typed("mg.ScrollView"),
     kind = "overloaded", expects = 1},
})
mgtest.fails("mg.ScrollView:setZoomScale has wrong number of arguments: 2, was expecting 1 \n", view.setZoomScale,
    view, 1, 2)

-- Offsets and zoom: held within the range when the view does not bounce.
scene:addChild(view)
view:getContainer():setContentSize({width = 300, height = 300})
view:setZoomScale(1)
view:setContentOffset({x = 50, y = -500})
assert(point(0, -200)(view:getContentOffset()))
view:setBounceable(true)
view:setContentOffset({x = 50, y = -500})
assert(point(50, -500)(view:getContentOffset()))
view:setContentOffset({x = -100, y = 0}, true)  -- animated: there after the frames
mgtest.step(30)
assert(point(-100, 0)(view:getContentOffset()))

-- The script delegate: kinds 0 and 1 hear scrolling and zooming with the
-- empty string; other in-range indexes file kinds the delegate never asks
-- for; indexes outside 0 to 8 file nothing.
view:setDelegate()
view:registerScriptHandler(function(...)
    assert(select("#", ...) == 1 and ... == "")
    seen[#seen + 1] = "scroll"
end, 0)
view:registerScriptHandler(function() seen[#seen + 1] = "zoom" end, 1.9)
view:setContentOffset({x = -10, y = -20})
view:setZoomScale(1.5)
took("scroll zoom")
local before = functions()
view:registerScriptHandler(function() seen[#seen + 1] = "touched" end, 2)
assert(functions() == before + 1)
for _, n in ipairs({-21, -1, 9, 2 ^ 40, 0 / 0}) do view:registerScriptHandler(function() end, n) end
assert(functions() == before + 1)
view:unregisterScriptHandler(-21)  -- nothing: not the node's event handler
view:unregisterScriptHandler(2)
view:unregisterScriptHandler(2)
assert(functions() == before)
view:unregisterScriptHandler(0)
view:setContentOffset({x = 0, y = 0})
took("")
-- A second delegate replaces the first; a user object set by a script drops it.
view:setDelegate()
view:setZoomScale(1)
took("zoom")
view:setUserObject(nil)
collectgarbage()
view:setZoomScale(1.5)
took("")

-- Cells.
local cell = mg.TableViewCell:create()
mgtest.callEach(cell, "mg.TableViewCell", {
    {"new", on = mg.TableViewCell, result = typed("mg.TableViewCell"), label = "TableViewCell", expects = 0},
    {"reset", result = S},
    {"getIdx", result = -1},
    {"setIdx", args = {7}, result = function(r, s) return s:getIdx() == 7 end},
    {"create", on = mg.TableViewCell, result = typed("mg.TableViewCell"), kind = "static"},
})

-- Tables: the generated functions on a table without handlers.
local tv = mg.TableView:create({width = 50, height = 50})
mgtest.callEach(tv, "mg.TableView", {
    {"new", on = mg.TableView, result = typed("mg.TableView"), label = "TableView", expects = 0},
    {"updateCellAtIndex", args = {0}, result = S},
    {"setVerticalFillOrder", args = {0}, result = S},
    {"scrollViewDidZoom", args = {tv}, result = S},
    {"_updateContentSize", result = S},
    {"getVerticalFillOrder", result = 0},
    {"removeCellAtIndex", args = {0}, result = S},
    {"initWithViewSize", args = {{width = 50, height = 50}}, result = true, expects = 1},
    {"scrollViewDidScroll", args = {tv}, result = S},
    {"reloadData", result = S},
    {"insertCellAtIndex", args = {0}, result = S},
    {"cellAtIndex", args = {0}, result = function(r) return r == nil end},
    {"dequeueCell", result = function(r) return r == nil end},
})
mgtest.step()
