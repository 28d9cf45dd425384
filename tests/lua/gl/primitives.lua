-- mg.DrawPrimitives: immediate drawing in points of the director's space,
-- read back from the view's framebuffer (64 x 64 points, one pixel each).
mgtest.openGLView(64, 64)
mgtest.step()
local DP = mg.DrawPrimitives

local function pixel(x, y)
    local p = gl.readPixels(x, y, 1, 1, 0x1908, 0x1401, 4)
    return ("%d %d %d %d"):format(p[1], p[2], p[3], p[4])
end
local black = "0 0 0 0"
local function clear()
    gl.clearColor(0, 0, 0, 0)
    gl.clear(0x4000)
end
local function p(x, y) return {x = x, y = y} end

-- Solid shapes in their own colour.
clear()
DP.drawSolidRect(p(8, 8), p(24, 24), {r = 1, g = 0, b = 0, a = 1})
assert(pixel(16, 16) == "255 0 0 255" and pixel(30, 16) == black)
DP.drawSolidPoly({p(32, 32), p(64, 32), p(32, 64)}, 3, {r = 0, g = 0, b = 1, a = 1})
assert(pixel(36, 36) == "0 0 255 255" and pixel(60, 60) == black)
-- A point without "y" has y = 0.
clear()
DP.drawSolidRect({x = 0}, p(64, 4), {r = 0, g = 1, b = 0, a = 1})
assert(pixel(30, 2) == "0 255 0 255" and pixel(30, 6) == black)

-- The drawing colour: 8-bit components keep their low 8 bits.
clear()
DP.drawColor4B(300, 0, 0, 255)
DP.drawSolidCircle(p(32, 32), 10, 0, 32)
assert(pixel(32, 32) == "44 0 0 255", pixel(32, 32))
-- Scales stretch the circle.
DP.drawColor4F(0, 1, 0, 1)
assert(pixel(45, 32) == black)
DP.drawSolidCircle(p(32, 32), 10, 0, 32, 2, 1)
assert(pixel(45, 32) == "0 255 0 255" and pixel(32, 45) == black)

-- Points, lines and outlines in the drawing colour.
clear()
DP.setPointSize(5)
DP.drawPoint(p(10, 10))
assert(pixel(10, 10) == "0 255 0 255" and pixel(12, 12) == "0 255 0 255" and pixel(14, 14) == black)
DP.setPointSize(1)
DP.drawPoints({p(40.5, 40.5), p(50.5, 50.5)}, 2)
assert(pixel(40, 40) == "0 255 0 255" and pixel(50, 50) == "0 255 0 255")
clear()
DP.drawLine(p(0, 5.5), p(64, 5.5))
assert(pixel(30, 5) == "0 255 0 255" and pixel(30, 7) == black)
clear()
DP.drawRect(p(10.5, 10.5), p(50.5, 50.5))
assert(pixel(30, 10) == "0 255 0 255" and pixel(50, 30) == "0 255 0 255" and pixel(30, 30) == black)

-- Polygons: closed with the edge back to the first point, open without it.
local triangle = {p(10.5, 10.5), p(50.5, 10.5), p(10.5, 50.5)}
clear()
DP.drawPoly(triangle, 3, true)
assert(pixel(10, 30) == "0 255 0 255" and pixel(30, 10) == "0 255 0 255")
clear()
DP.drawPoly(triangle, 3, nil)
assert(pixel(10, 30) == black and pixel(30, 10) == "0 255 0 255")

-- Counted lists draw nothing for a count of 0, a count beyond the list
-- (-1 is 4294967295) or an element that is no table.
clear()
DP.drawPoints(triangle, 0)
DP.drawPoly(triangle, 4, true)
DP.drawPoly(triangle, -1, true)
DP.drawSolidPoly(triangle, 2000000000, {r = 1, g = 1, b = 1, a = 1})
DP.drawPoly({triangle[1], 5, triangle[3]}, 3, true)
DP.drawSolidPoly({triangle[1], triangle[2], "x"}, 3, {r = 1, g = 1, b = 1, a = 1})
for x = 0, 63, 7 do
    for y = 0, 63, 7 do assert(pixel(x, y) == black, x .. "," .. y) end
end

-- Circles: segments around, and a line to the centre when asked; the two
-- scales may be left out, not given as nil.
clear()
DP.drawCircle(p(32.5, 32.5), 20, 0, 64, false)
assert(pixel(52, 32) == "0 255 0 255" and pixel(42, 32) == black)
DP.drawCircle(p(32.5, 32.5), 20, 0, 64, true, 1)
assert(pixel(42, 32) == "0 255 0 255")
mgtest.fails("...error in function 'drawCircle'....", DP.drawCircle, p(32, 32), 20, 0, 64, false, nil)
mgtest.fails("...error in function 'drawSolidCircle'....", DP.drawSolidCircle, p(32, 32), 20, 0, 64, nil)

-- Curves: straight ones lie on their line.
clear()
DP.drawQuadBezier(p(0.5, 20.5), p(32, 20.5), p(63.5, 20.5), 10)
DP.drawCubicBezier(p(0.5, 30.5), p(20, 30.5), p(40, 30.5), p(63.5, 30.5), 10)
DP.drawCatmullRom({p(0.5, 40.5), p(32, 40.5), p(63.5, 40.5)}, 20)
DP.drawCardinalSpline({p(0.5, 50.5), p(32, 50.5), p(63.5, 50.5)}, 0.5, 20)
for _, y in ipairs({20, 30, 40, 50}) do assert(pixel(40, y) == "0 255 0 255", "curve at " .. y) end
assert(pixel(40, 25) == black)
-- An empty list draws nothing; an element that is no table is reported.
clear()
mgtest.clearLog()
DP.drawCatmullRom({}, 10)
DP.drawCardinalSpline({p(0, 0), true}, 0.5, 10)
assert(pixel(0, 0) == black)
assert(mgtest.count("mg.DrawPrimitives.drawCardinalSpline", true) == 1, table.concat(mgtest.lines(), "\n"))
-- No segments draw nothing; more than the engine draws fail its assertion.
DP.drawCircle(p(32, 32), 10, 0, 0, false)
DP.drawQuadBezier(p(0, 0), p(1, 1), p(2, 2), 0)
mgtest.fails("...too many segments...", DP.drawCircle, p(32, 32), 10, 0, -1, false)
mgtest.fails("...too many segments...", DP.drawCubicBezier, p(0, 0), p(1, 1), p(2, 2), p(3, 3), 4294967295)

-- Argument checks of the 16 functions: one argument too many, and a wrong kind.
local pt, list, colour = p(0, 0), {p(0, 0)}, {r = 1, g = 1, b = 1, a = 1}
for _, case in ipairs({
    {"drawPoint", "drawPoint", {pt}},
    {"drawPoints", "drawPoints", {list, 1}},
    {"drawLine", "drawLine", {pt, pt}},
    {"drawRect", "drawRect", {pt, pt}},
    {"drawSolidRect", "drawSolidRect", {pt, pt, colour}},
    {"drawPoly", "mgDrawPoly", {list, 1, true}},
    {"drawSolidPoly", "drawSolidPoly", {list, 1, colour}},
    {"drawCircle", "drawCircle", {pt, 1, 0, 8, false, 1, 1}},
    {"drawSolidCircle", "drawSolidCircle", {pt, 1, 0, 8, 1, 1}},
    {"drawQuadBezier", "drawQuadBezier", {pt, pt, pt, 4}},
    {"drawCubicBezier", "drawCubicBezier", {pt, pt, pt, pt, 4}},
    {"drawCatmullRom", "drawCatmullRom", {list, 4}},
    {"drawCardinalSpline", "drawCardinalSpline", {list, 0.5, 4}},
    {"drawColor4B", "drawColor4B", {0, 255, 0, 255}},
    {"drawColor4F", "drawColor4F", {0, 1, 0, 1}},
    {"setPointSize", "setPointSize", {1}},
}) do
    local name, label, args = case[1], case[2], case[3]
    local text = "error in function '" .. label .. "'."
    DP[name](unpack(args))
    local extra = {unpack(args)}
    extra[#extra + 1] = 0
    mgtest.fails("..." .. text .. "...", DP[name], unpack(extra))
    mgtest.fails("..." .. text .. "...", DP[name], "x")
end
assert(gl.getError() == 0)
