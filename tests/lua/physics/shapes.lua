-- The eight shape classes: each created and typed, its functions called
-- once, and the hand-written point-list functions with their edge cases.
local S = mgtest.SELF
local function at(x, y) return function(p) return mgtest.near(p.x, x) and mgtest.near(p.y, y) end end
local function typed(t) return function(r) return tolua.type(r) == t end end
local function points(n) return function(list) return type(list) == "table" and #list == n end end
local triangle = {{x = 0, y = 0}, {x = 10, y = 0}, {x = 0, y = 10}}

local circle = mg.PhysicsShapeCircle:create(10)
mgtest.callEach(circle, "mg.PhysicsShape", {
    {"setFriction", args = {0.25}, result = S},
    {"getFriction", result = 0.25},
    {"setRestitution", args = {0.75}, result = S},
    {"getRestitution", result = 0.75},
    {"setDensity", args = {2}, result = S},
    {"getDensity", result = 2},
    {"getArea", result = function(r) return mgtest.near(r, math.pi * 100) end},
    {"getMass", result = function(r) return mgtest.near(r, 2 * math.pi * 100) end},
    {"setMass", args = {5}, result = S},
    {"setMoment", args = {7}, result = S},
    {"getMoment", result = 7},
    {"calculateDefaultMoment", result = function(r) return mgtest.near(r, 5 * 50) end},
    {"setMaterial", args = {{density = 1, restitution = 0.5, friction = 0.5}}, result = S},
    {"getMaterial", result = function(m) return m.density == 1 and m.restitution == 0.5 and m.friction == 0.5 end},
    {"setGroup", args = {3}, result = S},
    {"getGroup", result = 3},
    {"setTag", args = {4}, result = S},
    {"getTag", result = 4},
    {"setCategoryBitmask", args = {-1}, result = S},
    {"getCategoryBitmask", result = -1},
    {"setCollisionBitmask", args = {2}, result = S},
    {"getCollisionBitmask", result = 2},
    {"setContactTestBitmask", args = {1}, result = S},
    {"getContactTestBitmask", result = 1},
    {"containsPoint", args = {{x = 3, y = 4}}, result = true},
    {"getType", result = 1},
    {"getCenter", result = at(0, 0)},
    {"getOffset", result = at(0, 0)},
    {"getBody", result = nil},
})
assert(not circle:containsPoint({x = 11, y = 0}))
circle:setCategoryBitmask(4294967295)
assert(circle:getCategoryBitmask() == -2147483648)

mgtest.callEach(circle, "mg.PhysicsShapeCircle", {
    {"getRadius", result = 10},
    {"create", on = mg.PhysicsShapeCircle, args = {2, {density = 1}, {x = 1, y = 0}},
     result = function(c) return tolua.type(c) == "mg.PhysicsShapeCircle" and c:getOffset().x == 1 end,
     kind = "static", expects = 1},
    {"calculateArea", on = mg.PhysicsShapeCircle, args = {2}, result = function(r) return mgtest.near(r, 4 * math.pi) end,
     kind = "static"},
    {"calculateMoment", on = mg.PhysicsShapeCircle, args = {1, 2, {x = 3, y = 4}},
     result = function(r) return mgtest.near(r, 2 + 25) end, kind = "static", expects = 2},
})
-- The engine's default material: with only a density the others read 0.
local m = mg.PhysicsShapeCircle:create(10):getMaterial()
assert(m.density == 0 and m.restitution == 0 and m.friction == 0)
m = mg.PhysicsShapeCircle:create(10, {density = 1}):getMaterial()
assert(m.density == 1 and m.restitution == 0 and m.friction == 0)

local box = mg.PhysicsShapeBox:create({width = 4, height = 2})
mgtest.callEach(box, "mg.PhysicsShapeBox", {
    {"getSize", result = function(s) return s.width == 4 and s.height == 2 end},
    {"create", on = mg.PhysicsShapeBox, args = {{width = 1, height = 1}}, result = typed("mg.PhysicsShapeBox"),
     kind = "static", expects = 1},
})
assert(#box:getPoints() == 4 and box:getType() == 2)
mgtest.callEach(box, "mg.PhysicsShapePolygon", {
    {"getPointsCount", result = 4},
    {"getPoint", args = {0}, result = function(p) return math.abs(p.x) == 2 and math.abs(p.y) == 1 end},
})
assert(box:getPoint(9).x == 0)  -- out of range: the zero point

local segment = mg.PhysicsShapeEdgeSegment:create({x = 0, y = 0}, {x = 10, y = 0})
mgtest.callEach(segment, "mg.PhysicsShapeEdgeSegment", {
    {"getPointA", result = at(0, 0)},
    {"getPointB", result = at(10, 0)},
    {"create", on = mg.PhysicsShapeEdgeSegment, args = {{x = 0, y = 0}, {x = 0, y = 5}},
     result = typed("mg.PhysicsShapeEdgeSegment"), kind = "static", expects = 2},
})
assert(segment:containsPoint({x = 5, y = 0.9}) and not segment:containsPoint({x = 5, y = 1.5}))  -- border 1

local edgeBox = mg.PhysicsShapeEdgeBox:create({width = 4, height = 2})
mgtest.callEach(edgeBox, "mg.PhysicsShapeEdgeBox", {
    {"create", on = mg.PhysicsShapeEdgeBox, args = {{width = 1, height = 1}}, result = typed("mg.PhysicsShapeEdgeBox"),
     kind = "static", expects = 1},
})
assert(#edgeBox:getPoints() == 4 and edgeBox:getPointsCount() == 4)
assert(edgeBox:containsPoint({x = 2, y = 0}) and not edgeBox:containsPoint({x = 2.1, y = 0}))  -- border 0

-- Hand-written: the point-list creators, getPoints and calculations.
local polygon = mg.PhysicsShapePolygon:create(triangle)
assert(tolua.type(polygon) == "mg.PhysicsShapePolygon" and polygon:getPointsCount() == 3)
local got = polygon:getPoints()
assert(#got == 3 and type(got[1].x) == "number")
assert(mgtest.near(polygon:getCenter().x, 10 / 3))
local moved = mg.PhysicsShapePolygon:create(triangle, {density = 2}, {x = 5, y = 0})
assert(mgtest.near(moved:getMass(), 100) and moved:getOffset().x == 5)
assert(mg.PhysicsShapePolygon:create({{x = 0, y = 0}, {x = 1, y = 1}, {x = 2, y = 2}}) == nil)  -- no area

local outline = mg.PhysicsShapeEdgePolygon:create(triangle, {density = 1}, 2)
mgtest.callEach(outline, "mg.PhysicsShapeEdgePolygon", {{"getPointsCount", result = 3}})
assert(tolua.type(outline) == "mg.PhysicsShapeEdgePolygon" and #outline:getPoints() == 3)
local chain = mg.PhysicsShapeEdgeChain:create(triangle)
mgtest.callEach(chain, "mg.PhysicsShapeEdgeChain", {{"getPointsCount", result = 3}})
assert(tolua.type(chain) == "mg.PhysicsShapeEdgeChain" and #chain:getPoints() == 3)

assert(mgtest.near(mg.PhysicsShapePolygon:calculateArea(triangle), 50))
assert(mgtest.near(mg.PhysicsShapePolygon:calculateMoment(1, triangle), 200 / 6))
assert(mg.PhysicsShapePolygon:calculateMoment(1, triangle, {x = 5, y = 0}) > 200 / 6)
assert(select("#", mg.PhysicsShapePolygon:calculateMoment({}, triangle)) == 0)  -- a table for the mass

local list = {{x = 0, y = 0}, {x = 4, y = 0}, {x = 4, y = 2}, {x = 0, y = 2}}
local centred = mg.PhysicsShape:recenterPoints(list)
assert(#centred == 4 and centred[1].x == -2 and centred[1].y == -1 and list[1].x == 0)  -- a new list
centred = mg.PhysicsShape:recenterPoints(list, {x = 5, y = 5})
assert(centred[3].x == 7 and centred[3].y == 6)
local centre = mg.PhysicsShape:getPolyonCenter(list)
assert(centre.x == 2 and centre.y == 1)
-- A class table a script derives (".isclass" over the class's metatable) serves
-- as the class, as it does for the generated class functions.
local registry = debug.getregistry()
local derivedShape = setmetatable({[".isclass"] = true}, registry["mg.PhysicsShape"])
centre = derivedShape:getPolyonCenter(list)
assert(centre.x == 2 and centre.y == 1)
local derivedPolygon = setmetatable({[".isclass"] = true}, registry["mg.PhysicsShapePolygon"])
assert(tolua.type(derivedPolygon:create(list)) == "mg.PhysicsShapePolygon")

-- A list with an element that is no table: the report, then nothing.
mgtest.clearLog()
assert(select("#", mg.PhysicsShapePolygon:create({{x = 0, y = 0}, 5})) == 0)
local lines = mgtest.lines()
assert(#lines == 3 and lines[3] == "Invalid Native Object", table.concat(lines, "|"))
assert(lines[1]:find("mg.PhysicsShapePolygon:create argument #", 1, true), lines[1])
-- An empty list: the two lines, then the engine with no points.
mgtest.clearLog()
assert(select("#", mg.PhysicsShapePolygon:create({})) == 1)
assert(#mgtest.lines() == 2)
assert(#mg.PhysicsShape:recenterPoints({}) == 0)

mgtest.fails("create has wrong number of arguments: 0, was expecting 2\n ", mg.PhysicsShapePolygon.create,
    mg.PhysicsShapePolygon)
mgtest.fails("getPoints has wrong number of arguments: 1, was expecting 1 \n", box.getPoints, box, 1)
assert(mg.PhysicsShapeBox.getPoints ~= mg.PhysicsShapePolygon.getPoints)
assert(mg.PhysicsShapeEdgeBox.getPoints ~= mg.PhysicsShapeEdgePolygon.getPoints)
