-- List views: every generated function called once, items laid out with
-- margin and gravity as a table of cases, item indexes checked at their
-- bounds, and a touch on an item selecting it while the list scrolls.
local S, typed = mgtest.SELF, mgtest.typed
mgtest.openView(480, 320)
local scene = mg.Scene:create()
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/item.png", 40, 20)
local function touch(phase, x, y) mgtest.touch(phase, 1, x, 320 - y) end
local VERTICAL, HORIZONTAL = 1, 2
local LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL = 0, 1, 2, 3, 4, 5
local function item(name)
    local image = mgui.ImageView:create(png)  -- 40x20, anchored in its middle
    image:setName(name)
    return image
end
local function names(list)
    local out = {}
    for i, widget in ipairs(list:getItems()) do out[i] = widget:getName() end
    return table.concat(out, " ")
end
local function positions(list)
    local out = {}
    for i, widget in ipairs(list:getItems()) do out[i] = widget:getPositionX() .. "," .. widget:getPositionY() end
    return table.concat(out, " ")
end

-- Every function once.
local LV = mgui.ListView
local list = LV:create()
local model, a, b = item("model"), item("a"), item("b")
for _, object in ipairs({list, model, a, b}) do object:retain() end  -- kept over the frames below
mgtest.callEach(list, "mgui.ListView", {
    {"new", on = LV, result = function(r) return tolua.type(r) == "mgui.ListView" and r ~= list end, label = "ListView"},
    {"create", on = LV, kind = "static", result = typed("mgui.ListView")},
    {"createInstance", on = LV, kind = "static", result = typed("mgui.ListView")},
    {"getItems", result = function(t) return type(t) == "table" and #t == 0 end},
    {"getCurSelectedIndex", result = -1},
    {"pushBackCustomItem", args = {a}, result = S},
    {"insertCustomItem", args = {b, 0}, result = function(_, l) return names(l) == "b a" end},
    {"setItemModel", args = {model}, result = S},
    {"pushBackDefaultItem", result = function(_, l) return names(l) == "b a model" and l:getItem(2) ~= model end},
    {"insertDefaultItem", args = {1}, result = function(_, l) return names(l) == "b model a model" end},
    {"getItem", args = {2}, result = function(r) return r == a and tolua.type(r) == "mgui.ImageView" end},
    {"getIndex", args = {a}, result = 2},
    {"setGravity", args = {RIGHT}, result = S},
    {"setItemsMargin", args = {4.5}, result = S},
    {"getItemsMargin", result = 4.5},
    {"requestRefreshView", result = S},
    {"refreshView", result = function(_, l) return a:getPositionX() == -20 end},  -- a 0-wide list
    {"doLayout", result = S},
    {"removeItem", args = {0}, result = function(_, l) return names(l) == "model a model" end},
    {"removeLastItem", result = function(_, l) return names(l) == "model a" end},
    {"removeAllItems", result = function(_, l) return names(l) == "" and a:getParent() == nil end},
})
mgtest.fails("mgui.ListView:getItem has wrong number of arguments: 0, was expecting 1 \n", list.getItem, list)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid list gravity.", list.setGravity, list, 6)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: A list view is vertical or horizontal.", list.setDirection, list, 3)
-- A list view passes as a scroll view.
assert(mgui.ScrollView.jumpToTop(list) == list and list:getDirection() == VERTICAL)

-- Laid out: three items, one after another from the top or the left with
-- the margin between them, each placed across the line by the gravity.
local cases = {
    {VERTICAL, LEFT, {200, 300}, 10, "20,290 20,260 20,230"},
    {VERTICAL, RIGHT, {200, 300}, 10, "180,290 180,260 180,230"},
    {VERTICAL, CENTER_HORIZONTAL, {200, 300}, 0, "100,290 100,270 100,250"},
    {VERTICAL, TOP, {200, 300}, 10, "20,290 20,260 20,230"},  -- a gravity of the other line: the left
    {HORIZONTAL, TOP, {300, 100}, 10, "20,90 70,90 120,90"},
    {HORIZONTAL, BOTTOM, {300, 100}, 10, "20,10 70,10 120,10"},
    {HORIZONTAL, CENTER_VERTICAL, {300, 100}, -5, "20,50 55,50 90,50"},
    {HORIZONTAL, LEFT, {300, 100}, 10, "20,90 70,90 120,90"},
    -- Longer than the view: the container takes the line's size and shows its top.
    {VERTICAL, LEFT, {200, 50}, 5, "20,60 20,35 20,10", inner = {200, 70}, innerY = -20},
    -- Items anchored at their bottom left: each edge keeps the whole item inside.
    {HORIZONTAL, TOP, {300, 100}, 10, "0,80 50,80 100,80", anchor = {x = 0, y = 0}},
    {HORIZONTAL, CENTER_VERTICAL, {300, 100}, 10, "0,40 50,40 100,40", anchor = {x = 0, y = 0}},
    {VERTICAL, RIGHT, {200, 300}, 10, "160,280 160,250 160,220", anchor = {x = 0, y = 0}},
    {VERTICAL, CENTER_HORIZONTAL, {200, 300}, 10, "80,280 80,250 80,220", anchor = {x = 0, y = 0}},
}
for i, case in ipairs(cases) do
    local l = LV:create()
    l:setDirection(case[1])
    l:setGravity(case[2])
    l:setContentSize({width = case[3][1], height = case[3][2]})
    l:setItemsMargin(case[4])
    for _, name in ipairs({"a", "b", "c"}) do
        local it = item(name)
        if case.anchor then it:setAnchorPoint(case.anchor) end
        l:pushBackCustomItem(it)
    end
    assert(positions(l) == "0,0 0,0 0,0")  -- not yet
    if i % 2 == 1 then
        l:refreshView()
    else
        scene:addChild(l)  -- on the next frame
        mgtest.step()
    end
    assert(positions(l) == case[5], ("case %d: %s"):format(i, positions(l)))
    local inner = l:getInnerContainerSize()
    local width, height = unpack(case.inner or case[3])
    assert(inner.width == width and inner.height == height, ("case %d: %sx%s"):format(i, inner.width, inner.height))
    assert(l:getInnerContainer():getPositionY() == (case.innerY or 0), "case " .. i)
    l:removeFromParent()
end

-- Indexes and items outside the list change nothing.
local c, d, e = item("c"), item("d"), item("e")
list:setItemModel(nil)  -- keeps the model
list:setItemModel(list)  -- the list itself: refused
for _, it in ipairs({a, b, c}) do list:pushBackCustomItem(it) end
local steps = {
    {function() list:removeItem(3) end, "a b c"},
    {function() list:removeItem(-1) end, "a b c"},
    {function() list:insertCustomItem(d, 4) end, "a b c"},
    {function() list:insertCustomItem(d, -1) end, "a b c"},
    {function() list:insertDefaultItem(4) end, "a b c"},
    {function() list:insertCustomItem(d, 3) end, "a b c d"},
    {function() list:insertCustomItem(e, 0) end, "e a b c d"},
    {function() list:pushBackCustomItem(b) end, "e a b c d"},  -- an item already
    {function() list:pushBackCustomItem(list) end, "e a b c d"},  -- itself
    {function() list:pushBackCustomItem(nil) end, "e a b c d"},
    {function() list:removeItem(1) end, "e b c d"},
    {function() list:pushBackCustomItem(a) end, "e b c d a"},
    {function() c:removeFromParent() end, "e b d a"},  -- left by another way
    {function() list:addChild(c) end, "e b d a c"},  -- any child widget is an item
    {function() list:pushBackDefaultItem() end, "e b d a c model"},
    {function() list:removeChild(e) end, "b d a c model"},
}
for i, step in ipairs(steps) do
    step[1]()
    assert(names(list) == step[2], ("step %d: %s"):format(i, names(list)))
end
assert(list:getItem(-1) == nil and list:getItem(5) == nil and list:getItem(4):getName() == "model")
assert(list:getIndex(e) == -1 and list:getIndex(nil) == -1 and list:getIndex(c) == 3)
list:removeAllItems()
list:removeLastItem()
assert(names(list) == "" and list:getItem(0) == nil)
for _, object in ipairs({list, model, a, b}) do object:release() end

-- A touch on an item selects it; when it moves on, the list scrolls.
local l = LV:create()
l:setContentSize({width = 200, height = 50})
l:setPosition(100, 10)
l:setItemsMargin(10)
l:setInertiaScrollEnabled(false)
for _, name in ipairs({"a", "b", "c"}) do
    local it = item(name)
    it:setTouchEnabled(true)
    l:pushBackCustomItem(it)
end
scene:addChild(l)
mgtest.step()  -- the line is 80 high: b is shown at y 10 to 30
local seen, took = mgtest.recorder()
local functions = mgtest.registryCount("toluafix_refid_function_mapping")
l:addEventListener(function(sender, event)
    assert(tolua.type(sender) == "mgui.ListView")
    seen[#seen + 1] = "item" .. event .. ":" .. sender:getCurSelectedIndex()
end)
l:addScrollViewEventListener(function(sender, event)
    assert(tolua.type(sender) == "mgui.ListView")
    seen[#seen + 1] = "scroll" .. event
end)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions + 2)
touch("began", 120, 20)
touch("moved", 120, 35)
touch("ended", 120, 35)
took("item0:1 scroll4 item1:1")
assert(l:getInnerContainer():getPositionY() == -15)
touch("began", 120, 3)  -- below the items shown: no item
touch("ended", 120, 3)
took("")
touch("began", 120, 30)  -- a cancelled touch starts a selection and never ends it
touch("cancelled", 120, 30)
took("item0:1")
