-- mg.Sprite3D from an OBJ file: its meshes and box, textures, the cache by
-- path, the hand-written setBlendFunc and getAABB (the sprite's own box,
-- unusable once the sprite is gone), and one call of each generated function.
local dir = mgtest.tmpdir()
local model = dir .. "/box.obj"
mgtest.writeFile(model, [[
# two meshes: a triangle and a quad (two triangles)
v 0 0 0
v 2 0 0
v 0 3 0
v -1 -1 -4
vt 0 0
vt 1 0
vt 0 1
vn 0 0 1
o tri
f 1/1/1 2/2/1 3/3/1
g quad
f 1 2 3 4
]])
local png = mgtest.writePng(dir .. "/skin.png", 4, 4)
local function v(x, y, z) return {x = x, y = y, z = z} end

local sprite = mg.Sprite3D:create(model)
sprite:retain()
assert(tolua.type(sprite) == "mg.Sprite3D" and sprite:getMeshCount() == 2)
local tri, quad = sprite:getMeshByIndex(0), sprite:getMeshByName("quad")
assert(tolua.type(tri) == "mg.Mesh" and tri:getName() == "tri" and sprite:getMesh() == tri and sprite:getMeshByIndex(1) == quad)
assert(sprite:getMeshByIndex(2) == nil and sprite:getMeshByIndex(-1) == nil and sprite:getMeshByName("none") == nil)
-- Vertex layouts: position, texture coordinates and normal; position only.
assert(tri:getMeshVertexAttribCount() == 3 and tri:getVertexSizeInBytes() == 32)
assert(quad:getMeshVertexAttribCount() == 1 and quad:getVertexSizeInBytes() == 12)
local attribute = tri:getMeshVertexAttribute(1)
assert(attribute.size == 2 and attribute.type == 0x1406 and attribute.attribSizeBytes == 8)
assert(tri:getMeshVertexAttribute(7).size == 0)

-- The box around every mesh, the same native box on every call.
local box = sprite:getAABB()
assert(tolua.type(box) == "mg.AABB" and rawequal(sprite:getAABB(), box))
local min, max = box._min, box._max
assert(min.x == -1 and min.y == -1 and min.z == -4 and max.x == 2 and max.y == 3 and max.z == 0)
box._max = v(5, 5, 5)
assert(sprite:getAABB()._max.x == 5)
mgtest.fails("mg.Sprite3D:getAABB has wrong number of arguments: 1, was expecting 0 \n", sprite.getAABB, sprite, 1)

-- Other shapes of create; a model that cannot be read gives nil.
assert(mg.Sprite3D:create():getMeshCount() == 0)
local textured = mg.Sprite3D:create(model, png)
assert(textured:getMesh():getTexture() ~= nil and textured:getMesh():getTexture() == textured:getMeshByIndex(1):getTexture())
mgtest.writeFile(dir .. "/bad.obj", "v 0 0 0\nf 1 2 9\n")
for _, path in ipairs({dir .. "/none.obj", dir .. "/bad.obj"}) do assert(mg.Sprite3D:create(path) == nil, path) end
mgtest.failures({
    {"mg.Sprite3D:create has wrong number of arguments: 1, was expecting 2", mg.Sprite3D.create, mg.Sprite3D, {}, log = 1},
})
-- setTexture by texture and by path, both returning the sprite.
assert(rawequal(sprite:setTexture(png), sprite) and tri:getTexture() ~= nil)
assert(rawequal(sprite:setTexture(tri:getTexture()), sprite) and quad:getTexture() == tri:getTexture())

-- The cache reads a model once per path.
local cache = mg.Sprite3DCache:getInstance()
assert(rawequal(mg.Sprite3DCache:getInstance(), cache))
mgtest.writeFile(model, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n")
assert(mg.Sprite3D:create(model):getMeshCount() == 2)
cache:removeSprite3DData(model)
assert(mg.Sprite3D:create(model):getMeshCount() == 1)
assert(rawequal(mg.Sprite3DCache:destroyInstance(), mg.Sprite3DCache))
assert(rawequal(cache:removeAllSprite3DData(), cache))

-- setBlendFunc: two numbers are the old form, logged, returning the sprite; a table too.
mgtest.clearLog()
assert(rawequal(sprite:setBlendFunc(1, 771), sprite))
assert(mgtest.hasLine("setBlendFunc of mg.Sprite3D will deprecate two int parameter form,please pass a table like " ..
    "{src = xx, dst = xx} as a parameter"))
assert(sprite:getBlendFunc().src == 1 and sprite:getBlendFunc().dst == 771 and tri:getBlendFunc().dst == 771)
assert(rawequal(sprite:setBlendFunc({src = 770, dst = 1}), sprite) and sprite:getBlendFunc().src == 770)
assert(select("#", sprite:setBlendFunc(1, {})) == 0 and sprite:getBlendFunc().src == 770)

-- The box of a sprite that is gone reports instead of reaching freed memory.
local doomed = mg.Sprite3D:create(dir .. "/box.obj")
local doomedBox = doomed:getAABB()
mgtest.step(1)
assert(tolua.isnull(doomed) and tolua.isnull(doomedBox))
local ok, err = pcall(function() return doomedBox._min end)
assert(not ok and err:find("invalid 'self' in function 'lua_mg_3d_get_AABB_min'", 1, true), err)
mgtest.fails("invalid 'cobj' in function 'lua_mg_3d_Sprite3D_setBlendFunc01'", doomed.setBlendFunc, doomed, 1, 771)

-- One call of each generated function, and its wrong-count report.
local T = mgtest.typed
mgtest.callEach(sprite, "mg.Sprite3D", {
    {"isForceDepthWrite", result = false}, {"setCullFaceEnabled", args = {false}, result = mgtest.SELF},
    {"setTexture", args = {png}, expects = 1, result = mgtest.SELF}, {"getLightMask", result = 4294967295},
    {"removeAllAttachNode", result = mgtest.SELF}, {"getMesh", result = T("mg.Mesh")},
    {"setCullFace", args = {1028}, result = mgtest.SELF}, {"setLightMask", args = {2}, result = mgtest.SELF},
    {"getBlendFunc", result = function(b) return b.src == 770 end}, {"getMeshCount", result = 2},
    {"removeAttachNode", args = {"bone"}, result = mgtest.SELF}, {"getSkeleton", result = function(s) return s == nil end},
    {"getMeshByIndex", args = {1}, result = T("mg.Mesh")}, {"setForceDepthWrite", args = {true}, result = mgtest.SELF},
    {"getMeshByName", args = {"tri"}, result = T("mg.Mesh")},
    {"getAttachNode", args = {"bone"}, result = function(n) return n == nil end},
    {"create", on = mg.Sprite3D, args = {}, kind = "overloaded", expects = 2, result = T("mg.Sprite3D")},
})
assert(sprite:isForceDepthWrite() and sprite:getLightMask() == 2)
mgtest.callEach(tri, "mg.Mesh", {
    {"getMeshVertexAttribCount", result = 3}, {"setTexture", args = {png}, expects = 1, result = mgtest.SELF},
    {"getTexture", result = T("mg.Texture2D")}, {"getName", result = "tri"},
    {"setBlendFunc", args = {{src = 1, dst = 0}}, result = mgtest.SELF}, {"getVertexSizeInBytes", result = 32},
    {"getBlendFunc", result = function(b) return b.src == 1 and b.dst == 0 end},
    {"getMeshVertexAttribute", args = {0}, result = function(a) return a.size == 3 and a.vertexAttrib == 0 end},
    {"isVisible", result = true}, {"setVisible", args = {false}, result = mgtest.SELF},
})
assert(not tri:isVisible())
mgtest.callEach(cache, "mg.Sprite3DCache", {
    {"removeSprite3DData", args = {model}, result = mgtest.SELF}, {"removeAllSprite3DData", result = mgtest.SELF},
    {"destroyInstance", on = mg.Sprite3DCache, kind = "static", result = mgtest.SELF},
    {"getInstance", on = mg.Sprite3DCache, kind = "static", result = function(c) return rawequal(c, cache) end},
})
sprite:release()
