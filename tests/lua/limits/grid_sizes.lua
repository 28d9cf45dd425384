-- Grid and tile actions refuse grids beyond 262144 tiles (512 x 512), a
-- negative side, and row or column counts beyond it, at creation.
local invalidSize = "ASSERT FAILED ON LUA EXECUTE: Invalid grid size: a negative side or more than 262144 tiles"

local huge = {width = 1e5, height = 1e5}
mgtest.fails(invalidSize, mg.SplitRows.create, mg.SplitRows, 1, -1)
mgtest.fails(invalidSize, mg.SplitCols.create, mg.SplitCols, 1, -1)
mgtest.fails(invalidSize, mg.SplitRows.create, mg.SplitRows, 1, 262145)
for _, class in ipairs({mg.FadeOutTRTiles, mg.FadeOutBLTiles, mg.FadeOutUpTiles, mg.FadeOutDownTiles,
                        mg.PageTurn3D}) do
    mgtest.fails(invalidSize, class.create, class, 1, huge)
end
mgtest.fails(invalidSize, mg.Waves3D.create, mg.Waves3D, 1, huge, 2, 10)
mgtest.fails(invalidSize, mg.JumpTiles3D.create, mg.JumpTiles3D, 1, huge, 2, 10)
mgtest.fails(invalidSize, mg.TurnOffTiles.create, mg.TurnOffTiles, 1, huge, 5)
mgtest.fails(invalidSize, mg.Waves3D.create, mg.Waves3D, 1, {width = -1, height = 4}, 2, 10)
mgtest.fails(invalidSize, mg.Waves3D.create, mg.Waves3D, 1, {width = 0 / 0, height = 4}, 2, 10)
mgtest.fails(invalidSize, mg.ShuffleTiles.create, mg.ShuffleTiles, 1, {width = 262144, height = 2}, 5)

-- Up to the limit they are made.
assert(tolua.type(mg.SplitRows:create(1, 262144)) == "mg.SplitRows")
assert(tolua.type(mg.Waves3D:create(1, {width = 512, height = 512}, 2, 10)) == "mg.Waves3D")
assert(tolua.type(mg.FadeOutTRTiles:create(1, {width = 0, height = 262144})) == "mg.FadeOutTRTiles")

-- Shaking ranges up to the largest count shake within them.
local shaken = mg.NodeGrid:create()
shaken:setContentSize({width = 64, height = 64})
for _, action in ipairs({mg.Shaky3D:create(1, {width = 2, height = 2}, 2147483647, true),
                         mg.ShakyTiles3D:create(1, {width = 2, height = 2}, 2147483647, true),
                         mg.ShatteredTiles3D:create(1, {width = 2, height = 2}, 2147483647, true)}) do
    action:startWithTarget(shaken)
    action:update(0.5)
    action:stop()
end
