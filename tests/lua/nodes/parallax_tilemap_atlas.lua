-- Parallax nodes and tile-map atlases: every function once, children placed
-- by ratio and offset, tiles read from a small TGA map and changed.
local S = mgtest.SELF
local typed = mgtest.typed
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/items.png", 32, 16)
local scene = mgtest.runningScene()

-- A TGA picture: pixels {r, g, b} row by row from the top, stored bottom-up
-- unless topDown.
local function tga(width, height, pixels, topDown, bits)
    bits = bits or 24
    local header = string.char(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, width % 256, math.floor(width / 256),
        height % 256, math.floor(height / 256), bits, topDown and 0x20 or 0)
    local rows = {}
    for y = 0, height - 1 do
        local row = {}
        for x = 1, width do
            local p = pixels[y * width + x] or {0, 0, 0}
            row[#row + 1] = string.char(p[3], p[2], p[1]) .. (bits == 32 and "\255" or "")
        end
        rows[#rows + 1] = table.concat(row)
    end
    if not topDown then
        local flipped = {}
        for i = #rows, 1, -1 do flipped[#flipped + 1] = rows[i] end
        rows = flipped
    end
    return header .. table.concat(rows)
end
local pixels = {{1, 2, 3}, nil, nil, nil, nil, {9, 0, 0}}
mgtest.writeFile(dir .. "/map.tga", tga(3, 2, pixels))
mgtest.writeFile(dir .. "/top.tga", tga(3, 2, pixels, true, 32))

local atlas = mg.TileMapAtlas:create("items.png", "map.tga", 8, 8)
assert(tolua.type(atlas) == "mg.TileMapAtlas" and atlas:getQuadsToDraw() == 2)
mgtest.callEach(atlas, "mg.TileMapAtlas", {
    {"getTileAt", args = {{x = 0, y = 0}}, result = function(r) return r.r == 1 and r.g == 2 and r.b == 3 end},
    {"setTile", args = {{r = 7, g = 8}, {x = 1, y = 0}}, result = function(r, s)
        local c = s:getTileAt({x = 1, y = 0})
        return r == s and c.r == 7 and c.g == 8 and c.b == 0 end},
    {"initWithTileFile", args = {"items.png", "top.tga", 8, 8}, result = function(r, s)
        return r == true and s:getTileAt({x = 2, y = 1}).r == 9 and s:getTileAt({x = 1, y = 0}).r == 0 end},
    {"releaseMap", result = function(r, s) return r == s and s:getTileAt({x = 0, y = 0}).r == 0 end},
    {"create", on = mg.TileMapAtlas, args = {"items.png", "map.tga", 8, 8}, result = typed("mg.TileMapAtlas"),
     kind = "static"},
    {"new", on = mg.TileMapAtlas, result = typed("mg.TileMapAtlas"), label = "TileMapAtlas", expects = 0},
})
local fresh = mg.TileMapAtlas:create("items.png", "map.tga", 8, 8)
local tile = fresh:getTileAt({x = 2, y = 1})
tile.r = 100
assert(fresh:getTileAt({x = 2, y = 1}).r == 9 and fresh:getTileAt({x = 5, y = 0}).r == 0)
mgtest.clearLog()
fresh:setTile({r = 1}, {x = 3, y = 0})
assert(#mgtest.lines() == 1 and mg.TileMapAtlas:new():getTileAt({x = 0, y = 0}).r == 0)
-- Damaged, cut or compressed maps answer nil.
local good = tga(3, 2, pixels)
mgtest.writeFile(dir .. "/cut.tga", good:sub(1, 25))
mgtest.writeFile(dir .. "/rle.tga", good:sub(1, 2) .. "\10" .. good:sub(4))
mgtest.writeFile(dir .. "/huge.tga", good:sub(1, 12) .. "\255\255\255\255" .. good:sub(17))
mgtest.writeFile(dir .. "/short.tga", "\0\0\2")
for _, name in ipairs({"cut.tga", "rle.tga", "huge.tga", "short.tga", "missing.tga"}) do
    assert(mg.TileMapAtlas:create("items.png", name, 8, 8) == nil, name)
end

-- Parallax children follow the node at their ratio, from their offset.
local parallax = mg.ParallaxNode:create()
scene:addChild(parallax)
local near, far = mg.Node:create(), mg.Node:create()
mgtest.callEach(parallax, "mg.ParallaxNode", {
    {"addChild", args = {near, 1, {x = 1, y = 1}, {x = 0, y = 0}}, result = S},
    {"removeAllChildrenWithCleanup", args = {nil, n = 1}, result = function(r, s)
        return r == s and s:getChildrenCount() == 0 end},
    {"create", on = mg.ParallaxNode, result = typed("mg.ParallaxNode"), kind = "static", expects = 0},
})
parallax:addChild(near, 1, {x = 1, y = 1}, {x = 0, y = 0})
parallax:addChild(far, -1, {x = 0.5, y = 0}, {x = 10, y = 20})
parallax:setPosition(100, 40)
local p = far:getPosition()
assert(far:getLocalZOrder() == -1 and near:getPositionX() == 0)
assert(select(1, far:getPosition()) == -40 and select(2, far:getPosition()) == -20, p)
scene:setPosition(20, 0)
mgtest.step(1)
assert(far:getPositionX() == -50, "the scene's move counts on the next frame")
mgtest.clearLog()
parallax:addChild(nil, 1, {x = 1, y = 1}, {x = 0, y = 0})
parallax:addChild(near, 1, {x = 1, y = 1}, {x = 0, y = 0})
assert(mgtest.count("ParallaxNode::addChild: no child, or one that has a parent") == 2)
assert(parallax:getChildrenCount() == 2)
far:removeFromParent()
parallax:setPosition(0, 0)
assert(parallax:getChildrenCount() == 1)

mgtest.failures({
    {"mg.ParallaxNode:addChild has wrong number of arguments: 2, was expecting 4 \n", parallax.addChild, parallax,
     near, 1},
    {"invalid arguments in function 'lua_mg_ParallaxNode_addChild'", parallax.addChild, parallax,
     mg.Node:create(), 1, {x = 0, y = 0}, 5, log = 1},
    {"mg.ParallaxNode:removeAllChildrenWithCleanup has wrong number of arguments: 0, was expecting 1 \n",
     parallax.removeAllChildrenWithCleanup, parallax},
    {"mg.ParallaxNode:create has wrong number of arguments: 1, was expecting 0\n ", mg.ParallaxNode.create,
     mg.ParallaxNode, 1},
    {"mg.TileMapAtlas:create has wrong number of arguments: 3, was expecting 4\n ", mg.TileMapAtlas.create,
     mg.TileMapAtlas, "a", "b", 1},
    {"invalid arguments in function 'lua_mg_TileMapAtlas_create'", mg.TileMapAtlas.create, mg.TileMapAtlas, "a",
     {}, 1, 1, log = 1},
    {"mg.TileMapAtlas:TileMapAtlas has wrong number of arguments: 1, was expecting 0 \n", mg.TileMapAtlas.new,
     mg.TileMapAtlas, 1},
})
