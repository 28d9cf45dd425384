-- mg.GLProgram, mg.GLProgramCache and mg.GLProgramState: every generated
-- function once; programs built from sources and files, their attributes and
-- uniforms; the shared cache's default programs; uniform values set by name
-- and by location and applied to the program.
local S = mgtest.SELF
local typed = mgtest.typed
local function same(list, ...)
    local want = {...}
    if #list ~= #want then return false end
    for i = 1, #want do if math.abs(list[i] - want[i]) > 1e-6 then return false end end
    return true
end
local identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
local moved = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}

local VERTEX = [[
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute float a_extra; // a comment with attribute float a_none;
uniform float u_alpha;
uniform vec4 u_tint[2];
void main() { gl_Position = MG_MVPMatrix * a_position; }
]]
local FRAGMENT = [[
uniform sampler2D u_mask;
void main() { gl_FragColor = texture2D(MG_Texture0, vec2(0.0)); }
]]

-- GLProgram
local program = mg.GLProgram:new()
program:retain()
mgtest.callEach(program, "mg.GLProgram", {
    {"new", on = mg.GLProgram, result = function(r) return tolua.type(r) == "mg.GLProgram" and r ~= program end,
     label = "GLProgram"},
    {"initWithByteArrays", args = {VERTEX, "void nothing() {}"}, result = false},
    {"getVertexShaderLog", result = ""},
    {"getFragmentShaderLog", result = "ERROR: the shader has no main function"},
    {"link", result = false},
    {"reset", result = S},
    {"initWithFilenames", args = {"missing.vsh", "missing.fsh"}, result = false},
    {"initWithByteArrays", args = {VERTEX, FRAGMENT}, result = true},
    {"bindAttribLocation", args = {"a_extra", 31}, result = S},
    {"link", result = true},
    {"getAttribLocation", args = {"a_extra"}, result = 31},
    {"updateUniforms", result = S},
    {"use", result = S},
    {"setUniformsForBuiltins", args = {moved}, result = S, expects = 0},
    {"setUniformLocationI32", args = {0, 5}, result = S, label = "setUniformLocationWith1i", expects = 2},
    {"createWithByteArrays", on = mg.GLProgram, args = {VERTEX, FRAGMENT}, result = typed("mg.GLProgram"),
     kind = "static"},
    {"createWithFilenames", on = mg.GLProgram, args = {"missing.vsh", "missing.fsh"}, result = nil,
     kind = "static"},
})
assert(program.setUniformLocationWith1i == nil)

-- Locations: the engine's attribute names have fixed ones, a bound one is
-- kept, others take the lowest free; uniforms follow their declarations,
-- the built-in ones first; an array takes one location per element.
assert(program:getAttribLocation("a_position") == 0 and program:getAttribLocation("a_texCoord") == 2)
assert(program:getAttribLocation("a_none") == -1 and program:getAttribLocation("u_alpha") == -1)
local values = mgtest.inspect(program).values
assert(same(values[0], 5))                -- MG_PMatrix's location, set by setUniformLocationI32
assert(same(values[1], unpack(moved)))    -- MG_MVMatrix from setUniformsForBuiltins
assert(same(values[3], 0))                -- MG_Texture0 on texture unit 0
program:setUniformsForBuiltins()
assert(same(mgtest.inspect(program).values[1], unpack(identity)))
program:setUniformLocationI32(99, 1)       -- no such location: ignored
assert(mgtest.inspect(program).values[99] == nil)

-- From files, through the search paths.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
for name, text in pairs({["p.vsh"] = VERTEX, ["p.fsh"] = FRAGMENT}) do
    local f = assert(io.open(dir .. "/" .. name, "w"))
    f:write(text)
    f:close()
end
local fromFiles = mg.GLProgram:createWithFilenames("p.vsh", "p.fsh")
assert(fromFiles:getAttribLocation("a_extra") == 1)  -- 0 and 2 are the fixed ones in use
assert(mg.GLProgram:createWithByteArrays("void main(){}", "") == nil)

-- GLProgramCache: the shared cache has the default programs; a new one is
-- empty until it loads them.
local shared = mg.GLProgramCache:getInstance()
local cache = mg.GLProgramCache:new()
cache:retain()
mgtest.callEach(cache, "mg.GLProgramCache", {
    {"new", on = mg.GLProgramCache, result = function(r) return typed("mg.GLProgramCache")(r) and r ~= shared end,
     label = "GLProgramCache"},
    {"getGLProgram", args = {"ShaderPositionColor"}, result = nil},
    {"loadDefaultGLPrograms", result = S},
    {"getGLProgram", args = {"ShaderPositionColor"}, result = typed("mg.GLProgram")},
    {"addGLProgram", args = {program, "mine"}, result = S},
    {"reloadDefaultGLPrograms", result = S},
    {"getInstance", on = mg.GLProgramCache, result = function(r) return rawequal(r, shared) end, kind = "static"},
    {"destroyInstance", on = mg.GLProgramCache, result = function(r) return r == mg.GLProgramCache end,
     kind = "static"},
})
assert(rawequal(cache:getGLProgram("mine"), program) and cache:getGLProgram("none") == nil)
shared = mg.GLProgramCache:getInstance()  -- a new shared cache after destroyInstance
for _, key in ipairs({"ShaderPositionTextureColor", "ShaderPositionTextureColor_noMVP",
                      "ShaderPositionTextureColorAlphaTest", "ShaderPositionColor", "ShaderPositionColor_noMVP",
                      "ShaderPositionTexture", "ShaderPosition_uColor", "ShaderPositionTextureA8Color"}) do
    local p = shared:getGLProgram(key)
    assert(p and p:getAttribLocation("a_position") == 0 and p:getVertexShaderLog() == "", key)
end
local colour = shared:getGLProgram("ShaderPositionColor")
shared:reloadDefaultGLPrograms()
assert(rawequal(shared:getGLProgram("ShaderPositionColor"), colour))

-- GLProgramState
local state = mg.GLProgramState:create(program)
state:retain()
local texture = mg.Texture2D:new()
texture:retain()
mgtest.callEach(state, "mg.GLProgramState", {
    {"getGLProgram", result = function(r) return rawequal(r, program) end},
    {"getUniformCount", result = 3},          -- u_alpha, u_tint and u_mask
    {"getVertexAttribCount", result = 1},     -- a_extra
    {"getVertexAttribsFlags", result = 2 ^ 31 + 5},
    {"setUniformFloat", args = {4, 0.5}, result = S, expects = 2},
    {"setUniformInt", args = {"u_mask", 2}, result = S, expects = 2},
    {"setUniformVec2", args = {5, {x = 1, y = 2}}, result = S, expects = 2},
    {"setUniformVec3", args = {5, {x = 1, y = 2, z = 3}}, result = S, expects = 2},
    {"setUniformVec4", args = {"u_tint", {x = 1, y = 2, z = 3, w = 4}}, result = S, expects = 2},
    {"setUniformMat4", args = {4, moved}, result = S, expects = 2},
    {"setUniformTexture", args = {7, texture}, result = S, expects = 2},
    {"applyUniforms", result = S},
    {"applyGLProgram", args = {identity}, result = S},
    {"applyAttributes", args = {false}, result = S, expects = 0},
    {"apply", args = {moved}, result = S},
    {"setGLProgram", args = {fromFiles}, result = S},
    {"create", on = mg.GLProgramState, args = {program}, result = typed("mg.GLProgramState"), kind = "static"},
    {"getOrCreateWithGLProgram", on = mg.GLProgramState, args = {program}, result = typed("mg.GLProgramState"),
     kind = "static"},
    {"getOrCreateWithGLProgramName", on = mg.GLProgramState, args = {"ShaderPosition_uColor"},
     result = function(r) return rawequal(r:getGLProgram(), shared:getGLProgram("ShaderPosition_uColor")) end,
     kind = "static"},
})
assert(rawequal(state:getGLProgram(), fromFiles))
mgtest.clearLog()
state:setGLProgram(nil)
assert(rawequal(state:getGLProgram(), fromFiles) and mgtest.lines()[3] == "GLProgramState::setGLProgram: no program")
state:setGLProgram(program)

-- Uniform values by location or by name: a number or numeric string is a
-- location, any other string a name (after the integer reader's complaint).
local function uniform(name) return mgtest.inspect(state).uniforms[name] end
mgtest.clearLog()
state:setUniformFloat(4, 0.25)
state:setUniformFloat("4", 0.75)
assert(uniform("u_alpha").type == "FLOAT" and same(uniform("u_alpha").values, 0.75) and #mgtest.lines() == 0)
state:setUniformFloat("u_alpha", 1.5)
assert(same(uniform("u_alpha").values, 1.5) and #mgtest.lines() == 1)
state:setUniformVec4(5, {x = 1, y = 2, z = 3, w = 4})
assert(uniform("u_tint").type == "VEC4" and same(uniform("u_tint").values, 1, 2, 3, 4))
state:setUniformMat4("u_tint", moved)
assert(uniform("u_tint").type == "MAT4" and same(uniform("u_tint").values, unpack(moved)))
mgtest.clearLog()
state:setUniformFloat("nowhere", 1)
state:setUniformInt(40, 1)
assert(mgtest.lines()[2] == "GLProgramState: no uniform named 'nowhere'")
assert(mgtest.lines()[3] == "GLProgramState: no uniform at location 40")

-- Textures take a unit each; a number addresses a location, never a name.
mgtest.clearLog()
state:setUniformTexture(7, texture)
assert(uniform("u_mask").type == "TEXTURE" and uniform("u_mask").unit == 1 and rawequal(uniform("u_mask").texture, texture))
assert(#mgtest.lines() == 0)
state:setUniformTexture("u_mask", 9)
assert(uniform("u_mask").textureId == 9 and uniform("u_mask").texture == nil and #mgtest.lines() == 2)
state:setUniformTexture("u_mask", texture)
assert(rawequal(uniform("u_mask").texture, texture) and #mgtest.lines() == 5)
state:setUniformTexture(7, 12)
assert(uniform("u_mask").textureId == 12 and uniform("u_mask").unit == 1)

-- Applying hands the values to the program.
state:setUniformFloat("u_alpha", 0.5)
state:apply(moved)
local applied = mgtest.inspect(program).values
assert(same(applied[4], 0.5) and same(applied[7], 1) and same(applied[1], unpack(moved)))

-- One shared state per program while it is held.
local a = mg.GLProgramState:getOrCreateWithGLProgram(colour)
assert(rawequal(mg.GLProgramState:getOrCreateWithGLProgram(colour), a))
assert(rawequal(mg.GLProgramState:getOrCreateWithGLProgramName("ShaderPositionColor"), a))
assert(mg.GLProgramState:create(colour) ~= a)
assert(mg.GLProgramState:getOrCreateWithGLProgramName("nothing") == nil and mg.GLProgramState:create(nil) == nil)

-- Failures.
local cases = {
    {"mg.GLProgram:setUniformLocationWith1i has wrong number of arguments: 3, was expecting 2 \n",
     program.setUniformLocationI32, program, 1, 2, 3},
    {"invalid arguments in function 'lua_mg_GLProgram_setUniformLocationWith1i'",
     program.setUniformLocationI32, program, 1, "x", log = 1},
    {"mg.GLProgram:setUniformsForBuiltins has wrong number of arguments: 1, was expecting 0 \n",
     program.setUniformsForBuiltins, program, {1, 2, 3}},
    {"mg.GLProgram:setUniformsForBuiltins has wrong number of arguments: 2, was expecting 0 \n",
     program.setUniformsForBuiltins, program, identity, 1},
    {"mg.GLProgram:createWithFilenames has wrong number of arguments: 1, was expecting 2\n ",
     mg.GLProgram.createWithFilenames, mg.GLProgram, "a.vsh"},
    {"mg.GLProgramState:setUniformMat4 has wrong number of arguments: 2, was expecting 2 \n",
     state.setUniformMat4, state, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"mg.GLProgramState:applyAttributes has wrong number of arguments: 2, was expecting 0 \n",
     state.applyAttributes, state, true, 1},
    {"invalid arguments in function 'lua_mg_GLProgramState_applyGLProgram'", state.applyGLProgram, state, {1}},
    {"error in function 'lua_mg_GLProgramState_getOrCreateWithGLProgramName'.\n     argument #1 is 'string'; 'mg.GLProgramState' expected.\n",
     mg.GLProgramState.getOrCreateWithGLProgramName, "ShaderPositionColor"},
}
mgtest.failures(cases)
for _, object in ipairs({program, cache, state, texture}) do object:release() end
