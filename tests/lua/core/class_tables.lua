-- Class tables find the functions of their base classes; objects keep
-- tolua's own lookups (methods, peer fields, inherited methods).
assert(mg.Scene.getChildrenCount == mg.Node.getChildrenCount)
assert(mg.FadeIn.getDuration == mg.FiniteTimeAction.getDuration)
assert(mg.Node.noSuchFunction == nil and mg.Scene.noSuchFunction == nil)

-- An inherited constructor builds the class that declares it.
local spline = mg.CatmullRomTo:new()
assert(tolua.type(spline) == "mg.CardinalSplineTo")

-- A base-class function called through a derived class table.
local scene, child = mg.Scene:create(), mg.Node:create()
mg.Scene.addChild(scene, child, 3)
assert(child:getParent() == scene and child:getLocalZOrder() == 3)

child.extra = 42
assert(child.extra == 42 and child:getPositionX() == 0)
