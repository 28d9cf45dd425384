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

-- Class tables are open to scripts, their __index and __gc included: called
-- with anything but the value they expect, they fail or do nothing, and __gc
-- collects nothing that Lua does not own.
local odd = {5, "x", {}, setmetatable({}, {}), newproxy(), newproxy(true), io.stdout, print}
local classes = 0
for _, module in pairs({mg, mgui, mgexp, mgs}) do
    for _, class in pairs(module) do
        if type(class) == "table" and rawget(class, "__gc") then
            classes = classes + 1
            for name, method in pairs(class) do
                if name == "__index" or name == "__gc" then
                    for _, value in ipairs(odd) do
                        pcall(method, value)
                        pcall(method, value, value)
                    end
                end
            end
        end
    end
end
assert(classes > 100, classes)
local node = mg.Node:create()
mg.Node.__gc(node)
assert(node:getChildrenCount() == 0)
