-- Activating a toggle shows its next sub-item; the exit handler of the one
-- shown before may take the toggle out of its holder (its last owner) or
-- select another sub-item. The toggle lives through the activation and
-- shows the sub-item selected last.
local scene = mgtest.runningScene()
local mgr = ScriptHandlerMgr:getInstance()

local function toggleIn(holder)
    local items = {mg.MenuItemFont:create("a"), mg.MenuItemFont:create("b"), mg.MenuItemFont:create("c")}
    local toggle = mg.MenuItemToggle:create(items[1])
    toggle:addSubItem(items[2])
    toggle:addSubItem(items[3])
    holder:addChild(toggle)
    return toggle, items
end

-- {name, what the first item's exit handler does, the sub-item shown after}
local cases = {
    {"drops the toggle", function(toggle, holder) holder:removeFromParent() end, 2},
    {"selects another", function(toggle) toggle:setSelectedIndex(2) end, 3},
}
for _, case in ipairs(cases) do
    local name, onExit, shown = case[1], case[2], case[3]
    local holder = mg.Node:create()
    scene:addChild(holder)
    local toggle, items = toggleIn(holder)
    toggle:retain()
    mgtest.step()  -- the autorelease pool lets go
    toggle:release()  -- its holder is its last owner
    local taps = 0
    toggle:registerScriptTapHandler(function() taps = taps + 1 end)
    mgr:registerScriptHandler(items[1], function(event)
        if event == "exit" then onExit(toggle, holder) end
    end, 0)
    toggle:activate()
    if name == "drops the toggle" then
        assert(tolua.isnull(toggle), name)
    else
        assert(toggle:getSelectedIndex() == shown - 1 and taps == 1, name)
        local children = toggle:getChildren()
        assert(#children == 1 and children[1] == items[shown], name)
        holder:removeFromParent()
    end
end
