-- Table views with a script data source and delegate: 40 cells laid out,
-- cells reused while scrolling, touches on cells, the data source's answers
-- and what holds the delegate and the data source.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local seen, took = mgtest.recorder()
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local TOP_DOWN, BOTTOM_UP, HORIZONTAL = 0, 1, 0

local tv = mg.TableView:create({width = 100, height = 200})
assert(tolua.type(tv) == "mg.TableView" and tv:cellAtIndex(0) == nil)  -- no handlers yet: no cells
local state = mgtest.inspect(tv)
assert(state.holder == "dictionary" and state.entries == 1 and state.dataSource and not state.delegate)
local made, recycled, scrolled = 0, {}, 0
tv:setVerticalFillOrder(TOP_DOWN)
tv:setDelegate()
tv:registerScriptHandler(function(t) assert(rawequal(t, tv)) return 40 end, 8)
tv:registerScriptHandler(function(t, idx) return 50, 100 end, 6)
tv:registerScriptHandler(function(t, idx)
    local cell = t:dequeueCell()
    if not cell then
        cell = mg.TableViewCell:new()
        made = made + 1
    end
    return cell
end, 7)
tv:registerScriptHandler(function(t, cell) recycled[#recycled + 1] = cell:getIdx() end, 5)
for kind, name in pairs({[2] = "touched", [3] = "highlight", [4] = "unhighlight"}) do
    tv:registerScriptHandler(function(...)
        local t, cell = ...
        assert(select("#", ...) == 2 and rawequal(t, tv) and tolua.type(cell) == "mg.TableViewCell")
        seen[#seen + 1] = name .. ":" .. cell:getIdx()
    end, kind)
end
tv:registerScriptHandler(function(...)
    assert(select("#", ...) == 1 and rawequal(..., tv))
    scrolled = scrolled + 1
end, 0)
local function shown()
    local list = {}
    for i = 0, 39 do
        if tv:cellAtIndex(i) then list[#list + 1] = i end
    end
    return table.concat(list, " ")
end

-- The first four cells fill the view; the first is at the top.
tv:reloadData()
local size = tv:getContainer():getContentSize()
assert(size.width == 100 and size.height == 2000)
assert(shown() == "0 1 2 3" and made == 4 and scrolled > 0)
local first = tv:cellAtIndex(0)
assert(first:getIdx() == 0 and first:getPositionY() == 1950 and first:getParent() == tv:getContainer())

-- Two cells further: the two that left are recycled and serve again.
tv:setContentOffset({x = 0, y = -1700})
table.sort(recycled)
assert(shown() == "2 3 4 5" and made == 4 and table.concat(recycled, " ") == "0 1", shown())
assert(tv:cellAtIndex(4):getPositionY() == 1750)
-- Through all forty: never more cells than the view shows at once.
for y = -1700, 0, 25 do tv:setContentOffset({x = 0, y = y}) end
assert(shown() == "36 37 38 39" and made <= 5, shown() .. " made " .. made)

-- Touches: a tap on a cell highlights it, then unhighlights it and touches
-- it; a drag unhighlights it and touches nothing.
tv:setPosition(100, 50)
scene:addChild(tv)
touch("began", 150, 75)  -- the lowest cell in view, 39
touch("ended", 150, 75)
took("highlight:39 unhighlight:39 touched:39")
touch("began", 150, 75)
touch("moved", 150, 175)
touch("ended", 150, 175)
took("highlight:39 unhighlight:39")
local offset = tv:getContentOffset()
assert(offset.x == 0 and offset.y == 0)  -- dragged past the end: back at it
-- Without the delegate's handlers the touches tell nothing.
for kind = 2, 4 do tv:unregisterScriptHandler(kind) end
touch("began", 150, 75)
touch("ended", 150, 75)
took("")
tv:removeFromParent()

-- Filled from the bottom, the view shows the last cells first.
tv:setVerticalFillOrder(BOTTOM_UP)
assert(tv:getVerticalFillOrder() == BOTTOM_UP and shown() == "36 37 38 39")
assert(tv:cellAtIndex(36):getPositionY() == 1800)

-- Inserting and removing cells shifts the ones after them.
local count = 40
tv:registerScriptHandler(function() return count end, 8)
count = 41
tv:insertCellAtIndex(37)
assert(tv:cellAtIndex(37):getIdx() == 37 and tv:cellAtIndex(38) ~= nil)
count = 40
tv:removeCellAtIndex(37)
assert(tv:cellAtIndex(37) ~= nil and tv:cellAtIndex(37):getIdx() == 37)
tv:updateCellAtIndex(38)
assert(tv:cellAtIndex(38):getIdx() == 38)

-- The data source's answers: sizes come back height first; counts are
-- truncated and may be numeric texts; a cell must be a "mg.TableViewCell".
local t2 = mg.TableView:create({width = 100, height = 200})
scene:addChild(t2)  -- kept over the frames below
local number, sizes, node = "5", {40}, mg.Node:create()
t2:registerScriptHandler(function() return number end, 8)
t2:registerScriptHandler(function() return unpack(sizes) end, 6)
t2:registerScriptHandler(function(_, idx)
    if idx == 3 then return node end
    if idx == 4 then return nil end
    return mg.TableViewCell:new()
end, 7)
t2:setVerticalFillOrder(TOP_DOWN)
t2:reloadData()
assert(t2:getContainer():getContentSize().height == 200 and t2:cellAtIndex(2) ~= nil)
assert(t2:cellAtIndex(3) == nil and t2:cellAtIndex(4) == nil and node:getParent() == nil)
number, sizes = 3.9, {30, 70}
t2:reloadData()
assert(t2:getContainer():getContentSize().height == 90)
t2:setDirection(HORIZONTAL)
t2:reloadData()
assert(t2:getContainer():getContentSize().width == 210)
sizes = {}
t2:reloadData()
assert(t2:getContainer():getContentSize().width == 0)
-- Huge, negative and odd answers stay within bounds.
for _, answer in ipairs({2 ^ 53, -5, 0 / 0, "x"}) do
    number, sizes = answer, {1 / 0, 0 / 0}
    t2:reloadData()
end
-- A handler that fails answers the defaults.
t2:registerScriptHandler(function() error("no count") end, 8)
mgtest.expectError("no count", function() t2:reloadData() end)
assert(t2:cellAtIndex(0) == nil)

-- The delegate and the data source live in a dictionary, the user object;
-- replacing it drops them, and the table asks nothing more.
local asked = 0
t2:registerScriptHandler(function() asked = asked + 1 return 2 end, 8)
t2:reloadData()
assert(asked == 1)
t2:setUserObject(nil)
mgtest.step()  -- the dictionary leaves the autorelease pool
t2:reloadData()
assert(asked == 1)
local t3 = mg.TableView:new()
t3:setDelegate()
t3:setDelegate()
t3:setDataSource()
state = mgtest.inspect(t3)
assert(state.holder == "dictionary" and state.entries == 2 and state.delegate and state.dataSource)
-- A user object of another class is left alone.
mgtest.clearLog()
local t4 = mg.TableView:create({width = 10, height = 10})
t4:setUserObject(mg.Node:create())
t4:setDelegate()
assert(mgtest.hasLine("lua_mg_TableView_setDelegate: the table view's user object is not a dictionary"))
state = mgtest.inspect(t4)
assert(state.holder == "other" and not state.delegate)
-- create with a container, or with nil for none.
local container = mg.Node:create()
assert(rawequal(mg.TableView:create({width = 10, height = 10}, container):getContainer(), container))
assert(mg.TableView:create({width = 10, height = 10}, nil):getContainer() ~= nil)
mgtest.step()
