-- The hand-written functions of mg.Node and mg.Scene: node event and update
-- handlers, the two forms of size and anchor point, the enumeration of named
-- children, the additional transform, the rotation quaternion and physics.
local d = mg.Director:getInstance()
local functions = function() return mgtest.registryCount("toluafix_refid_function_mapping") end
local baseFunctions, baseObjects = functions(), mgtest.handlerObjects()

-- Node events in order, through the scene's life.
local events = {}
local function recorder(name)
    return function(event) events[#events + 1] = name .. ":" .. event end
end
local scene = mg.Scene:create()
local parent, child = mg.Node:create(), mg.Node:create()
parent:addChild(child)
scene:addChild(parent)
assert(parent:registerScriptHandler(recorder("parent")) == nil)
child:registerScriptHandler(recorder("child"))
scene:registerScriptHandler(recorder("scene"))  -- a Scene reaches mg.Node's functions
d:runWithScene(scene)
mgtest.step()
-- Children hear enter before their parent.
assert(table.concat(events, " ") == "child:enter parent:enter scene:enter "
    .. "child:enterTransitionFinish parent:enterTransitionFinish scene:enterTransitionFinish", table.concat(events, " "))
events = {}
mgtest.step()  -- the frame's pool leaves the tree the only owner
parent:removeFromParent()
assert(table.concat(events, " ") == "child:exitTransitionStart parent:exitTransitionStart child:exit parent:exit "
    .. "parent:cleanup child:cleanup", table.concat(events, " "))
assert(tolua.isnull(parent) and tolua.isnull(child))
assert(functions() == baseFunctions + 1 and mgtest.handlerObjects() == baseObjects + 1)  -- the scene's

-- A second function takes the place of the first, which is let go; unregistering
-- lets go of it too and is harmless without one.
local node = mg.Node:create()
node:registerScriptHandler(recorder("first"))
mg.Node.registerScriptHandler(node, recorder("second"))  -- the class table's function is the object's
assert(functions() == baseFunctions + 2)
events = {}
scene:addChild(node)
assert(table.concat(events, " ") == "second:enter second:enterTransitionFinish", table.concat(events, " "))
assert(node:unregisterScriptHandler() == nil and node:unregisterScriptHandler() == nil)
assert(functions() == baseFunctions + 1)
node:removeFromParent()
assert(#events == 2)
scene:unregisterScriptHandler()
assert(functions() == baseFunctions)

-- The update function gets each frame's delta while the node runs.
local ticks = {}
local ticker = mg.Node:create()
scene:addChild(ticker)
ticker:scheduleUpdateWithPriorityLua(function(dt) ticks[#ticks + 1] = dt end, 0)
mgtest.step(3)
assert(#ticks == 3 and math.abs(ticks[1] - 1 / 60) < 1e-6, #ticks)
ticker:scheduleUpdateWithPriorityLua(function() ticks[#ticks + 1] = "new" end, 5)  -- replaces the first
assert(functions() == baseFunctions + 1)
mgtest.step()
assert(ticks[4] == "new" and #ticks == 4)
assert(ticker:unscheduleUpdate() == nil)
mgtest.step()
assert(#ticks == 4 and functions() == baseFunctions)
-- A priority that does not read leaves the node alone and keeps no function.
mgtest.clearLog()
assert(select("#", ticker:scheduleUpdateWithPriorityLua(function() ticks[#ticks + 1] = "bad" end, {})) == 0)
mgtest.step()
assert(#ticks == 4 and functions() == baseFunctions and #mgtest.lines() > 0)
-- A node that goes lets go of its update function.
ticker:scheduleUpdateWithPriorityLua(function() end, 0)
ticker:removeFromParent()
mgtest.step()
assert(functions() == baseFunctions)

-- The position as two numbers; size and anchor point from a table or two numbers.
node = mg.Node:create()
node:setPosition(3, 4)
local x, y = node:getPosition()
assert(x == 3 and y == 4 and select("#", node:getPosition()) == 2)
x, y = node:getPosition(1, 2)
assert(x == 3 and y == 4)
assert(node:setContentSize({width = 10, height = 20}) == node)
local size = node:getContentSize()
assert(size.width == 10 and size.height == 20)
assert(node:setContentSize(30, "40") == node and node:getContentSize().height == 40)
assert(select("#", node:setContentSize(10, "x")) == 0 and node:getContentSize().width == 30)
assert(node:setAnchorPoint({x = 0.25, y = 1}) == node and node:getAnchorPoint().x == 0.25)
assert(node:setAnchorPoint(0.75, 0) == node and node:getAnchorPoint().x == 0.75 and node:getAnchorPoint().y == 0)

-- Named children: every match until the function answers true; let go afterwards.
local root = mg.Node:create()
for i, name in ipairs({"a", "b", "a", "c", "a"}) do
    local n = mg.Node:create()
    n:setName(name)
    n:setTag(i)
    root:addChild(n)
end
local seen = {}
assert(root:enumerateChildren("a", function(n) seen[#seen + 1] = n:getTag() end) == root)
assert(table.concat(seen, ",") == "1,3,5")
seen = {}
root:enumerateChildren("a", function(n) seen[#seen + 1] = n:getTag() return true end)
assert(table.concat(seen, ",") == "1")
seen = {}
root:enumerateChildren("a", function(n) seen[#seen + 1] = n:getTag() return n:getTag() == 3 and 1 or 0 end)
assert(table.concat(seen, ",") == "1,3")
assert(functions() == baseFunctions)
-- A pattern too long to compile is an invalid name.
local ok, err = pcall(root.enumerateChildren, root, ("a|"):rep(50000) .. "a", function() end)
assert(not ok and err == "ASSERT FAILED ON LUA EXECUTE: Invalid name", tostring(err))
-- From a coroutine, the same.
seen = {}
coroutine.wrap(function()
    root:enumerateChildren("[ab]", function(n) seen[#seen + 1] = n:getTag() end)
end)()
assert(table.concat(seen, ",") == "1,2,3,5", table.concat(seen, ","))
-- An error in the function counts as false; the enumeration goes on.
seen = {}
local errors = mgtest.expectError("[LUA ERROR] no ", function()
    root:enumerateChildren("a", function(n) seen[#seen + 1] = n:getTag() error("no " .. n:getTag(), 0) end)
end)
assert(table.concat(seen, ",") == "1,3,5" and #errors == 3 and errors[2] == "[LUA ERROR] no 3", errors[2])
assert(functions() == baseFunctions)

-- The additional transform: a matrix of 16 numbers, else an affine transform
-- with all six fields.
local function transform(n)
    local m = n:getNodeToParentTransform()
    return m[1], m[2], m[5], m[6], m[13], m[14]
end
local t = mg.Node:create()
local m = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1}
assert(t:setAdditionalTransform(m) == t)
local a, b, c, dd, tx, ty = transform(t)
assert(a == 1 and dd == 2 and tx == 5 and ty == 6)
t:setAdditionalTransform({a = 3, b = 0, c = 0, d = 1, tx = 7, ty = "8"})
a, b, c, dd, tx, ty = transform(t)
assert(a == 3 and b == 0 and c == 0 and dd == 1 and tx == 7 and ty == 8)

-- The rotation quaternion: a quarter turn about z.
local q = math.sqrt(0.5)
assert(t:setRotationQuat({x = 0, y = 0, z = q, w = q}) == t)
assert(math.abs(math.abs(t:getRotation3D().z) - 90) < 1e-3, t:getRotation3D().z)

-- Physics: a node holds its body, a physics scene its world (more in tests/lua/physics/).
local body = mg.PhysicsBody:create()
assert(t:setPhysicsBody(body) == t and t:getPhysicsBody() == body and body:getNode() == t)
assert(t:removeFromPhysicsWorld() == t and t:setPhysicsBody(nil) == t and t:getPhysicsBody() == nil)
assert(body:getNode() == nil)
assert(scene:getPhysicsWorld() == nil)
assert(tolua.type(mg.Scene:createWithPhysics():getPhysicsWorld()) == "mg.PhysicsWorld")

-- The wrong counts and types, and the empty objects.
local gone = mg.Node:create()
gone:retain()
gone:release()
mgtest.step()
assert(tolua.isnull(gone))
node = mg.Node:create()
local f = function() end
local cases = {
    {"registerScriptHandler", {}, "mg.Node:registerScriptHandler has wrong number of arguments: 0, was expecting 1\n"},
    {"registerScriptHandler", {5}, "error in function 'tolua_mg_Node_registerScriptHandler'.\n     argument #2 is 'number'; '[not function]' expected.\n"},
    {"unregisterScriptHandler", {1}, "mg.Node:unregisterScriptHandler has wrong number of arguments: 1, was expecting 0\n"},
    {"scheduleUpdateWithPriorityLua", {f}, "mg.Node:scheduleUpdateWithPriorityLua has wrong number of arguments: 1, was expecting 2\n"},
    {"scheduleUpdateWithPriorityLua", {1, 2}, "error in function 'tolua_Mg_Node_scheduleUpdateWithPriorityLua'.\n     argument #2 is 'number'; '[not function]' expected.\n"},
    {"unscheduleUpdate", {1}, "mg.Node:unscheduleUpdate has wrong number of arguments: 1, was expecting 0\n"},
    {"getPosition", {1, 2, 3}, "mg.Node:getPosition function in Node has wrong number of arguments: 3, was expecting 0\n"},
    {"getPosition", {"x"}, "error in function 'tolua_mg_Node_getPosition'.\n     argument #2 is 'string'; 'number' expected.\n"},
    {"setContentSize", {}, "mg.Node:setContentSize has wrong number of arguments: 0, was expecting 1 \n"},
    {"setAnchorPoint", {1, 2, 3}, "mg.Node:setAnchorPoint has wrong number of arguments: 3, was expecting 1 \n"},
    {"enumerateChildren", {"a"}, "enumerateChildren has wrong number of arguments: 1, was expecting 2 \n"},
    {"enumerateChildren", {{}, f}, "error in function 'lua_mg_Node_enumerateChildren'.\n     argument #2 is 'table'; 'string' expected.\n"},
    {"enumerateChildren", {"a", 1}, "error in function 'lua_mg_Node_enumerateChildren'.\n     argument #3 is 'number'; '[not function]' expected.\n"},
    {"setAdditionalTransform", {5}, "mg.Node:setAdditionalTransform has wrong number of arguments: 1, was expecting 1 \n"},
    {"setAdditionalTransform", {{a = 1, d = 1}}, "mg.Node:setAdditionalTransform has wrong number of arguments: 1, was expecting 1 \n"},
    {"setAdditionalTransform", {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}}, "mg.Node:setAdditionalTransform has wrong number of arguments: 1, was expecting 1 \n"},
    {"setAdditionalTransform", {}, "mg.Node:setAdditionalTransform has wrong number of arguments: 0, was expecting 1 \n"},
    {"setRotationQuat", {5}, "mg.Node:setRotationQuat has wrong number of arguments: 1, was expecting 1 \n"},
    {"setPhysicsBody", {}, "mg.Node:setPhysicsBody has wrong number of arguments: 0, was expecting 1 \n"},
    {"setPhysicsBody", {node}, "invalid arguments in function 'lua_mg_Node_setPhysicsBody'"},
    {"removeFromPhysicsWorld", {1}, "mg.Node:removeFromPhysicsWorld has wrong number of arguments: 1, was expecting 0 \n"},
    {"getPhysicsBody", {1}, "mg.Node:getPhysicsBody has wrong number of arguments: 1, was expecting 0 \n"},
    {"getPhysicsWorld", {1}, "mg.Scene:getPhysicsWorld has wrong number of arguments: 1, was expecting 0 \n", on = scene, from = mg.Scene},
    {"createWithPhysics", {1}, "mg.Scene:createWithPhysics has wrong number of arguments: 1, was expecting 0\n ", on = mg.Scene, from = mg.Scene},
    {"createWithPhysics", {}, "error in function 'lua_mg_Scene_createWithPhysics'.\n     argument #1 is 'mg.Scene'; 'mg.Scene' expected.\n", on = scene, from = mg.Scene},
    {"registerScriptHandler", {f}, "error in function 'tolua_mg_Node_registerScriptHandler'.\n     argument #1 is 'class mg.Node'; 'mg.Node' expected.\n", on = mg.Node},
    {"registerScriptHandler", {f}, "invalid 'self' in function 'tolua_mg_Node_registerScriptHandler'\n", on = gone},
    {"getPosition", {}, "invalid 'self' in function 'tolua_mg_Node_getPosition'\n", on = gone},
    {"setContentSize", {1, 2}, "invalid 'cobj' in function 'lua_mg_Node_setContentSize'", on = gone},
    {"getPhysicsWorld", {}, "error in function 'lua_mg_Scene_getPhysicsWorld'.\n     argument #1 is 'mg.Node'; 'mg.Scene' expected.\n", from = mg.Scene},
}
for i, case in ipairs(cases) do
    local ok, err = pcall((case.from or mg.Node)[case[1]], case.on or node, unpack(case[2], 1, table.maxn(case[2])))
    assert(not ok and err == case[3], i .. " " .. case[1] .. ": " .. tostring(err))
end
assert(functions() == baseFunctions)
