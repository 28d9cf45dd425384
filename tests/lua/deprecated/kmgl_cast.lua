-- The kmGL functions over the director's model-view matrix, and tolua.cast
-- with bare, "MG" and old class names.
local director = mg.Director:getInstance()
local MODELVIEW = 0
local function top() return director:getMatrix(MODELVIEW) end
local function isIdentity(m, first)
    for i = 1, 16 do
        local want = (i == 1 and first) or ((i - 1) % 5 == 0 and 1 or 0)
        if m[i] ~= want then return false end
    end
    return true
end

director:resetMatrixStack()
local base = top()
mgtest.clearLog()
kmGLPushMatrix()
kmGLTranslatef(1, 2, 3.1)
local moved = top()
assert(moved[13] == 1 and moved[14] == 2 and moved[15] == 3.0999999046325684)
kmGLTranslatef(1, 1, 1)
assert(top()[13] == 2 and top()[14] == 3)
kmGLPopMatrix()
assert(top()[13] == base[13] and isIdentity(top()))
assert(#mgtest.lines() == 0)  -- no deprecation notice

kmGLPushMatrix()
kmGLLoadMatrix({2})
assert(isIdentity(top(), 2))
kmGLLoadMatrix({})
assert(isIdentity(top()))
-- Entries after the sixteenth are not read.
local long = {}
for i = 1, 20 do long[i] = i end
long[17] = "not a number"
kmGLLoadMatrix(long)
for i = 1, 16 do assert(top()[i] == i) end
kmGLLoadMatrix({})
kmGLPopMatrix()

local function wrong(fn, n, given, expected)
    return "error in function '" .. fn .. "'.\n     argument #" .. n .. " is '" .. given .. "'; '" .. expected ..
        "' expected.\n"
end
mgtest.failures({
    {wrong("kmGLTranslatef", 3, "[no object]", "number"), kmGLTranslatef, 1, 2},
    {wrong("kmGLTranslatef", 4, "number", "[no object]"), kmGLTranslatef, 1, 2, 3, 4},
    {wrong("kmGLPushMatrix", 1, "number", "[no object]"), kmGLPushMatrix, 0},
    {wrong("kmGLPopMatrix", 1, "string", "[no object]"), kmGLPopMatrix, "x"},
    {wrong("kmGLLoadMatrix", 1, "number", "table"), kmGLLoadMatrix, 5},
    -- The failing entry is popped before the report, which names the table.
    {wrong("kmGLLoadMatrix", -1, "table", "number"), kmGLLoadMatrix, {1, "x"}},
})
assert(isIdentity(top()))

-- tolua.cast: a bare class name goes to its Lua type, with a log line; an
-- object that is no instance of that class is not cast.
local node = mg.Node:create()
local castLine = "Cast name Sprite doesn't include modular name which it belongs to,please add the modular name"
mgtest.clearLog()
local sprite = mg.Sprite:create()
assert(rawequal(tolua.cast(sprite, "Sprite"), sprite) and tolua.type(sprite) == "mg.Sprite")
assert(mgtest.count(castLine) == 1 and #mgtest.lines() == 1)
assert(tolua.cast(node, "Sprite") == nil and tolua.type(node) == "mg.Node")
mgtest.clearLog()
local node2 = mg.Node:create()
assert(rawequal(tolua.cast(node2, "mg.Node"), node2) and tolua.type(node2) == "mg.Node")
-- The old labels are in the class-name map.
local label = mg.LabelTTF:create("x", "Arial", 12)
assert(rawequal(tolua.cast(label, "LabelTTF"), label) and tolua.type(label) == "mg.LabelTTF")
assert(tolua.cast(mg.Node:create(), "LabelTTF") == nil)
assert(mgtest.count("Cast name LabelTTF doesn't include modular name which it belongs to,please add the modular name") == 2)
mgtest.clearLog()
-- Old names are kept; others that start with "MG" lose it.
local arr = MGArray:create()
mgtest.clearLog()
assert(tolua.type(tolua.cast(arr, "MGArray")) == "MGArray")
assert(tolua.cast(mg.Node:create(), "MGPoint") == nil)
assert(tolua.cast(node, "MGSprite") == nil and tolua.cast(node, "MG") == nil)
assert(#mgtest.lines() == 0)
-- Nothing to cast, or nothing to cast to.
assert(tolua.cast(nil, "mg.Node") == nil and tolua.cast(5, "mg.Node") == nil)
assert(tolua.cast(node, nil) == nil and tolua.cast(node, {}) == nil and tolua.cast(node) == nil)
assert(tolua.cast(node, "mg.NoSuchClass") == nil and tolua.cast(node, 12) == nil)
local gone = mg.Node:create()
mgtest.step()
assert(tolua.cast(gone, "mg.Node") == nil)
