-- Parts an object holds (images, labels, stencils, targets, models): the
-- object may be its own part or a part's last owner, and no setter frees it
-- while it runs; no part shown as a child is the object or above it.
local belowItself = "ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself"

local function sprite() return mg.Sprite:create() end
local function menuItem() return mg.MenuItemSprite:create(sprite(), sprite()) end
local function labelItem() return mg.MenuItemLabel:create(mg.Label:create()) end
local function button() return mg.ControlButton:create() end
local function callFunc() return mg.CallFunc:create(function() end) end
local function listView() return mgui.ListView:create() end

-- Setters whose part is shown as the object's child: the object itself and
-- a node above it are refused, and the part stays as it was.
for _, case in ipairs({
    {menuItem, "setNormalImage", "getNormalImage"},
    {menuItem, "setSelectedImage", "getSelectedImage"},
    {menuItem, "setDisabledImage", "getDisabledImage"},
    {labelItem, "setLabel", "getLabel"},
    {button, "setTitleLabel", "getTitleLabel"},
}) do
    local make, set, get = case[1], case[2], case[3]
    local holder = make()
    local part = holder[get](holder)
    mgtest.fails(belowItself, holder[set], holder, holder)
    local parent = mg.Node:create()
    parent:addChild(holder)
    mgtest.fails(belowItself, holder[set], holder, parent)
    assert(holder[get](holder) == part, set)
    -- Nothing holds the object now but the frame's pool: it goes.
    parent:removeChild(holder)
    mgtest.step()
    assert(tolua.isnull(holder), set)
end

-- Setters whose part is only held: the object may hold itself, and goes
-- once a script clears the part.
for _, case in ipairs({
    {mg.ClippingNode.create, mg.ClippingNode, "setStencil", "getStencil"},
    {callFunc, nil, "setTargetCallback", "getTargetCallback"},
}) do
    local make, class, set, get = case[1], case[2], case[3], case[4]
    local holder = make(class)
    holder[set](holder, holder)
    mgtest.step()
    assert(holder:getReferenceCount() == 1 and holder[get](holder) == holder, set)
    holder[set](holder, nil)
    assert(tolua.isnull(holder), set)
end

-- The part a setter replaces is the object's last owner (the object is the
-- part's user object): the object goes once the call is over.
local function label() return mg.Label:create() end
local function scale9() return mgui.Scale9Sprite:create() end
local zero = {x = 0, y = 0, width = 0, height = 0}
for _, case in ipairs({
    {menuItem, "setNormalImage", sprite},
    {menuItem, "setSelectedImage", sprite},
    {menuItem, "setDisabledImage", sprite},
    {labelItem, "setLabel", label},
    {button, "setTitleLabel", label},
    {button, "setBackgroundSprite", scale9},
    {function() return mg.ClippingNode:create() end, "setStencil", sprite},
    {callFunc, "setTargetCallback", sprite},
    {listView, "setItemModel", function() return mgui.Widget:create() end},
    {scale9, "updateWithSprite", sprite, function(holder, part)
        holder:updateWithSprite(part, zero, false, {x = 0, y = 0}, {width = 0, height = 0}, zero)
    end},
    {function() return mgui.EditBox:create({width = 10, height = 10}, scale9()) end,
     "initWithSizeAndBackgroundSprite", scale9, function(holder, part)
        holder:initWithSizeAndBackgroundSprite({width = 10, height = 10}, part)
    end},
    {function() return mgui.RichElementCustomNode:create(1, {r = 0, g = 0, b = 0}, 255, label()) end,
     "init", label, function(holder, part) holder:init(1, {r = 0, g = 0, b = 0}, 255, part) end},
}) do
    local make, name, makePart = case[1], case[2], case[3]
    local set = case[4] or function(holder, part) holder[name](holder, part) end
    local holder, part = make(), makePart()
    set(holder, part)
    part:setUserObject(holder)
    mgtest.step()
    assert(holder:getReferenceCount() == 1, name)
    set(holder, makePart())
    assert(tolua.isnull(holder) and tolua.isnull(part), name)
end

-- A call that lets go of what it held, when that is the object's last owner
-- through what it holds in turn (a user object, an action's target, a
-- manager's objects, a component's node, an element's node): the object
-- goes once the call is over. {name, makes the object and answers a part
-- that goes with it (and the call's argument), the call}.
local origin = {x = 0, y = 0}
local function owning(holder)
    local node = mg.Node:create()
    node:setUserObject(holder)
    return node
end
for _, case in ipairs({
    {"ControlHuePicker:initWithTargetAndPos", function()
        local picker = mg.ControlHuePicker:create(nil, origin)
        picker:getBackground():setUserObject(picker)
        return picker, picker:getBackground()
    end, function(picker) picker:initWithTargetAndPos(nil, origin) end},
    {"ControlSaturationBrightnessPicker:initWithTargetAndPos", function()
        local picker = mg.ControlSaturationBrightnessPicker:create(nil, origin)
        picker:getBackground():setUserObject(picker)
        return picker, picker:getBackground()
    end, function(picker) picker:initWithTargetAndPos(nil, origin) end},
    {"Repeat:setInnerAction", function()
        local target = mg.Node:create()
        local repeated = mg.Repeat:create(mg.TargetedAction:create(target, mg.DelayTime:create(1)), 2)
        target:setUserObject(repeated)
        return repeated, target
    end, function(repeated) repeated:setInnerAction(mg.DelayTime:create(1)) end},
    {"ActionObject:play", function()
        local object, callFunc = mgs.ActionObject:new(), mg.CallFunc:create(function() end)
        local target = owning(object)
        callFunc:setTargetCallback(target)
        object:play(callFunc)
        return object, target
    end, function(object) object:play(mg.CallFunc:create(function() end)) end},
    {"MGBReader:setActionManager", function()
        local reader = mg.MGBReader:new(nil)
        local node = mg.Node:create()
        reader:getActionManager():setObject(reader, node, "property")
        return reader, reader:getActionManager()
    end, function(reader) reader:setActionManager(mg.MGBAnimationManager:new()) end},
    {"Node:removeAllComponents", function()
        local node = mg.Node:create()
        local render = owning(node)
        node:addComponent(mgs.ComRender:create(render, "render"))
        return node, render
    end, function(node) node:removeAllComponents() end},
    {"TransitionPageTurn:initWithDuration", function()
        local scene = mg.Scene:create()
        local transition = mg.TransitionPageTurn:create(1, scene, false)
        scene:setUserObject(transition)
        return transition, scene
    end, function(transition) transition:initWithDuration(1, mg.Scene:create(), true) end},
    {"RichText:removeElement(index)", function()
        local text = mgui.RichText:create()
        local node = owning(text)
        text:pushBackElement(mgui.RichElementCustomNode:create(1, {r = 0, g = 0, b = 0}, 255, node))
        return text, node
    end, function(text) text:removeElement(0) end},
    {"RichText:removeElement(element)", function()
        local text = mgui.RichText:create()
        local node = owning(text)
        local element = mgui.RichElementCustomNode:create(1, {r = 0, g = 0, b = 0}, 255, node)
        text:pushBackElement(element)
        return text, node, element
    end, function(text, element) text:removeElement(element) end},
}) do
    local name, make, call = case[1], case[2], case[3]
    local holder, part, argument = make()
    mgtest.step()
    assert(holder:getReferenceCount() == 1, name)
    call(holder, argument)
    assert(tolua.isnull(holder) and tolua.isnull(part), name)
end

-- A list that a script took an item out of (its node no longer shows it)
-- drops the item when next asked: the item may be the list's last owner, and
-- both live to the frame's end.
for _, case in ipairs({
    {"ListView:getItem", mgui.ListView, "pushBackCustomItem", mgui.Widget, "getItem"},
    {"PageView:getPage", mgui.PageView, "addPage", mgui.Layout, "getPage"},
}) do
    local name, viewClass, add, itemClass, get = unpack(case)
    local view, item = viewClass:create(), itemClass:create()
    view[add](view, item)
    item:setUserObject(view)
    item:removeFromParent()
    mgtest.step()
    assert(view:getReferenceCount() == 1 and item:getReferenceCount() == 1, name)
    assert(view[get](view, 0) == nil, name)
    assert(not tolua.isnull(view) and not tolua.isnull(item), name)
    mgtest.step()
    assert(tolua.isnull(view) and tolua.isnull(item), name)
end

-- A bone's display may be the bone itself or, shown, the bone's last owner:
-- removing or replacing it frees the bone once the call is over.
for _, case in ipairs({
    {"itself", "removeDisplay"},
    {"a node", "removeDisplay"},
    {"a node", "addDisplay"},
}) do
    local what, drop = case[1], case[2]
    local bone = mgs.Bone:create("bone")
    local display = what == "itself" and bone or mg.Node:create()
    bone:addDisplay(display, 0)
    if display ~= bone then
        bone:changeDisplayWithIndex(0, true)
        assert(display:getParent() == bone)
        display:setUserObject(bone)
    end
    mgtest.step()
    assert(bone:getReferenceCount() == 1, what)
    if drop == "removeDisplay" then
        bone:removeDisplay(0)
    else
        bone:addDisplay(mg.Node:create(), 0)
    end
    assert(tolua.isnull(bone), what .. " " .. drop)
end

-- A bone whose last owner is its parent bone moves to another parent, by
-- either side's call, and lives on there.
local scene = mgtest.runningScene()
for _, move in ipairs({
    function(child, to) child:setParentBone(to) end,
    function(child, to) to:addChildBone(child) end,
}) do
    local from, to, child = mgs.Bone:create("from"), mgs.Bone:create("to"), mgs.Bone:create("child")
    scene:addChild(from)
    scene:addChild(to)
    from:addChildBone(child)
    mgtest.step()
    assert(child:getReferenceCount() == 1)
    move(child, to)
    assert(not tolua.isnull(child) and child:getParentBone() == to and child:getReferenceCount() == 1)
    from:removeChildBone(child, false)  -- no longer its child: nothing changes
    assert(child:getParentBone() == to)
end

-- A toggle whose last owner is one of its sub-items (the toggle is that
-- item's child) lives through setSubItems, which lets go of the item, and
-- goes once it is over.
do
    local toggle = mg.MenuItemToggle:create(mg.MenuItemFont:create("a"))
    local item = mg.MenuItemFont:create("b")
    toggle:addSubItem(item)
    item:addChild(toggle)
    mgtest.step()
    assert(toggle:getReferenceCount() == 1 and item:getReferenceCount() == 1)
    toggle:setSubItems({})
    assert(tolua.isnull(toggle) and tolua.isnull(item))
end
