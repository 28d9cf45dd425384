-- A transition between scenes over stepped frames: the incoming scene enters
-- with the transition and finishes entering when the transition hands over;
-- the outgoing scene exits then and, once off the stack, is cleaned up and let go.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local log, took = mgtest.recorder()
local function watch(node, name)
    mgr:registerScriptHandler(node, function(event) log[#log + 1] = name .. ":" .. event end, 0)
    return node
end
local function scene(name) return watch(mg.Scene:create(), name) end
mgtest.openView(480, 320)

local a = scene("a")
d:runWithScene(a)
mgtest.step()
took("a:enter a:enterTransitionFinish")

-- Replaced through a transition: b moves in from the right over half a second.
local b = scene("b")
local t = watch(mg.TransitionMoveInR:create(0.5, b), "t")
d:replaceScene(t)
mgtest.step()
took("t:enter a:exitTransitionStart b:enter t:enterTransitionFinish")
assert(d:getRunningScene() == t and b:isRunning() and a:isRunning())
mgtest.step(10)
local x = b:getPositionX()
assert(x > 0 and x < 480 and b:getPositionY() == 0, x)
local frames = 0
assert(mgtest.stepUntil(function() frames = frames + 1; return d:getRunningScene() == b end))
assert(frames >= 15 and frames <= 25, frames)
took("t:exitTransitionStart t:exit a:exit b:enterTransitionFinish t:cleanup a:cleanup")
assert(b:getPositionX() == 0)
mgtest.step()
assert(tolua.isnull(a) and tolua.isnull(t) and not tolua.isnull(b))
took("")

-- Pushed through a transition: b stays below, left but not cleaned up.
local c = scene("c")
d:pushScene(mg.TransitionFade:create(0.2, c, {r = 255, g = 0, b = 0}))
mgtest.step()
took("b:exitTransitionStart c:enter")
local fade = d:getRunningScene()
local cover
for _, child in ipairs(fade:getChildren()) do
    if tolua.type(child) == "mg.LayerColor" then cover = child end
end
assert(cover and cover:getColor().r == 255 and cover:getColor().g == 0)
assert(mgtest.stepUntil(function() return d:getRunningScene() == c end))
took("b:exit c:enterTransitionFinish")
assert(b:isVisible() and c:isVisible())
d:popScene()
mgtest.step()
took("c:exitTransitionStart c:exit c:cleanup b:enter b:enterTransitionFinish")

-- A transition replaced before it ends exits its incoming scene too.
local e = scene("e")
d:replaceScene(mg.TransitionCrossFade:create(1, e))
mgtest.step()
took("b:exitTransitionStart e:enter")
d:replaceScene(scene("f"))
mgtest.step()
took("b:exit e:exitTransitionStart e:exit e:cleanup b:cleanup f:enter f:enterTransitionFinish")
assert(tolua.type(d:getRunningScene()) == "mg.Scene")

-- A script can finish a transition early; a running one cannot start again,
-- and the incoming scene must differ from the running one.
local g = scene("g")
local early = mg.TransitionPageTurn:create(10, g, true)
assert(early:initWithDuration(5, g, false) == true)
d:replaceScene(early)
mgtest.step()
took("f:exitTransitionStart g:enter")
mgtest.fails("...A running transition cannot start again...", early.initWithDuration, early, 5, mg.Scene:create(), false)
early:finish()
mgtest.step()
took("f:exit g:enterTransitionFinish f:cleanup")
assert(d:getRunningScene() == g)
mgtest.fails("...Incoming scene must be different from the outgoing scene...", mg.TransitionFade.create, mg.TransitionFade, 1, g)
