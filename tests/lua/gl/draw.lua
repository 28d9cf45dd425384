-- Drawing through gl: a triangle from a vertex buffer, by arrays and by
-- elements, read back from the view's framebuffer.
mgtest.openGLView(64, 64)

local GL = {
    ARRAY_BUFFER = 0x8892, ELEMENT_ARRAY_BUFFER = 0x8893, STATIC_DRAW = 0x88E4, FLOAT = 0x1406,
    TRIANGLES = 4, UNSIGNED_BYTE = 0x1401, UNSIGNED_SHORT = 0x1403, UNSIGNED_INT = 0x1405,
    RGBA = 0x1908, COLOR_BUFFER_BIT = 0x4000, VERTEX_SHADER = 0x8B31, FRAGMENT_SHADER = 0x8B30,
}

-- A program of the two sources, the attribute a_pos at index 0.
local function link(sources)
    local p = gl._createProgram()
    for kind, source in pairs(sources) do
        local s = gl._createShader(kind)
        gl._shaderSource(s, source)
        gl._compileShader(s)
        gl._attachShader(p, s)
    end
    gl._bindAttribLocation(p, 0, "a_pos")
    gl._linkProgram(p)
    return p
end

local program = link({
    [GL.VERTEX_SHADER] = "attribute vec2 a_pos;\nvoid main() { gl_Position = vec4(a_pos, 0.0, 1.0); }\n",
    [GL.FRAGMENT_SHADER] = "uniform vec4 u_color;\nvoid main() { gl_FragColor = u_color; }\n",
})
gl._useProgram(program)
local color = gl._getUniformLocation(program, "u_color")

local function clear()
    gl.clearColor(0, 0, 0, 1)
    gl.clear(GL.COLOR_BUFFER_BIT)
end

-- The lower left triangle of the view covers (8, 8), not (56, 56).
local function lowerLeft(r, g, b)
    local inside = gl.readPixels(8, 8, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4)
    local outside = gl.readPixels(56, 56, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4)
    return inside[1] == r and inside[2] == g and inside[3] == b and outside[1] + outside[2] + outside[3] == 0
end

-- Two far-away vertices, then the triangle: the pointer's sixth argument is
-- the byte offset of the triangle in the buffer.
local buffer = gl._createBuffer()
gl._bindBuffer(GL.ARRAY_BUFFER, buffer)
gl.bufferData(GL.ARRAY_BUFFER, 10, {9, 9, 9, 9, -1, -1, 1, -1, -1, 1}, GL.STATIC_DRAW)
gl.vertexAttribPointer(0, 2, GL.FLOAT, false, 0, 16)
gl.enableVertexAttribArray(0)

clear()
gl.uniform4f(color, 1, 0, 0, 1)
gl.drawArrays(GL.TRIANGLES, 0, 3)
assert(lowerLeft(255, 0, 0), "drawArrays")

-- Indices from a table, of each index type; a table shorter than the count
-- is padded with index 0.
for i, type in ipairs({GL.UNSIGNED_BYTE, GL.UNSIGNED_SHORT, GL.UNSIGNED_INT}) do
    clear()
    gl.uniform4f(color, 0, i / 4, 0, 1)
    gl.drawElements(GL.TRIANGLES, 6, type, 3, {0, 1, 2})
    assert(lowerLeft(0, math.floor(i / 4 * 255 + 0.5), 0), "drawElements " .. type)
end

-- Indices from the bound element buffer (size 0): three unsigned ints whose
-- bits are the floats uploaded.
local elements = gl._createBuffer()
gl._bindBuffer(GL.ELEMENT_ARRAY_BUFFER, elements)
gl.bufferData(GL.ELEMENT_ARRAY_BUFFER, 3, {0, 1.401298464324817e-45, 2.802596928649634e-45}, GL.STATIC_DRAW)
clear()
gl.uniform4f(color, 0, 0, 1, 1)
gl.drawElements(GL.TRIANGLES, 3, GL.UNSIGNED_INT, 0)
assert(lowerLeft(0, 0, 255), "indices of the element buffer")
-- A table of indices is drawn as given, even with an element buffer bound.
clear()
gl.drawElements(GL.TRIANGLES, 3, GL.UNSIGNED_BYTE, 3, {0, 1, 2})
assert(lowerLeft(0, 0, 255), "indices of a table with an element buffer bound")
gl._bindBuffer(GL.ELEMENT_ARRAY_BUFFER, 0)

-- Nothing is drawn for size 0 without an element buffer, nor for a type
-- that is no index type.
clear()
gl.drawElements(GL.TRIANGLES, 3, GL.UNSIGNED_SHORT, 0)
gl.drawElements(GL.TRIANGLES, 3, GL.FLOAT, 3, {0, 1, 2})
assert(lowerLeft(0, 0, 0), "nothing drawn")
assert(gl.getError() == 0)

-- A pointer needs a bound array buffer.
gl._bindBuffer(GL.ARRAY_BUFFER, 0)
local ok, err = pcall(gl.vertexAttribPointer, 0, 2, GL.FLOAT, false, 0, 0)
assert(not ok and err:find("error in function 'glVertexAttribPointer'.\n     argument #6", 1, true), err)

-- An enabled array whose buffer is gone would be read from client memory:
-- the draw is refused.
gl._deleteBuffer(buffer)
for _, draw in ipairs({
    function() gl.drawArrays(GL.TRIANGLES, 0, 3) end,
    function() gl.drawElements(GL.TRIANGLES, 3, GL.UNSIGNED_BYTE, 3, {0, 1, 2}) end,
}) do
    ok, err = pcall(draw)
    assert(not ok and err:find("vertex attribute array 0 is enabled with no buffer in function 'glDraw"), err)
end

-- The engine's switch of enabled arrays: flags 3 enables arrays 0 and 1.
buffer = gl._createBuffer()
gl._bindBuffer(GL.ARRAY_BUFFER, buffer)
gl.bufferData(GL.ARRAY_BUFFER, 6, {-1, -1, 1, -1, -1, 1}, GL.STATIC_DRAW)
gl.vertexAttribPointer(0, 2, GL.FLOAT, false, 0, 0)
gl.glEnableVertexAttribs(3)
ok, err = pcall(gl.drawArrays, GL.TRIANGLES, 0, 3)
assert(not ok and err:find("vertex attribute array 1 is enabled with no buffer", 1, true), err)
gl.glEnableVertexAttribs(1)
clear()
gl.uniform4f(color, 1, 1, 0, 1)
gl.drawArrays(GL.TRIANGLES, 0, 3)
assert(lowerLeft(255, 255, 0), "after glEnableVertexAttribs(1)")
gl.disableVertexAttribArray(0)
clear()
gl.drawArrays(GL.TRIANGLES, 0, 3)
assert(lowerLeft(0, 0, 0), "array 0 disabled")
gl.glEnableVertexAttribs(1)
gl.drawArrays(GL.TRIANGLES, 0, 3)
assert(lowerLeft(255, 255, 0), "the switch knows the array was disabled behind it")

-- Constant attributes and the viewport.
gl.vertexAttrib1f(1, 0.5)
gl.vertexAttrib2f(1, 0.5, 0.5)
gl.vertexAttrib3f(1, 0.5, 0.5, 0.5)
gl.vertexAttrib4f(1, 0.5, 0.5, 0.5, 1)
gl.vertexAttrib1fv(1, 1, {0.5})
gl.vertexAttrib2fv(1, 0, {})
gl.vertexAttrib3fv(1, 3, {1, 2, 3})
gl.vertexAttrib4fv(1, 1, {1})
gl.viewport(0, 0, 32, 32)
clear()
gl.drawArrays(GL.TRIANGLES, 0, 3)
local quarter = gl.readPixels(4, 4, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4)
local beyond = gl.readPixels(40, 4, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4)
assert(quarter[1] == 255 and beyond[1] == 0, "viewport")
assert(gl.getError() == 0)

-- Draws take no vertex beyond what the arrays that the program reads hold:
-- a count or an index past them is the entry's error, a negative count is
-- GL's (GL_INVALID_VALUE), never a count of two billion.
local INVALID_VALUE = 0x0501
gl.viewport(0, 0, 64, 64)
gl._bindBuffer(GL.ARRAY_BUFFER, buffer)
gl.bufferData(GL.ARRAY_BUFFER, 10, {9, 9, 9, 9, -1, -1, 1, -1, -1, 1}, GL.STATIC_DRAW)
gl.vertexAttribPointer(0, 2, GL.FLOAT, false, 0, 16)  -- three vertices from byte 16
gl.glEnableVertexAttribs(1)
-- The report of argument index of glName out of the bounds expected (argument 5 is a table).
local function outOfBounds(glName, index, expected)
    return ("...error in function '%s'.\n     argument #%d is '%s'; '%s' expected...."):format(glName, index,
        index == 5 and "table" or "number", expected)
end
local beyond = "count of vertices that the enabled arrays hold"
for _, case in ipairs({
    {0, 4, beyond}, {1, 3, beyond}, {3, 1, beyond}, {0, 4294967295, INVALID_VALUE}, {0, 3}, {1, 2}, {3, 0}, {0, 0},
    {0, -1, INVALID_VALUE}, {0, -2147483649, INVALID_VALUE}, {2147483648, 5, beyond}, {0, 0 / 0},
}) do
    local first, count, outcome = case[1], case[2], case[3]
    clear()
    if type(outcome) == "string" then
        mgtest.fails(outOfBounds("glDrawArrays", 3, outcome), gl.drawArrays, GL.TRIANGLES, first, count)
    else
        gl.drawArrays(GL.TRIANGLES, first, count)
    end
    assert(gl.getError() == (type(outcome) == "number" and outcome or 0), first .. " " .. count)
end
-- An array that the program does not read bounds nothing.
local short = gl._createBuffer()
gl._bindBuffer(GL.ARRAY_BUFFER, short)
gl.bufferData(GL.ARRAY_BUFFER, 1, {0}, GL.STATIC_DRAW)
gl.vertexAttribPointer(3, 1, GL.FLOAT, false, 0, 0)
gl.enableVertexAttribArray(3)
clear()
gl.drawArrays(GL.TRIANGLES, 0, 3)
assert(lowerLeft(255, 255, 0), "a fourth array that nothing reads")
gl.disableVertexAttribArray(3)

-- Indices, from a table and from the element buffer, name vertices the
-- arrays hold; the element buffer holds the count of indices drawn.
local indices = "indices of vertices that the enabled arrays hold"
mgtest.fails(outOfBounds("glDrawElements", 5, indices), gl.drawElements, GL.TRIANGLES, 3, GL.UNSIGNED_BYTE, 3, {0, 1, 3})
mgtest.fails(outOfBounds("glDrawElements", 5, indices), gl.drawElements, GL.TRIANGLES, 3, GL.UNSIGNED_INT, 3,
             {0, 1, 4294967295})
gl.drawElements(GL.TRIANGLES, 6, GL.UNSIGNED_SHORT, 3, {0, 1, 2})
gl.drawElements(GL.TRIANGLES, 2, GL.UNSIGNED_SHORT, 3, {0, 1, 2000})  -- only the first two are drawn
local PRIMITIVE_RESTART_FIXED_INDEX = 0x8D69
gl.enable(PRIMITIVE_RESTART_FIXED_INDEX)
gl.drawElements(GL.TRIANGLES, 7, GL.UNSIGNED_BYTE, 7, {0, 1, 2, 255, 2, 1, 0})
gl.drawElements(GL.TRIANGLES, 7, GL.UNSIGNED_INT, 7, {0, 1, 2, 4294967295, 2, 1, 0})
gl.disable(PRIMITIVE_RESTART_FIXED_INDEX)
assert(gl.getError() == 0)
gl._bindBuffer(GL.ELEMENT_ARRAY_BUFFER, elements)  -- the unsigned ints 0, 1, 2
clear()
gl.drawElements(GL.TRIANGLES, 3, GL.UNSIGNED_INT, 0)
assert(lowerLeft(255, 255, 0), "indices of the element buffer")
mgtest.fails(outOfBounds("glDrawElements", 2, "count of indices that the element buffer holds"), gl.drawElements,
             GL.TRIANGLES, 4, GL.UNSIGNED_INT, 0)
gl.bufferData(GL.ELEMENT_ARRAY_BUFFER, 3, {0, 1.401298464324817e-45, 4.203895392974451e-45}, GL.STATIC_DRAW)
mgtest.fails(outOfBounds("glDrawElements", 2, indices), gl.drawElements, GL.TRIANGLES, 3, GL.UNSIGNED_INT, 0)
gl.drawElements(GL.TRIANGLES, -1, GL.UNSIGNED_INT, 0)
assert(gl.getError() == INVALID_VALUE)
gl._bindBuffer(GL.ELEMENT_ARRAY_BUFFER, 0)

-- With no array to read, a draw takes at most 1048576 vertices.
gl.disableVertexAttribArray(0)
local unbounded = "count of at most 1048576 vertices"
gl.drawArrays(GL.TRIANGLES, 0, 1048576)
mgtest.fails(outOfBounds("glDrawArrays", 3, unbounded), gl.drawArrays, GL.POINTS or 0, 0, 1048577)
mgtest.fails(outOfBounds("glDrawArrays", 3, unbounded), gl.drawArrays, 0, 0, 2147483647)
mgtest.fails(outOfBounds("glDrawElements", 2, unbounded), gl.drawElements, 0, 1048577, GL.UNSIGNED_BYTE, 1, {0})
assert(gl.getError() == 0)
