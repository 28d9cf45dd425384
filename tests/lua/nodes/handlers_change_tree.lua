-- A node's handlers may change the tree the engine is walking: take out the
-- parent whose last owner was its own parent (so that it is freed), while
-- the parent adds, removes or searches its children. The call goes on
-- safely and the parent goes once it is over; a node already exiting or
-- cleaning up is not exited or cleaned up again meanwhile, so a handler
-- needs no guard of its own.
local scene = mgtest.runningScene()
local mgr = ScriptHandlerMgr:getInstance()

-- A running node whose last owner is its parent.
local function ownedByParent()
    local grand = mg.Node:create()
    scene:addChild(grand)
    local parent = mg.Node:create()
    grand:addChild(parent)
    mgtest.step()  -- the autorelease pool lets go
    return parent, grand
end

-- {name, the child's event whose handler takes the parent out, what the parent does}
local cases = {
    {"addChild", "enter", function(parent, child) parent:addChild(child) end},
    {"removeAllChildren", "exit", function(parent, child)
        parent:addChild(child)
        parent:addChild(mg.Node:create())
        parent:removeAllChildren()
    end},
    {"removeChild", "exit", function(parent, child)
        parent:addChild(child)
        parent:removeChild(child)
    end},
    {"removeFromParent", "exit", function(parent, child)
        parent:addChild(child)
        child:removeFromParent(true)
    end},
    {"removeChildByTag", "exitTransitionStart", function(parent, child)
        parent:addChild(child, 0, 7)
        parent:removeChildByTag(7)
    end},
    {"removeChild, cleaning up", "cleanup", function(parent, child)
        parent:addChild(child)
        parent:removeChild(child, true)
    end},
}
for _, case in ipairs(cases) do
    local name, event, act = case[1], case[2], case[3]
    local parent, grand = ownedByParent()
    local child = mg.Node:create()
    child:retain()
    local events = {}
    mgr:registerScriptHandler(child, function(e)
        events[e] = (events[e] or 0) + 1
        if e == event and not tolua.isnull(parent) then parent:removeFromParent() end
    end, 0)
    act(parent, child)
    assert(tolua.isnull(parent), name .. ": the parent is gone once the call is over")
    assert(grand:getChildrenCount() == 0 and not child:isRunning() and child:getParent() == nil, name)
    assert(events.enter == 1 and events.exit == 1 and events.exitTransitionStart == 1 and events[event] == 1, name)
    child:release()
    grand:removeFromParent()
end

-- A search whose callback takes out the node searched goes on over what is
-- left; a child taken out by the callback is not searched or reported.
do
    local parent, grand = ownedByParent()
    for _, childName in ipairs({"a", "b", "c"}) do
        local child = mg.Node:create()
        child:setName(childName)
        child:addChild(mg.Node:create())
        parent:addChild(child)
    end
    local found = {}
    parent:enumerateChildren("//.*", function(node)
        found[#found + 1] = node:getName()
        if node:getName() == "a" then
            parent:removeChildByName("b")
            parent:removeFromParent()
        end
        return false
    end)
    assert(tolua.isnull(parent))
    assert(table.concat(found, " ") == "a c  ", table.concat(found, " "))
    grand:removeFromParent()
end

-- Children that one child's enter handler adds to or takes out of the parent
-- entering with it: the ones added enter, the ones taken out do not.
do
    local parent = mg.Node:create()
    local first, second, added = mg.Node:create(), mg.Node:create(), mg.Node:create()
    mgr:registerScriptHandler(first, function(e)
        if e == "enter" then
            parent:removeChild(second)
            parent:addChild(added)
        end
    end, 0)
    parent:addChild(first)
    parent:addChild(second)
    second:retain()
    scene:addChild(parent)
    assert(first:isRunning() and added:isRunning() and added:getParent() == parent)
    assert(not second:isRunning() and second:getParent() == nil)
    second:release()
    parent:removeFromParent()
    assert(not first:isRunning() and not added:isRunning())
end

-- A child whose exit or cleanup handler adds it back to the parent removing
-- it stays there, running, with its parent: the handler's add is the later
-- change. One added elsewhere runs there.
do
    local removals = {
        removeChild = function(parent, child) parent:removeChild(child, true) end,
        removeFromParent = function(_, child) child:removeFromParent() end,
    }
    for name, remove in pairs(removals) do
        for _, event in ipairs({"exit", "cleanup"}) do
            for _, elsewhere in ipairs({false, true}) do
                local parent = mg.Node:create()
                local other = mg.Node:create()
                scene:addChild(parent)
                scene:addChild(other)
                local child = mg.Node:create()
                parent:addChild(child)
                local enters, added = 0, false
                mgr:registerScriptHandler(child, function(e)
                    if e == "enter" then enters = enters + 1 end
                    if e == event and not added then
                        added = true
                        child:removeFromParent()
                        ;(elsewhere and other or parent):addChild(child)
                    end
                end, 0)
                remove(parent, child)
                local home = elsewhere and other or parent
                local label = name .. ", " .. event .. (elsewhere and ", added elsewhere" or "")
                assert(added and enters == 1, label)
                assert(child:getParent() == home and child:isRunning(), label)
                assert(home:getChildrenCount() == 1 and home:getChildren()[1] == child, label)
                parent:removeFromParent()
                other:removeFromParent()
            end
        end
    end
end

-- A child whose exit handler takes it out without cleanup and adds it back,
-- while a removal with cleanup exits it: the removal leaves it as the handler
-- left it, running with its actions and its schedule, not cleaned up.
do
    local removals = {
        removeChild = function(parent, child) parent:removeChild(child, true) end,
        removeFromParent = function(_, child) child:removeFromParent() end,
    }
    for name, remove in pairs(removals) do
        local parent = mg.Node:create()
        scene:addChild(parent)
        local child = mg.Node:create()
        parent:addChild(child)
        child:runAction(mg.MoveBy:create(10, {x = 100, y = 0}))
        local updates = 0
        child:scheduleUpdateWithPriorityLua(function() updates = updates + 1 end, 0)
        local added = false
        mgr:registerScriptHandler(child, function(e)
            if e == "exit" and not added then
                added = true
                child:removeFromParent(false)
                parent:addChild(child)
            end
        end, 0)
        remove(parent, child)
        assert(added and child:getParent() == parent and child:isRunning(), name)
        assert(child:getNumberOfRunningActions() == 1, name)
        local x = child:getPositionX()
        mgtest.step(2)
        assert(child:getPositionX() > x and updates == 2, name .. ": " .. child:getPositionX() .. ", " .. updates)
        parent:removeFromParent()
    end
end

-- A child moved, while its parent enters, under a node that does not run
-- (by a handler of its own child, before it runs itself) does not run
-- afterwards, nor do its children.
do
    local parent, child, grandchild, aside = mg.Node:create(), mg.Node:create(), mg.Node:create(), mg.Node:create()
    parent:addChild(child)
    child:addChild(grandchild)
    local moved = false
    mgr:registerScriptHandler(grandchild, function(e)
        if e == "enter" and not moved then
            moved = true
            child:removeFromParent()
            aside:addChild(child)
        end
    end, 0)
    scene:addChild(parent)
    assert(moved and child:getParent() == aside and parent:getChildrenCount() == 0)
    assert(not child:isRunning() and not grandchild:isRunning() and parent:isRunning())
    parent:removeFromParent()
end
