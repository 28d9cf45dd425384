-- The hand-written functions of shader programs, textures, sprite batches and
-- files: uniform setters from numbers and tables, uniform and attribute
-- descriptions, texture parameters, a batch's sprites, a file's text, and
-- the error texts of them all.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writeFile(dir .. "/h.vsh", [[
attribute vec4 a_position;
uniform float u_f;
uniform vec4 u_v;
uniform mat4 u_m[2];
uniform ivec2 u_i[2];
void main() { gl_Position = a_position; }
]])
mgtest.writeFile(dir .. "/h.fsh", "void main() { gl_FragColor = vec4(1.0); }\n")
local function same(list, ...)
    local want = {...}
    if #list ~= #want then return false end
    for i = 1, #want do if list[i] ~= want[i] then return false end end
    return true
end

local p = mg.GLProgram:create("h.vsh", "h.fsh")
assert(tolua.type(p) == "mg.GLProgram" and p:getProgram() > 0 and p:getUniform("u_f") == nil)  -- not linked yet
assert(p:link())
local function loc(name) return p:getUniform(name).location end
local function values(name) return mgtest.inspect(p).values[loc(name)] end
local m = p:getUniform("u_m")
assert(m.name == "u_m" and m.size == 2 and type(m.type) == "number")
local a = p:getVertexAttrib("a_position")
assert(a.name == "a_position" and a.index == 0 and type(a.size) == "number" and type(a.type) == "number")
assert(p:getUniform("u_none") == nil and p:getVertexAttrib("a_none") == nil)
assert(tolua.type(mg.GLProgram:create("none.vsh", "h.fsh")) == "mg.GLProgram")  -- made, though it did not compile

assert(p:setUniformLocationF32(loc("u_f"), 1.5) == nil and same(values("u_f"), 1.5))
p:setUniformLocationF32(loc("u_v"), 1, 2, 3, 4)
assert(same(values("u_v"), 1, 2, 3, 4))
local twenty = {}
for i = 1, 20 do twenty[i] = i end
assert(p:setUniformLocationWithMatrix4fv(loc("u_m"), twenty, 2) == p)
local v = values("u_m")
assert(#v == 32 and v[1] == 1 and v[20] == 20 and v[21] == 0 and v[32] == 0)
assert(p:setUniformLocationWith2iv(loc("u_i"), {1, 2.9, -3.5, "x"}, 2) == p and same(values("u_i"), 1, 2, -3, 0))
for setter, n in pairs({Matrix2fv = 4, Matrix3fv = 9, ["3iv"] = 3, ["4iv"] = 4}) do
    assert(p["setUniformLocationWith" .. setter](p, loc("u_f"), {7, 7, 7, 7, 7, 7, 7, 7, 7}, 1) == p)
    assert(#values("u_f") == n, setter)
end
p:setUniformLocationWith4iv(99, {1, 2, 3, 4}, 1)  -- no such location: ignored
assert(mgtest.inspect(p).values[99] == nil)

-- Texture parameters: the low 32 bits of each number truncated.
mgtest.writePng(dir .. "/t.png", 4, 4)
local texture = mg.Director:getInstance():getTextureCache():addImage("t.png")
local t = mgtest.inspect(texture)
assert(t.minFilter == 0x2601 and t.wrapT == 0x812F)
assert(texture:setTexParameters(0x2600, 0x2600.9, 0x2901, -1) == nil)
t = mgtest.inspect(texture)
assert(t.minFilter == 0x2600 and t.magFilter == 0x2600 and t.wrapS == 0x2901 and t.wrapT == 4294967295)

-- A batch's sprites, each retained once more.
local batch = mg.SpriteBatchNode:create("t.png")
assert(next(batch:getDescendants()) == nil)
local s1, s2 = mg.Sprite:create("t.png"), mg.Sprite:create("t.png")
batch:addChild(s1)
batch:addChild(s2)
local count = s1:getReferenceCount()
local sprites = batch:getDescendants()
assert(#sprites == 2 and rawequal(sprites[1], s1) and rawequal(sprites[2], s2))
assert(s1:getReferenceCount() == count + 1)
for _, sprite in ipairs(sprites) do sprite:release() end

-- A file's text, up to its first zero byte; nil for a file that cannot be read.
local files = mg.FileUtils:getInstance()
mgtest.writeFile(dir .. "/a.txt", "one\ntwo")
mgtest.writeFile(dir .. "/z.txt", "ab\0cd")
assert(files:getStringFromFile("a.txt") == "one\ntwo" and files:getStringFromFile("z.txt") == "ab")
assert(files:getStringFromFile("none.txt") == nil)

local big = 2 ^ 32 - 1
mgtest.failures({
    {"mg.GLProgram:create wrong number of arguments: 3, was expecting 2\n", mg.GLProgram.create, mg.GLProgram, "a", "b", "c"},
    {"mg.GLProgram:getProgram has wrong number of arguments: 1, was expecting 0\n", p.getProgram, p, 1},
    {" mg.GLProgram:setUniformLocationF32 has wrong number of arguments: 1, was expecting 2\n", p.setUniformLocationF32, p, 1},
    {" mg.GLProgram:setUniformLocationF32 has wrong number of arguments: 6, was expecting 2\n", p.setUniformLocationF32,
     p, 1, 1, 2, 3, 4, 5},
    {"mg.GLProgram:getUniform:getUniform has wrong number of arguments: 0, was expecting 1 \n", p.getUniform, p},
    {"mg.GLProgram:getVertexAttrib has wrong number of arguments: 2, was expecting 1 \n", p.getVertexAttrib, p, "a", "b"},
    {"mg.GLProgram:setUniformLocationWithMatrix4fv has wrong number of arguments: 2, was expecting 3 \n",
     p.setUniformLocationWithMatrix4fv, p, 0, {}},
    {"Parse params error in the lua_mg_GLProgram_setUniformLocationWithMatrix4fv", p.setUniformLocationWithMatrix4fv,
     p, 0, {}, "x", log = 1},
    {"Allocate matrixArry in the lua_mg_GLProgram_setUniformLocationWithMatrix4fv failed!",
     p.setUniformLocationWithMatrix4fv, p, 0, {}, -1},
    {"Allocate matrixArry in the lua_mg_GLProgram_setUniformLocationWithMatrix2fv failed!",
     p.setUniformLocationWithMatrix2fv, p, 0, {}, big},
    {"Allocate intArray in the lua_mg_GLProgram_setUniformLocationWith2iv failed!", p.setUniformLocationWith2iv, p, 0,
     {}, 2 ^ 31},
    {"'setTexParameters' function of Texture2D wrong number of arguments: 3, was expecting 4\n", texture.setTexParameters,
     texture, 1, 2, 3},
    {"mg.SpriteBatchNode:getDescendants has wrong number of arguments: 1, was expecting 0 \n", batch.getDescendants,
     batch, 1},
    {"mg.FileUtils:getStringFromFile has wrong number of arguments: 0, was expecting 1\n", files.getStringFromFile, files},
    {"mg.FileUtils:getStringFromFile has wrong number of arguments: 1, was expecting 1\n", files.getStringFromFile, files,
     {}, log = 1},
})
-- The argument checks' reports name the binding (or, for the texture, the function).
for _, case in ipairs({
    {"lua_mg_GLProgram_setUniformLocationWith3iv", p.setUniformLocationWith3iv, p, 0, 5, 1},
    {"tolua_mg_GLProgram_setUniformLocationF32", p.setUniformLocationF32, p, 1, "x"},
    {"'setTexParameters'", texture.setTexParameters, texture, 1, 2, 3, "x"},
    {"tolua_mg_GLProgram_getProgram", p.getProgram, texture},
    {"tolua_mg_GLProgram_create", mg.GLProgram.create, p, "a", "b"},
    {"lua_mg_SpriteBatchNode_getDescendants", batch.getDescendants, p},
}) do
    local ok, err = pcall(case[2], unpack(case, 3))
    assert(not ok and err:find("error in function " .. (case[1]:sub(1, 1) == "'" and case[1] or "'" .. case[1] .. "'"),
        1, true), tostring(err))
end

-- A program state's vertex attribute: an offset into the bound buffer, or the
-- state's own copy of a table's numbers (a number as it is, anything else 0),
-- which outlives the table.
local state = mg.GLProgramState:create(p)
assert(state:setVertexAttribPointer("a_position", 2, 0x1406, false, 8, 16) == state)
local attrib = mgtest.inspect(state).attribs.a_position
assert(attrib.size == 2 and attrib.type == 0x1406 and attrib.normalized == false and attrib.stride == 8 and
       attrib.offset == 16 and #attrib.data == 0)
do
    local data = {1.5, -2, "3", true, 2 ^ 200}
    assert(state:setVertexAttribPointer("a_position", 3, 0x1406, true, 12, data, 5) == state)
    data[1] = 99
end
collectgarbage()
collectgarbage()
attrib = mgtest.inspect(state).attribs.a_position
assert(same(attrib.data, 1.5, -2, 0, 0, math.huge) and attrib.normalized and attrib.stride == 12 and attrib.offset == 0)
mgtest.clearLog()
assert(state:setVertexAttribPointer("a_none", 1, 0x1406, false, 0, 0) == state)  -- not the program's: ignored
assert(#mgtest.lines() == 1 and mgtest.inspect(state).attribs.a_none == nil)
-- A value that does not read: logged, no result, nothing set.
for i, args in ipairs({
    {{}, 2, 0, false, 0, 0},
    {"a_position", "x", 0, false, 0, 0},
    {"a_position", 2, {}, false, 0, 0},
    {"a_position", 2, 0, 1, 0, 0},
    {"a_position", 2, 0, false, "x", 0},
    {"a_position", 2, 0, false, 0, {}},
    {"a_position", 2, 0, false, 0, {1}, "x"},
}) do
    mgtest.clearLog()
    assert(select("#", state:setVertexAttribPointer(unpack(args))) == 0, i)
    assert(#mgtest.lines() == 1, i)
end
assert(same(mgtest.inspect(state).attribs.a_position.data, 1.5, -2, 0, 0, math.huge))
local setAttrib = state.setVertexAttribPointer
mgtest.failures({
    {"table size is  3,but input size is 2 \n", setAttrib, state, "a_position", 1, 0, false, 0, {1, 2, 3}, 2},
    {"table size is  0,but input size is 2147483647 \n", setAttrib, state, "a_position", 1, 0, false, 0, {}, 2 ^ 31 - 1},
    {"table size is  1,but input size is -1 \n", setAttrib, state, "a_position", 1, 0, false, 0, {1}, -1},
    {"table size is  0,but input size is -2147483648 \n", setAttrib, state, "a_position", 1, 0, false, 0, {}, 2 ^ 40},
    {"mg.GLProgramState:setVertexAttribPointer has wrong number of arguments: 5, was expecting 6 \n", setAttrib,
     state, "a_position", 1, 0, false, 0},
    {"mg.GLProgramState:setVertexAttribPointer has wrong number of arguments: 8, was expecting 6 \n", setAttrib,
     state, "a_position", 1, 0, false, 0, {}, 0, 0},
})
local ok, err = pcall(setAttrib, p, "a_position", 1, 0, false, 0, 0)
assert(not ok and err:find("error in function 'lua_mg_GLProgramState_setVertexAttribPointer'", 1, true), err)
