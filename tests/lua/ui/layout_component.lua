-- mgui.LayoutComponent: a node pinned to edges of its parent, sized by
-- fractions and stretched, refreshed after the parent changes size; every
-- generated function called once.
local LC = mgui.LayoutComponent
local S = mgtest.SELF
local function at(node, x, y, w, h)
    local px, py, s = node:getPositionX(), node:getPositionY(), node:getContentSize()
    return mgtest.near(px, x, 1e-4) and mgtest.near(py, y, 1e-4) and mgtest.near(s.width, w, 1e-4) and mgtest.near(s.height, h, 1e-4),
        string.format("at %g,%g size %gx%g", px, py, s.width, s.height)
end

-- Sizes are set through components here: the parent's own sizes its node.
local parent, node = mg.Node:create(), mg.Node:create()
local sizer = LC:bindLayoutComponent(parent)
sizer:setSize({width = 200, height = 100})
parent:addChild(node)

-- One component per node: binding again finds it.
local c = LC:bindLayoutComponent(node)
assert(tolua.type(c) == "mgui.LayoutComponent" and LC:bindLayoutComponent(node) == c)
assert(LC:bindLayoutComponent(nil) == nil)
c:setSize({width = 20, height = 10})

-- Pinned to the top right corner, through a parent resize.
c:setHorizontalEdge(2):setRightMargin(10):setVerticalEdge(2):setTopMargin(5):refreshLayout()
assert(at(node, 170, 85, 20, 10))
sizer:setSize({width = 400, height = 300})
c:refreshLayout()
assert(at(node, 370, 285, 20, 10))
assert(c:getLeftMargin() == 370 and c:getBottomMargin() == 285)

-- Sizes as fractions of the parent, then stretched between two margins.
c:setPercentContentSize({x = 0.5, y = 0.1}):setUsingPercentContentSize(true):refreshLayout()
assert(at(node, 190, 265, 200, 30))
assert(c:getUsingPercentContentSize() and c:isPercentWidthEnabled() and c:isPercentHeightEnabled())
c:setStretchWidthEnabled(true):setLeftMargin(20):refreshLayout()
assert(at(node, 20, 265, 370, 30))
sizer:setSize({width = 100, height = 300})
c:refreshLayout()
assert(at(node, 20, 265, 70, 30))

-- Placed by position fractions (no edge, or the centre edge).
local other = mg.Node:create()
parent:addChild(other)
local o = LC:bindLayoutComponent(other):setSize({width = 10, height = 10})
o:setPositionPercentXEnabled(true):setPositionPercentX(0.25):setVerticalEdge(3):setPositionPercentY(0.5):refreshLayout()
assert(at(other, 25, 150, 10, 10))
-- With percent only, margins and edges give way to fractions.
o:setHorizontalEdge(1):setLeftMargin(60):refreshLayout()
assert(at(other, 60, 150, 10, 10), "left edge")
o:setPercentOnlyEnabled(true):refreshLayout()
assert(at(other, 25, 150, 10, 10), "percent only")
-- An inactive component, or one without a parent, leaves the node alone.
o:setPercentOnlyEnabled(false):setActiveEnabled(false):refreshLayout()
assert(at(other, 25, 150, 10, 10), "inactive")
local loose = LC:create()
assert(loose:getSize().width == 0 and loose:getPosition().x == 0)
assert(loose:refreshLayout() == loose)

-- Geometry set through the component brings margins and fractions in step.
c:setStretchWidthEnabled(false):setUsingPercentContentSize(false)
c:setPosition({x = 10, y = 30})
assert(mgtest.near(c:getRightMargin(), 100 - 10 - 70, 1e-4) and mgtest.near(c:getTopMargin(), 300 - 30 - 30, 1e-4))
assert(mgtest.near(c:getPositionPercentX(), 0.1, 1e-4) and mgtest.near(c:getPositionPercentY(), 0.1, 1e-4))
c:setSize({width = 50, height = 150})
assert(mgtest.near(c:getPercentWidth(), 0.5, 1e-4) and mgtest.near(c:getPercentHeight(), 0.5, 1e-4) and mgtest.near(c:getRightMargin(), 40, 1e-4))

-- Returned points are fresh tables.
local p = c:getPosition()
p.x = 999
assert(c:getPosition().x == 10 and node:getPositionX() == 10)

-- Edges are numbers; a fraction passes its integer part; the engine refuses
-- values outside the enumeration.
c:setVerticalEdge(1.9)
assert(c:getVerticalEdge() == 1)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid vertical edge.", c.setVerticalEdge, c, 7)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid horizontal edge.", c.setHorizontalEdge, c, -1)
assert(c:getVerticalEdge() == 1 and c:getHorizontalEdge() == 2)

-- Errors.
mgtest.fails("invalid arguments in function 'lua_mg_ui_LayoutComponent_setPosition'", c.setPosition, c, 5)
mgtest.fails("invalid arguments in function 'lua_mg_ui_LayoutComponent_setAnchorPosition'", c.setAnchorPosition, c, 5)
mgtest.fails("mgui.LayoutComponent:create has wrong number of arguments: 1, was expecting 0\n ", LC.create, LC, 1)
mgtest.fails("invalid arguments in function 'lua_mg_ui_LayoutComponent_setHorizontalEdge'", c.setHorizontalEdge, c, "x")
mgtest.fails("invalid 'cobj' in function 'lua_mg_ui_LayoutComponent_getHorizontalEdge'", LC.getHorizontalEdge, nil)

-- Every generated function once.
local function isPoint(x, y) return function(r) return mgtest.near(r.x, x, 1e-4) and mgtest.near(r.y, y, 1e-4) end end
local function isSize(w, h) return function(r) return mgtest.near(r.width, w, 1e-4) and mgtest.near(r.height, h, 1e-4) end end
mgtest.callEach(c, "mgui.LayoutComponent", {
    {"new", on = LC, result = function(r) return tolua.type(r) == "mgui.LayoutComponent" and r ~= c end,
        label = "LayoutComponent"},
    {"setStretchWidthEnabled", args = {true}, result = S},
    {"isStretchWidthEnabled", result = true},
    {"setStretchHeightEnabled", args = {true}, result = S},
    {"isStretchHeightEnabled", result = true},
    {"setStretchWidthEnabled", args = {false}, result = S},
    {"setStretchHeightEnabled", args = {false}, result = S},
    {"setPercentWidth", args = {0.25}, result = S},
    {"getPercentWidth", result = 0.25},
    {"setPercentHeight", args = {0.5}, result = S},
    {"getPercentHeight", result = 0.5},
    {"setPercentWidthEnabled", args = {true}, result = S},
    {"isPercentWidthEnabled", result = true},
    {"setPercentHeightEnabled", args = {false}, result = S},
    {"isPercentHeightEnabled", result = false},
    {"setUsingPercentContentSize", args = {false}, result = S},
    {"getUsingPercentContentSize", result = false},
    {"setPercentContentSize", args = {{x = 0.2, y = 0.4}}, result = S},
    {"getPercentContentSize", result = isPoint(0.2, 0.4)},
    {"setPositionPercentXEnabled", args = {false}, result = S},
    {"isPositionPercentXEnabled", result = false},
    {"setPositionPercentYEnabled", args = {true}, result = S},
    {"isPositionPercentYEnabled", result = true},
    {"setPositionPercentX", args = {0.3}, result = S},
    {"getPositionPercentX", result = function(r) return mgtest.near(r, 0.3, 1e-4) end},
    {"setPositionPercentY", args = {0.6}, result = S},
    {"getPositionPercentY", result = function(r) return mgtest.near(r, 0.6, 1e-4) end},
    {"setActiveEnabled", args = {true}, result = S},
    {"setPercentOnlyEnabled", args = {false}, result = S},
    {"setHorizontalEdge", args = {1}, result = S},
    {"getHorizontalEdge", result = 1},
    {"setVerticalEdge", args = {0}, result = S},
    {"getVerticalEdge", result = 0},
    {"setLeftMargin", args = {4}, result = S},
    {"getLeftMargin", result = 4},
    {"setRightMargin", args = {5}, result = S},
    {"getRightMargin", result = 5},
    {"setTopMargin", args = {6}, result = S},
    {"getTopMargin", result = 6},
    {"setBottomMargin", args = {7}, result = S},
    {"getBottomMargin", result = 7},
    {"setAnchorPosition", args = {{x = 0.5, y = 0.5}}, result = S},
    {"getAnchorPosition", result = isPoint(0.5, 0.5)},
    {"setPosition", args = {{x = 30, y = 40}}, result = S},
    {"getPosition", result = isPoint(30, 40)},
    {"setSize", args = {{width = 60, height = 80}}, result = S},
    {"getSize", result = isSize(60, 80)},
    {"setSizeWidth", args = {64}, result = S},
    {"getSizeWidth", result = 64},
    {"setSizeHeight", args = {96}, result = S},
    {"getSizeHeight", result = 96},
    {"refreshLayout", result = S},
    {"create", on = LC, kind = "static", result = function(r) return tolua.type(r) == "mgui.LayoutComponent" end},
    {"bindLayoutComponent", on = LC, args = {node}, kind = "static", result = c},
})
