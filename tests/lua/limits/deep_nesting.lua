-- Actions inside actions nest at most 10000 levels, and a node is at most
-- 1000 levels below its root: one level more is refused (the engine's
-- recursions over them stay well inside the stack), and what was refused is
-- left as it was and still runs.
local ACTION_DEEP = "ASSERT FAILED ON LUA EXECUTE: an action can't nest more than 10000 levels deep"
local HELD_DEEPER = "ASSERT FAILED ON LUA EXECUTE: an action inside another can't take an inner action nested deeper"
local NODE_DEEP = "ASSERT FAILED ON LUA EXECUTE: a node can't be more than 1000 levels below its root"

local scene, newNode = mgtest.runningScene()

local function delay() return mg.DelayTime:create(0) end

-- Runs each action on a new node of the scene until all are done (objects
-- that only a script holds go with the frame: they all start before it).
local function run(actions)
    local nodes = {}
    for i, action in ipairs(actions) do
        nodes[i] = newNode()
        nodes[i]:runAction(action)
    end
    mgtest.step(3)
    for i, node in ipairs(nodes) do
        assert(node:getNumberOfRunningActions() == 0, "action " .. i .. " still running")
        node:removeFromParent()
    end
end

-- ---------------------------------------------------------------- actions

-- A list of n actions nests n levels; a DelayTime is one.
local function list(n)
    local actions = {}
    for i = 1, n do actions[i] = delay() end
    return actions
end
local below = mg.Sequence:create(list(9999))
local full = mg.Sequence:create(below, delay())
mgtest.failures({
    {ACTION_DEEP, mg.Sequence.create, mg.Sequence, list(10001)},
})
assert(mg.Sequence:create(list(10000)))

-- Each kind that holds an action takes one 9999 levels deep, not one of 10000.
local kinds = {
    Sequence = function(a) return mg.Sequence:create(a, delay()) end,
    Spawn = function(a) return mg.Spawn:create(delay(), a) end,
    Repeat = function(a) return mg.Repeat:create(a, 2) end,
    RepeatForever = function(a) return mg.RepeatForever:create(a) end,
    Speed = function(a) return mg.Speed:create(a, 2) end,
    EaseIn = function(a) return mg.EaseIn:create(a, 2) end,
    EaseElasticOut = function(a) return mg.EaseElasticOut:create(a, 0.3) end,
    TargetedAction = function(a) return mg.TargetedAction:create(mg.Node:create(), a) end,
}
for name, make in pairs(kinds) do
    assert(make(below), name)
    local ok, err = pcall(make, full)
    assert(not ok and err == ACTION_DEEP, name .. ": " .. tostring(err))
end

-- The setters: an inner action of 10000 levels is refused and the old one stays.
for _, holder in ipairs({mg.Repeat:create(delay(), 2), mg.RepeatForever:create(delay()), mg.Speed:create(delay(), 2)}) do
    local inner = holder:getInnerAction()
    mgtest.failures({{ACTION_DEEP, holder.setInnerAction, holder, full}})
    assert(holder:getInnerAction() == inner)
    holder:setInnerAction(below)
    assert(holder:getInnerAction() == below)
end

-- An action held by another keeps its levels: its setters refuse a deeper
-- inner action, so no chain of setters splices one deep nest together.
local held = mg.Repeat:create(mg.Sequence:create(delay(), delay()), 2)
local holder = mg.Sequence:create(held, delay())
local rep, spliced = mg.Repeat:create(delay(), 1), mg.Repeat:create(delay(), 1)
rep:setInnerAction(spliced)
local fadeIn = mg.FadeIn:create(0.01)
local fadeOut = fadeIn:reverse()  -- holds fadeIn
mgtest.failures({
    {HELD_DEEPER, held.setInnerAction, held, mg.Repeat:create(mg.Sequence:create(delay(), delay()), 2)},
    {HELD_DEEPER, spliced.setInnerAction, spliced, mg.Repeat:create(delay(), 1)},
    {HELD_DEEPER, fadeIn.setReverseAction, fadeIn, mg.FadeOut:create(0.01)},
})
assert(tolua.type(spliced:getInnerAction()) == "mg.DelayTime")
held:setInnerAction(mg.Spawn:create(delay(), delay()))
held:setInnerAction(delay())

-- What was refused still runs, and so do actions at the full depth.
run({holder, fadeOut, rep, mg.Speed:create(below, 100), full:clone(), full:reverse(), full})

-- ---------------------------------------------------------------- nodes

-- A chain of count nodes below top; answers its lowest node.
local function chain(top, count, class)
    local node = top
    for _ = 1, count do
        local child = (class or mg.Node):create()
        node:addChild(child)
        node = child
    end
    return node
end

-- The scene is the root: 1000 levels below it fit, one more does not.
-- (Nodes that only a script holds go with the frame: no frame runs before
-- they are added.)
local top = mg.Node:create()
local bottom = chain(top, 998)
scene:addChild(top)
local last = mg.Node:create()
bottom:addChild(last)
local extra = mg.Sprite:create()
mgtest.failures({
    {NODE_DEEP, last.addChild, last, extra},
    {NODE_DEEP, last.addChild, last, extra, 1, 7},
})
assert(extra:getParent() == nil and last:getChildrenCount() == 0)
bottom:addChild(extra)  -- the refused node still goes elsewhere

-- A subtree is measured whole: 400 levels below one at level 600 reach 1000.
local subtree = mg.Node:create()
chain(subtree, 400)
local at599 = bottom
for _ = 1, 400 do at599 = at599:getParent() end
local at600 = at599:getChildren()[1]
local protected = mg.ProtectedNode:create()
at600:addChild(protected)
mgtest.failures({
    {NODE_DEEP, at600.addChild, at600, subtree},
    {NODE_DEEP, protected.addProtectedChild, protected, subtree},
})
assert(subtree:getParent() == nil)
at599:addChild(subtree)
protected:addProtectedChild(chain(mg.Node:create(), 1):getParent())

-- A node still in a list, its parent pointer set elsewhere, is not added to a
-- second one (it would be below two parents at two depths).
local listed = mg.Node:create()
at600:addChild(listed)
listed:setParent(nil)
mgtest.failures({{"ASSERT FAILED ON LUA EXECUTE: child already added. It can't be added again",
    scene.addChild, scene, listed}})
at600:removeChild(listed, false)
scene:addChild(listed)

-- Widgets, whose recursions take more stack, at the full depth; all of it
-- runs, then goes.
local layout = mgui.Layout:create()
chain(layout, 998, mgui.Layout)
scene:addChild(layout)
mgtest.step(2)
scene:removeChild(top)
scene:removeChild(layout)
top, layout, bottom, last, extra, subtree, at599, at600, protected = nil, nil, nil, nil, nil, nil, nil, nil, nil
collectgarbage()
mgtest.step(2)
