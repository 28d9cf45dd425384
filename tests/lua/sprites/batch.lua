-- mg.SpriteBatchNode: every generated function once, atlas indices kept in
-- drawing order through appends, inserts, removals and reordering, the
-- capacity, and the batch node as a weak link of its sprites.
local S = mgtest.SELF
local typed = mgtest.typed

local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/hero.png", 8, 4)
mgtest.writePng(dir .. "/other.png", 2, 2)
local texture = mg.Sprite:create("hero.png"):getTexture()
texture:retain()

-- A sprite whose quad starts at x = k, so that quads can be told apart.
local function sprite(k)
    local s = mg.Sprite:create("hero.png")
    s:setTextureRect({x = 0, y = 0, width = 2, height = 2}, false, {width = 2 + 2 * k, height = 2})
    s.k = k
    return s
end
local function indices(...)
    local out = {}
    for i, s in ipairs({...}) do out[i] = s:getAtlasIndex() end
    return table.concat(out, " ")
end
-- The descendants in atlas order, each at its own index and with its quad there.
local function consistent(batch)
    local state = mgtest.inspect(batch)
    for i, s in ipairs(state.descendants) do
        assert(s:getAtlasIndex() == i - 1, "index of descendant " .. i)
        assert(state.quads[i].x == s.k, "quad of descendant " .. i)
    end
    return state
end

local batch = mg.SpriteBatchNode:create("hero.png")
batch:retain()
local a, b = sprite(1), sprite(2)
mgtest.callEach(batch, "mg.SpriteBatchNode", {
    {"getTexture", result = function(r) return rawequal(r, texture) end},
    {"setTexture", args = {texture}, result = S},
    {"getBlendFunc", result = function(r) return r.src == 770 and r.dst == 771 end},
    {"setBlendFunc", args = {{src = 1, dst = 771}}, result = S},
    {"appendChild", args = {a}, result = function(r) return r == batch and a:getAtlasIndex() == 0 end},
    {"insertQuadFromSprite", args = {b, 1}, result = function(r) return r == batch and b:getAtlasIndex() == 1 end},
    {"removeSpriteFromAtlas", args = {b}, result = function(r) return r == batch and b:getBatchNode() == nil end},
    {"addSpriteWithoutQuad", args = {b, 1, 7}, result = function(r)
        return rawequal(r, batch) and batch:getChildByTag(7) == b and b:getAtlasIndex() == 1 end},
    {"lowestAtlasIndexInChild", args = {b}, result = 1},
    {"highestAtlasIndexInChild", args = {b}, result = 1},
    {"atlasIndexForChild", args = {b, 0}, result = 0},
    {"rebuildIndexInOrder", args = {b, 5}, result = 6},
    {"reorderBatch", args = {true}, result = S},
    {"getTextureAtlas", result = typed("mg.TextureAtlas")},
    {"setTextureAtlas", args = {batch:getTextureAtlas()}, result = S},
    {"increaseAtlasCapacity", result = function(r) return r == batch and mgtest.inspect(batch).capacity == 40 end},
    {"removeChildAtIndex", args = {0, true}, result = function(r) return r == batch and b:getParent() == nil end},
    {"removeAllChildrenWithCleanup", args = {true}, result = S},
    {"create", on = mg.SpriteBatchNode, args = {"hero.png"}, result = typed("mg.SpriteBatchNode"), kind = "static",
     expects = 1},
    {"createWithTexture", on = mg.SpriteBatchNode, args = {texture}, result = typed("mg.SpriteBatchNode"),
     kind = "static", expects = 1},
})
assert(batch:getBlendFunc().src == 1 and #mgtest.inspect(batch).descendants == 0)

-- Capacity: 29 unless given; none or less than none is 29; there is a bound.
for _, case in ipairs({{{"hero.png"}, 29}, {{"hero.png", 50}, 50}, {{"hero.png", 0}, 29}, {{"hero.png", -5}, 29},
                       {{"hero.png", 2 ^ 31}, 29}, {{"hero.png", 100000}, 65536}}) do
    assert(mgtest.inspect(mg.SpriteBatchNode:create(unpack(case[1]))).capacity == case[2])
end
assert(mgtest.inspect(mg.SpriteBatchNode:createWithTexture(texture, 50)).capacity == 50)
assert(mg.SpriteBatchNode:create("missing.png") == nil and mg.SpriteBatchNode:createWithTexture(nil) == nil)

-- Appends number the sprites and their sprite children in order.
local s = {}
for k = 1, 4 do s[k] = sprite(k) end
batch:addChild(s[1])
batch:addChild(s[2])
batch:addChild(s[3], 0, 3)
s[1]:addChild(s[4])
assert(indices(s[1], s[2], s[3], s[4]) == "0 1 2 3" and rawequal(s[4]:getBatchNode(), batch))
assert(consistent(batch).totalQuads == 4)

-- Removing a sprite moves the later ones down; its children go with it.
batch:removeChild(s[1])
assert(indices(s[1], s[2], s[3], s[4]) == "-1 0 1 -1" and s[4]:getBatchNode() == nil)
assert(consistent(batch).totalQuads == 2)
s[1]:removeAllChildren()

-- Reordering renumbers in drawing order: z below 0 first, children behind
-- their parent when their z is below 0.
batch:addChild(s[1], 5)
s[1]:addChild(s[4], -1)
batch:reorderChild(s[3], -2)
batch:sortAllChildren()
assert(indices(s[3], s[2], s[4], s[1]) == "0 1 2 3", indices(s[3], s[2], s[4], s[1]))
consistent(batch)
assert(batch:rebuildIndexInOrder(s[1], 0) == 2 and indices(s[4], s[1]) == "0 1")
assert(batch:highestAtlasIndexInChild(s[1]) == 0 and batch:lowestAtlasIndexInChild(s[1]) == 0)
assert(batch:atlasIndexForChild(s[4], -1) == 1)  -- the parent's own index, first child behind it

-- The atlas grows by a third when full, up to its bound.
local many = mg.SpriteBatchNode:create("hero.png", 2)
for k = 1, 3 do many:addChild(sprite(k)) end
assert(mgtest.inspect(many).capacity == 4 and consistent(many).totalQuads == 3)  -- (2 + 1) * 4 / 3
many:removeAllChildrenWithCleanup(true)
assert(mgtest.inspect(many).totalQuads == 0)

-- Only sprites of the batch's texture are children.
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: SpriteBatchNode: its sprites must use its texture",
    batch.addChild, batch, mg.Sprite:create("other.png"))
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: SpriteBatchNode: its children must be sprites",
    batch.addChild, batch, mg.Node:create())
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Sprite: a batched sprite takes only sprites as children",
    s[2].addChild, s[2], mg.Node:create())
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: Invalid index", batch.removeChildAtIndex, batch, 10, true)

-- The texture atlas round-trips as an opaque object; nil is no atlas.
local other = mg.SpriteBatchNode:create("hero.png", 7)
many:setTextureAtlas(other:getTextureAtlas())
assert(rawequal(many:getTextureAtlas(), other:getTextureAtlas()) and mgtest.inspect(many).capacity == 7)
mgtest.clearLog()
many:setTextureAtlas(nil)
assert(many:getTextureAtlas() ~= nil and mgtest.lines()[3] == "SpriteBatchNode::setTextureAtlas: no atlas")

-- A sprite does not keep its batch node alive: when the batch goes, the
-- sprite has none.
local kept, linked = sprite(1), sprite(2)
kept:retain()
linked:retain()
local doomed = mg.SpriteBatchNode:create("hero.png")
doomed:addChild(kept)
linked:setBatchNode(mg.SpriteBatchNode:create("hero.png"))
mgtest.step()
assert(kept:getBatchNode() == nil and kept:getAtlasIndex() == -1 and linked:getBatchNode() == nil)
kept:release()
linked:release()

-- Failures.
local cases = {
    {"mg.SpriteBatchNode:create has wrong number of arguments: 0, was expecting 1\n ",
     mg.SpriteBatchNode.create, mg.SpriteBatchNode},
    {"invalid arguments in function 'lua_mg_SpriteBatchNode_createWithTexture'",
     mg.SpriteBatchNode.createWithTexture, mg.SpriteBatchNode, mg.Node:create()},
    {"invalid arguments in function 'lua_mg_SpriteBatchNode_create'",
     mg.SpriteBatchNode.create, mg.SpriteBatchNode, "hero.png", "x", log = 1},
    {"mg.SpriteBatchNode:removeChildAtIndex has wrong number of arguments: 1, was expecting 2 \n",
     batch.removeChildAtIndex, batch, 0},
}
mgtest.failures(cases)
batch:release()
texture:release()
