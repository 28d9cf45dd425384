-- Grids: sizes and steps over the window or a texture, the overloads of the
-- creators, the kinds' own reuse through mg.GridBase, drawing's projection,
-- grid nodes, and the size limit; every generated function called once.
mgtest.openView(480, 320)
local S = mgtest.SELF
local director = mg.Director:getInstance()
local function isSize(r, w, h) return r.width == w and r.height == h end
local function isPoint(r, x, y) return r.x == x and r.y == y end
local typed = mgtest.typed
local texture = mg.Texture2D:new()
assert(texture:initWithString("hello", "Arial", 20))  -- 50 x 20

-- Over the window, the step is the window over the grid size; over a
-- texture, the texture's size over it.
local grid = mg.GridBase:create({width = 4, height = 2})
assert(isSize(grid:getGridSize(), 4, 2) and isPoint(grid:getStep(), 120, 160) and not grid:isTextureFlipped())
local flipped = mg.GridBase:create({width = 5, height = 2}, texture, true)
assert(isPoint(flipped:getStep(), 10, 10) and flipped:isTextureFlipped())
for _, class in ipairs({mg.Grid3D, mg.TiledGrid3D}) do
    local g = class:create({width = 5, height = 4}, texture, false)
    assert(tolua.type(g) == tolua.type(class:new()) and isPoint(g:getStep(), 10, 5))
    assert(isPoint(class:create({width = 2, height = 2}):getStep(), 240, 160))
end

-- reuse through the base runs the kind's own: a 3D or tiled grid takes one
-- reuse off its count, the base grid keeps it.
for _, g in ipairs({mg.Grid3D:create({width = 2, height = 2}), mg.TiledGrid3D:create({width = 2, height = 2})}) do
    g:setReuseGrid(2)
    mg.GridBase.reuse(g)
    assert(g:getReuseGrid() == 1)
end
grid:setReuseGrid(2)
grid:reuse()
assert(grid:getReuseGrid() == 2)

-- Drawing through a grid projects the window orthographically, then gives
-- the director its projection back.
local ortho = {2 / 480, 0, 0, 0, 0, 2 / 320, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1}
local function same(m, n)
    for i = 1, 16 do
        if math.abs(m[i] - n[i]) > 1e-6 then return false end
    end
    return true
end
director:setProjection(1)
local projection3D = director:getMatrix(1)
grid:beforeDraw()
assert(same(director:getMatrix(1), ortho))
grid:afterDraw(mg.Node:create())
assert(same(director:getMatrix(1), projection3D))

-- A grid node holds its grid under the grid's own type.
local node = mg.NodeGrid:create()
assert(node:getGrid() == nil)
local tiled = mg.TiledGrid3D:create({width = 3, height = 3})
node:setGrid(tiled)
assert(node:getGrid() == tiled and tolua.type(node:getGrid()) == "mg.TiledGrid3D")
assert(isSize(node:getGrid():getGridSize(), 3, 3))

-- Sizes beyond 262144 cells, negative or NaN sides are refused.
local refused = "ASSERT FAILED ON LUA EXECUTE: Invalid grid size: a negative side or more than 262144 tiles"
for _, size in ipairs({{width = 1e5, height = 1e5}, {width = -1, height = 2}, {width = 0 / 0, height = 2},
                       {width = 262145, height = 1}}) do
    mgtest.fails(refused, mg.Grid3D.create, mg.Grid3D, size)
    mgtest.fails(refused, grid.setGridSize, grid, size)
end
assert(isSize(grid:getGridSize(), 4, 2))
assert(tolua.type(mg.Grid3D:create({width = 512, height = 512})) == "mg.Grid3D")

-- Every function once.
mgtest.callEach(grid, "mg.GridBase", {
    {"setGridSize", args = {{width = 8, height = 4}}, result = S},
    {"getGridSize", result = function(r) return isSize(r, 8, 4) end},
    {"calculateVertexPoints", result = S},
    {"setStep", args = {{x = 3, y = 5}}, result = S},
    {"getStep", result = function(r) return isPoint(r, 3, 5) end},
    {"setTextureFlipped", args = {true}, result = S},
    {"isTextureFlipped", result = true},
    {"setActive", args = {true}, result = S},
    {"isActive", result = true},
    {"setReuseGrid", args = {4}, result = S},
    {"getReuseGrid", result = 4},
    {"reuse", result = S},
    {"initWithSize", args = {{width = 2, height = 2}}, result = true, expects = 3},
    {"beforeDraw", result = S},
    {"afterDraw", args = {mg.Node:create()}, result = S},
    {"set2DProjection", result = S},
    {"beforeBlit", result = S},
    {"blit", result = S},
    {"afterBlit", result = S},
    {"create", on = mg.GridBase, kind = "overloaded", args = {{width = 1, height = 1}}, result = typed("mg.GridBase"),
     expects = 3},
})
assert(isPoint(grid:getStep(), 240, 160))
local g3 = mg.Grid3D:new()
mgtest.callEach(g3, "mg.Grid3D", {
    {"new", on = mg.Grid3D, result = typed("mg.Grid3D"), label = "Grid3D"},
    {"setNeedDepthTestForBlit", args = {true}, result = S},
    {"getNeedDepthTestForBlit", result = true},
    {"create", on = mg.Grid3D, kind = "overloaded", args = {{width = 1, height = 1}, texture, false},
     result = typed("mg.Grid3D")},
})
mgtest.callEach(mg.TiledGrid3D:new(), "mg.TiledGrid3D", {
    {"new", on = mg.TiledGrid3D, result = typed("mg.TiledGrid3D"), label = "TiledGrid3D"},
    {"create", on = mg.TiledGrid3D, kind = "overloaded", args = {{width = 1, height = 1}},
     result = typed("mg.TiledGrid3D"), expects = 3},
})
mgtest.callEach(node, "mg.NodeGrid", {
    {"setTarget", args = {mg.Node:create()}, result = S},
    {"setGrid", args = {g3}, result = S},
    {"getGrid", result = g3},
    {"create", on = mg.NodeGrid, kind = "static", result = typed("mg.NodeGrid")},
})
-- A grid made by new is empty and usable.
assert(isSize(g3:getGridSize(), 0, 0) and g3:calculateVertexPoints() == g3)

-- Overloads: a count that fits no shape, or whose shapes all refuse, names
-- the last overload's count.
mgtest.fails("mg.GridBase:create has wrong number of arguments: 2, was expecting 3",
    mg.GridBase.create, mg.GridBase, {width = 1, height = 1}, texture)
mgtest.fails("mg.GridBase:initWithSize has wrong number of arguments: 3, was expecting 3 \n",
    grid.initWithSize, grid, {width = 1, height = 1}, 5, true)
mgtest.fails("mg.Grid3D:Grid3D has wrong number of arguments: 1, was expecting 0 \n", mg.Grid3D.new, mg.Grid3D, 1)
mgtest.fails("mg.NodeGrid:create has wrong number of arguments: 1, was expecting 0\n ",
    mg.NodeGrid.create, mg.NodeGrid, 1)
