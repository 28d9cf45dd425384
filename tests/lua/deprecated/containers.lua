-- MGArray and MGString over the engine's old array and string: every
-- function, 0-based indexes, errors under the bare Lua names, and indexes
-- outside the array refused.
local function notices(class)
    return mgtest.count(class .. " will be not binded in lua,please use the lua's table instead")
end

mgtest.clearLog()
local arr = MGArray:create()
assert(tolua.type(arr) == "MGArray" and arr:count() == 0)
assert(notices("MGArray") == 2)
arr:capacity()
assert(notices("MGArray") == 2)

local a, b, c = mg.Node:create(), mg.Sprite:create(), mg.Node:create()
local function holds(array, ...)
    local want = {...}
    if array:count() ~= #want then return false end
    for i, object in ipairs(want) do
        if array:objectAtIndex(i - 1) ~= object then return false end
    end
    return true
end

-- Each row: the call on arr (as it stands after the rows above), then the
-- objects arr holds afterwards, or a check of the result.
local rows = {
    {"addObject", {a}, nil, {a}},
    {"objectAtIndex", {0}, function(r) return r == a and tolua.type(r) == "mg.Node" end},
    {"indexOfObject", {a}, function(r) return r == 0 end},
    {"indexOfObject", {b}, function(r) return r == -1 end},
    {"insertObject", {b, 0}, nil, {b, a}},
    {"objectAtIndex", {0.9}, function(r) return tolua.type(r) == "mg.Sprite" end},
    {"objectAtIndex", {1.9}, function(r) return r == a end},
    {"addObjectsFromArray", {MGArray:createWithObject(c)}, nil, {b, a, c}},
    {"lastObject", {}, function(r) return r == c end},
    {"containsObject", {c}, function(r) return r == true end},
    {"exchangeObject", {b, c}, nil, {c, a, b}},
    {"exchangeObjectAtIndex", {0, 2}, nil, {b, a, c}},
    {"reverseObjects", {}, nil, {c, a, b}},
    {"replaceObjectAtIndex", {0, b}, nil, {b, a, b}},
    {"fastRemoveObjectAtIndex", {0}, nil, {b, a}},
    {"fastRemoveObject", {b}, nil, {a}},
    {"removeObjectAtIndex", {0}, nil, {}},
    {"addObjectsFromArray", {MGArray:createWithArray(MGArray:createWithObject(a))}, nil, {a}},
    {"removeObject", {a}, nil, {}},
    {"randomObject", {}, function(r) return r == nil end},
    {"lastObject", {}, function(r) return r == nil end},
    {"addObject", {c}, nil, {c}},
    {"isEqualToArray", {MGArray:createWithObject(c)}, function(r) return r == true end},
    {"isEqualToArray", {MGArray:create()}, function(r) return r == false end},
    {"removeObjectsInArray", {MGArray:createWithObject(c)}, nil, {}},
    {"addObject", {a}, nil, {a}},
    {"reduceMemoryFootprint", {}, nil, {a}},
    {"removeAllObjects", {}, nil, {}},
}
for i, row in ipairs(rows) do
    local name, args, check, after = row[1], row[2], row[3], row[4]
    local result = arr[name](arr, unpack(args))
    if check then assert(check(result), "row " .. i .. " " .. name .. " gave " .. tostring(result)) end
    if after then assert(result == nil and holds(arr, unpack(after)), "row " .. i .. " " .. name) end
end
assert(MGArray:createWithCapacity(7.9):capacity() == 7)

-- The release flag: true (or absent) releases the removed object, false does not.
local held = mg.Node:create()
held:retain()
local base = held:getReferenceCount()
for _, flag in ipairs({{}, {true}}) do
    arr:addObject(held)
    arr:removeLastObject(unpack(flag))
    assert(held:getReferenceCount() == base)
end
arr:addObject(held)
arr:removeLastObject(false)
assert(held:getReferenceCount() == base + 1)
held:release()
held:release()

-- A property-list array file: texts, and nested arrays.
local dir = mgtest.tmpdir()
mgtest.writeFile(dir .. "/list.plist", [[<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><string>one</string><integer>2</integer><array><string>x</string></array></array></plist>]])
local loaded = MGArray:createWithContentsOfFile(dir .. "/list.plist")
assert(loaded:count() == 3 and tolua.type(loaded:objectAtIndex(0)) == "mg.Ref")
assert(tolua.cast(loaded:objectAtIndex(1), "MGString"):intValue() == 2)
assert(tolua.cast(loaded:objectAtIndex(2), "MGArray"):count() == 1)
assert(MGArray:createWithContentsOfFile(dir .. "/missing.plist") == nil)

-- MGString.
mgtest.clearLog()
local s = MGString:create("42")
assert(s:intValue() == 42 and s:length() == 2 and notices("MGString") == 3)
assert(s:uintValue() == 42 and s:doubleValue() == 42 and s:floatValue() == 42 and s:boolValue() == true)
assert(MGString:create("0.1"):floatValue() == 0.10000000149011612)
assert(MGString:create("false"):boolValue() == false and MGString:create(""):getCString() == "")
assert(s:compare("42") == 0 and s:compare("5") < 0 and s:compare(nil) > 0)
assert(s:isEqual(MGString:create("42")) and not s:isEqual(MGString:create("4")) and not s:isEqual(a))
assert(s:getReferenceCount() == 1 and s.retain and s.release)
-- The length is clamped to the text.
assert(MGString:createWithData("abcdef", 3):getCString() == "abc")
assert(MGString:createWithData("abcdef", 60):getCString() == "abcdef")
assert(MGString:createWithData("abcdef", -2):getCString() == "")
mgtest.writeFile(dir .. "/text.txt", "file text")
assert(MGString:createWithContentsOfFile(dir .. "/text.txt"):getCString() == "file text")
assert(MGString:createWithContentsOfFile(dir .. "/missing.txt") == nil)

local function wrong(fn, n, given, expected)
    return "error in function '" .. fn .. "'.\n     argument #" .. n .. " is '" .. given .. "'; '" .. expected ..
        "' expected.\n"
end
local gone = MGArray:create()
mgtest.step()  -- the autoreleased arrays and strings go
local range = function(fn) return "index out of range in function '" .. fn .. "'" end
a = mg.Node:create()
arr, s = MGArray:createWithObject(a), MGString:create("42")
mgtest.failures({
    {wrong("count", 2, "number", "[no object]"), arr.count, arr, 5, log = 1},
    {"invalid 'self' in function 'count'", MGArray.count, nil, n = 1, log = 1},
    {"invalid 'self' in function 'objectAtIndex'", gone.objectAtIndex, gone, 0, log = 1},
    {wrong("create", 1, "[no object]", "MGArray"), MGArray.create, log = 1},
    {wrong("insertObject", 3, "string", "number"), arr.insertObject, arr, a, "x", log = 1},
    {wrong("addObject", 2, "MGArray", "mg.Ref"), arr.addObject, arr, MGArray:create(), log = 1},
    {wrong("createWithCapacity", 2, "nil", "number"), MGArray.createWithCapacity, MGArray, nil, n = 2, log = 1},
    {range("objectAtIndex"), arr.objectAtIndex, arr, 1, log = 1},
    {range("objectAtIndex"), arr.objectAtIndex, arr, -1, log = 1},
    {range("objectAtIndex"), arr.objectAtIndex, arr, 0 / 0, log = 1},
    {range("insertObject"), arr.insertObject, arr, a, 2, log = 1},
    {range("removeObjectAtIndex"), arr.removeObjectAtIndex, arr, 1e300, log = 1},
    {range("fastRemoveObjectAtIndex"), arr.fastRemoveObjectAtIndex, arr, 1, log = 1},
    {range("exchangeObjectAtIndex"), arr.exchangeObjectAtIndex, arr, 0, 1, log = 1},
    {range("replaceObjectAtIndex"), arr.replaceObjectAtIndex, arr, 1, a, log = 1},
    {"ASSERT FAILED ON LUA EXECUTE: Invalid capacity", MGArray.createWithCapacity, MGArray, 1e12, log = 1},
    {wrong("length", 2, "number", "[no object]"), s.length, s, 1, log = 1},
    {wrong("isEqual", 2, "number", "const mg.Ref"), s.isEqual, s, 1, log = 1},
    {wrong("createWithData", 3, "[no object]", "number"), MGString.createWithData, MGString, "ab", log = 1},
})
assert(holds(arr, a))
