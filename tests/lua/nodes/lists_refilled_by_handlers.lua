-- Lists that the engine empties while it calls handlers: what those handlers
-- put back meanwhile is kept whole, and what they take out of the running
-- tree leaves it.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local scene = mgtest.runningScene()
local function on(node, event, f)
    mgr:registerScriptHandler(node, function(e) if e == event then f() end end, 0)
end

-- A page or an item that an exit handler adds while the view drops them all
-- stays a page or an item, as it stays a child.
for _, case in ipairs({
    {"removeAllPages", mgui.PageView, function(v, w) v:addPage(w) end, function(v) v:removeAllPages() end,
        function(v) return v:getPages() end},
    {"removeAllItems", mgui.ListView, function(l, w) l:pushBackCustomItem(w) end, function(l) l:removeAllItems() end,
        function(l) return l:getItems() end},
    {"removeAllChildren", mgui.ListView, function(l, w) l:pushBackCustomItem(w) end,
        function(l) l:removeAllChildren(false) end, function(l) return l:getItems() end},
}) do
    local name, class, add, empty, list = case[1], case[2], case[3], case[4], case[5]
    local view = class:create()
    scene:addChild(view)
    local old, late = mgui.Layout:create(), mgui.Layout:create()
    add(view, old)
    on(old, "exit", function() add(view, late) end)
    empty(view)
    local kept = list(view)
    assert(#kept == 1 and kept[1] == late and late:getParent() ~= nil and late:isRunning(), name)
    assert(old:getParent() == nil, name)
    empty(view)
    assert(#list(view) == 0 and late:getParent() == nil, name)
    view:removeFromParent()
end

-- A scene that the running scene's exit or cleanup handler pushes while the
-- director drops its scenes goes with them: the director starts again on an
-- empty stack.
for _, event in ipairs({"exit", "cleanup"}) do
    local first = mg.Scene:create()
    d:replaceScene(first)
    mgtest.step()
    local pushed
    on(first, event, function()
        pushed = mg.Scene:create()
        d:pushScene(pushed)
    end)
    d:restart()
    mgtest.step()
    assert(pushed and d:getRunningScene() == nil, event)
    assert(tolua.isnull(pushed), event .. ": the pushed scene is let go")
    scene = mg.Scene:create()
    d:runWithScene(scene)
    mgtest.step()
    assert(d:getRunningScene() == scene, event)
end

-- A child whose enter handler takes out the parent being entered: the parent
-- leaves the running tree with it, and enters once each time it is added.
do
    local parent, child = mg.Node:create(), mg.Node:create()
    parent:addChild(child)
    parent:retain()
    local events = {}
    mgr:registerScriptHandler(parent, function(e) events[#events + 1] = "parent:" .. e end, 0)
    local taken = false
    mgr:registerScriptHandler(child, function(e)
        events[#events + 1] = "child:" .. e
        if e == "enter" and not taken then
            taken = true
            parent:removeFromParent(false)
        end
    end, 0)
    scene:addChild(parent)
    assert(parent:getParent() == nil and not parent:isRunning() and not child:isRunning())
    scene:addChild(parent)
    assert(parent:isRunning() and child:isRunning())
    local function count(name)
        local n = 0
        for _, e in ipairs(events) do n = n + (e == name and 1 or 0) end
        return n
    end
    assert(count("parent:enter") == 2 and count("parent:exit") == 1, table.concat(events, " "))
    assert(count("child:enter") == 2 and count("child:exit") == 1, table.concat(events, " "))
    parent:removeFromParent()
    parent:release()
end

-- The same one level down, and when the node entered is taken out of its
-- running parent by its child's handler; a child that its own enter handler
-- moves under another running node runs there and hears the end of the
-- transition once, from there.
do
    local grand, parent, child = mg.Node:create(), mg.Node:create(), mg.Node:create()
    grand:addChild(parent)
    parent:addChild(child)
    on(child, "enter", function() if parent:getParent() then parent:removeFromParent(false) end end)
    parent:retain()
    scene:addChild(grand)
    assert(grand:isRunning() and not parent:isRunning() and not child:isRunning())
    grand:removeFromParent()

    local holder, node, inner = mg.Node:create(), mg.Node:create(), mg.Node:create()
    scene:addChild(holder)
    node:addChild(inner)
    on(inner, "enter", function() if node:getParent() then holder:removeFromParent(false) end end)
    holder:retain()
    holder:addChild(node)
    assert(not holder:isRunning() and not node:isRunning() and not inner:isRunning())
    holder:release()
    parent:release()

    local from, to, moved = mg.Node:create(), mg.Node:create(), mg.Node:create()
    scene:addChild(from)
    scene:addChild(to)
    local finished = 0
    mgr:registerScriptHandler(moved, function(e)
        if e == "enter" and moved:getParent() == from then
            moved:removeFromParent(false)
            to:addChild(moved)
        elseif e == "enterTransitionFinish" then
            finished = finished + 1
        end
    end, 0)
    moved:retain()
    from:addChild(moved)
    assert(moved:getParent() == to and moved:isRunning() and finished == 1, finished)
    moved:release()
end
