-- The design resolution fitted into the frame by each policy, and what the
-- director reads from it.
mgtest.openView(960, 640)
local d = mg.Director:getInstance()
local view = d:getOpenGLView()
assert(tolua.type(view) == "mg.GLView")
local function same(t, expected)
    for k, v in pairs(expected) do
        if math.abs(t[k] - v) > 1e-3 then return false end
    end
    return true
end
local function check(what, value, expected)
    assert(same(value, expected), what .. ": " .. table.concat({value.x or value.width, value.y or value.height,
        value.width or "", value.height or ""}, ","))
end

-- Without a policy the design is the frame.
check("design", view:getDesignResolutionSize(), {width = 960, height = 640})
assert(view:getResolutionPolicy() == 5 and view:getScaleX() == 1)

local EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH = 0, 1, 2, 3, 4
local cases = {
    -- policy, design w, h, scale x, y, design, viewport, visible rectangle
    {EXACT_FIT, 480, 480, 2, 4 / 3, {480, 480}, {0, 0, 960, 640}, {0, 0, 480, 480}},
    {NO_BORDER, 480, 480, 2, 2, {480, 480}, {0, -160, 960, 960}, {0, 80, 480, 320}},
    {SHOW_ALL, 480, 480, 4 / 3, 4 / 3, {480, 480}, {160, 0, 640, 640}, {0, 0, 480, 480}},
    {FIXED_HEIGHT, 480, 480, 4 / 3, 4 / 3, {720, 480}, {0, 0, 960, 640}, {0, 0, 720, 480}},
    {FIXED_WIDTH, 480, 480, 2, 2, {480, 320}, {0, 0, 960, 640}, {0, 0, 480, 320}},
}
for _, c in ipairs(cases) do
    local where = "policy " .. c[1]
    assert(view:setDesignResolutionSize(c[2], c[3], c[1]) == view)
    assert(view:getResolutionPolicy() == c[1])
    assert(math.abs(view:getScaleX() - c[4]) < 1e-4 and math.abs(view:getScaleY() - c[5]) < 1e-4, where)
    check(where .. " design", view:getDesignResolutionSize(), {width = c[6][1], height = c[6][2]})
    check(where .. " win size", d:getWinSize(), {width = c[6][1], height = c[6][2]})
    local vp = c[7]
    check(where .. " viewport", view:getViewPortRect(), {x = vp[1], y = vp[2], width = vp[3], height = vp[4]})
    local vr = c[8]
    check(where .. " visible", view:getVisibleRect(), {x = vr[1], y = vr[2], width = vr[3], height = vr[4]})
    check(where .. " visible size", d:getVisibleSize(), {width = vr[3], height = vr[4]})
    check(where .. " visible origin", d:getVisibleOrigin(), {x = vr[1], y = vr[2]})
end

-- A content scale is taken only while no policy is set.
assert(view:setContentScaleFactor(2) == false)
local small = mg.Director:getInstance():getOpenGLView()
mgtest.openView(100, 50)
local fresh = d:getOpenGLView()
assert(fresh ~= small and fresh:setContentScaleFactor(2) == true and fresh:getContentScaleFactor() == 2)
check("scaled design", fresh:getDesignResolutionSize(), {width = 50, height = 25})

-- Scissor and viewport in design points, kept in frame pixels.
fresh:setDesignResolutionSize(50, 25, SHOW_ALL)
assert(fresh:isScissorEnabled() == false)
fresh:setScissorInPoints(1, 2, 10, 5)
assert(fresh:isScissorEnabled())
check("scissor", fresh:getScissorRect(), {x = 1, y = 2, width = 10, height = 5})

-- The frame size, zoom and name; "end" is reached by indexing.
fresh:setFrameSize(200, 100)
check("frame", fresh:getFrameSize(), {width = 200, height = 100})
check("design after a new frame", fresh:getDesignResolutionSize(), {width = 50, height = 25})
assert(fresh:getScaleX() == 4)
assert(fresh["end"](fresh) == fresh and fresh:windowShouldClose())

-- GL context attributes have no Lua form to set; they read as a table.
local ok, err = pcall(mg.GLView.setGLContextAttrs, mg.GLView, {})
assert(not ok and err == "invalid arguments in function 'lua_mg_GLView_setGLContextAttrs'", err)
ok, err = pcall(mg.GLView.setGLContextAttrs, mg.GLView)
assert(not ok and err == "mg.GLView:setGLContextAttrs has wrong number of arguments: 0, was expecting 1\n ", err)
local attrs = mg.GLView:getGLContextAttrs()
assert(type(attrs.redBits) == "number" and type(attrs.stencilBits) == "number")
