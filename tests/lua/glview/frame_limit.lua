-- A frame size whose drawing is larger than the view's GL can hold is
-- refused with a line naming the limit, and the frame stays; a size within
-- it is taken.
mgtest.openGLView(64, 32)
local view = mg.Director:getInstance():getOpenGLView()
local function frameIs(w, h)
    local size = view:getFrameSize()
    return size.width == w and size.height == h
end

for _, case in ipairs({{32767, 32767}, {32767, 16}, {16, 1e9}}) do
    local w, h = case[1], case[2]
    mgtest.clearLog()
    assert(view:setFrameSize(w, h) == view)
    assert(frameIs(64, 32), ("%s x %s taken"):format(w, h))
    local lines = mgtest.lines()
    local most = lines[#lines]:match(("^GLView: frame size %.0f x %.0f refused: it needs %.0f x %.0f pixels and the " ..
        "view can draw at most (%%d+ x %%d+)$"):format(w, h, w, h))
    assert(most, lines[#lines])
end
view:setFrameSize(200, 100)
assert(frameIs(200, 100))
mg.Director:getInstance():mainLoop()
