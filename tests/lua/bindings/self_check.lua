-- The checks of argument 1 and of scalar arguments on the values next to the
-- common case: what passes, and the exact message of what fails.
local function wrongSelf(typeName)
    return "error in function 'lua_mg_Node_getTag'.\n     argument #1 is '" .. typeName .. "'; 'mg.Node' expected.\n"
end

local node = mg.Node:create()
node:setTag(7)
local scene = mg.Scene:create()
scene:setTag(9)

-- An object of a derived class, and a table standing for an object.
assert(mg.Node.getTag(scene) == 9)
assert(mg.Node.setPosition(scene, 3, 4) == scene and scene:getPositionX() == 3)
assert(mg.Scene.getTag(node) == 7) -- the base class's function, found through the derived table
assert(mg.Node.getTag({[".c_instance"] = node}) == 7)

-- Values that are not objects of the class, whatever their metatable.
for _, case in ipairs({
    {setmetatable({}, mg.Node), "table"},
    {setmetatable({}, getmetatable(node)), "table"},
    {mg.Director:getInstance(), "mg.Director"},
    {mg.Node, "class mg.Node"},
    {io.stdout, "[undefined]"},
}) do
    mgtest.fails(wrongSelf(case[2]), mg.Node.getTag, case[1])
end

-- Scalars of another Lua type convert as before, or fail as before.
node:setVisible(nil)
assert(node:isVisible() == false)
mgtest.fails("invalid arguments in function 'lua_mg_Node_setVisible'", node.setVisible, node, 0)
node:setName(12)
assert(node:getName() == "12")
node:setName("a\0b") -- the text ends at its first zero byte
assert(node:getName() == "a")
mgtest.fails("invalid arguments in function 'lua_mg_Node_setName'", node.setName, node, {})
node:setLocalZOrder("0x10")
assert(node:getLocalZOrder() == 16)
node:setLocalZOrder(0 / 0)
assert(node:getLocalZOrder() == -2147483648)
node:setPosition("5", " 6 ")
assert(node:getPositionX() == 5 and node:getPositionY() == 6)
mgtest.fails("mg.Node:setPosition has wrong number of arguments: 2, was expecting 1 \n", node.setPosition, node, "x", 1)

-- A destroyed object, through its own class's function and a derived table;
-- one of a derived class through its base class's function.
local gone, goneScene = mg.Node:create(), mg.Scene:create()
mgtest.step()
mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", gone.getTag, gone)
mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", mg.Scene.getTag, gone)
mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", mg.Node.getTag, goneScene)
mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", mg.Node.getTag, nil)

-- Hand-written functions whose empty-object report has a form of its own: a
-- line feed after it, or another binding's name than the type check's.
local png = mgtest.tmpdir() .. "/t.png"
mgtest.writePng(png, 2, 2)
local goneBatch = mg.SpriteBatchNode:create(png)
mgtest.step()
mgtest.failures({
    {"invalid 'cobj' in function 'tolua_mg_SpriteBatchNode_getDescendants'", goneBatch.getDescendants, goneBatch},
    {"invalid 'cobj' in function 'tolua_mg_SpriteBatchNode_getDescendants'", mg.SpriteBatchNode.getDescendants, nil,
     n = 1},
    {"invalid 'self' in function 'tolua_mg_Texture2D_setTexParameters'\n", mg.Texture2D.setTexParameters, nil, 1, 2, 3,
     4, n = 5},
    {"invalid 'self' in function 'lua_mg_TextureCache_addImageAsync'\n", mg.TextureCache.addImageAsync, nil, "a.png",
     print, n = 3},
})
