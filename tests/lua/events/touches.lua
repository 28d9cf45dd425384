-- Touches injected through the view as the platform hands them over: claimed
-- one by one, swallowed, ordered by the scene graph and by fixed priorities.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local scene = mg.Scene:create()
local back, front = mg.Node:create(), mg.Node:create()
scene:addChild(front, 1)
scene:addChild(back, 0)
d:runWithScene(scene)
mgtest.step()

local seen, took = mgtest.recorder()
-- Listeners whose functions of the four phases call fn(phase, ...).
local function listener(class, firstKind, fn)
    local l = class:create()
    for i, phase in ipairs({"began", "moved", "ended", "cancelled"}) do
        l:registerScriptHandler(function(...) return fn(phase, ...) end, firstKind + i - 1)
    end
    return l
end
local function touchListener(fn) return listener(mg.EventListenerTouchOneByOne, 40, fn) end
local mistyped = 0  -- calls whose touch or event came under another type
local function oneByOne(name, claim)
    return touchListener(function(phase, touch, event)
        if tolua.type(touch) ~= "mg.Touch" or tolua.type(event) ~= "mg.EventTouch" then mistyped = mistyped + 1 end
        seen[#seen + 1] = name .. ":" .. phase .. ":" .. touch:getId()
        if phase == "began" then return claim end
    end)
end

-- The node drawn last hears first; the one that claims and swallows keeps the touch.
local frontL, backL = oneByOne("front", true), oneByOne("back", true)
assert(tolua.type(frontL) == "mg.EventListenerTouchOneByOne")
assert(frontL:setSwallowTouches(true) == frontL and frontL:isSwallowTouches())
assert(dispatcher:addEventListenerWithSceneGraphPriority(backL, back) == dispatcher)
dispatcher:addEventListenerWithSceneGraphPriority(frontL, front)
mgtest.touch("began", 100, 10, 20)
took("front:began:0")
mgtest.touch("moved", 100, 15, 25)
mgtest.touch("ended", 100, 15, 25)
took("front:moved:0 front:ended:0")

-- Without swallowing both claim; a listener that does not claim hears no more.
frontL:setSwallowTouches(false)
local idle = oneByOne("idle", false)
dispatcher:addEventListenerWithSceneGraphPriority(idle, scene)
mgtest.touch("began", 7, 1, 1)
mgtest.touch("cancelled", 7, 1, 1)
took("front:began:0 back:began:0 idle:began:0 front:cancelled:0 back:cancelled:0")

-- Fixed priorities: below 0 before the scene graph, above 0 after it.
local early, late = oneByOne("early", false), oneByOne("late", false)
dispatcher:addEventListenerWithFixedPriority(late, 5)
dispatcher:addEventListenerWithFixedPriority(early, -5)
mgtest.touch("began", 1, 0, 0)
took("early:began:0 front:began:0 back:began:0 idle:began:0 late:began:0")
mgtest.touch("ended", 1, 0, 0)
took("front:ended:0 back:ended:0")
assert(dispatcher:setPriority(early, 10) == dispatcher)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("front:began:0 back:began:0 idle:began:0 late:began:0 early:began:0 front:ended:0 back:ended:0")
dispatcher:removeEventListener(early)
dispatcher:removeEventListener(late)

-- The drawing order decides: a child below z 0 is drawn behind its parent.
front:setLocalZOrder(-1)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("back:began:0 idle:began:0 front:began:0 back:ended:0 front:ended:0")
front:setLocalZOrder(1)

-- The global z order comes before the visit: the back node drawn on top hears first.
back:setGlobalZOrder(1)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("back:began:0 front:began:0 idle:began:0 back:ended:0 front:ended:0")
back:setGlobalZOrder(0)

-- A dispatch inside a listener has lists of its own: the outer one goes on where it was.
local inner = mg.EventListenerCustom:create("inner", function() seen[#seen + 1] = "inner" end)
dispatcher:addEventListenerWithFixedPriority(inner, 1)
local nester = touchListener(function(phase)
    if phase == "began" then dispatcher:dispatchEvent(mg.EventCustom:new("inner")) end
    seen[#seen + 1] = "nester:" .. phase
end)
dispatcher:addEventListenerWithFixedPriority(nester, -1)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("inner nester:began front:began:0 back:began:0 idle:began:0 front:ended:0 back:ended:0")
dispatcher:removeEventListener(nester)
dispatcher:removeEventListener(inner)

-- Disabled listeners, a disabled dispatcher, and a paused node hear nothing.
backL:setEnabled(false)
assert(not backL:isEnabled())
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("front:began:0 idle:began:0 front:ended:0")
backL:setEnabled(true)
dispatcher:setEnabled(false)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("")
dispatcher:setEnabled(true)
assert(dispatcher:isEnabled())
dispatcher:pauseEventListenersForTarget(scene, true)
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("")
dispatcher:resumeEventListenersForTarget(scene)  -- the scene only
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("idle:began:0")
dispatcher:resumeEventListenersForTarget(scene, true)
front:pause()
mgtest.touch("began", 1, 0, 0)
mgtest.touch("ended", 1, 0, 0)
took("back:began:0 idle:began:0 back:ended:0")
front:resume()

-- Two fingers at once; all-at-once listeners get what no one swallowed.
local all = listener(mg.EventListenerTouchAllAtOnce, 44, function(phase, touches, event)
    local ids = {}
    for i, t in ipairs(touches) do ids[i] = t:getId() end
    seen[#seen + 1] = "all:" .. phase .. ":" .. table.concat(ids, ",")
end)
assert(tolua.type(all) == "mg.EventListenerTouchAllAtOnce")
dispatcher:addEventListenerWithFixedPriority(all, 1)
dispatcher:removeEventListener(backL)
dispatcher:removeEventListener(idle)
frontL:setSwallowTouches(true)
mgtest.touch("began", 11, 5, 5, 12, 6, 6)
took("front:began:0 front:began:1")
mgtest.touch("ended", 11, 5, 5, 12, 6, 6)
took("front:ended:0 front:ended:1")
frontL:setSwallowTouches(false)
mgtest.touch("began", 11, 5, 5, 12, 6, 6)
took("front:began:0 front:began:1 all:began:0,1")
mgtest.touch("moved", 12, 7, 7)
took("front:moved:1 all:moved:1")
mgtest.touch("ended", 11, 5, 5, 12, 6, 6)
took("front:ended:0 front:ended:1 all:ended:0,1")

-- A listener removed during the dispatch is not called afterwards; one added
-- hears the next event.
local second = oneByOne("second", false)
local added = oneByOne("added", false)
local remover = touchListener(function(phase)
    seen[#seen + 1] = "remover:" .. phase
    dispatcher:removeEventListener(second)
    dispatcher:addEventListenerWithFixedPriority(added, 9)
end)
dispatcher:removeEventListener(all)
dispatcher:removeEventListener(frontL)
dispatcher:addEventListenerWithFixedPriority(remover, 1)
dispatcher:addEventListenerWithFixedPriority(second, 2)
mgtest.touch("began", 1, 0, 0)
took("remover:began")
dispatcher:removeEventListener(remover)
mgtest.touch("ended", 1, 0, 0)
mgtest.touch("began", 1, 0, 0)
took("added:began:0")
dispatcher:removeEventListener(added)
mgtest.touch("ended", 1, 0, 0)

-- A listener that takes itself out while it claims a touch swallows nothing:
-- the next one hears the touch.
local quitter
quitter = touchListener(function(phase)
    seen[#seen + 1] = "quitter:" .. phase
    dispatcher:removeEventListener(quitter)
    return true
end)
quitter:setSwallowTouches(true)
local after = oneByOne("after", true)
dispatcher:addEventListenerWithFixedPriority(quitter, 1)
dispatcher:addEventListenerWithFixedPriority(after, 2)
mgtest.touch("began", 2, 0, 0)
mgtest.touch("ended", 2, 0, 0)
took("quitter:began after:began:0 after:ended:0")
dispatcher:removeEventListener(after)

-- Locations: view pixels become design points, GL coordinates count up.
local where
local probe = touchListener(function(phase, touch)
    where = {touch:getLocation(), touch:getLocationInView(), touch:getDelta(), touch:getStartLocation()}
    return true
end)
dispatcher:addEventListenerWithSceneGraphPriority(probe, front)
mgtest.touch("began", 3, 40, 20)
assert(where[1].x == 40 and where[1].y == 300 and where[2].x == 40 and where[2].y == 20)
mgtest.touch("moved", 3, 50, 30)
assert(where[3].x == 10 and where[3].y == -10 and where[4].y == 300)
mgtest.touch("ended", 3, 50, 30)
d:getOpenGLView():setDesignResolutionSize(240, 160, 2)  -- show all: scale 2
mgtest.touch("began", 3, 40, 20)
assert(where[1].x == 20 and where[1].y == 150, where[1].y)
mgtest.touch("ended", 3, 40, 20)

-- A node's listeners go with the node.
local gone = mg.Node:create()
scene:addChild(gone)
local goneL = oneByOne("gone", true)
dispatcher:addEventListenerWithSceneGraphPriority(goneL, gone)
goneL:retain()
gone:removeFromParent()
mgtest.step()
assert(goneL:getReferenceCount() == 1)
goneL:release()
mgtest.touch("began", 4, 1, 1)
took("")
assert(mistyped == 0, mistyped)
