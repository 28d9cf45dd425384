-- Every generated function of mg.Director called once (see mgtest.callEach),
-- and the edge cases of its conversions.
local d = mg.Director:getInstance()
local S = mgtest.SELF
local function isSize(t) return type(t) == "table" and t.width ~= nil and t.height ~= nil end
local function isPoint(t) return type(t) == "table" and t.x ~= nil and t.y ~= nil end
local function isNumber(r) return type(r) == "number" end
local function typed(luaType) return function(r) return tolua.type(r) == luaType end end
mgtest.openView(480, 320)
local scene = mg.Scene:create()
local identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}

mgtest.callEach(d, "mg.Director", {
    {"getInstance", on = mg.Director, result = d, kind = "static"},
    {"runWithScene", args = {scene}, result = S},
    {"mainLoop", result = S},
    {"getRunningScene", result = function(r) return r == scene end},
    {"pause", result = S},
    {"isPaused", result = true},
    {"drawScene", result = S},
    {"resume", result = S},
    {"isNextDeltaTimeZero", result = true},
    {"setNextDeltaTimeZero", args = {false}, result = S},
    {"getDeltaTime", result = isNumber},
    {"getTotalFrames", result = function(r) return r >= 2 end},
    {"getFrameRate", result = isNumber},
    {"getSecondsPerFrame", result = isNumber},
    {"setAnimationInterval", args = {1 / 60}, result = S},
    {"getAnimationInterval", result = 1 / 60},
    {"setEventDispatcher", args = {d:getEventDispatcher()}, result = S},
    {"getEventDispatcher", result = typed("mg.EventDispatcher")},
    {"setActionManager", args = {d:getActionManager()}, result = S},
    {"getActionManager", result = typed("mg.ActionManager")},
    {"setScheduler", args = {d:getScheduler()}, result = S},
    {"getScheduler", result = typed("mg.Scheduler")},
    {"getTextureCache", result = typed("mg.TextureCache")},
    {"getConsole", result = typed("mg.Console")},
    {"getOpenGLView", result = typed("mg.GLView")},
    {"setOpenGLView", args = {d:getOpenGLView()}, result = S},
    {"setContentScaleFactor", args = {2}, result = S},
    {"getContentScaleFactor", result = 2},
    {"getWinSizeInPixels", result = function(r) return r.width == 960 and r.height == 640 end},
    {"setContentScaleFactor", args = {1}, result = S},
    {"getWinSize", result = function(r) return r.width == 480 and r.height == 320 end},
    {"getVisibleSize", result = isSize},
    {"getVisibleOrigin", result = isPoint},
    {"convertToGL", args = {{x = 1, y = 20}}, result = function(r) return r.x == 1 and r.y == 300 end},
    {"convertToUI", args = {{x = 1, y = 300}}, result = function(r) return r.x == 1 and r.y == 20 end},
    {"getZEye", result = function(r) return math.abs(r - 320 / (2 * math.tan(math.rad(30)))) < 1e-3 end},
    {"setGLDefaultValues", result = S},
    {"setDefaultValues", result = S},
    {"init", result = true},
    {"setAlphaBlending", args = {true}, result = S},
    {"setDepthTest", args = {false}, result = S},
    {"setClearColor", args = {{r = 0.5, g = 0, b = 0, a = 1}}, result = S},
    {"setViewport", result = S},
    {"setProjection", args = {0}, result = S},
    {"resetMatrixStack", result = S},
    {"pushMatrix", args = {0}, result = S},
    {"loadMatrix", args = {0, identity}, result = S},
    {"multiplyMatrix", args = {0, identity}, result = S},
    {"loadIdentityMatrix", args = {0}, result = S},
    {"getMatrix", args = {0}, result = function(r) return #r == 16 and r[1] == 1 and r[2] == 0 end},
    {"popMatrix", args = {0}, result = S},
    {"setNotificationNode", args = function() return {mg.Node:create()} end, result = S},
    {"getNotificationNode", result = typed("mg.Node")},
    {"isSendCleanupToScene", result = false},
    {"setDisplayStats", args = {true}, result = S},
    {"isDisplayStats", result = true},
    {"purgeCachedData", result = S},
    {"stopAnimation", result = S},
    {"startAnimation", result = S},
    {"pushScene", args = function() return {mg.Scene:create()} end, result = S},
    {"popScene", result = S},
    {"replaceScene", args = function() return {mg.Scene:create()} end, result = S},
    {"popToSceneStackLevel", args = {5}, result = S},
    {"popToRootScene", result = S},
    {"restart", result = S},
    {"endToLua", label = "end", result = S},
})
mgtest.step()  -- ends the director
assert(d:getRunningScene() == nil and d:getOpenGLView() == nil)

-- The director has no "end" and no mg.Ref functions.
assert(d["end"] == nil and d.retain == nil and d.getReferenceCount == nil)
-- getInstance needs its class table.
local ok, err = pcall(mg.Director.getInstance)
assert(not ok and err:find("^error in function 'lua_mg_Director_getInstance'%."), err)
ok, err = pcall(mg.Director.getInstance, d)
assert(not ok and err:find("^error in function 'lua_mg_Director_getInstance'%."), err)

-- Matrices: a table of exactly 16 numbers, element 1 first; others are refused.
local m = {}
for i = 1, 16 do m[i] = i end
d:loadMatrix(1, m)
local back = d:getMatrix(1)
for i = 1, 16 do assert(back[i] == i) end
assert(back[17] == nil and back[0] == nil)
d:loadMatrix(1, back)
mgtest.fails("invalid arguments in function 'lua_mg_Director_loadMatrix'", d.loadMatrix, d, 1, {1, 2, 3})
mgtest.fails("invalid arguments in function 'lua_mg_Director_multiplyMatrix'", d.multiplyMatrix, d, 1, "x")
assert(d:getMatrix(1)[16] == 16)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: unknown matrix stack type", d.getMatrix, d, 7)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: the matrix stack holds only its base", d.popMatrix, d, 1)

-- Points read missing fields as 0 and come back as new tables.
local p = d:convertToGL({x = 4})
assert(p.x == 4 and p.y == d:getWinSize().height)
d:setAnimationInterval(1 / 60)
assert(d:getAnimationInterval() == 1 / 60)  -- kept at double precision
assert(d:setNotificationNode(nil) == d and d:getNotificationNode() == nil)
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: opengl view should not be null", d.setOpenGLView, d, nil)
