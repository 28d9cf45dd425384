-- Walks go from a transition on to its scenes (entering, exiting, cleaning
-- up, drawing) below the transition's level: a scene that holds the
-- transition whose incoming scene it is enters once, a chain of scenes held
-- only through transitions is walked at most 1000 levels down however long
-- it is (what lies below is left as it was, with one logged line), and
-- freeing such a chain takes little stack.
local TOO_DEEP = "Assert failed: a transition more than 1000 levels deep can't reach its scenes"

mgtest.openGLView(32, 32)
local director = mg.Director:getInstance()
local base = mg.Scene:create()
director:runWithScene(base)
mgtest.step()

-- Counts the node's life-cycle events by name.
local function watch(node)
    local events = {}
    ScriptHandlerMgr:getInstance():registerScriptHandler(node, function(event)
        events[event] = (events[event] or 0) + 1
    end, 0)
    return events
end

-- A scene that holds the transition whose incoming scene it is, and a
-- longer loop through two transitions: each scene enters once, draws once a
-- frame, and exits once.
do
    local scene = mg.Scene:create()
    local transition = mg.TransitionScene:create(1000, scene)
    scene:addChild(transition)
    local other = mg.Scene:create()
    local second = mg.TransitionScene:create(1000, other)
    local third = mg.TransitionScene:create(1000, scene)
    scene:addChild(second)
    other:addChild(third)
    local events, otherEvents = watch(scene), watch(other)
    local draws = 0
    local drawn = mg.GLNode:create()
    drawn:registerScriptDrawHandler(function() draws = draws + 1 end)
    other:addChild(drawn)
    mgtest.clearLog()
    base:addChild(scene)
    assert(events.enter == 1 and transition:isRunning() and scene:isRunning(), tostring(events.enter))
    assert(otherEvents.enter == 1 and other:isRunning() and third:isRunning(), tostring(otherEvents.enter))
    mgtest.step()
    assert(draws == 1, draws)
    director:replaceScene(mg.Scene:create())
    mgtest.step()
    assert(events.exit == 1 and otherEvents.exit == 1 and not other:isRunning())
    assert(#mgtest.lines() == 0, mgtest.lines()[1])
    base = director:getRunningScene()
end

-- Holders each with a transition whose incoming scene is the holder below:
-- two levels a link. Answers the top holder and the holders, top first.
local function linkedChain(links)
    local scene = mg.Scene:create()
    local holders = {scene}
    for _ = 1, links do
        local holder = mg.Scene:create()
        holder:addChild(mg.TransitionScene:create(1e6, scene))
        scene = holder
        holders[#holders + 1] = holder
    end
    local top = {}
    for i = #holders, 1, -1 do top[#top + 1] = holders[i] end
    return scene, top
end

-- Entered at level 1 in a new running scene, the transitions of the first
-- 500 holders reach the holders below (the last of them at level 1001), the
-- one at level 1002 does not. (The transitions hold the scene that ran when
-- they were made: it must not hold them.)
for _, links in ipairs({600, 30000}) do
    local top, holders = linkedChain(links)
    base = mg.Scene:create()
    base:addChild(top)
    mgtest.clearLog()
    director:replaceScene(base)
    mgtest.step()
    assert(holders[501]:isRunning() and not holders[502]:isRunning(), links)
    assert(mgtest.count(TOO_DEEP) == 1 and #mgtest.lines() == 1, links .. ": " .. tostring(mgtest.lines()[1]))
    mgtest.step(2)
    assert(#mgtest.lines() == 1, links .. ": drawing logged")
    -- Replaced, the scene exits and goes with the whole chain.
    local exits = watch(holders[501])
    director:replaceScene(mg.Scene:create())
    mgtest.step()
    assert(exits.exit == 1, links)
    base = director:getRunningScene()
    holders, top = nil, nil
    collectgarbage()
    mgtest.step()
end

-- A chain that never ran, freed when its last reference goes.
do
    local top = linkedChain(100000)
    top = nil
    collectgarbage()
    mgtest.step(2)
end
