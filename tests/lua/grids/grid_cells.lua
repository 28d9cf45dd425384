-- A grid's cells always match its size: a grid made by new has its one
-- vertex, and a new size lays the cells out again, so effects that reuse a
-- grid find every cell they ask for.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local function isPoint(r, x, y) return r.x == x and r.y == y end

-- Runs effect on a grid node holding grid, marked for reuse, over frames.
local function reuse(grid, effect)
    local node = mg.NodeGrid:create()
    node:setContentSize({width = 480, height = 320})
    scene:addChild(node)
    grid:setActive(true)
    grid:setReuseGrid(1)
    node:setGrid(grid)
    node:runAction(effect)
    mgtest.step(5)
    assert(node:getGrid() == grid and grid:getReuseGrid() == 0)
    node:removeFromParent()
end

-- A new size takes a new step over the same rectangle.
for _, class in ipairs({mg.Grid3D, mg.TiledGrid3D}) do
    local grid = class:create({width = 4, height = 2})
    assert(isPoint(grid:getStep(), 120, 160))
    grid:setGridSize({width = 8, height = 16})
    assert(isPoint(grid:getStep(), 60, 20), tolua.type(grid))
end

-- Effects over grids grown by setGridSize.
local tiled = mg.TiledGrid3D:create({width = 2, height = 2})
tiled:setGridSize({width = 16, height = 16})
reuse(tiled, mg.ShatteredTiles3D:create(0.1, {width = 16, height = 16}, 5, true))
local grid = mg.Grid3D:create({width = 2, height = 2})
grid:setGridSize({width = 16, height = 16})
reuse(grid, mg.Waves3D:create(0.1, {width = 16, height = 16}, 2, 10))

-- Effects over grids made by new, of no cells.
reuse(mg.Grid3D:new(), mg.Waves3D:create(0.1, {width = 0, height = 0}, 2, 10))
reuse(mg.TiledGrid3D:new(), mg.ShatteredTiles3D:create(0.1, {width = 0, height = 0}, 5, true))
