-- The argument checks of the 128 entries of gl: a missing argument, one too
-- many and each argument of the wrong type raise "#ferror in function
-- '<GL function>'." naming the failing argument; nothing reaches GL.
mgtest.openGLView(32, 32)

-- {entry, GL function named in the errors, argument kinds}: n number,
-- t table, s string, b boolean, o a table that may be left out.
local entries = {
    {"getSupportedExtensions", "glGetSupportedExtensions", ""},
    {"activeTexture", "glActiveTexture", "n"},
    {"_attachShader", "glAttachShader", "nn"},
    {"_bindAttribLocation", "glBindAttribLocation", "nns"},
    {"_bindBuffer", "glBindBuffer", "nn"},
    {"_bindFramebuffer", "glBindFramebuffer", "nn"},
    {"_bindRenderbuffer", "glBindRenderbuffer", "nn"},
    {"_bindTexture", "glBindTexture", "nn"},
    {"blendColor", "glBlendColor", "nnnn"},
    {"blendEquation", "glBlendEquation", "n"},
    {"blendEquationSeparate", "glBlendEquationSeparate", "nn"},
    {"blendFunc", "glBlendFunc", "nn"},
    {"blendFuncSeparate", "glBlendFuncSeparate", "nnnn"},
    {"bufferData", "glBufferData", "nntn"},
    {"bufferSubData", "glBufferSubData", "nnnt"},
    {"checkFramebufferStatus", "glCheckFramebufferStatus", "n"},
    {"clear", "glClear", "n"},
    {"clearColor", "glClearColor", "nnnn"},
    {"clearDepthf", "glClearDepthf", "n"},
    {"clearStencil", "glClearStencil", "n"},
    {"colorMask", "glColorMask", "nnnn"},
    {"_compileShader", "glCompileShader", "n"},
    {"compressedTexImage2D", "glCompressedTexImage2D", "nnnnnnnnt"},
    {"compressedTexSubImage2D", "glCompressedTexSubImage2D", "nnnnnnnnnt"},
    {"copyTexImage2D", "glCopyTexImage2D", "nnnnnnnn"},
    {"copyTexSubImage2D", "glCopyTexSubImage2D", "nnnnnnnn"},
    {"_createProgram", "glCreateProgram", ""},
    {"_createShader", "glCreateShader", "n"},
    {"cullFace", "glCullFace", "n"},
    {"_deleteBuffer", "glDeleteBuffers", "n"},
    {"_deleteFramebuffer", "glDeleteFramebuffers", "n"},
    {"_deleteProgram", "glDeleteProgram", "n"},
    {"_deleteRenderbuffer", "glDeleteRenderbuffers", "n"},
    {"_deleteShader", "glDeleteShader", "n"},
    {"_deleteTexture", "glDeleteTextures", "n"},
    {"depthFunc", "glDepthFunc", "n"},
    {"depthMask", "glDepthMask", "n"},
    {"depthRangef", "glDepthRangef", "nn"},
    {"detachShader", "glDetachShader", "nn"},
    {"disable", "glDisable", "n"},
    {"disableVertexAttribArray", "glDisableVertexAttribArray", "n"},
    {"drawArrays", "glDrawArrays", "nnn"},
    {"drawElements", "glDrawElements", "nnnno"},
    {"enable", "glEnable", "n"},
    {"enableVertexAttribArray", "glEnableVertexAttribArray", "n"},
    {"finish", "glFinish", ""},
    {"flush", "glFlush", ""},
    {"framebufferRenderbuffer", "glFramebufferRenderbuffer", "nnnn"},
    {"framebufferTexture2D", "glFramebufferTexture2D", "nnnnn"},
    {"frontFace", "glFrontFace", "n"},
    {"_createBuffer", "glGenBuffers", ""},
    {"_createFramebuffer", "glGenFramebuffers", "n"},
    {"_createRenderbuffer", "glGenRenderbuffers", "n"},
    {"_createTexture", "glGenTextures", ""},
    {"generateMipmap", "glGenerateMipmap", "n"},
    {"_getActiveAttrib", "glGetActiveAttrib", "nn"},
    {"_getActiveUniform", "glGetActiveUniform", "nn"},
    {"_getAttachedShaders", "glGetAttachedShaders", "n"},
    {"_getAttribLocation", "glGetAttribLocation", "ns"},
    {"getError", "glGetError", ""},
    {"_getProgramInfoLog", "glGetProgramInfoLog", "n"},
    {"_getProgramParameter", "glGetProgramiv", "nn"},
    {"_getShaderInfoLog", "glGetShaderInfoLog", "n"},
    {"_getShaderSource", "glGetShaderSource", "n"},
    {"_getShaderParameter", "glGetShaderiv", "nn"},
    {"getTexParameter", "glGetTexParameterfv", "nn"},
    {"_getUniformLocation", "glGetUniformLocation", "ns"},
    {"_getUniform", "glGetUniformfv", "nn"},
    {"hint", "glHint", "nn"},
    {"isBuffer", "glIsBuffer", "n"},
    {"isEnabled", "glIsEnabled", "n"},
    {"isFramebuffer", "glIsFramebuffer", "n"},
    {"isProgram", "glIsProgram", "n"},
    {"isRenderbuffer", "glIsRenderbuffer", "n"},
    {"isShader", "glIsShader", "n"},
    {"isTexture", "glIsTexture", "n"},
    {"lineWidth", "glLineWidth", "n"},
    {"_linkProgram", "glLinkProgram", "n"},
    {"pixelStorei", "glPixelStorei", "nn"},
    {"polygonOffset", "glPolygonOffset", "nn"},
    {"readPixels", "glReadPixels", "nnnnnnn"},
    {"releaseShaderCompiler", "glReleaseShaderCompiler", ""},
    {"renderbufferStorage", "glRenderbufferStorage", "nnnn"},
    {"sampleCoverage", "glSampleCoverage", "nn"},
    {"scissor", "glScissor", "nnnn"},
    {"_shaderSource", "glShaderSource", "ns"},
    {"stencilFunc", "glStencilFunc", "nnn"},
    {"stencilFuncSeparate", "glStencilFuncSeparate", "nnnn"},
    {"stencilMask", "glStencilMask", "n"},
    {"stencilMaskSeparate", "glStencilMaskSeparate", "nn"},
    {"stencilOp", "glStencilOp", "nnn"},
    {"stencilOpSeparate", "glStencilOpSeparate", "nnnn"},
    {"_texImage2D", "glTexImage2D", "nnnnnnnnnt"},
    {"texParameterf", "glTexParameterf", "nnn"},
    {"texParameteri", "glTexParameteri", "nnn"},
    {"_texSubImage2D", "glTexSubImage2D", "nnnnnnnnnt"},
    {"uniform1f", "glUniform1f", "nn"},
    {"uniform1fv", "glUniform1fv", "nnnt"},
    {"uniform1i", "glUniform1i", "nn"},
    {"uniform1iv", "glUniform1iv", "nnnt"},
    {"uniform2f", "glUniform2f", "nnn"},
    {"uniform2fv", "glUniform2fv", "nnnt"},
    {"uniform2i", "glUniform2i", "nnn"},
    {"uniform2iv", "glUniform2iv", "nnnt"},
    {"uniform3f", "glUniform3f", "nnnn"},
    {"uniform3fv", "glUniform3fv", "nnnt"},
    {"uniform3i", "glUniform3i", "nnnn"},
    {"uniform3iv", "glUniform3iv", "nnnt"},
    {"uniform4f", "glUniform4f", "nnnnn"},
    {"uniform4fv", "glUniform4fv", "nnnt"},
    {"uniform4i", "glUniform4i", "nnnnn"},
    {"uniform4iv", "glUniform4iv", "nnnt"},
    {"uniformMatrix2fv", "glUniformMatrix2fv", "nnnt"},
    {"uniformMatrix3fv", "glUniformMatrix3fv", "nnnt"},
    {"uniformMatrix4fv", "glUniformMatrix4fv", "nbnt"},
    {"_useProgram", "glUseProgram", "n"},
    {"_validateProgram", "glValidateProgram", "n"},
    {"vertexAttrib1f", "glVertexAttrib1f", "nn"},
    {"vertexAttrib1fv", "glVertexAttrib1fv", "nnt"},
    {"vertexAttrib2f", "glVertexAttrib2f", "nnn"},
    {"vertexAttrib2fv", "glVertexAttrib2fv", "nnt"},
    {"vertexAttrib3f", "glVertexAttrib3f", "nnnn"},
    {"vertexAttrib3fv", "glVertexAttrib3fv", "nnt"},
    {"vertexAttrib4f", "glVertexAttrib4f", "nnnnn"},
    {"vertexAttrib4fv", "glVertexAttrib4fv", "nnt"},
    {"vertexAttribPointer", "glVertexAttribPointer", "nnnbnn"},
    {"viewport", "glViewport", "nnnn"},
    {"glEnableVertexAttribs", "glEnableVertexAttribs", "n"},
}
assert(#entries == 128)

local count = 0
for name, f in pairs(gl) do
    count = count + 1
    assert(type(f) == "function", name)
end
assert(count == 128, count)

-- A value of the right kind (zeros: harmless for GL), and one of a wrong kind.
local good = {n = 0, t = {}, s = "name", b = false, o = {}}
local wrong = {n = {}, t = 1, s = {}, b = 1, o = 1}
local typeOf = {n = "number", t = "table", s = "string", b = "boolean", o = "table"}

-- The report of a wrong argument, which ends the error.
local function argumentError(glName, index, found, expected)
    return ("...error in function '%s'.\n     argument #%d is '%s'; '%s' expected.\n"):format(glName, index, found, expected)
end

for _, e in ipairs(entries) do
    local name, glName, kinds = e[1], e[2], e[3]
    local f = gl[name]
    assert(f, name .. " is not bound")
    local n = #kinds
    local args = {n = n}
    for i = 1, n do args[i] = good[kinds:sub(i, i)] end
    -- One argument too many (nothing is allowed after the last).
    local extra = {n = n + 1, unpack(args, 1, n)}
    extra[n + 1] = 0
    mgtest.fails(argumentError(glName, n + 1, "number", "[no object]"), f, unpack(extra, 1, extra.n))
    if n > 0 then
        -- The last required argument missing.
        local last = n
        if kinds:sub(n, n) == "o" then last = n - 1 end
        local short = {n = last - 1, unpack(args, 1, last - 1)}
        mgtest.fails(argumentError(glName, last, "[no object]", typeOf[kinds:sub(last, last)]), f, unpack(short, 1, short.n))
        -- Each argument of a wrong kind.
        for i = 1, n do
            local k = kinds:sub(i, i)
            local bad = {n = n, unpack(args, 1, n)}
            bad[i] = wrong[k]
            mgtest.fails(argumentError(glName, i, type(wrong[k]), typeOf[k]), f, unpack(bad, 1, bad.n))
        end
    end
end

-- Numeric strings are numbers; nil is a boolean (false) and a string (the
-- empty text), but not a table nor a number.
gl.clearColor("0.5", 0, 0, "1")
gl.uniformMatrix4fv(-1, nil, 0, {})
assert(gl._getAttribLocation(0, nil) == -1)
mgtest.fails(argumentError("glDrawElements", 5, "nil", "table"), gl.drawElements, unpack({n = 5, 0, 0, 5121, 0, nil}, 1, 5))
mgtest.fails(argumentError("glClear", 1, "nil", "number"), gl.clear, unpack({n = 1, nil}, 1, 1))
gl.getError()  -- the calls above may have left GL errors

-- Counts and sizes that are negative are argument errors too.
for _, case in ipairs({
    {gl.bufferData, {0x8892, -1, {}, 0x88E4}, "glBufferData", 2},
    {gl.bufferSubData, {0x8892, 0, -4, {}}, "glBufferSubData", 3},
    {gl.readPixels, {0, 0, 1, 1, 0x1908, 0x1401, -1}, "glReadPixels", 7},
    {gl._texImage2D, {0x0DE1, 0, 0x1908, 1, 1, 0, 0x1908, 0x1401, -4, {}}, "glTexImage2D", 9},
    {gl._texSubImage2D, {0x0DE1, 0, 0, 0, 1, 1, 0x1908, 0x1401, -1, {}}, "glTexSubImage2D", 9},
    {gl.compressedTexImage2D, {0x0DE1, 0, 0x83F0, 4, 4, 0, 8, -2, {}}, "glCompressedTexImage2D", 8},
    {gl.compressedTexSubImage2D, {0x0DE1, 0, 0, 0, 4, 4, 0x83F0, 8, -2, {}}, "glCompressedTexSubImage2D", 9},
    {gl.drawElements, {4, 3, 5123, -3, {}}, "glDrawElements", 4},
    {gl.uniform4fv, {0, 1, -1, {}}, "glUniform4fv", 3},
    {gl.uniform2iv, {0, 1, -8, {}}, "glUniform2iv", 3},
    {gl.uniformMatrix3fv, {0, 0, -9, {}}, "glUniformMatrix3fv", 3},
    {gl.vertexAttrib4fv, {0, -4, {}}, "glVertexAttrib4fv", 2},
}) do
    local f, args, glName, index = case[1], case[2], case[3], case[4]
    args.n = #args
    mgtest.fails(argumentError(glName, index, "number", "non-negative number"), f, unpack(args, 1, args.n))
end
assert(gl.getError() == 0)
