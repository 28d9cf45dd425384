-- mg.AABB, mg.OBB and mg.Ray: results against closed-form values, the
-- variables as copies, the errors, and the values' life as Lua's own.
local function v(x, y, z) return {x = x, y = y, z = z} end
local function same(got, want, what)
    assert(mgtest.near(got.x, want.x, 1e-4) and mgtest.near(got.y, want.y, 1e-4) and mgtest.near(got.z, want.z, 1e-4),
        (what or "") .. ": " .. got.x .. " " .. got.y .. " " .. got.z)
end
-- Column-major 4x4 matrices.
local function translation(x, y, z) return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1} end
local function rotationZ(degrees)
    local c, s = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
    return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
end
local function scale(x, y, z) return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1} end

-- The corner order, shared by both boxes.
local function cornersOf(min, max)
    return {v(min.x, max.y, max.z), v(min.x, min.y, max.z), v(max.x, min.y, max.z), v(max.x, max.y, max.z),
            v(max.x, max.y, min.z), v(max.x, min.y, min.z), v(min.x, min.y, min.z), v(min.x, max.y, min.z)}
end

-- ---- mg.AABB ----
local box = mg.AABB:new(v(0, 0, 0), v(1, 2, 3))
assert(tolua.type(box) == "mg.AABB" and not box:isEmpty())
same(box:getCenter(), v(0.5, 1, 1.5), "center")
assert(mg.AABB:new():isEmpty())
for _, case in ipairs({{v(1, 2, 3), true}, {v(0, 0, 0), true}, {v(1.01, 1, 1), false}, {v(0.5, -0.1, 1), false}}) do
    assert(box:containPoint(case[1]) == case[2], case[1].x .. " " .. case[1].y)
end
-- Variables read as copies and written as tables.
local min = box._min
min.x = 5
same(box._min, v(0, 0, 0), "copy")
box._min = v(-1, -1, -1)
same(box._min, v(-1, -1, -1), "written")
local ok, err = pcall(function() box._max = 1 end)
assert(not ok and err:find("error in function 'lua_mg_3d_set_AABB_max'.", 1, true), err)
-- set and transform give nothing back; reset gives the box.
assert(select("#", box:set(v(0, 0, 0), v(1, 2, 3))) == 0)
assert(select("#", box:transform(translation(10, 0, 0))) == 0)
same(box._min, v(10, 0, 0), "moved")
same(box._max, v(11, 2, 3), "moved")
box:set(v(0, 0, 0), v(1, 2, 3))
box:transform(rotationZ(90))
same(box._min, v(-2, 0, 0), "turned")
same(box._max, v(0, 1, 3), "turned")
assert(rawequal(box:reset(), box) and box:isEmpty())
-- A failed read changes nothing and gives nothing back.
box:set(v(0, 0, 0), v(1, 1, 1))
mgtest.clearLog()
assert(select("#", box:set(v(5, 5, 5), "far")) == 0 and select("#", box:containPoint(3)) == 0)
assert(#mgtest.lines() == 2)
same(box._max, v(1, 1, 1), "unchanged")
-- Point arrays cannot cross as tables: nothing happens, nothing is filled.
local table8 = {}
assert(select("#", box:getCorners(table8)) == 0 and next(table8) == nil)
box:getCorners(nil)
box:updateMinMax(nil, 3)
-- A userdata no binding made (a file handle) is no vector array either.
box:getCorners(io.stdout)
box:updateMinMax(io.stdout, 3)
same(box._max, v(1, 1, 1), "no points")

-- ---- mg.OBB ----
local obb = mg.OBB:new(mg.AABB:new(v(0, 0, 0), v(1, 2, 3)))
same(obb._center, v(0.5, 1, 1.5), "center")
same(obb._extents, v(0.5, 1, 1.5), "extents")
same(obb._xAxis, v(1, 0, 0), "x axis")
local corners = obb:getCorners({1, 2, 3, 4, 5, 6, 7, 8})
assert(#corners == 8)
for i, corner in ipairs(cornersOf(v(0, 0, 0), v(1, 2, 3))) do same(corners[i], corner, "corner " .. i) end
-- Fewer than eight elements still give the eight corners; past eight, the elements as read.
assert(#obb:getCorners({0}) == 8)
corners = obb:getCorners({0, 0, 0, 0, 0, 0, 0, 0, v(9, 9, 9), v(1, 2, 3)})
assert(#corners == 10)
same(corners[1], v(0, 2, 3), "first corner")
same(corners[9], v(9, 9, 9), "element 9")
same(corners[10], v(1, 2, 3), "element 10")
mgtest.failures({
    {"Table's len equal 0", obb.getCorners, obb, {}},
    {"mg.OBB:OBB has wrong number of arguments: 1, was expecting 2 \n", mg.OBB.new, mg.OBB, 1},
    {"mg.OBB:OBB has wrong number of arguments: 1, was expecting 2 \n", mg.OBB.new, mg.OBB, nil, n = 2, log = 2},
    {"mg.OBB:OBB has wrong number of arguments: 2, was expecting 2 \n", mg.OBB.new, mg.OBB, nil, 3, n = 3, log = 2},
    {"mg.OBB:OBB has wrong number of arguments: 3, was expecting 2 \n", mg.OBB.new, mg.OBB, 1, 2, 3},
    {"mg.AABB:AABB has wrong number of arguments: 1, was expecting 0 \n", mg.AABB.new, mg.AABB, 1},
    {"mg.AABB:AABB has wrong number of arguments: -1, was expecting 0 \n", mg.AABB.new},
    {"mg.Ray:Ray has wrong number of arguments: 2, was expecting 0 \n", mg.Ray.new, mg.Ray, v(0, 0, 0), 5, log = 1},
    {"mg.OBB:set has wrong number of arguments: 1, was expecting 5 \n", obb.set, obb, v(0, 0, 0)},
})
ok, err = pcall(obb.getCorners, obb, 5)
assert(not ok and err:find("error in function 'lua_mg_3d_OBB_getCorners'.", 1, true), err)

-- A unit cube turned 45 degrees about z: containment and corners.
local turned = mg.OBB:new()
turned:set(v(0, 0, 0), v(1, 0, 0), v(0, 1, 0), v(0, 0, 1), v(1, 1, 1))
turned:transform(rotationZ(45))
local r = math.sqrt(2)
same(turned._xAxis, v(r / 2, r / 2, 0), "turned axis")
same(turned:getCorners({0, 0, 0, 0, 0, 0, 0, 0})[1], v(-r, 0, 1), "turned corner")
assert(turned:containPoint(v(0, 1.4, 0)) and not turned:containPoint(v(0.9, 0.9, 0)))
-- A scaled transform scales the extents and keeps unit axes.
local scaled = mg.OBB:new(mg.AABB:new(v(-1, -1, -1), v(1, 1, 1)))
scaled:transform(scale(2, 3, 4))
same(scaled._extents, v(2, 3, 4), "scaled")
same(scaled._yAxis, v(0, 1, 0), "scaled axis")

-- Separating axes: face normals of either box, and the case where only the
-- turned box's face separates them although their bounds overlap.
local function cube(center, degrees)
    local b = mg.OBB:new()
    b:set(v(0, 0, 0), v(1, 0, 0), v(0, 1, 0), v(0, 0, 1), v(1, 1, 1))
    b:transform(rotationZ(degrees or 0))
    b:transform(translation(center.x, center.y, center.z))
    return b
end
local unit = cube(v(0, 0, 0))
for _, case in ipairs({
    {v(1.9, 0, 0), 0, true}, {v(2.1, 0, 0), 0, false}, {v(2.3, 0, 0), 45, true}, {v(2.5, 0, 0), 45, false},
    {v(2.2, 2.2, 0), 45, false}, {v(1.6, 1.6, 0), 45, true}, {v(0, 0, 0), 30, true}, {v(0, 0, 2.1), 45, false},
}) do
    local other = cube(case[1], case[2])
    assert(unit:intersects(other) == case[3] and other:intersects(unit) == case[3], case[1].x .. " " .. case[2])
end
assert(select("#", unit:intersects(nil)) == 0 and select("#", unit:intersects(box)) == 0)

-- ---- mg.Ray ----
local ray = mg.Ray:new(v(0, 0, -5), v(0, 0, 2))
same(ray._direction, v(0, 0, 1), "normalized")
same(mg.Ray:new()._direction, v(0, 0, 1), "default direction")
for _, case in ipairs({
    {v(0, 0, -5), v(0, 0, 1), unit, true}, {v(0, 0, -5), v(0, 0, -1), unit, false},
    {v(0, 0, -5), v(0, 1, 0), unit, false}, {v(0.5, 0.5, 0.5), v(1, 0, 0), unit, true},
    {v(0, 1.3, -5), v(0, 0, 1), cube(v(0, 0, 0), 45), true}, {v(0, 1.45, -5), v(0, 0, 1), cube(v(0, 0, 0), 45), false},
    {v(-5, -5, 0), v(1, 1, 0), cube(v(3, 3, 0), 10), true}, {v(-5, -5, 0), v(1, 1.5, 0), cube(v(3, 3, 0)), false},
}) do
    ray:set(case[1], case[2])
    assert(ray:intersects(case[3]) == case[4], case[1].x .. " " .. case[1].y .. " " .. case[2].y)
end
ray:set(v(1, 2, 3), v(1, 0, 0))
ray:transform(translation(1, 1, 1))
same(ray._origin, v(2, 3, 4), "moved origin")
same(ray._direction, v(1, 0, 0), "kept direction")
ray:set(v(0, 0, 0), v(1, 1, 0))
ray:transform(scale(1, 3, 1))
same(ray._direction, v(1 / math.sqrt(10), 3 / math.sqrt(10), 0), "scaled direction")
assert(select("#", ray:intersects(nil)) == 0)
-- Values of no class answer nothing too (io.stdout's metatable is no class's).
for _, value in ipairs({io.stdout, {}, 3, false}) do
    assert(select("#", ray:intersects(value)) == 0 and select("#", unit:intersects(value)) == 0)
end

-- One call of each function, and its wrong-count report.
local T = mgtest.typed
local m = translation(0, 0, 0)
local each = {
    {mg.AABB:new(), "mg.AABB", {
        {"new", on = mg.AABB, label = "AABB", expects = 0, result = T("mg.AABB")},
        {"reset", result = mgtest.SELF}, {"set", args = {v(0, 0, 0), v(1, 1, 1)}}, {"transform", args = {m}},
        {"getCenter", result = function(c) return c.x == 0.5 end}, {"isEmpty", result = false},
        {"getCorners", args = {n = 1}}, {"updateMinMax", args = {nil, 1}}, {"containPoint", args = {v(0, 0, 0)}, result = true},
    }},
    {mg.OBB:new(), "mg.OBB", {
        {"new", on = mg.OBB, label = "OBB", expects = 2, result = T("mg.OBB")},
        {"reset", result = mgtest.SELF}, {"set", args = {v(0, 0, 0), v(1, 0, 0), v(0, 1, 0), v(0, 0, 1), v(1, 1, 1)}},
        {"transform", args = {m}}, {"containPoint", args = {v(0, 0, 0)}, result = true},
        {"intersects", args = {mg.OBB:new()}, result = true},
        {"getCorners", args = {{0}}, result = function(c) return #c == 8 end},
    }},
    {mg.Ray:new(), "mg.Ray", {
        {"new", on = mg.Ray, label = "Ray", expects = 0, result = T("mg.Ray")},
        {"set", args = {v(0, 0, -1), v(0, 0, 1)}}, {"transform", args = {m}},
        {"intersects", args = {mg.OBB:new(mg.AABB:new(v(-1, -1, -1), v(1, 1, 1)))}, result = true},
    }},
}
for _, case in ipairs(each) do mgtest.callEach(case[1], case[2], case[3]) end

-- A value whose object is gone: each function reports its own name.
local gone = mg.AABB:new()
mg.AABB[".collector"](gone)
mg.AABB[".collector"](gone)
assert(tolua.isnull(gone))
ok, err = pcall(gone.getCenter, gone)
assert(not ok and err:find("invalid 'cobj' in function 'lua_mg_3d_AABB_getCenter'", 1, true), err)
ok, err = pcall(function() return gone._min end)
assert(not ok and err:find("invalid 'self' in function 'lua_mg_3d_get_AABB_min'\n", 1, true), err)
-- Each variable's getter and setter report their own names.
local variables = {AABB = {"min", "max"}, OBB = {"center", "xAxis", "yAxis", "zAxis", "extents"},
                   Ray = {"origin", "direction"}}
for class, names in pairs(variables) do
    local value, lost = mg[class]:new(), mg[class]:new()
    mg[class][".collector"](lost)
    for _, name in ipairs(names) do
        local key, fn = "_" .. name, "lua_mg_3d_%s_" .. class .. "_" .. name
        ok, err = pcall(function() value[key] = 1 end)
        assert(not ok and err:find(("error in function '%s'."):format(fn:format("set")), 1, true), err)
        ok, err = pcall(function() return lost[key] end)
        assert(not ok and err == ("invalid 'self' in function '%s'\n"):format(fn:format("get")), err)
        ok, err = pcall(function() lost[key] = v(1, 2, 3) end)
        assert(not ok and err == ("invalid 'self' in function '%s'\n"):format(fn:format("set")), err)
    end
end
local goneBox = mg.OBB:new()
mg.OBB[".collector"](goneBox)
ok, err = pcall(goneBox.intersects, goneBox, unit)
assert(not ok and err:find("invalid 'self' in function 'lua_mg_3d_OBB_intersects'\n", 1, true), err)

-- Values made by "new" are Lua's: collected with their userdata.
collectgarbage()
local owned = mgtest.registryCount("tolua_gc")
local made = {}
for i = 1, 10 do made[i] = {mg.AABB:new(), mg.OBB:new(), mg.Ray:new()} end
assert(mgtest.registryCount("tolua_gc") == owned + 30)
made = nil
collectgarbage()
collectgarbage()
assert(mgtest.registryCount("tolua_gc") == owned)
