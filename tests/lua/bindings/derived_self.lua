-- Objects of derived classes through the functions of their base classes:
-- what passes, and the exact message of what fails.
local function wrongSelf(fn, given, expected)
    return "error in function '" .. fn .. "'.\n     argument #1 is '" .. given .. "'; '" .. expected .. "' expected.\n"
end
local function noObject(fn)
    return "invalid 'cobj' in function '" .. fn .. "'"
end

local sprite = mg.Sprite:create()
local button = mgui.Button:create() -- Widget, ProtectedNode, then Node above it
local label = mg.Label:create()

-- One, three and one levels down, through mg.Node's functions: with two
-- numbers, no argument and a result, and void results that chain.
for i, object in ipairs({sprite, button, label}) do
    assert(mg.Node.setTag(object, 10 + i) == object)
    assert(mg.Node.setPosition(object, i, -i) == object)
    assert(mg.Node.getTag(object) == 10 + i and object:getTag() == 10 + i)
    assert(mg.Node.getPositionX(object) == i and mg.Node.getPositionY(object) == -i)
end
-- A level in between, and a derived class's own function.
assert(mgui.Widget.setEnabled(button, false) == button and mgui.Widget.isEnabled(button) == false)
assert(mgui.Widget.isEnabled(button) == button:isEnabled())
assert(mg.Sprite.getAtlasIndex(sprite) == sprite:getAtlasIndex())

-- Values that are not objects of the function's class, whatever their
-- metatable: a base class's object, siblings, tables and class tables.
local node, widget = mg.Node:create(), mgui.Widget:create()
for _, case in ipairs({
    {mg.Sprite.getAtlasIndex, "lua_mg_Sprite_getAtlasIndex", node, "mg.Node", "mg.Sprite"},
    {mg.Sprite.getAtlasIndex, "lua_mg_Sprite_getAtlasIndex", label, "mg.Label", "mg.Sprite"},
    {mg.Sprite.getAtlasIndex, "lua_mg_Sprite_getAtlasIndex", button, "mgui.Button", "mg.Sprite"},
    {mgui.Widget.isEnabled, "lua_mg_ui_Widget_isEnabled", sprite, "mg.Sprite", "mgui.Widget"},
    {mgui.Button.getTitleText, "lua_mg_ui_Button_getTitleText", widget, "mgui.Widget", "mgui.Button"},
    {mg.Node.getTag, "lua_mg_Node_getTag", setmetatable({}, getmetatable(sprite)), "table", "mg.Node"},
    {mg.Node.getTag, "lua_mg_Node_getTag", setmetatable({}, getmetatable(button)), "table", "mg.Node"},
    {mgui.Widget.isEnabled, "lua_mg_ui_Widget_isEnabled", setmetatable({}, getmetatable(button)), "table",
     "mgui.Widget"},
    {mg.Node.getTag, "lua_mg_Node_getTag", mg.Sprite, "class mg.Sprite", "mg.Node"},
    {mg.Node.getTag, "lua_mg_Node_getTag", mg.Director:getInstance(), "mg.Director", "mg.Node"},
}) do
    local f, fn, value, given, expected = unpack(case)
    mgtest.fails(wrongSelf(fn, given, expected), f, value)
end

-- Script instances: a table standing for an object, with or without the
-- metatable of the object's class.
local instance = {}
tolua.inherit(instance, button)
assert(mg.Node.getTag(instance) == 12 and mgui.Widget.isEnabled(instance) == false)
local carried = setmetatable({[".c_instance"] = sprite}, getmetatable(sprite))
assert(mg.Node.getTag(carried) == 11 and mg.Sprite.getAtlasIndex(carried) == sprite:getAtlasIndex())
mgtest.fails(wrongSelf("lua_mg_Sprite_getAtlasIndex", "mg.Label", "mg.Sprite"), mg.Sprite.getAtlasIndex,
            setmetatable({[".c_instance"] = label}, getmetatable(sprite)))

-- Casts: to its own class or a base the object keeps its class; a class it
-- is not an instance of is refused (nil), as an unregistered one is, and
-- the object's value keeps its class.
local timeline = mgs.Timeline:create()
for _, case in ipairs({
    {sprite, "mg.Node", "mg.Sprite"},
    {sprite, "mg.Sprite", "mg.Sprite"},
    {sprite, "mg.Ref", "mg.Sprite"},
    {sprite, "mg.Texture2D"},
    {sprite, "mgui.Button"},
    {mg.Node:create(), "mg.Sprite"},
    {timeline, "mg.Node"},
    {timeline, "mg.Sprite"},
    {timeline, "mgs.Timeline", "mgs.Timeline"},
    {mg.Director:getInstance(), "mg.Scene"},
}) do
    local value, name, result = unpack(case)
    local own = tolua.type(value)
    local cast = tolua.cast(value, name)
    assert(rawequal(cast, result and value or nil) and tolua.type(value) == (result or own), name)
end
assert(mg.Node.getTag(sprite) == 11 and mg.Sprite.getAtlasIndex(sprite) == sprite:getAtlasIndex())
mgtest.fails(wrongSelf("lua_mg_Node_getParent", "mgs.Timeline", "mg.Node"), mg.Node.getParent, timeline)

-- Destroyed objects of derived classes, through base and own functions and
-- through a script instance.
local goneSprite, goneButton = mg.Sprite:create(), mgui.Button:create()
local goneInstance = {}
tolua.inherit(goneInstance, goneButton)
mgtest.step()
for _, case in ipairs({
    {mg.Node.getTag, "lua_mg_Node_getTag", goneSprite},
    {mg.Node.getTag, "lua_mg_Node_getTag", goneButton},
    {mgui.Widget.isEnabled, "lua_mg_ui_Widget_isEnabled", goneButton},
    {mg.Sprite.getAtlasIndex, "lua_mg_Sprite_getAtlasIndex", goneSprite},
    {mg.Node.getTag, "lua_mg_Node_getTag", goneInstance},
}) do
    local f, fn, value = unpack(case)
    mgtest.fails(noObject(fn), f, value)
end

-- A function's set of derived classes (upvalue 2) and what holds it for the
-- state, both of which the debug library reaches, through what a script can
-- do to them; calls keep their results and messages after each step.
local function callsHold()
    local own = mg.Sprite:create()
    for i, object in ipairs({own, mgui.Button:create()}) do
        assert(mg.Node.setTag(object, i) == object and mg.Node.getTag(object) == i)
    end
    assert(mg.Sprite.getAtlasIndex(own) == own:getAtlasIndex())
    mgtest.fails(wrongSelf("lua_mg_Sprite_getAtlasIndex", "mg.Label", "mg.Sprite"), mg.Sprite.getAtlasIndex,
                mg.Label:create())
    mgtest.fails(wrongSelf("lua_mg_Node_getTag", "mg.Director", "mg.Node"), mg.Node.getTag, mg.Director:getInstance())
end
-- Collects, then fills the memory freed with the address of the labels'
-- metatable: a freed set still read would take a label for a sprite.
local function reuseFreedMemory()
    collectgarbage()
    collectgarbage()
    local address = tonumber(tostring(getmetatable(label)):match("^table: 0x(%x+)$"), 16)
    local bytes = {}
    for i = 1, 8 do
        bytes[i] = string.char(address % 256)
        address = math.floor(address / 256)
    end
    local word, kept = table.concat(bytes), {}
    for n = 1, 20000 do kept[n] = word:rep(1 + n % 300) .. n end
    return kept
end
-- The registry's table of what holds each class's set, by type name.
local holders
for key, value in pairs(debug.getregistry()) do
    if type(key) == "userdata" and type(value) == "table" and type(value["mg.Sprite"]) == "userdata" then
        holders = value
    end
end
assert(holders, "no table of sets in the registry")
local _, spriteSet = debug.getupvalue(mg.Sprite.getAtlasIndex, 2)
local nodeHolder, spriteHolder = holders["mg.Node"], holders["mg.Sprite"]
callsHold()
-- Environments replaced: what they kept may be collected and its memory reused.
for _, value in ipairs({spriteSet, spriteHolder, nodeHolder}) do pcall(debug.setfenv, value, {}) end
local kept = reuseFreedMemory()
callsHold()
kept = nil
-- A metatable taken away, so that no collection frees the set.
debug.setmetatable(spriteHolder, nil)
assert(getmetatable(spriteHolder) == nil)
reuseFreedMemory()
callsHold()
-- The holder's collector called early, on it (twice) and on other values.
local collect = getmetatable(nodeHolder).__gc
assert(type(collect) == "function")
for _, value in ipairs({nodeHolder, nodeHolder, spriteSet, label, newproxy(), io.stdout, 1, "mg.Node"}) do
    collect(value)
    callsHold()
end
reuseFreedMemory()
callsHold()
-- Entries of the registry's table replaced, another holder of a set among them.
holders["mg.Node"], holders["mg.Sprite"], holders["mgui.Widget"] = holders["mg.Layer"], label, nil
reuseFreedMemory()
callsHold()

-- Whatever a script puts in place of a function's set (with the debug
-- library) is never read as one: nil, values of other kinds and sizes, and
-- the set of another class; calls keep their results and messages.
local function firstLight()
    for key in pairs(debug.getregistry().tolua_value_root) do
        if type(key) == "userdata" then return key end
    end
end
local light = firstLight()
assert(light, "no light userdata in the registry")
for _, value in ipairs({false, newproxy(), io.stdout, light, spriteSet, mg.Node:create()}) do
    assert(debug.setupvalue(mg.Node.getTag, 2, value) == "")
    for i, object in ipairs({mg.Node:create(), mg.Sprite:create(), mgui.Button:create()}) do
        assert(mg.Node.setTag(object, i) == object and mg.Node.getTag(object) == i)
    end
    mgtest.fails(wrongSelf("lua_mg_Node_getTag", "mg.Director", "mg.Node"), mg.Node.getTag, mg.Director:getInstance())
    mgtest.fails(noObject("lua_mg_Node_getTag"), mg.Node.getTag, goneSprite)
end
local _, widgetSet = debug.getupvalue(mgui.Widget.isEnabled, 2)
assert(debug.setupvalue(mg.Sprite.getAtlasIndex, 2, widgetSet) == "")
local own = mg.Sprite:create()
assert(mg.Sprite.getAtlasIndex(own) == own:getAtlasIndex())
mgtest.fails(wrongSelf("lua_mg_Sprite_getAtlasIndex", "mgui.Button", "mg.Sprite"), mg.Sprite.getAtlasIndex,
            mgui.Button:create())
