-- Every generated function of mg.GLView called once.
mgtest.openView(480, 320)
local view = mg.Director:getInstance():getOpenGLView()
local S = mgtest.SELF
local function isSize(t) return type(t) == "table" and t.width ~= nil and t.height ~= nil end
local function isRect(t) return isSize(t) and t.x ~= nil and t.y ~= nil end
local function isPoint(t) return type(t) == "table" and t.x ~= nil and t.y ~= nil end
mgtest.callEach(view, "mg.GLView", {
    {"setFrameSize", args = {480, 320}, result = S},
    {"getFrameSize", result = function(r) return r.width == 480 and r.height == 320 end},
    {"setContentScaleFactor", args = {1}, result = true},
    {"getContentScaleFactor", result = 1},
    {"setDesignResolutionSize", args = {240, 160, 2}, result = S},
    {"getDesignResolutionSize", result = function(r) return r.width == 240 and r.height == 160 end},
    {"getResolutionPolicy", result = 2},
    {"getScaleX", result = 2},
    {"getScaleY", result = 2},
    {"getViewPortRect", result = isRect},
    {"getVisibleOrigin", result = isPoint},
    {"getVisibleSize", result = isSize},
    {"getVisibleRect", result = isRect},
    {"setViewPortInPoints", args = {0, 0, 240, 160}, result = S},
    {"setScissorInPoints", args = {1, 2, 3, 4}, result = S},
    {"getScissorRect", result = function(r) return r.x == 1 and r.y == 2 and r.width == 3 and r.height == 4 end},
    {"isScissorEnabled", result = true},
    {"setIMEKeyboardState", args = {true}, result = S},
    {"setCursorVisible", args = {false}, result = S},
    {"setViewName", args = {"game"}, result = S},
    {"getViewName", result = "game"},
    {"isOpenGLReady", result = true},
    {"setFrameZoomFactor", args = {0.5}, result = S},
    {"getFrameZoomFactor", result = 0.5},
    {"isRetinaDisplay", result = false},
    {"getRetinaFactor", result = 1},
    {"swapBuffers", result = S},
    {"pollEvents", result = S},
    {"windowShouldClose", result = false},
    {"end", result = S},
    {"getGLContextAttrs", on = mg.GLView, kind = "static",
     result = function(r) return type(r) == "table" and r.depthBits ~= nil end},
})
assert(view:windowShouldClose())
