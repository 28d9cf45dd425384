-- Widgets whose last owner lets them go in a handler they call while they
-- are still at work: the work ends in its order, and the widget goes once it
-- is over.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local png = mgtest.writePng(mgtest.tmpdir() .. "/box.png", 30, 20)
local seen, took = mgtest.recorder()

local owned, on, leaves = mgtest.lastOwnedByParent, mgtest.onNodeEvent, mgtest.removerOnce

-- Text fields and edit boxes, each with its events told to on(name, sender)
-- under the field's names and attached by a script.
local FIELD_EVENTS = {"attach", "detach", "insert", "delete"}
local kinds = {
    field = {
        make = function() return mgui.TextField:create("", "Arial", 20) end,
        listen = function(w, on)
            w:addEventListener(function(sender, kind) on(FIELD_EVENTS[kind + 1], sender) end)
        end,
        attach = function(w) w:attachWithIME() end,
    },
    box = {
        make = function() return mgui.EditBox:create({width = 100, height = 30}, png) end,
        listen = function(w, on)
            local names = {began = "attach", ended = "detach", changed = "insert"}
            w:registerScriptEditBoxHandler(function(name, sender) on(names[name] or name, sender) end)
        end,
        attach = function(w) w:touchDownAction(w, 2) end,
    },
}

-- The widget being typed into lets itself go when told of the text; what
-- follows (the return, the detach) still reaches it.
for _, case in ipairs({
    {"field", "attach insert detach"},
    {"box", "attach insert return detach"},
}) do
    local kind = kinds[case[1]]
    local w = owned(kind.make())
    kind.listen(w, function(name, sender)
        seen[#seen + 1] = name
        if name == "insert" then sender:removeFromParent() end
    end)
    kind.attach(w)
    mgtest.type("a\n")
    took(case[2])
    assert(tolua.isnull(w), case[1])
end

-- The widget attached before lets the one attaching go when told it is
-- detached: the new one is told it is attached, then goes, and typing
-- reaches neither.
for name, kind in pairs(kinds) do
    local before = kind.make()
    scene:addChild(before)
    local after = owned(kind.make())
    kind.attach(before)
    kind.listen(before, function(event)
        seen[#seen + 1] = "before:" .. event
        if event == "detach" then after:removeFromParent() end
    end)
    kind.listen(after, function(event) seen[#seen + 1] = "after:" .. event end)
    kind.attach(after)
    took("before:detach after:attach")
    assert(tolua.isnull(after), name)
    mgtest.type("x")
    took("")
    before:removeFromParent()
end


-- A scroll view whose scroll handler lets it go while a touch on its child
-- drags it: the child passes the touch on to a view that lives until then.
do
    local view = owned(mgui.ScrollView:create())
    view:setContentSize({width = 200, height = 200})
    view:setInnerContainerSize({width = 200, height = 600})
    local child = mgui.Layout:create()
    child:setContentSize({width = 200, height = 600})
    child:setAnchorPoint({x = 0, y = 0})
    child:setTouchEnabled(true)
    view:addChild(child)
    view:addEventListener(function(_, event) if event == 4 then view:removeFromParent() end end)
    mgtest.touch("began", 1, 100, 220)
    mgtest.touch("moved", 1, 100, 180)
    assert(tolua.isnull(view))
    mgtest.touch("ended", 1, 100, 180)
end

-- Containers whose child (a page, an item, a renderer) lets the container go
-- in its enter or exit handler while the container adds or removes it.
local function pageView()
    local view = mgui.PageView:create()
    view:addPage(mgui.Layout:create())
    return view
end
local function listView()
    local list = mgui.ListView:create()
    list:pushBackCustomItem(mgui.Widget:create())
    return list
end
local function first(container) return container:getChildren()[1] end
local function layout() return mgui.Layout:create() end
local function scrollView() return mgui.ScrollView:create() end
for _, case in ipairs({
    {"layout addChild", layout, "enter", function(l, child) l:addChild(child) end},
    {"layout removeChild", layout, "exit", function(l) l:removeChild(first(l)) end, added = true},
    {"layout removeAllChildren", layout, "exit", function(l) l:removeAllChildren() end, added = true},
    {"list pushBackCustomItem", listView, "enter", function(l, item) l:pushBackCustomItem(item) end},
    {"list addChild", listView, "enter", function(l, item) l:addChild(item) end},
    {"list removeItem", listView, "exit", function(l) l:removeItem(0) end, made = first},
    {"list removeAllItems", listView, "exit", function(l) l:removeAllItems() end, made = first},
    {"page insertPage", pageView, "enter", function(v, page) v:insertPage(page, 0) end, page = true},
    {"page removePageAtIndex", pageView, "exit", function(v) v:removePageAtIndex(0) end, made = first},
    {"page removeAllPages", pageView, "exit", function(v) v:removeAllPages() end, made = first},
    {"scroll removeAllProtectedChildren", scrollView, "exit",
        function(v) v:removeAllProtectedChildren() end, protected = true},
}) do
    local name, make, event, act = case[1], case[2], case[3], case[4]
    local container = make()
    local child = case.made and case.made(container) or (case.page and mgui.Layout or mgui.Widget):create()
    if case.added then container:addChild(child) end
    if case.protected then container:addProtectedChild(child) end
    owned(container)
    if event == "enter" then child = (case.page and mgui.Layout or mgui.Widget):create() end
    on(child, event, leaves(container))
    act(container, child)
    assert(tolua.isnull(container), name)
end

-- A rich text whose custom node, shown as the text is laid out, lets the text
-- go and drops the elements after it (with their nodes).
do
    local rich = owned(mgui.RichText:create())
    rich:setVisible(false)  -- laid out below, not by the frames
    local white = {r = 255, g = 255, b = 255}
    local a, b = mg.Node:create(), mg.Node:create()
    rich:pushBackElement(mgui.RichElementCustomNode:create(1, white, 255, a))
    rich:pushBackElement(mgui.RichElementCustomNode:create(2, white, 255, b))
    rich:pushBackElement(mgui.RichElementText:create(3, white, 255, "after", "Arial", 10))
    on(a, "enter", function()
        rich:removeElement(2)
        rich:removeElement(1)
        rich:removeFromParent()
    end)
    mgtest.step()  -- b, the elements' only, goes with its element
    rich:formatText()
    assert(tolua.isnull(rich) and tolua.isnull(a) and tolua.isnull(b))
end

-- A text atlas whose renderer lets the atlas go when it leaves, and one that
-- sets the property again from there: the later property is shown.
do
    local atlas = owned(mgui.TextAtlas:create("12", png, 10, 20, "0"))
    on(atlas:getVirtualRenderer(), "exit", leaves(atlas))
    atlas:setProperty("345", png, 10, 20, "0")
    assert(tolua.isnull(atlas))
    atlas = mgui.TextAtlas:create("12", png, 10, 20, "0")
    scene:addChild(atlas)
    local later
    on(atlas:getVirtualRenderer(), "exit", function()
        if later then return end
        atlas:setProperty("6789", png, 10, 20, "0")
        later = atlas:getVirtualRenderer()
    end)
    atlas:setProperty("345", png, 10, 20, "0")
    assert(atlas:getString() == "6789" and atlas:getVirtualRenderer() == later and later:getString() == "6789")
    atlas:removeFromParent()
end
