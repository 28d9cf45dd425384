-- mg.DrawNode: every generated and hand-written function once, the
-- primitives each keeps (seen through the test kit), the overload choices,
-- the point tables of the hand-written functions, and setBlendFunc's two
-- forms on the classes that have it.
local S = mgtest.SELF
local typed = mgtest.typed
local function p(x, y) return {x = x, y = y} end
local red = {r = 1, g = 0, b = 0, a = 1}
local identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
local function last(node) local all = mgtest.inspect(node).primitives; return all[#all], #all end
local function drew(kind, npoints, check)
    return function(r, node)
        local prim = last(node)
        return r == node and prim.kind == kind and #prim.points == npoints and (not check or check(prim))
    end
end
local function nothing(...) return select("#", ...) == 0 end

local node = mg.DrawNode:create()
local square = {p(0, 0), p(1, 0), p(1, 1), p(0, 1)}
mgtest.callEach(node, "mg.DrawNode", {
    {"drawLine", args = {p(0, 0), p(1, 1), {r = 1, g = 1, b = 1}},
     result = drew("line", 2, function(prim) return prim.color.a == 0 end)},  -- no "a": alpha 0
    {"drawRect", args = {p(0, 0), p(1, 0), p(1, 1), p(0, 1), red}, result = drew("rect", 4), expects = 3},
    {"drawSolidRect", args = {p(0, 0), p(2, 2), red}, result = drew("solidRect", 2)},
    {"drawSolidCircle", args = {p(1, 1), 2, 0, 10, red},
     result = drew("solidCircle", 1, function(prim) return prim.size == 2 and prim.scaleX == 1 end), expects = 7},
    {"drawCircle", args = {p(1, 1), 2, 0.5, 12, true, red},
     result = drew("circle", 1, function(prim) return prim.closed and prim.segments == 12 end), expects = 8},
    {"drawDot", args = {p(3, 4), 5, red}, result = drew("dot", 1, function(prim) return prim.size == 5 end)},
    {"drawSegment", args = {p(0, 0), p(4, 0), 1.5, red}, result = drew("segment", 2)},
    {"drawQuadBezier", args = {p(0, 0), p(1, 2), p(2, 0), 8, red}, result = drew("quadBezier", 3)},
    {"drawCubicBezier", args = {p(0, 0), p(1, 2), p(2, 2), p(3, 0), 8, red}, result = drew("cubicBezier", 4)},
    {"drawTriangle", args = {p(0, 0), p(1, 0), p(0, 1), red}, result = drew("triangle", 3)},
    {"drawPoint", args = {p(2, 2), 3, red}, result = drew("point", 1)},
    {"onDraw", args = {identity, 0}, result = S},
    {"onDrawGLLine", args = {identity, 1}, result = S},
    {"onDrawGLPoint", args = {identity, 2}, result = S},
    {"getBlendFunc", result = function(r) return r.src == 1 and r.dst == 771 end},
    {"setBlendFunc", args = {{src = 770, dst = 1}}, result = S, label = "setBlendFunc", expects = 1},
    {"clear", result = function(r) return r == node and #mgtest.inspect(node).primitives == 0 end},
    {"create", on = mg.DrawNode, result = typed("mg.DrawNode"), kind = "static"},
})
assert(node:getBlendFunc().src == 770)

-- The overloads: the count chooses the engine form.
node:drawRect(p(0, 0), p(5, 5), red)
assert(#last(node).points == 2)
node:drawSolidCircle(p(0, 0), 1, 0, 4, 2, 3, red)
assert(last(node).scaleX == 2 and last(node).scaleY == 3)
node:drawCircle(p(0, 0), 1, 0, 4, nil, 2, 3, red)  -- nil is false
assert(last(node).closed == false and last(node).scaleY == 3)

-- The hand-written point-table functions return nothing.
local function handWritten(name, args, check)
    local _, before = last(node)
    assert(nothing(node[name](node, unpack(args, 1, args.n or #args))), name)
    local prim, after = last(node)
    assert(after == before + 1 and check(prim), name)
end
handWritten("drawPolygon", {square, 3, red, 1, {r = 0, g = 0, b = 1, a = 1}}, function(prim)
    return prim.kind == "polygon" and #prim.points == 3 and prim.size == 1 and prim.borderColor.b == 1
end)
handWritten("drawSolidPoly", {square, 4, red}, function(prim) return prim.kind == "solidPoly" and #prim.points == 4 end)
handWritten("drawPoly", {square, 2, true, red}, function(prim) return prim.kind == "poly" and prim.closed end)
handWritten("drawPoints", {square, 4, red}, function(prim) return prim.kind == "points" and prim.points[2].x == 1 end)
handWritten("drawCardinalSpline", {{}, 0.5, 10, red}, function(prim)
    return prim.kind == "cardinalSpline" and #prim.points == 0 and prim.tension == 0.5 and prim.segments == 10
end)
handWritten("drawCatmullRom", {square, 5, red}, function(prim) return prim.kind == "catmullRom" and #prim.points == 4 end)

-- Counts: 0 is a wrong count; a count the table cannot fill (-1 among them)
-- fails at the first missing element, before anything is drawn.
local _, drawn = last(node)
local missing = "argument #-1 is 'nil'; 'table' expected.\n"
local cases = {
    {"error in function 'tolua_mg_DrawNode_drawPolygon'.\n     " .. missing, "drawPolygon", {{p(0, 0), p(1, 1)}, 3, red, 1, red}},
    {"error in function 'tolua_mg_DrawNode_drawPolygon'.\n     " .. missing, "drawPolygon", {square, -1, red, 1, red}},
    {"mg.DrawNode:drawPolygon has wrong number of arguments: 5, was expecting 5\n", "drawPolygon", {square, 0, red, 1, red}},
    {"mg.DrawNode:drawPolygon has wrong number of arguments: 4, was expecting 5\n", "drawPolygon", {square, 3, red, 1}},
    {"error in function 'tolua_mg_DrawNode_drawPolygon'.\n     argument #4 is 'number'; 'table' expected.\n",
     "drawPolygon", {square, 3, 5, 1, red}},
    {"mg.DrawNode:drawSolidPoly has wrong number of arguments: 3, was expecting 3 \n", "drawSolidPoly", {square, 0, red}},
    {"error in function 'lua_mg_DrawNode_drawSolidPoly'.\n     " .. missing, "drawSolidPoly", {square, -1, red}},
    {"error in function 'lua_mg_DrawNode_drawPoly'.\n     argument #-1 is 'number'; 'table' expected.\n",
     "drawPoly", {{5}, 1, true, red}},
    {"mg.DrawNode:drawPoints has wrong number of arguments: 2, was expecting 3 \n", "drawPoints", {square, 2}},
    {"mg.DrawNode:drawCardinalSpline has wrong number of arguments: 3, was expecting 4 \n", "drawCardinalSpline", {{}, 1, 2}},
    {"mg.DrawNode:drawCatmullRom has wrong number of arguments: 4, was expecting 3 \n", "drawCatmullRom", {{}, 1, red, 1}},
    {"invalid 'self' in function 'tolua_mg_DrawNode_drawPolygon'\n", "drawPolygon", {square, 3, red, 1, red}, self = false},
    {"invalid 'self' in function 'lua_mg_DrawNode_drawPoints'", "drawPoints", {square, 3, red}, self = false},
    {"invalid 'self' in function 'lua_mg_DrawNode_drawCardinalSpline'", "drawCardinalSpline", {{}, 1, 2, red},
     self = false},
    {"invalid 'self' in function 'lua_mg_DrawNode_drawCatmullRom'", "drawCatmullRom", {{}, 1, red}, self = false},
    {"error in function 'lua_mg_DrawNode_drawCatmullRom'.\n     argument #1 is 'mg.Node'; 'mg.DrawNode' expected.\n",
     "drawCatmullRom", {{}, 1, red}, self = mg.Node:create()},
}
for i, case in ipairs(cases) do
    local on = case.self == nil and node or case.self or nil
    local args = case[3]
    local ok, err = pcall(node[case[2]], on, unpack(args, 1, args.n or #args))
    assert(not ok and err == case[1], i .. ": " .. tostring(err))
end
-- Reads that fail end the call with nothing drawn and nothing returned,
-- after the reader's report.
for _, case in ipairs({{"drawSolidPoly", {square, "x", red}}, {"drawPoly", {square, 2, 1, red}},
                       {"drawCardinalSpline", {{p(0, 0), 5}, 0.5, 10, red}}, {"drawCatmullRom", {square, "x", red}}}) do
    mgtest.clearLog()
    assert(nothing(node[case[1]](node, unpack(case[2]))) and #mgtest.lines() == 1, case[1])
end
assert(select(2, last(node)) == drawn)

-- The generated functions' failures.
local failures = {
    {"invalid arguments in function 'lua_mg_DrawNode_drawLine'", node.drawLine, node, p(0, 0), "x", red, log = 1},
    {"invalid arguments in function 'lua_mg_DrawNode_drawTriangle'", node.drawTriangle, node, 1, 2, p(0, 0), red,
     log = 2},
    {"mg.DrawNode:drawRect has wrong number of arguments: 4, was expecting 3 \n",
     node.drawRect, node, p(0, 0), p(1, 1), p(2, 2), red},
    {"mg.DrawNode:drawCircle has wrong number of arguments: 8, was expecting 8 \n",
     node.drawCircle, node, p(0, 0), 1, 0, 4, true, "x", 1, red, log = 1},
    {"mg.DrawNode:clear has wrong number of arguments: 1, was expecting 0 \n", node.clear, node, 1},
    {"mg.DrawNode:onDraw has wrong number of arguments: 1, was expecting 2 \n", node.onDraw, node, identity},
}
mgtest.failures(failures)

-- setBlendFunc: two numbers are the old form, logged, returning nothing;
-- a table is the generated form, returning the object.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/map.png", 16, 16)
local objects = {
    ["mg.DrawNode"] = mg.DrawNode:create(),
    ["mg.Sprite"] = mg.Sprite:create(),
    ["mg.SpriteBatchNode"] = mg.SpriteBatchNode:create("map.png"),
    ["mg.AtlasNode"] = mg.AtlasNode:create("map.png", 4, 4, 1),
}
for luaType, object in pairs(objects) do
    mgtest.clearLog()
    assert(nothing(object:setBlendFunc(770, 771)))
    local blend = object:getBlendFunc()
    assert(blend.src == 770 and blend.dst == 771, luaType)
    assert(mgtest.lines()[1] == "setBlendFunc of " .. luaType ..
        " will deprecate two int parameter form,please pass a table like {src = xx, dst = xx} as a parameter")
    mgtest.clearLog()
    assert(rawequal(object:setBlendFunc({src = 1, dst = 0}), object) and #mgtest.lines() == 0)
    assert(object:getBlendFunc().src == 1)
    local fn = "lua_mg_" .. luaType:sub(4) .. "_setBlendFunc"
    mgtest.fails("invalid arguments in function '" .. fn .. "'", object.setBlendFunc, object, 770)
    assert(#mgtest.lines() == 1)
    mgtest.clearLog()
    mgtest.fails("error in function 'tolua_mg_setBlendFunc'.\n     argument #1 is 'mg.Node'; '" .. luaType ..
        "' expected.\n", object.setBlendFunc, mg.Node:create(), 1, 2)
    mgtest.fails("invalid 'cobj' in function 'tolua_mg_setBlendFunc'", object.setBlendFunc, nil, 1, 2)
    assert(#mgtest.lines() == 0)  -- refused before the deprecation line
end
local gone = mg.DrawNode:create()
mgtest.step()
mgtest.fails("invalid 'cobj' in function 'tolua_mg_setBlendFunc'", gone.setBlendFunc, gone, 1, 2)
mgtest.fails("invalid 'cobj' in function 'lua_mg_DrawNode_setBlendFunc'", gone.setBlendFunc, gone, {})
