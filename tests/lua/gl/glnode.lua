-- mg.GLNode: a node drawn by a Lua function each frame, in a running scene
-- shown in an off-screen view.
mgtest.openGLView(64, 64)
local director = mg.Director:getInstance()
director:setClearColor({r = 0, g = 0, b = 0, a = 1})

local function pixel(x, y)
    local p = gl.readPixels(x, y, 1, 1, 0x1908, 0x1401, 4)
    return ("%d %d %d %d"):format(p[1], p[2], p[3], p[4])
end

local function handlerCount() return mgtest.registryCount("toluafix_refid_function_mapping") end

mgtest.fails("...error in function 'create'....", mg.GLNode.create, mg.GLNode, 1)
mgtest.fails("...error in function 'create'....", mg.GLNode.create, mg.Node)

local scene = mg.Scene:create()
local node = mg.GLNode:create()
assert(tolua.type(node) == "mg.GLNode")
node:setPosition(10, 20)
scene:addChild(node)
director:runWithScene(scene)

-- No handler: the frame is drawn and shows only the clear colour.
mgtest.step()
assert(pixel(5, 5) == "0 0 0 255")

-- The handler gets the transform as the keys 1 to 16 and integer flags,
-- once a frame.
local calls, matrix, flags, arguments = 0, nil, nil, nil
node:registerScriptDrawHandler(function(m, f, ...)
    calls = calls + 1
    matrix, flags, arguments = m, f, select("#", ...) + 2
end)
mgtest.step(3)
assert(calls == 3 and arguments == 2, calls)
local keys = 0
for k, v in pairs(matrix) do
    keys = keys + 1
    assert(type(k) == "number" and k >= 1 and k <= 16 and type(v) == "number")
end
assert(keys == 16)
assert(matrix[1] == 1 and matrix[6] == 1 and matrix[13] == 10 and matrix[14] == 20 and matrix[16] == 1)
assert(type(flags) == "number" and flags == math.floor(flags))

-- A second registration replaces the first, whose function is let go.
local before = handlerCount()
local second = 0
node:registerScriptDrawHandler(function() second = second + 1 end)
assert(handlerCount() == before)
mgtest.step()
assert(calls == 3 and second == 1)

-- Unregistered: nothing is called; unregistering again does nothing.
node:unregisterScriptDrawHandler()
assert(handlerCount() == before - 1)
node:unregisterScriptDrawHandler()
mgtest.step()
assert(second == 1)

for _, args in ipairs({{nil}, {5}, {function() end, 3}, {}}) do
    mgtest.fails("...error in function 'registerScriptDrawHandler'....", node.registerScriptDrawHandler, node,
                unpack(args, 1, table.maxn(args)))
end
mgtest.fails("...error in function 'unregisterScriptDrawHandler'....", node.unregisterScriptDrawHandler, node, 1)
mgtest.fails("...error in function 'setShaderProgram'....", node.setShaderProgram, node, node)
mgtest.fails("...error in function 'setShaderProgram'....", node.setShaderProgram, node, nil, 1)

-- A shader program set and cleared.
local program = mgtest.newObject("GLProgram")
node:setShaderProgram(program)
assert(node:getGLProgram() == program)
node:setShaderProgram(nil)
assert(node:getGLProgram() == nil)

-- What the handler draws is in the frame after it.
node:setPosition(0, 0)
node:registerScriptDrawHandler(function()
    mg.DrawPrimitives.drawSolidRect({x = 0, y = 0}, {x = 32, y = 32}, {r = 0, g = 1, b = 0, a = 1})
end)
mgtest.step()
assert(pixel(10, 10) == "0 255 0 255" and pixel(50, 50) == "0 0 0 255", pixel(10, 10))

-- Commands run in the order of global Z, then the order they were queued in.
local function filler(r, g, b)
    local n = mg.GLNode:create()
    n:registerScriptDrawHandler(function()
        mg.DrawPrimitives.drawSolidRect({x = 0, y = 0}, {x = 64, y = 64}, {r = r, g = g, b = b, a = 1})
    end)
    scene:addChild(n)
    return n
end
local red, blue = filler(1, 0, 0), filler(0, 0, 1)
mgtest.step()
assert(pixel(50, 50) == "0 0 255 255", "queue order")
red:setGlobalZOrder(1)
mgtest.step()
assert(pixel(50, 50) == "255 0 0 255", "global Z order")
assert(pixel(10, 10) == "255 0 0 255")

-- A handler may take another node out of the scene (its command of this
-- frame still runs, then it goes); a frame asked for from a handler is
-- refused with an error naming the call, and the frame goes on.
local frames = director:getTotalFrames()
local refused = {}
red:registerScriptDrawHandler(function()
    blue:removeFromParent()
    for _, call in ipairs({"mainLoop", "drawScene"}) do
        local ok, message = pcall(director[call], director)
        refused[call] = not ok and message:find("Director:" .. call .. " can't run a frame inside a callback", 1, true)
    end
end)
blue:setGlobalZOrder(2)
mgtest.step()
assert(director:getTotalFrames() == frames + 1 and refused.mainLoop and refused.drawScene)
assert(tolua.isnull(blue) and pixel(50, 50) == "0 0 255 255")
red:removeFromParent()
mgtest.step()
assert(pixel(10, 10) == "0 255 0 255" and pixel(50, 50) == "0 0 0 255")

-- Errors in a handler are the handler's: the frame goes on, and so do later frames.
local failing = mg.GLNode:create()
failing:setGlobalZOrder(-1)
failing:registerScriptDrawHandler(function() error("in a handler") end)
scene:addChild(failing)
local errors = mgtest.expectError("in a handler", function() mgtest.step(2) end)
assert(#errors == 2 and pixel(10, 10) == "0 255 0 255")
failing:removeFromParent()

-- A screen capture reads the frame back from the view's context (top row
-- first in the file), whatever pixel-pack settings a script left.
local dir = mgtest.tmpdir()
gl.pixelStorei(0x0D04, 4096)  -- PACK_SKIP_PIXELS
gl.pixelStorei(0x0D05, 8)  -- PACK_ALIGNMENT
local shot
mg.utils:captureScreen(function(...) shot = {...} end, dir .. "/gl.png")
mgtest.step()
gl.pixelStorei(0x0D04, 0)
gl.pixelStorei(0x0D05, 4)
assert(mgtest.stepUntil(function() return shot ~= nil end))
assert(shot[1] == true and shot[2] == dir .. "/gl.png")
local image = mg.Image:new()
assert(image:initWithImageFile(shot[2]) and image:getWidth() == 64 and image:getHeight() == 64)
local bytes = mgtest.inspect(image).pixels
local function rgb(x, y)
    local i = (y * 64 + x) * 3
    return ("%d %d %d"):format(bytes:byte(i + 1, i + 3))
end
assert(rgb(10, 53) == "0 255 0" and rgb(10, 10) == "0 0 0" and rgb(50, 53) == "0 0 0", rgb(10, 53))

-- A node that is gone: its Lua object is cut loose; no handler is stored.
local gone = mg.GLNode:create()
mgtest.step()
mgtest.fails("invalid 'self' in function 'setShaderProgram'", gone.setShaderProgram, gone, nil)
-- The whole report, and every argument checked before the object is asked for.
local ok, err = pcall(gone.registerScriptDrawHandler, gone, function() end)
assert(not ok and err == "invalid 'self' in function 'registerScriptDrawHandler'", err)
mgtest.fails("...error in function 'setShaderProgram'....", gone.setShaderProgram, gone, gone)
mgtest.fails("...error in function 'registerScriptDrawHandler'....", gone.registerScriptDrawHandler, gone, 1)
mgtest.fails("...error in function 'unregisterScriptDrawHandler'....", gone.unregisterScriptDrawHandler, gone, 1)
before = handlerCount()
mgtest.fails("invalid 'self' in function 'registerScriptDrawHandler'", gone.registerScriptDrawHandler, gone,
            function() end)
assert(handlerCount() == before)
gone:unregisterScriptDrawHandler()

-- Removed from the scene and gone, the node's handler goes with it.
before = handlerCount()
node:removeFromParent()
node = nil
mgtest.step()
assert(handlerCount() == before - 1)
