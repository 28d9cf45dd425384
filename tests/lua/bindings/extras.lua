-- Hand-written functions of camera and grid actions, the orbit camera, the
-- application, the GL view and the camera, with their error texts.
mgtest.openView(480, 320)
local view = mg.Director:getInstance():getOpenGLView()
local scene = mgtest.runningScene()

local orbit = mg.OrbitCamera:create(1, 10, 0, 45, 90, 0, 0)
local reversed = orbit:reverse()
-- both reverse into a time-reversing interval action, which has none of their functions
assert(tolua.type(reversed) == "mg.ActionInterval", tolua.type(reversed))
local node = mg.Node:create()
scene:addChild(node)
node:runAction(orbit)
mgtest.step(1)
local r, z, a = orbit:sphericalRadius(0, 0, 0)
assert(type(r) == "number" and type(z) == "number" and type(a) == "number")
local grid = mg.Waves3D:create(1, {width = 4, height = 4}, 2, 3)
local gridReversed = grid:reverse()
assert(tolua.type(gridReversed) == "mg.ActionInterval", tolua.type(gridReversed))
assert(gridReversed.getGrid == nil and not pcall(mg.GridAction.getGrid, gridReversed))
assert(not pcall(mg.OrbitCamera.sphericalRadius, reversed, 0, 0, 0))
assert(gridReversed:getDuration() == 1)
assert(mg.Application:getInstance():isIOS64bit() == false)

assert(#view:getAllTouches() == 0)
mgtest.touch("began", 5, 10, 20)
local touches = view:getAllTouches()
assert(#touches == 1 and tolua.type(touches[1]) == "mg.Touch" and touches[1]:getLocation().x == 10)
mgtest.touch("ended", 5, 10, 20)

local camera = mg.Camera:createOrthographic(480, 320, -1, 1)
scene:addChild(camera)
local p = camera:unproject({x = 240, y = 160, z = 0})
assert(type(p.x) == "number" and type(p.y) == "number" and type(p.z) == "number")
local q = camera:unproject({width = 480, height = 320}, {x = 240, y = 160, z = 0}, {x = 0, y = 0, z = 0})
assert(math.abs(q.x - p.x) < 1e-3 and math.abs(q.y - p.y) < 1e-3)

mgtest.failures({
    {"mg.ActionCamera:reverse has wrong number of arguments: 1, was expecting 0 \n", mg.ActionCamera.reverse, orbit, 1},
    {"mg.GridAction:reverse has wrong number of arguments: 1, was expecting 0 \n", mg.GridAction.reverse, grid, 1},
    {"mg.OrbitCamera:sphericalRadius has wrong number of arguments: 1, was expecting 3 \n", orbit.sphericalRadius,
     orbit, 1},
    {"mg.Application:isIOS64bit has wrong number of arguments: 1, was expecting 0 \n",
     mg.Application.isIOS64bit, mg.Application:getInstance(), 1},
    {"mg.GLView:getAllTouches has wrong number of arguments: 1, was expecting 0 \n", view.getAllTouches, view, 1},
    {"mg.Camera:unproject has wrong number of arguments: 2, was expecting 3 \n", camera.unproject, camera, 1, 2},
    {"invalid arguments in function 'lua_mg_Camera_unproject'", camera.unproject, camera, 5, log = 1},
})
local ok, err = pcall(orbit.sphericalRadius, orbit, 1, "x", 3)
assert(not ok and err:find("error in function 'lua_mg_OrbitCamera_sphericalRadius'", 1, true), err)
assert(camera:unproject({}, 5, {}) == nil)

-- The console: wait with 0 or negative seconds returns at once; send writes to a socket.
local console = mg.Director:getInstance():getConsole()
assert(console:wait(0) == nil and console:wait(-5) == nil)
local socket = require("socket")
local server = assert(socket.bind("127.0.0.1", 0))
local _, port = server:getsockname()
local client = assert(socket.connect("127.0.0.1", port))
local peer = assert(server:accept())
peer:settimeout(5)
assert(console:send(client:getfd(), "hello") == nil)
assert(peer:receive(5) == "hello")
client:close()
peer:close()
server:close()
mgtest.failures({
    {"mg.Console:wait has wrong number of arguments: 0, was expecting 1", console.wait, console},
    {"mg.Console:send has wrong number of arguments: 1, was expecting 2", console.send, console, 1},
})
console:send("x", "y")

-- addImageAsync: the function hears the texture once, on a later frame; a
-- file that is not there calls nothing.
local dir = mgtest.tmpdir()
mgtest.writePng(dir .. "/async.png", 4, 2)
local textures = mg.Director:getInstance():getTextureCache()
local heard = {}
textures:addImageAsync(dir .. "/async.png", function(t) heard[#heard + 1] = t end)
textures:addImageAsync(dir .. "/missing.png", function(t) heard[#heard + 1] = "missing" end)
assert(#heard == 0)
mgtest.stepUntil(function() return #heard > 0 end)
mgtest.step(3)
assert(#heard == 1 and tolua.type(heard[1]) == "mg.Texture2D" and heard[1]:getPixelsWide() == 4, #heard)
mgtest.failures({
    {"mg.TextureCache:addImageAsync function of TextureCache has wrong number of arguments: 3, was expecting 2\n",
     textures.addImageAsync, textures, "a.png", print, 1},
    {"error in function 'lua_mg_TextureCache_addImageAsync'.\n     argument #3 is 'number'; '[not function]' expected.\n",
     textures.addImageAsync, textures, "a.png", 1},
    {"error in function 'lua_mg_TextureCache_addImageAsync'.\n     argument #1 is 'mg.Node'; 'mg.TextureCache' expected.\n",
     textures.addImageAsync, mg.Node:create(), "a.png", print},
})
