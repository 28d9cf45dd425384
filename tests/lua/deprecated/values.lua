-- The old value classes MGPoint, MGRect and MGSize answer plain tables
-- through single precision, logging their deprecation notice per call; the
-- deprecated registrations leave the core classes as they were.
local function notices(class)
    return mgtest.count(class .. " will be not binded in lua,please use the lua's table instead")
end

local function isPoint(t, x, y) return getmetatable(t) == nil and t.x == x and t.y == y end
for _, make in ipairs({
    function() return MGPoint:new(3, 4) end,
    function() return MGPoint:new_local(3, 4) end,
    function() return MGPoint(3, 4) end,
}) do
    mgtest.clearLog()
    assert(isPoint(make(), 3, 4))
    assert(notices("MGPoint") == 1)
end

-- No numbers: the fallback form answers zeros, and logs its own notice.
mgtest.clearLog()
assert(isPoint(MGPoint:new(), 0, 0))
assert(notices("MGPoint") == 2)
local zero = MGRect()
assert(zero.x == 0 and zero.y == 0 and zero.width == 0 and zero.height == 0)

mgtest.clearLog()
local size = MGSize:new(0.1, 2)
assert(size.width == 0.10000000149011612 and size.height == 2 and getmetatable(size) == nil)
assert(notices("MGSize") == 1)
local rect = MGRect:new(1, 2, 3.5, 0.1)
assert(rect.x == 1 and rect.y == 2 and rect.width == 3.5 and rect.height == 0.10000000149011612)

local function noObjectAt(n, given)
    return "error in function 'new'.\n     argument #" .. n .. " is '" .. given .. "'; '[no object]' expected.\n"
end
mgtest.failures({
    {noObjectAt(2, "number"), MGPoint.new, MGPoint, 1, log = 2},
    {noObjectAt(2, "string"), MGPoint.new_local, MGPoint, "a", 2, log = 2},
    {noObjectAt(2, "number"), MGRect.new, MGRect, 1, 2, 3, 4, 5, log = 2},
    {noObjectAt(2, "number"), MGSize, 1, log = 2},
    {"error in function 'new'.\n     argument #1 is 'number'; 'MGPoint' expected.\n", MGPoint.new, 1, 2, log = 2},
})

-- The old-style registrations added nothing to the core classes.
assert(mg.Sequence.createWithTwoActions == nil and mg.Menu.alignItemsInColumnsWithArray == nil)
assert(mg.Menu.createWithArray == nil and mg.LayerMultiplex.createWithArray == nil)

-- The collector of MGPoint deletes only what Lua owns.
local node = mg.Node:create()
MGPoint[".collector"](node)
MGPoint[".collector"](tolua.cast(node, "MGPoint"))
MGPoint[".collector"]({})
assert(tolua.cast(node, "mg.Node"):getReferenceCount() == 1)
