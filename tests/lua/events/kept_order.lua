-- The order in which listeners hear an event is kept between dispatches: it
-- follows each change of the scene graph, of a priority or of the listeners
-- made between two dispatches or during one.
mgtest.openView(480, 320)
local dispatcher = mg.Director:getInstance():getEventDispatcher()
local scene, newNode = mgtest.runningScene()
local a, b = newNode(), newNode()
a:setLocalZOrder(1)
b:setLocalZOrder(2)

local seen, took = mgtest.recorder()
local function dispatch() dispatcher:dispatchEvent(mg.EventCustom:new("order")) end
-- A listener of "order" that notes its name, then calls also(); on a node or with a fixed priority.
local function hears(name, on, also)
    local l = mg.EventListenerCustom:create("order", function()
        seen[#seen + 1] = name
        if also then also() end
    end)
    if type(on) == "number" then
        dispatcher:addEventListenerWithFixedPriority(l, on)
    else
        dispatcher:addEventListenerWithSceneGraphPriority(l, on)
    end
    return l
end
local la, lb, fixed = hears("a", a), hears("b", b), hears("fixed", -1)
dispatch()
took("fixed b a")

-- Each change between two dispatches, and the order the next one follows.
b:retain()
local steps = {
    {"a drawn in front", function() a:setLocalZOrder(3) end, "fixed a b"},
    {"global z of b", function() b:setGlobalZOrder(1) end, "fixed b a"},
    {"global z back", function() b:setGlobalZOrder(0) end, "fixed a b"},
    {"b arrives after a at the same z", function() scene:reorderChild(b, 3) end, "fixed b a"},
    {"b moved behind a, as its child", function()
        b:removeFromParent(false)
        a:addChild(b, -1)
    end, "fixed a b"},
    {"b in front of its parent", function() b:setLocalZOrder(1) end, "fixed b a"},
    {"b back in the scene, behind a", function()
        b:removeFromParent(false)
        scene:addChild(b, 0)
    end, "fixed a b"},
    {"the fixed listener after the scene graph", function() dispatcher:setPriority(fixed, 5) end, "a b fixed"},
    {"a priority set through another dispatcher", function()
        mg.EventDispatcher:new():setPriority(fixed, -7)
    end, "fixed a b"},
    {"and back", function() dispatcher:setPriority(fixed, 5) end, "a b fixed"},
    {"a listener added", function() hears("late", -2) end, "late a b fixed"},
    {"a listener removed", function() dispatcher:removeEventListener(la) end, "late b fixed"},
}
for _, step in ipairs(steps) do
    step[2]()
    dispatch()
    local text = table.concat(seen, " ")
    assert(text == step[3], step[1] .. ": " .. text)
    took(step[3])
end
b:release()
dispatcher:removeAllEventListeners()

-- A change made during a dispatch: the dispatch goes on in the order it began
-- with, even when a dispatch inside it follows the new order.
local nested = true
hears("a", a, function()
    if not nested then return end
    nested = false
    a:setLocalZOrder(-10)  -- now drawn behind b
    dispatch()
end)
hears("b", b)
dispatch()
took("a b a b")
dispatch()
took("b a")
dispatcher:removeAllEventListeners()

-- A listener removed and filed again within one dispatch, with a dispatch in
-- between that sorted without it: it hears the rest of that dispatch and the next.
local x
local first = true
hears("remover", 1, function()
    if not first then return end
    first = false
    dispatcher:removeEventListener(x)
    dispatch()
    dispatcher:addEventListenerWithFixedPriority(x, 2)
end)
x = hears("x", 2)
dispatch()
took("remover remover x")
dispatch()
took("remover x")
dispatcher:removeAllEventListeners()

-- A function registered again for a kind is the one the next event reaches.
local mgr = ScriptHandlerMgr:getInstance()
local node = mg.Node:create()
mgr:registerScriptHandler(node, function(event) seen[#seen + 1] = "one:" .. event end, 0)
scene:addChild(node)
took("one:enter one:enterTransitionFinish")
mgr:registerScriptHandler(node, function(event) seen[#seen + 1] = "two:" .. event end, 0)
node:removeFromParent()
took("two:exitTransitionStart two:exit two:cleanup")

local touchL = mg.EventListenerTouchOneByOne:create()
touchL:registerScriptHandler(function() seen[#seen + 1] = "first" end, 40)
dispatcher:addEventListenerWithFixedPriority(touchL, 1)
mgtest.touch("began", 1, 0, 0)
touchL:registerScriptHandler(function() seen[#seen + 1] = "second" end, 40)
mgtest.touch("began", 2, 0, 0)
took("first second")
