-- GL objects, state, clearing and reading pixels through gl, on the view's
-- off-screen context.
mgtest.openGLView(64, 32)

local GL = {
    ARRAY_BUFFER = 0x8892, STATIC_DRAW = 0x88E4, BUFFER_SIZE = 0x8764,
    TEXTURE_2D = 0x0DE1, TEXTURE_BINDING_2D = 0x8069, TEXTURE_MIN_FILTER = 0x2801, NEAREST = 0x2600,
    TEXTURE_BORDER_COLOR = 0x1004, RGBA = 0x1908, RGB = 0x1907, UNSIGNED_BYTE = 0x1401, FLOAT = 0x1406,
    FRAMEBUFFER = 0x8D40, RENDERBUFFER = 0x8D41, RGBA8 = 0x8058, COLOR_ATTACHMENT0 = 0x8CE0,
    FRAMEBUFFER_COMPLETE = 36053, FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT = 0x8CD7,
    COLOR_BUFFER_BIT = 0x4000, BLEND = 0x0BE2, INVALID_OPERATION = 0x0502, INVALID_VALUE = 0x0501,
    PACK_ALIGNMENT = 0x0D05, UNPACK_ALIGNMENT = 0x0CF5, UNPACK_ROW_LENGTH = 0x0CF2,
}

local function pixel(x, y)
    local p = gl.readPixels(x, y, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4)
    return p[1], p[2], p[3], p[4]
end

local function same(t, expected, what)
    assert(#t == #expected, ("%s: %d values, not %d"):format(what, #t, #expected))
    for i = 1, #expected do
        assert(t[i] == expected[i], ("%s[%d]: %s, not %s"):format(what, i, tostring(t[i]), tostring(expected[i])))
    end
end

-- Extensions: a table of names.
local extensions = gl.getSupportedExtensions()
assert(#extensions > 10)
for _, name in ipairs(extensions) do assert(name:match("^GL_[%w_]+$"), name) end

-- Clear and read back; readPixels returns size bytes, at most those of the rectangle.
gl.clearColor(1, 0.5, 0, 1)
gl.clear(GL.COLOR_BUFFER_BIT)
local r, g, b, a = pixel(10, 10)
assert(r == 255 and (g == 127 or g == 128) and b == 0 and a == 255, ("%d %d %d %d"):format(r, g, b, a))
same(gl.readPixels(0, 0, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 0), {}, "size 0")
local row = gl.readPixels(0, 0, 2, 1, GL.RGBA, GL.UNSIGNED_BYTE, 8)
same(row, {255, row[2], 0, 255, 255, row[2], 0, 255}, "two pixels")
-- A size smaller than what GL writes: GL writes all of it, the script gets size bytes.
same(gl.readPixels(0, 0, 64, 32, GL.RGBA, GL.UNSIGNED_BYTE, 3), {255, row[2], 0}, "three of 8192 bytes")
gl.pixelStorei(GL.PACK_ALIGNMENT, 8)
same(gl.readPixels(0, 0, 3, 3, GL.RGB, GL.FLOAT, 4), {0, 0, 128, 63}, "floats under an alignment of 8")
gl.pixelStorei(GL.PACK_ALIGNMENT, 4)
-- A size beyond the bytes GL writes gives those bytes.
same(gl.readPixels(0, 0, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 6), {255, row[2], 0, 255}, "six bytes of one pixel")
same(gl.readPixels(0, 0, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 2000000000), {255, row[2], 0, 255}, "two billion bytes")
same(gl.readPixels(0, 0, 0, 1, GL.RGBA, GL.UNSIGNED_BYTE, 120000000), {}, "an empty rectangle")
-- Rows padded to the pack alignment: the padding of the last row is not read.
gl.pixelStorei(GL.PACK_ALIGNMENT, 8)
assert(#gl.readPixels(0, 0, 1, 2, GL.RGB, GL.UNSIGNED_BYTE, 100) == 8 + 3)
gl.pixelStorei(GL.PACK_ALIGNMENT, 4)

-- isEnabled answers a boolean.
gl.enable(GL.BLEND)
assert(gl.isEnabled(GL.BLEND) == true)
gl.disable(GL.BLEND)
assert(gl.isEnabled(GL.BLEND) == false)

-- Buffers: created, bound (a name is a buffer for GL once bound), deleted.
local buffer = gl._createBuffer()
assert(type(buffer) == "number" and buffer > 0)
assert(gl.isBuffer(buffer) == false)
gl._bindBuffer(GL.ARRAY_BUFFER, buffer)
assert(gl.isBuffer(buffer) == true)
-- count 3 of a table with two values: 12 bytes, the floats 1, 2 and 0.
gl.bufferData(GL.ARRAY_BUFFER, 3, {1, 2}, GL.STATIC_DRAW)
gl.bufferSubData(GL.ARRAY_BUFFER, 2, 1, {"7"})
assert(gl.getError() == 0)
gl._deleteBuffer(buffer)
assert(gl.isBuffer(buffer) == false)

-- Textures, with the -1 name binding 4294967295 (GL refuses it for a
-- texture of another target: the name is then a texture of TEXTURE_2D).
local texture = gl._createTexture()
gl._bindTexture(GL.TEXTURE_2D, texture)
assert(gl.isTexture(texture))
gl.texParameteri(GL.TEXTURE_2D, GL.TEXTURE_MIN_FILTER, GL.NEAREST)
assert(gl.getTexParameter(GL.TEXTURE_2D, GL.TEXTURE_MIN_FILTER) == GL.NEAREST)
-- A parameter of four values: the first is returned.
gl.texParameterf(GL.TEXTURE_2D, GL.TEXTURE_MIN_FILTER, GL.NEAREST)
assert(gl.getTexParameter(GL.TEXTURE_2D, GL.TEXTURE_BORDER_COLOR) == 0)
gl._bindTexture(GL.TEXTURE_2D, -1)
assert(gl.getError() == 0 and gl.isTexture(4294967295))
gl._deleteTexture(4294967295)

-- Texture uploads: a pixel table shorter than the rectangle is padded with
-- zeros (here one pixel of four, then read back through a framebuffer).
gl._bindTexture(GL.TEXTURE_2D, texture)
gl._texImage2D(GL.TEXTURE_2D, 0, GL.RGBA, 2, 2, 0, GL.RGBA, GL.UNSIGNED_BYTE, 4, {10, 20, 30, 40})
local framebuffer = gl._createFramebuffer(0)
gl._bindFramebuffer(GL.FRAMEBUFFER, framebuffer)
assert(gl.isFramebuffer(framebuffer))
gl.framebufferTexture2D(GL.FRAMEBUFFER, GL.COLOR_ATTACHMENT0, GL.TEXTURE_2D, texture, 0)
assert(gl.checkFramebufferStatus(GL.FRAMEBUFFER) == GL.FRAMEBUFFER_COMPLETE)
same(gl.readPixels(0, 0, 2, 2, GL.RGBA, GL.UNSIGNED_BYTE, 16), {10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "uploaded texture")
-- A sub-image under a row length longer than the table: GL reads the whole
-- rows from zero-filled memory.
gl.pixelStorei(GL.UNPACK_ROW_LENGTH, 1000)
gl._texSubImage2D(GL.TEXTURE_2D, 0, 1, 1, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 2, {99, 98})
gl.pixelStorei(GL.UNPACK_ROW_LENGTH, 0)
same(gl.readPixels(1, 1, 1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 4), {99, 98, 0, 0}, "sub-image")
-- Compressed data: GL reads imageSize bytes, more than the table gives;
-- the rest are zeros.
gl.compressedTexImage2D(GL.TEXTURE_2D, 0, 0x83F0, 64, 64, 0, 2048, 1, {1})
gl.compressedTexSubImage2D(GL.TEXTURE_2D, 0, 0, 0, 64, 64, 0x83F0, 2048, 0, {})
gl.getError()
-- Under a block layout GL reads past the image size, from the skipped rows
-- and pixels on: the array covers that too (the sanitizer build sees it).
local BLOCK_WIDTH, BLOCK_HEIGHT, BLOCK_SIZE, ROW_LENGTH, SKIP_ROWS, SKIP_PIXELS =
    0x9127, 0x9128, 0x912A, 0x0CF2, 0x0CF3, 0x0CF4
for _, store in ipairs({{BLOCK_WIDTH, 4}, {BLOCK_HEIGHT, 4}, {BLOCK_SIZE, 8}, {ROW_LENGTH, 4096}, {SKIP_ROWS, 64},
                        {SKIP_PIXELS, 64}}) do
    gl.pixelStorei(store[1], store[2])
end
gl.compressedTexImage2D(GL.TEXTURE_2D, 0, 0x83F0, 64, 64, 0, 2048, 1, {1})
gl.compressedTexSubImage2D(GL.TEXTURE_2D, 0, 0, 0, 64, 64, 0x83F0, 2048, 0, {})
assert(gl.getError() == 0)
for _, name in ipairs({BLOCK_WIDTH, BLOCK_HEIGHT, BLOCK_SIZE, ROW_LENGTH, SKIP_ROWS, SKIP_PIXELS}) do
    gl.pixelStorei(name, 0)
end
-- An image size whose floats cannot be held for one call makes no GL call.
gl.compressedTexImage2D(GL.TEXTURE_2D, 0, 0x83F0, 64, 64, 0, 2147483647, 0, {})
gl.compressedTexSubImage2D(GL.TEXTURE_2D, 0, 0, 0, 64, 64, 0x83F0, 2147483647, 0, {})
assert(gl.getError() == 0)
gl._bindFramebuffer(GL.FRAMEBUFFER, 0)
gl._deleteFramebuffer(framebuffer)
assert(not gl.isFramebuffer(framebuffer))
gl._deleteTexture(texture)
assert(not gl.isTexture(texture))

-- A framebuffer with an RGBA8 renderbuffer is complete; cleared and read.
local fb, rb = gl._createFramebuffer(12345), gl._createRenderbuffer(0)
gl._bindFramebuffer(GL.FRAMEBUFFER, fb)
assert(gl.checkFramebufferStatus(GL.FRAMEBUFFER) == GL.FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT)
gl._bindRenderbuffer(GL.RENDERBUFFER, rb)
assert(gl.isRenderbuffer(rb))
gl.renderbufferStorage(GL.RENDERBUFFER, GL.RGBA8, 8, 8)
gl.framebufferRenderbuffer(GL.FRAMEBUFFER, GL.COLOR_ATTACHMENT0, GL.RENDERBUFFER, rb)
assert(gl.checkFramebufferStatus(GL.FRAMEBUFFER) == GL.FRAMEBUFFER_COMPLETE)
gl.clearColor(0, 0, 1, 1)
gl.clear(GL.COLOR_BUFFER_BIT)
same({pixel(7, 7)}, {0, 0, 255, 255}, "renderbuffer")
gl._bindFramebuffer(GL.FRAMEBUFFER, 0)
gl._deleteRenderbuffer(rb)
gl._deleteFramebuffer(fb)
assert(not gl.isRenderbuffer(rb) and not gl.isFramebuffer(fb))
-- The view's framebuffer kept its pixels.
same({pixel(0, 0)}, {255, row[2], 0, 255}, "view framebuffer")

-- GL's own errors are read with getError.
gl._bindFramebuffer(GL.FRAMEBUFFER, 0)
gl.readPixels(0, 0, -1, 1, GL.RGBA, GL.UNSIGNED_BYTE, 0)
assert(gl.getError() == GL.INVALID_VALUE)
assert(gl.getError() == 0)

-- Sizes beyond what may be allocated for one call make no GL call and return nothing.
assert(select("#", gl.readPixels(0, 0, 100000, 100000, GL.RGBA, GL.FLOAT, 4)) == 0)
gl.bufferData(GL.ARRAY_BUFFER, 2000000000, {}, GL.STATIC_DRAW)
assert(gl.getError() == 0)

-- State setters take their numbers as GL does.
gl.blendColor(0.5, 0.25, 1, 0)
gl.colorMask(1, 1, 1, 1)
gl.depthMask(1)
gl.depthRangef(0, 1)
gl.clearDepthf(1)
gl.clearStencil(0)
gl.lineWidth(1)
gl.polygonOffset(0, 0)
gl.sampleCoverage(1, 0)
gl.scissor(0, 0, 64, 32)
gl.stencilFunc(0x0207, 0, 0xFF)
gl.stencilOp(0x1E00, 0x1E00, 0x1E00)
gl.stencilMask(0xFF)
gl.hint(0x8192, 0x1100)
gl.flush()
gl.finish()
assert(gl.getError() == 0)
