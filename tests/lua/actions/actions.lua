-- Actions run on a node in a running scene over stepped frames of 1/60 s.
-- The first frame after a start only starts the clock.
local dt = 1 / 60

local scene, freshNode = mgtest.runningScene()

-- action, frames after the start, property, expected value (the formulas),
-- tolerance for byte values.
local cases = {
    {function() return mg.MoveBy:create(1, {x = 60, y = 30}) end, 31, "x", 30},
    {function() return mg.MoveTo:create(2, {x = 100, y = 0}) end, 31, "x", 25},
    {function() return mg.JumpBy:create(1, {x = 40, y = 0}, 10, 2) end, 16, "y", 10},
    {function() return mg.RotateBy:create(1, 90) end, 31, "rotation", 45},
    {function() return mg.RotateTo:create(1, 270) end, 31, "rotation", -45},
    {function() return mg.RotateTo:create(1, -270) end, 31, "rotation", 45},  -- the short way round, either sense
    {function() return mg.ScaleTo:create(1, 3) end, 31, "scale", 2},
    {function() return mg.SkewBy:create(1, 20, 0) end, 16, "skewX", 5},
    {function() return mg.FadeTo:create(1, 55) end, 31, "opacity", 155, 1},
    {function() return mg.TintBy:create(1, -100, 0, 0) end, 31, "red", 205, 1},
    {function() return mg.Blink:create(1, 2) end, 31, "visible", false},
    {function() return mg.EaseIn:create(mg.MoveBy:create(1, {x = 80, y = 0}), 2) end, 31, "x", 20},
    {function() return mg.EaseSineOut:create(mg.MoveBy:create(1, {x = 100, y = 0})) end, 31, "x", 100 * math.sin(math.pi / 4)},
    {function() return mg.Speed:create(mg.MoveBy:create(1, {x = 60, y = 0}), 2) end, 16, "x", 30},
    {function() return mg.Repeat:create(mg.MoveBy:create(0.5, {x = 10, y = 0}), 3) end, 46, "x", 15},
    {function() return mg.RepeatForever:create(mg.RotateBy:create(0.5, 90)) end, 91, "rotation", 270},
    {function() return mg.DelayTime:create(1) end, 62, "done", true},
}
local read = {
    x = function(n) return n:getPositionX() end, y = function(n) return n:getPositionY() end,
    rotation = function(n) return n:getRotation() end, scale = function(n) return n:getScaleX() end,
    skewX = function(n) return n:getSkewX() end, opacity = function(n) return n:getOpacity() end,
    red = function(n) return n:getColor().r end, visible = function(n) return n:isVisible() end,
    done = function(n) return n:getNumberOfRunningActions() == 0 end,
}
for i, case in ipairs(cases) do
    local node = freshNode()
    node:runAction(case[1]())
    mgtest.step(case[2])
    local value = read[case[3]](node)
    if type(case[4]) == "number" then assert(mgtest.near(value, case[4], case[5], "case " .. i)) else assert(value == case[4], "case " .. i) end
    node:removeFromParent()
end

-- Completion order: a targeted action moves another node; tags find and stop actions.
local a, b = freshNode(), freshNode()
a:runAction(mg.TargetedAction:create(b, mg.MoveBy:create(0.5, {x = 0, y = 50})))
local tagged = mg.MoveBy:create(2, {x = 100, y = 0})
tagged:setTag(7)
a:runAction(tagged)
mgtest.step(31)
assert(mgtest.near(b:getPositionY(), 50, "targeted"))
assert(a:getNumberOfRunningActions() == 1 and a:getActionByTag(7) == tagged)
a:stopActionByTag(7)
assert(a:getNumberOfRunningActions() == 0 and not tolua.isnull(tagged))
mgtest.step()
assert(tolua.isnull(tagged))  -- the manager held the last reference: it went at the end of the frame

-- Pausing a target holds its actions; the manager resumes them.
local manager = freshNode():getActionManager()
local p = freshNode()
p:runAction(mg.MoveBy:create(1, {x = 60, y = 0}))
mgtest.step(16)
manager:pauseTarget(p)
mgtest.step(30)
assert(mgtest.near(p:getPositionX(), 15, "paused"))
local paused = manager:pauseAllRunningActions()
manager:resumeTarget(p)
manager:resumeTargets(paused)
mgtest.step(15)
assert(mgtest.near(p:getPositionX(), 30, "resumed"))

-- Reverse and clone of each family keep the type and run the other way.
local families = {
    mg.MoveBy:create(1, {x = 10, y = 0}), mg.RotateBy:create(1, 30), mg.ScaleBy:create(1, 2),
    mg.FadeIn:create(1), mg.EaseBounceIn:create(mg.MoveBy:create(1, {x = 1, y = 1})),
    mg.Repeat:create(mg.DelayTime:create(1), 2), mg.Speed:create(mg.DelayTime:create(1), 2),
    mg.Place:create({x = 1}), mg.Show:create(), mg.SkewBy:create(1, 1, 1), mg.JumpBy:create(1, {x = 1}, 1, 1),
    mg.TintBy:create(1, 1, 1, 1), mg.Blink:create(1, 1), mg.EaseElasticOut:create(mg.DelayTime:create(1), 0.4),
}
local reversedType = {["mg.FadeIn"] = "mg.FadeOut", ["mg.EaseBounceIn"] = "mg.EaseBounceOut",
    ["mg.Show"] = "mg.Hide", ["mg.EaseElasticOut"] = "mg.EaseElasticIn"}
for _, action in ipairs(families) do
    local t = tolua.type(action)
    assert(tolua.type(action:clone()) == t, t)
    assert(tolua.type(action:reverse()) == (reversedType[t] or t), t)
end
-- A clone runs as its original does (as many turns, the same way); a
-- reversed repeat repeats as often, backwards: node x, y and rotation.
local function ran(action, frames)
    local n = freshNode()
    n:runAction(action)
    mgtest.step(frames)
    local state = {n:getPositionX(), n:getPositionY(), n:getRotation()}
    n:removeFromParent()
    return state
end
local function move(d, x, y) return mg.MoveBy:create(d, {x = x, y = y}) end
local runs = {
    {function() return mg.Repeat:create(move(0.25, 10, 0), 3) end, 62, {30, 0, 0}},
    {function() return mg.Repeat:create(mg.Sequence:create(move(0.1, 5, 0), mg.RotateBy:create(0.1, 10)), 4) end, 62,
     {20, 0, 40}},
    {function() return mg.Repeat:create(mg.Repeat:create(move(0.1, 0, 2), 2), 3) end, 62, {0, 12, 0}},
    {function() return mg.RepeatForever:create(mg.RotateBy:create(0.5, 90)) end, 91, {0, 0, 270}},
    {function() return mg.Speed:create(move(1, 60, 0), 2) end, 16, {30, 0, 0}},
    {function() return mg.JumpBy:create(1, {x = 40, y = 0}, 10, 2) end, 16, {10, 10, 0}},
    {function() return mg.Sequence:create(move(0.25, 0, 8), mg.RotateBy:create(0.25, 30)) end, 62, {0, 8, 30}},
}
for i, case in ipairs(runs) do
    for form, state in pairs({original = ran(case[1](), case[2]), clone = ran(case[1]():clone(), case[2])}) do
        for k = 1, 3 do assert(mgtest.near(state[k], case[3][k], ("run %d %s [%d]"):format(i, form, k))) end
    end
end
local backwards = ran(mg.Repeat:create(move(0.25, 10, 4), 3):reverse(), 62)
assert(mgtest.near(backwards[1], -30, "reversed repeat x"))
assert(mgtest.near(backwards[2], -12, "reversed repeat y"))
-- A reversed sequence runs its actions' reverses last first.
local undo = ran(mg.Sequence:create(move(0.5, 10, 0), move(0.5, 0, 20)):reverse(), 16)
assert(mgtest.near(undo[1], 0, "reversed sequence x a quarter in"))
assert(mgtest.near(undo[2], -10, "reversed sequence y a quarter in"))
local back = freshNode()
back:setPosition(50, 0)
back:runAction(mg.MoveBy:create(1, {x = 50, y = 0}):reverse())
mgtest.step(62)
assert(mgtest.near(back:getPositionX(), 0, "reversed move"))
local fade = freshNode()
fade:setOpacity(100)
fade:runAction(mg.FadeOut:create(0.5))
mgtest.step(31)
assert(fade:getOpacity() == 0)

-- Easing curves sampled at a few points through an inner action's update.
local function eased(make, t)
    local probe = mg.Node:create()
    local ease = make(mg.MoveBy:create(1, {x = 1, y = 0}))
    ease:startWithTarget(probe)
    ease:update(t)
    return probe:getPositionX()
end
local s = 1.70158
local curves = {
    {function(x) return mg.EaseSineIn:create(x) end, 0.5, 1 - math.cos(math.pi / 4)},
    {function(x) return mg.EaseExponentialOut:create(x) end, 0.5, 1 - 2 ^ -5},
    {function(x) return mg.EaseQuadraticActionInOut:create(x) end, 0.25, 0.125},
    {function(x) return mg.EaseCubicActionIn:create(x) end, 0.5, 0.125},
    {function(x) return mg.EaseQuarticActionOut:create(x) end, 0.5, 1 - 0.0625},
    {function(x) return mg.EaseQuinticActionIn:create(x) end, 0.5, 1 / 32},
    {function(x) return mg.EaseCircleActionOut:create(x) end, 0.5, math.sqrt(0.75)},
    {function(x) return mg.EaseBackIn:create(x) end, 0.5, 0.125 * (s + 1) - 0.25 * s},
    {function(x) return mg.EaseBounceOut:create(x) end, 0.25, 7.5625 * 0.0625},
    {function(x) return mg.EaseElasticOut:create(x, 0.3) end, 1, 1},
    {function(x) return mg.EaseElasticIn:create(x) end, 0.5, -(2 ^ -5) * math.sin((-0.5 - 0.075) * 2 * math.pi / 0.3)},
    {function(x) return mg.EaseInOut:create(x, 3) end, 0.25, 0.0625},
    {function(x) local e = mg.EaseBezierAction:create(x); e:setBezierParamer(0, 0.5, 0.5, 1); return e end, 0.5, 0.5},
}
for i, c in ipairs(curves) do assert(mgtest.near(eased(c[1], c[2]), c[3], "curve " .. i)) end
