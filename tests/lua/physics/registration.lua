-- The physics classes of mg: their bases, the hand-written additions, the
-- debug-draw fields and the global PHYSICS_INFINITY.
local classes = {
    {"PhysicsBody", "Ref"}, {"PhysicsWorld"}, {"PhysicsJoint"}, {"PhysicsJointLimit", "PhysicsJoint"},
    {"PhysicsJointFixed", "PhysicsJoint"}, {"EventListenerPhysicsContact", "EventListenerCustom"},
    {"EventListenerPhysicsContactWithGroup", "EventListenerPhysicsContact"}, {"PhysicsShape", "Ref"},
    {"PhysicsShapePolygon", "PhysicsShape"}, {"PhysicsShapeBox", "PhysicsShapePolygon"},
    {"PhysicsJointMotor", "PhysicsJoint"}, {"PhysicsJointRatchet", "PhysicsJoint"},
    {"PhysicsJointDistance", "PhysicsJoint"}, {"PhysicsShapeCircle", "PhysicsShape"},
    {"PhysicsShapeEdgePolygon", "PhysicsShape"}, {"PhysicsJointPin", "PhysicsJoint"}, {"PhysicsContactPreSolve"},
    {"PhysicsDebugDraw"}, {"PhysicsShapeEdgeChain", "PhysicsShape"}, {"PhysicsShapeEdgeSegment", "PhysicsShape"},
    {"PhysicsJointGear", "PhysicsJoint"}, {"PhysicsContact", "EventCustom"},
    {"EventListenerPhysicsContactWithBodies", "EventListenerPhysicsContact"},
    {"PhysicsJointRotarySpring", "PhysicsJoint"}, {"PhysicsContactPostSolve"}, {"PhysicsJointGroove", "PhysicsJoint"},
    {"PhysicsShapeEdgeBox", "PhysicsShapeEdgePolygon"}, {"PhysicsJointRotaryLimit", "PhysicsJoint"},
    {"PhysicsJointSpring", "PhysicsJoint"}, {"EventListenerPhysicsContactWithShapes", "EventListenerPhysicsContact"},
}
assert(#classes == 30)
local registry = debug.getregistry()
for _, c in ipairs(classes) do
    local class = mg[c[1]]
    assert(type(class) == "table" and registry["mg." .. c[1]] == class, c[1])
    if c[2] then
        assert(getmetatable(class) == mg[c[2]], c[1] .. " is not based on " .. c[2])
    else
        for _, other in pairs(mg) do assert(getmetatable(class) ~= other, c[1] .. " has a base") end
    end
end
for name, value in pairs(mg.PhysicsDebugDraw) do  -- tolua's events only
    assert(type(value) ~= "function" or name:sub(1, 2) == "__", "PhysicsDebugDraw has " .. name)
end

local added = {
    PhysicsBody = {"getJoints", "createPolygon", "createEdgeChain", "createEdgePolygon"},
    PhysicsShape = {"recenterPoints", "getPolyonCenter"},
    PhysicsShapeBox = {"getPoints"},
    PhysicsShapeEdgeBox = {"getPoints"},
    PhysicsShapePolygon = {"getPoints", "create", "calculateArea", "calculateMoment"},
    PhysicsShapeEdgePolygon = {"getPoints", "create"},
    PhysicsShapeEdgeChain = {"getPoints", "create"},
    PhysicsWorld = {"getScene", "queryPoint", "queryRect", "rayCast"},
    EventListenerPhysicsContact = {"registerScriptHandler"},
}
for class, names in pairs(added) do
    for _, name in ipairs(names) do
        assert(type(rawget(mg[class], name)) == "function", class .. ":" .. name)
    end
end
assert(rawget(mg.PhysicsShapeBox, "getPoints") ~= rawget(mg.PhysicsShapePolygon, "getPoints"))
assert(rawget(mg.PhysicsShapeEdgeBox, "getPoints") ~= rawget(mg.PhysicsShapeEdgePolygon, "getPoints"))
assert(mg.EventListenerPhysicsContactWithGroup.registerScriptHandler == mg.EventListenerPhysicsContact.registerScriptHandler)

local fields = {DEBUGDRAW_NONE = 0, DEBUGDRAW_SHAPE = 1, DEBUGDRAW_JOINT = 2, DEBUGDRAW_CONTACT = 4, DEBUGDRAW_ALL = 7}
for name, value in pairs(fields) do assert(rawget(mg.PhysicsWorld, name) == value, name) end

assert(type(PHYSICS_INFINITY) == "number" and PHYSICS_INFINITY > 3e38 and mg.PHYSICS_INFINITY == nil)
local body = mg.PhysicsBody:create()
body:setMass(PHYSICS_INFINITY)
assert(body:getMass() == PHYSICS_INFINITY)
