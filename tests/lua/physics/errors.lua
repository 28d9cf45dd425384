-- The texts of the hand-written physics functions, one table.
local world = mg.Scene:createWithPhysics():getPhysicsWorld()
local body = mg.PhysicsBody:create()
local box = mg.PhysicsShapeBox:create({width = 1, height = 1})
local listener = mg.EventListenerPhysicsContact:create()
local points = {{x = 0, y = 0}, {x = 1, y = 0}, {x = 0, y = 1}}
local function handler() end
local node = mg.Node:create()

-- {function, arguments, the error's text (a "#ferror" text ends it, after tolua's position and argument lines)}
local cases = {
    {body.getJoints, {body, 1}, "getJoints has wrong number of arguments: 1, was expecting 0 \n"},
    {body.getJoints, {box}, "error in function 'lua_mg_physics_PhysicsBody_getJoints'.", ferror = true},
    {mg.PhysicsBody.createPolygon, {mg.PhysicsBody}, "createPolygon has wrong number of arguments: 0, was expecting 2\n "},
    {mg.PhysicsBody.createEdgeChain, {mg.PhysicsBody, points, {}, 2, 3},
     "createEdgeChain has wrong number of arguments: 4, was expecting 2\n "},
    {mg.PhysicsBody.createEdgePolygon, {body, points}, "error in function 'lua_mg_physics_PhysicsBody_createEdgePolygon'.",
     ferror = true},
    {mg.PhysicsShape.recenterPoints, {mg.PhysicsShape, points, {}, 1},
     "recenterPoints has wrong number of arguments: 3, was expecting 2\n "},
    {mg.PhysicsShape.getPolyonCenter, {mg.PhysicsShape}, "getPolyonCenter has wrong number of arguments: 0, was expecting 2\n "},
    {box.getPoints, {box, 1}, "getPoints has wrong number of arguments: 1, was expecting 1 \n"},
    {box.getPoints, {body}, "error in function 'lua_mg_physics_PhysicsShapeBox_getPoints'.", ferror = true},
    {mg.PhysicsShapePolygon.create, {mg.PhysicsShapePolygon}, "create has wrong number of arguments: 0, was expecting 2\n "},
    {mg.PhysicsShapePolygon.calculateArea, {mg.PhysicsShapePolygon, points, 1},
     "calculateArea has wrong number of arguments: 2, was expecting 2\n "},
    {mg.PhysicsShapePolygon.calculateMoment, {mg.PhysicsShapePolygon, 1},
     "calculateMoment has wrong number of arguments: 1, was expecting 3\n "},
    {mg.PhysicsShapeEdgeChain.create, {mg.PhysicsShapeEdgeChain, points, {}, 1, 1},
     "create has wrong number of arguments: 4, was expecting 2\n "},
    {world.getScene, {world, 1}, "getScene has wrong number of arguments: 1, was expecting 0 \n"},
    {world.rayCast, {world, handler, {x = 0, y = 0}}, "rayCast has wrong number of arguments: 2, was expecting 4 \n"},
    {world.queryRect, {world, handler}, "queryRect has wrong number of arguments: 1, was expecting 3 \n"},
    {world.queryPoint, {world, handler, {}, 1}, "queryPoint has wrong number of arguments: 3, was expecting 3 \n"},
    {world.rayCast, {body, handler, {}, {}}, "error in function 'lua_mg_physics_PhysicsWorld_rayCast'.", ferror = true},
    {listener.registerScriptHandler, {listener, handler},
     "'registerScriptHandler' has wrong number of arguments: 1, was expecting 2\n"},
    {listener.registerScriptHandler, {listener, 5, 53}, "error in function 'registerScriptHandler'.", ferror = true},
    {listener.registerScriptHandler, {listener, handler, "x"}, "error in function 'registerScriptHandler'.", ferror = true},
    {listener.registerScriptHandler, {body, handler, 53}, "error in function 'registerScriptHandler'.", ferror = true},
    {node.setPhysicsBody, {node}, "mg.Node:setPhysicsBody has wrong number of arguments: 0, was expecting 1 \n"},
    {node.setPhysicsBody, {node, box}, "invalid arguments in function 'lua_mg_Node_setPhysicsBody'"},
    {node.getPhysicsBody, {node, 1}, "mg.Node:getPhysicsBody has wrong number of arguments: 1, was expecting 0 \n"},
    {node.removeFromPhysicsWorld, {node, 1},
     "mg.Node:removeFromPhysicsWorld has wrong number of arguments: 1, was expecting 0 \n"},
    {mg.Scene.getPhysicsWorld, {mg.Scene:create(), 1},
     "mg.Scene:getPhysicsWorld has wrong number of arguments: 1, was expecting 0 \n"},
    {mg.Scene.createWithPhysics, {mg.Scene, 1}, "mg.Scene:createWithPhysics has wrong number of arguments: 1, was expecting 0\n "},
    {world.setGravity, {world}, "mg.PhysicsWorld:setGravity has wrong number of arguments: 0, was expecting 1 \n"},
}
for i, case in ipairs(cases) do
    local ok, e = pcall(case[1], unpack(case[2]))
    assert(not ok, "case " .. i .. " did not fail")
    if case.ferror then
        local at = e:find(case[3], 1, true)
        assert(at and e:sub(at + #case[3], at + #case[3] + 5) == "\n     ", ("case %d: %q"):format(i, e))
    else
        assert(e == case[3], ("case %d: %q"):format(i, e))
    end
end

-- Objects whose engine objects are gone answer with the invalid-object texts.
local held = mg.PhysicsShapeBox:create({width = 1, height = 1})
held:retain()
held:release()
local gone = mg.Node:create()
local ok, e
local scene = mg.Scene:createWithPhysics()
local w = scene:getPhysicsWorld()
scene = nil
collectgarbage()
mgtest.step()  -- the scene and its world go
ok, e = pcall(w.getScene, w)
assert(not ok and e == "invalid 'cobj' in function 'lua_mg_physics_PhysicsWorld_getScene'", e)
ok, e = pcall(w.rayCast, w, handler, {x = 0, y = 0}, {x = 1, y = 1})
assert(not ok and e == "invalid 'cobj' in function 'lua_mg_physics_PhysicsWorld_rayCast'", e)
ok, e = pcall(w.setGravity, w, {x = 0, y = 0})
assert(not ok and e == "invalid 'cobj' in function 'lua_mg_physics_PhysicsWorld_setGravity'", e)
