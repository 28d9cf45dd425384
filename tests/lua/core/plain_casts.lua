-- tolua.cast of values that are not engine objects: a host value is cast
-- only to its own class or to a class it derives from (and stays the same
-- value); any other class, and any userdata that is not the host's, gives
-- nil. A raw pointer is cast to any class that is not reference counted.
local v0, v1 = {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 1}
local scene = mg.Scene:createWithPhysics()
scene:retain()
local a, b = mg.PhysicsBody:create(), mg.PhysicsBody:create()
a:retain()
b:retain()

-- Each source with the classes it may be cast to.
local sources = {
    {"a box Lua owns", mg.AABB:new(v0, v1), {"mg.AABB"}},
    {"an oriented box", mg.OBB:new(), {"mg.OBB"}},
    {"a ray", mg.Ray:new(), {"mg.Ray"}},
    {"the settings store", mg.UserDefault:getInstance(), {"mg.UserDefault"}},
    {"a scene's physics world", scene:getPhysicsWorld(), {"mg.PhysicsWorld"}},
    {"a pin joint", mg.PhysicsJointPin:construct(a, b, {x = 0, y = 0}), {"mg.PhysicsJointPin", "mg.PhysicsJoint"}},
    {"io.stdout", io.stdout, {}},
    {"a bare userdata", newproxy(false), {}},
    {"a userdata with a metatable of its own", newproxy(true), {}},
}
local targets = {"mg.AABB", "mg.OBB", "mg.Ray", "mg.UserDefault", "mg.PhysicsWorld", "mg.PhysicsJoint",
                 "mg.PhysicsJointPin", "mg.PhysicsJointFixed", "mg.WebSocket", "mg.FileUtils", "mgexp.AudioProfile",
                 "mg.Node", "mg.Ref"}
for _, source in ipairs(sources) do
    local name, value, allowed = source[1], source[2], source[3]
    local before = tolua.type(value)
    for _, target in ipairs(targets) do
        local may = false
        for _, class in ipairs(allowed) do may = may or class == target end
        local cast = tolua.cast(value, target)
        if may then
            assert(rawequal(cast, value), ("%s to %s: %s"):format(name, target, tostring(cast)))
        else
            assert(cast == nil, ("%s to %s: %s"):format(name, target, tolua.type(cast)))
        end
        assert(tolua.type(value) == before, name)
    end
end
-- The values are whole.
assert(sources[1][2]:getCenter().x == 0.5 and sources[5][2]:getSpeed() == 1)
assert(sources[6][2]:getBodyA() == a)

-- A raw pointer is trusted: the value filed for it, or a new one.
local world = scene:getPhysicsWorld()
local pointer = mgtest.pointerOf(world)
assert(type(pointer) == "userdata" and rawequal(tolua.cast(pointer, "mg.PhysicsWorld"), world))
assert(tolua.cast(pointer, "mg.Node") == nil and tolua.cast(pointer, "mg.Ref") == nil)
local fresh = tolua.cast(mgtest.pointerOf(mg.UserDefault:getInstance()), "mg.UserDefault")
assert(rawequal(fresh, mg.UserDefault:getInstance()))

-- A value cut loose from its object is cast to nothing.
local sprite = mg.Sprite3D:create()
local box = sprite:getAABB()
mgtest.step()
assert(tolua.isnull(box) and tolua.cast(box, "mg.AABB") == nil)

scene:release()
a:release()
b:release()
