-- No action contains itself: the setters refuse an inner action that holds
-- the action they are called on, however deep.
local cycle = "ASSERT FAILED ON LUA EXECUTE: an action can't contain itself"

local function move() return mg.MoveBy:create(1, {x = 1, y = 0}) end

local scene = mgtest.runningScene()

local forever = mg.RepeatForever:create(move())
mgtest.fails(cycle, forever.setInnerAction, forever, forever)
local inner = forever:getInnerAction()

local rep = mg.Repeat:create(move(), 2)
local eased = mg.EaseIn:create(mg.TargetedAction:create(mg.Node:create(), rep), 2)
mgtest.fails(cycle, rep.setInnerAction, rep, eased)
local outer = mg.RepeatForever:create(mg.Repeat:create(eased, 3))
mgtest.fails(cycle, rep.setInnerAction, rep, mg.Repeat:create(outer, 1))
mgtest.fails(cycle, outer.setInnerAction, outer, mg.EaseOut:create(outer, 2))

-- The fade partners: a fade holds its partner.
local fadeIn = mg.FadeIn:create(1)
local fadeOut = fadeIn:reverse()
mgtest.fails(cycle, fadeIn.setReverseAction, fadeIn, fadeIn)
mgtest.fails(cycle, fadeIn.setReverseAction, fadeIn, fadeOut)

-- Refused setters leave the action as it was; it still runs.
assert(forever:getInnerAction() == inner)
local node = mg.Node:create()
scene:addChild(node)
node:runAction(forever)
mgtest.step(3)
assert(node:getPositionX() > 0)
