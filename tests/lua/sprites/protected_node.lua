-- mg.ProtectedNode: every generated function once, the protected children's
-- life beside the ordinary ones, and each failure of the binding pattern.
local S = mgtest.SELF
local typed = mgtest.typed

local pn = mg.ProtectedNode:create()
local a, b = mg.Node:create(), mg.Node:create()
for _, object in ipairs({pn, a, b}) do object:retain() end  -- past the frames stepped below
mgtest.callEach(pn, "mg.ProtectedNode", {
    {"create", on = mg.ProtectedNode, result = typed("mg.ProtectedNode"), kind = "static"},
    {"addProtectedChild", args = {a, 1, 7}, result = S, expects = 3},
    {"getProtectedChildByTag", args = {7}, result = function(r) return r == a end},
    {"reorderProtectedChild", args = {a, -3}, result = function(r) return r == pn and a:getLocalZOrder() == -3 end},
    {"sortAllProtectedChildren", result = S},
    {"disableCascadeColor", result = S},
    {"disableCascadeOpacity", result = S},
    {"removeProtectedChild", args = {a}, result = function(r) return r == pn and a:getParent() == nil end,
     expects = 1},
    {"removeProtectedChildByTag", args = {7}, result = S, expects = 1},
    {"removeAllProtectedChildrenWithCleanup", args = {true}, result = S},
    {"removeAllProtectedChildren", result = S},
})

-- Protected children have the node as parent but are not among its children;
-- clearing the ordinary children leaves them.
assert(pn:addProtectedChild(a) == pn)
pn:addProtectedChild(b, 2)
pn:addChild(mg.Node:create())
assert(a:getParent() == pn and b:getLocalZOrder() == 2 and pn:getChildrenCount() == 1)
pn:removeAllChildren()
assert(a:getParent() == pn and b:getParent() == pn)
a:removeFromParent()  -- a protected child leaves its parent like any other
assert(a:getParent() == nil and pn:getProtectedChildByTag(-1 + 8) == nil)
pn:removeAllProtectedChildren()
assert(b:getParent() == nil)

-- A child comes back typed by its own class, as one userdata.
local sprite = mg.Sprite:create()
pn:addProtectedChild(sprite, 0, 3)
assert(tolua.type(pn:getProtectedChildByTag(3)) == "mg.Sprite" and rawequal(pn:getProtectedChildByTag(3), sprite))
pn:removeProtectedChild(sprite)

-- Cleanup: the tag alone passes true (the child's actions stop); an
-- explicit nil reads as false.
for _, case in ipairs({{{}, 0}, {{n = 1}, 1}, {{false}, 1}, {{true}, 0}}) do
    local child = mg.Node:create()
    child:runAction(mg.DelayTime:create(5))
    pn:addProtectedChild(child, 0, 9)
    pn:removeProtectedChildByTag(9, unpack(case[1], 1, case[1].n or #case[1]))
    assert(child:getParent() == nil and child:getNumberOfRunningActions() == case[2])
end

-- Protected children run, colour and order with the node.
local scene = mg.Scene:create()
local holder = mg.ProtectedNode:create()
local front, back = mg.Node:create(), mg.Node:create()
holder:addProtectedChild(front, 1)
holder:addProtectedChild(back, 0)
scene:addChild(holder)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
assert(front:isRunning() and back:isRunning())
holder:setCascadeOpacityEnabled(true)
holder:setOpacity(128)
assert(front:getDisplayedOpacity() == 128)
holder:disableCascadeOpacity()
assert(front:getDisplayedOpacity() == 255)
holder:setCascadeColorEnabled(true)
holder:setColor({r = 0, g = 255, b = 0})
assert(front:getDisplayedColor().r == 0)
holder:disableCascadeColor()
assert(front:getDisplayedColor().r == 255)
front:setLocalZOrder(-1)  -- through the parent, which finds it among its protected children
holder:sortAllProtectedChildren()
assert(front:getLocalZOrder() == -1)
holder:retain()
holder:removeFromParent()
assert(not front:isRunning())
holder:release()

-- The pattern's failures, each once.
local cases = {
    {"mg.ProtectedNode:addProtectedChild has wrong number of arguments: 1, was expecting 3 \n",
     pn.addProtectedChild, pn, "x"},
    {"mg.ProtectedNode:addProtectedChild has wrong number of arguments: 2, was expecting 3 \n",
     pn.addProtectedChild, pn, a, "x", log = 1},
    {"invalid arguments in function 'lua_mg_ProtectedNode_removeProtectedChildByTag'",
     pn.removeProtectedChildByTag, pn, "x", log = 1},
    {"mg.ProtectedNode:removeProtectedChildByTag has wrong number of arguments: 0, was expecting 1 \n",
     pn.removeProtectedChildByTag, pn},
    {"mg.ProtectedNode:disableCascadeColor has wrong number of arguments: 1, was expecting 0 \n",
     pn.disableCascadeColor, pn, 1},
    {"error in function 'lua_mg_ProtectedNode_create'.\n     argument #1 is '[no object]'; 'mg.ProtectedNode' expected.\n",
     mg.ProtectedNode.create},
    {"mg.ProtectedNode:create has wrong number of arguments: 1, was expecting 0\n ",
     mg.ProtectedNode.create, mg.ProtectedNode, 1},
    {"invalid 'cobj' in function 'lua_mg_ProtectedNode_disableCascadeColor'",
     mg.ProtectedNode.disableCascadeColor, nil, n = 1},
    {"error in function 'lua_mg_ProtectedNode_sortAllProtectedChildren'.\n     argument #1 is 'mg.Node'; 'mg.ProtectedNode' expected.\n",
     mg.ProtectedNode.sortAllProtectedChildren, a},
}
mgtest.failures(cases)
mgtest.clearLog()
pn:removeProtectedChildByTag("12")  -- a numeric string is a number
assert(#mgtest.lines() == 0)

local gone = mg.ProtectedNode:create()
mgtest.step()
mgtest.fails("invalid 'cobj' in function 'lua_mg_ProtectedNode_removeAllProtectedChildren'",
    gone.removeAllProtectedChildren, gone)
for _, object in ipairs({pn, a, b}) do object:release() end
