-- Shaders, programs and uniforms through gl.
mgtest.openGLView(32, 32)

local GL = {
    VERTEX_SHADER = 0x8B31, FRAGMENT_SHADER = 0x8B30, COMPILE_STATUS = 0x8B81, LINK_STATUS = 0x8B82,
    ACTIVE_UNIFORMS = 0x8B86, ACTIVE_ATTRIBUTES = 0x8B89, FLOAT_VEC4 = 0x8B52, INVALID_VALUE = 0x0501,
}

local function same(t, expected, what)
    assert(#t == #expected, ("%s: %d values, not %d"):format(what, #t, #expected))
    for i = 1, #expected do
        assert(math.abs(t[i] - expected[i]) < 1e-6, ("%s[%d]: %s, not %s"):format(what, i, t[i], expected[i]))
    end
end

local function shader(kind, source)
    local s = gl._createShader(kind)
    gl._shaderSource(s, source)
    gl._compileShader(s)
    return s
end

-- A shader that does not compile has a log.
local broken = shader(GL.FRAGMENT_SHADER, "void main() { gl_FragColor = undeclared; }")
assert(gl._getShaderParameter(broken, GL.COMPILE_STATUS) == 0)
assert(gl._getShaderInfoLog(broken):find("undeclared"), gl._getShaderInfoLog(broken))
gl._deleteShader(broken)
assert(not gl.isShader(broken))

-- The uniform names are longer than the attribute's; a float array comes
-- before the vec4, so locations and indexes of uniforms differ.
local vertexSource = [[
attribute vec4 a_p;
uniform mat4 u_matrixOfTheWholeScene;
uniform float u_weights[4];
uniform vec4 u_color;
uniform mat2 u_turn;
uniform mat3 u_m3;
void main() {
    float w = u_weights[0] + u_weights[1] + u_weights[2] + u_weights[3];
    gl_Position = u_matrixOfTheWholeScene * a_p + vec4(w + u_turn[0][1] + u_m3[2][2], 0.0, 0.0, 0.0) + u_color;
}
]]
local fragmentSource = [[
uniform ivec3 u_counts;
uniform bool u_flag;
uniform vec2 u_offset;
uniform vec2 u_pairs[2];
uniform vec3 u_tint;
uniform int u_steps[2];
void main() {
    float f = u_flag ? 1.0 : 0.0;
    gl_FragColor = vec4(float(u_counts.x + u_counts.y + u_counts.z + u_steps[0] + u_steps[1]) + f,
                        u_offset.x + u_pairs[0].y + u_pairs[1].x, u_tint.z, 1.0);
}
]]
local vs = shader(GL.VERTEX_SHADER, vertexSource)
local fs = shader(GL.FRAGMENT_SHADER, fragmentSource)
assert(gl._getShaderParameter(vs, GL.COMPILE_STATUS) == 1, gl._getShaderInfoLog(vs))
assert(gl._getShaderParameter(fs, GL.COMPILE_STATUS) == 1, gl._getShaderInfoLog(fs))
assert(gl._getShaderSource(vs) == vertexSource)
assert(type(gl._getShaderInfoLog(vs)) == "string")

local program = gl._createProgram()
assert(type(program) == "number" and gl.isProgram(program))
gl._attachShader(program, vs)
gl._attachShader(program, fs)
gl._bindAttribLocation(program, 3, "a_p")
gl._linkProgram(program)
assert(gl._getProgramParameter(program, GL.LINK_STATUS) == 1, gl._getProgramInfoLog(program))
assert(type(gl._getProgramInfoLog(program)) == "string")
gl._validateProgram(program)
gl._useProgram(program)

local attached = gl._getAttachedShaders(program)
assert(#attached == 2 and ((attached[1] == vs and attached[2] == fs) or (attached[1] == fs and attached[2] == vs)))

-- Active attributes and uniforms: size, type and the whole name.
assert(gl._getProgramParameter(program, GL.ACTIVE_ATTRIBUTES) == 1)
local size, type, name = gl._getActiveAttrib(program, 0)
assert(size == 1 and type == GL.FLOAT_VEC4 and name == "a_p", name)
assert(gl._getAttribLocation(program, "a_p") == 3)
assert(gl._getAttribLocation(program, "a_missing") == -1)
local uniforms = {}
local indexDiffers = false
for i = 0, gl._getProgramParameter(program, GL.ACTIVE_UNIFORMS) - 1 do
    local n, t, uniform = gl._getActiveUniform(program, i)
    assert(n >= 1 and t > 0 and uniform:match("^u_"), uniform)
    uniforms[uniform] = {size = n, type = t}
    if gl._getUniformLocation(program, uniform) ~= i then indexDiffers = true end
end
assert(uniforms["u_matrixOfTheWholeScene"] and uniforms["u_weights[0]"].size == 4, "names are whole")
assert(indexDiffers, "no uniform whose location differs from its index")

local function loc(uniformName)
    local l = gl._getUniformLocation(program, uniformName)
    assert(l >= 0, uniformName)
    return l
end

-- Values set and read back by location.
gl.uniform4f(loc("u_color"), 0.5, 0.25, 1, 2)
same(gl._getUniform(program, loc("u_color")), {0.5, 0.25, 1, 2}, "vec4 after a float array")
gl.uniform1f(loc("u_weights[2]"), 7.5)
same(gl._getUniform(program, loc("u_weights[2]")), {7.5}, "array element")
gl.uniform1fv(loc("u_weights"), 2, 2, {1, "2"})
same(gl._getUniform(program, loc("u_weights[1]")), {2}, "uniform1fv")
gl.uniform3i(loc("u_counts"), 1, -2, 3)
local counts = gl._getUniform(program, loc("u_counts"))
same(counts, {1, -2, 3}, "ivec3")
gl.uniform2f(loc("u_offset"), 0.5, 0.25)
same(gl._getUniform(program, loc("u_offset")), {0.5, 0.25}, "vec2 fractions")
gl.uniform2fv(loc("u_pairs"), 2, 4, {1, 2, 3, 4})
same(gl._getUniform(program, loc("u_pairs[1]")), {3, 4}, "uniform2fv, two vectors")
gl.uniform3fv(loc("u_tint"), 1, 3, {0.1, 0.2, 0.3})
same(gl._getUniform(program, loc("u_tint")), {0.1, 0.2, 0.3}, "uniform3fv")
gl.uniform1iv(loc("u_steps"), 2, 2, {5, 6.9})
same(gl._getUniform(program, loc("u_steps[1]")), {6}, "uniform1iv")
gl.uniform3iv(loc("u_counts"), 1, 3, {4, 5, 6})
same(gl._getUniform(program, loc("u_counts")), {4, 5, 6}, "uniform3iv")
-- A list shorter than what GL reads: the rest are zeros.
gl.uniform4fv(loc("u_color"), 1, 1, {5})
same(gl._getUniform(program, loc("u_color")), {5, 0, 0, 0}, "short uniform4fv")
gl.uniform3iv(loc("u_counts"), 1, 0, {})
same(gl._getUniform(program, loc("u_counts")), {0, 0, 0}, "empty uniform3iv")
local m = {}
for i = 1, 16 do m[i] = i end
gl.uniformMatrix4fv(loc("u_matrixOfTheWholeScene"), false, 16, m)
same(gl._getUniform(program, loc("u_matrixOfTheWholeScene")), m, "mat4")
-- The transpose of the 2x2 and 3x3 forms is a number.
gl.uniformMatrix2fv(loc("u_turn"), 1, 4, {1, 2, 3, 4})
same(gl._getUniform(program, loc("u_turn")), {1, 3, 2, 4}, "transposed mat2")
gl.uniformMatrix3fv(loc("u_m3"), 0, 2, {9, 8})
same(gl._getUniform(program, loc("u_m3")), {9, 8, 0, 0, 0, 0, 0, 0, 0}, "short mat3")
-- A count larger than what GL reads: only what it reads is read of the table.
for _, count in ipairs({1000000, 0x3fffffff}) do
    for _, case in ipairs({
        {"uniformMatrix4fv", function(t) gl.uniformMatrix4fv(loc("u_matrixOfTheWholeScene"), false, count, t) end, 16},
        {"uniform4fv", function(t) gl.uniform4fv(loc("u_color"), 1, count, t) end, 4},
        {"vertexAttrib4fv", function(t) gl.vertexAttrib4fv(0, count, t) end, 4},
    }) do
        local reads = 0
        case[2](setmetatable({}, {__index = function(_, k) reads = reads + 1 return k end}))
        assert(reads == case[3], case[1] .. " with a count of " .. count .. " read " .. reads .. " fields")
    end
end
same(gl._getUniform(program, loc("u_color")), {1, 2, 3, 4}, "uniform4fv read through __index")
assert(gl.getError() == 0)

-- A bool uniform, and a location where no uniform is, are no float or int uniforms.
for _, where in ipairs({loc("u_flag"), 999, -1}) do
    local ok, err = pcall(gl._getUniform, program, where)
    assert(not ok and err:find("error in function 'glGetUniformfv'", 1, true), err)
end

-- Queries of a name that is no program or shader answer empty values.
local none = 987654
assert(gl._getProgramInfoLog(none) == "")
assert(gl._getShaderSource(none) == "")
assert(gl._getShaderInfoLog(none) == "")
assert(gl._getProgramParameter(none, GL.LINK_STATUS) == 0)
assert(gl._getShaderParameter(none, GL.COMPILE_STATUS) == 0)
same(gl._getAttachedShaders(none), {}, "attached shaders of nothing")
local s, t, n = gl._getActiveAttrib(program, 99)
assert(s == -1 and t == 4294967295 and n == "", ("%s %s %q"):format(s, t, n))
s, t, n = gl._getActiveUniform(none, 0)
assert(s == -1 and t == 4294967295 and n == "")
while gl.getError() ~= 0 do end

-- nil names and sources are the empty text.
local empty = gl._createShader(GL.VERTEX_SHADER)
gl._shaderSource(empty, nil)
assert(gl._getShaderSource(empty) == "")
gl._bindAttribLocation(program, 2, nil)
assert(gl._getUniformLocation(program, nil) == -1)
gl._deleteShader(empty)

-- Detached and deleted.
gl.detachShader(program, vs)
same(gl._getAttachedShaders(program), {fs}, "after detaching")
gl._useProgram(0)
gl._deleteShader(vs)
gl._deleteShader(fs)
gl._deleteProgram(program)
assert(not gl.isProgram(program) and not gl.isShader(vs))
gl.releaseShaderCompiler()
assert(gl.getError() == 0)
