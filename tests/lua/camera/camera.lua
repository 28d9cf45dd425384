-- Cameras: projection and view matrices against closed-form values, projected
-- points, depth in view and the frustum test; every generated function called once.
mgtest.openView(480, 320)
local S = mgtest.SELF
local function sameMatrix(m, expected)
    if #m ~= 16 then return false end
    for i = 1, 16 do
        if not mgtest.near(m[i], expected[i], 1e-4) then return false end
    end
    return true
end
local function at(point, x, y) return mgtest.near(point.x, x, 1e-4) and mgtest.near(point.y, y, 1e-4) end
local function translation(x, y, z) return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1} end

-- Perspective: f = cot(fov / 2), divided by the aspect for x; the depth terms
-- of near 1 and far 100. Orthographic: x from 0 to 200, y from 0 to 100.
local cam = mg.Camera:createPerspective(60, 1.5, 1, 100)
local f = 1 / math.tan(math.rad(30))
assert(sameMatrix(cam:getProjectionMatrix(), {f / 1.5, 0, 0, 0, 0, f, 0, 0, 0, 0, -101 / 99, -1, 0, 0, -200 / 99, 0}))
local ortho = mg.Camera:createOrthographic(200, 100, -1, 1)
assert(sameMatrix(ortho:getProjectionMatrix(), {0.01, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1}))
assert(cam:getType() == 1 and ortho:getType() == 2)

-- The view undoes where the camera stands; view-projection is projection x view.
cam:setPosition3D({x = 0, y = 0, z = 10})
assert(sameMatrix(cam:getViewMatrix(), translation(0, 0, -10)))
local vp = cam:getViewProjectionMatrix()
assert(mgtest.near(vp[15], -10 * -101 / 99 - 200 / 99, 1e-4) and mgtest.near(vp[16], 10, 1e-4))

-- Projected points, in window points from the top left: the target is the
-- centre; a point off the axis lands at the perspective division.
local function expected(x, y, depth)
    local ndcX, ndcY = f / 1.5 * x / depth, f * y / depth
    return (ndcX + 1) * 0.5 * 480, (1 - (ndcY + 1) * 0.5) * 320
end
assert(at(cam:project({x = 0, y = 0, z = 0}), 240, 160))
assert(at(cam:project({x = 1, y = 2, z = 0}), expected(1, 2, 10)))
assert(at(cam:project({x = 1, y = 2, z = -30}), expected(1, 2, 40)))

-- lookAt turns the camera where it stands: with up +x, a point along +x shows
-- above the centre; without an up vector, +y is up.
cam:lookAt({x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 0})
assert(at(cam:project({x = 1, y = 0, z = 0}), expected(0, 1, 10)))
cam:lookAt({x = 0, y = 0, z = 0})
assert(sameMatrix(cam:getViewMatrix(), translation(0, 0, -10)))
cam:lookAt({x = 10, y = 0, z = 10})  -- along +x now
assert(at(cam:project({x = 20, y = 0, z = 10}), 240, 160))
assert(at(cam:project({x = 20, y = 0, z = 11}), expected(1, 0, 20)))  -- right is +z
cam:lookAt({x = 0, y = 0, z = 0})

-- Depth in view: how far ahead the translation of a transform lies.
assert(mgtest.near(cam:getDepthInView(translation(3, 4, -5)), 15, 1e-4))
assert(mgtest.near(cam:getDepthInView(translation(0, 0, 20)), -10, 1e-4))

-- Frustum: boxes inside, straddling an edge, behind, aside, beyond far.
local function box(x1, y1, z1, x2, y2, z2)
    return mg.AABB:new({x = x1, y = y1, z = z1}, {x = x2, y = y2, z = z2})
end
assert(cam:isVisibleInFrustum(box(-1, -1, -1, 1, 1, 1)))
assert(cam:isVisibleInFrustum(box(8, -1, -1, 20, 1, 1)))
assert(not cam:isVisibleInFrustum(box(-1, -1, 20, 1, 1, 30)))
assert(not cam:isVisibleInFrustum(box(100, -1, -1, 110, 1, 1)))
assert(not cam:isVisibleInFrustum(box(-1, -1, -200, 1, 1, -150)))
assert(not cam:isVisibleInFrustum(mg.AABB:new()))  -- empty
assert(not cam:isVisibleInFrustum(nil))

-- A scene's default camera stands above the window's centre at the director's
-- eye distance, sees the window and is the running scene's default camera.
assert(mg.Camera:getDefaultCamera() == nil)
local scene = mgtest.runningScene()
local default = mg.Camera:getDefaultCamera()
assert(tolua.type(default) == "mg.Camera" and default == scene:getDefaultCamera())
local zeye = mg.Director:getInstance():getZEye()
local p = default:getPosition3D()
assert(mgtest.near(p.x, 240, 1e-4) and mgtest.near(p.y, 160, 1e-4) and mgtest.near(p.z, zeye, 1e-4))
local fd = 1 / math.tan(math.rad(30))
assert(sameMatrix(default:getProjectionMatrix(), {fd / 1.5, 0, 0, 0, 0, fd, 0, 0, 0, 0, -(zeye + 170) / (zeye + 150),
    -1, 0, 0, -2 * (zeye + 160) * 10 / (zeye + 150), 0}))
assert(at(default:project({x = 240, y = 160, z = 0}), 240, 160))
-- It sees what the director's own 3D projection sees.
assert(sameMatrix(default:getViewProjectionMatrix(), mg.Director:getInstance():getMatrix(1)))
assert(at(default:project({x = 0, y = 0, z = 0}), 240 - 240 * fd / 1.5 * 240 / zeye, 160 + 160 * fd * 160 / zeye))
assert(mg.Camera:getVisitingCamera() == nil)  -- nothing is being drawn

-- Every function once; flags and depth are integers handed on unchecked.
local any = mg.Camera:create()
mgtest.callEach(any, "mg.Camera", {
    {"getProjectionMatrix", result = function(r) return #r == 16 end},
    {"getViewMatrix", result = function(r) return #r == 16 end},
    {"getViewProjectionMatrix", result = function(r) return #r == 16 end},
    {"getType", result = 1},
    {"setCameraFlag", args = {1234}, result = S},
    {"getCameraFlag", result = 1234},
    {"setDepth", args = {3}, result = S},
    {"getDepth", result = 3},
    {"project", args = {{x = 240, y = 160, z = 0}}, result = function(r) return at(r, 240, 160) end},
    {"getDepthInView", args = {translation(240, 160, 0)}, result = function(r) return mgtest.near(r, zeye, 1e-4) end},
    {"lookAt", args = {{x = 240, y = 160, z = 0}}, result = S, expects = 1},
    {"isVisibleInFrustum", args = {box(0, 0, 0, 1, 1, 1)}, result = true},
    {"create", on = mg.Camera, kind = "static", result = mgtest.typed("mg.Camera")},
    {"createPerspective", on = mg.Camera, kind = "static", args = {60, 1, 1, 10},
     result = function(r) return r:getType() == 1 end},
    {"createOrthographic", on = mg.Camera, kind = "static", args = {10, 10, 1, 10},
     result = function(r) return r:getType() == 2 end},
    {"getDefaultCamera", on = mg.Camera, kind = "static", result = default},
    {"getVisitingCamera", on = mg.Camera, kind = "static", result = function(r) return r == nil end},
})
assert(mg.Camera.new == nil)

-- A camera made while the director projects in 2D sees the window orthographically.
mg.Director:getInstance():setProjection(0)
local flat = mg.Camera:create()
assert(flat:getType() == 2 and sameMatrix(flat:getProjectionMatrix(),
    {2 / 480, 0, 0, 0, 0, 2 / 320, 0, 0, 0, 0, -2 / 2048, 0, -1, -1, 0, 1}))

-- Argument errors: a single signature reports its conversions; counts are
-- named after the function.
-- (cam went with the frame that mgtest.runningScene stepped.)
mgtest.fails("invalid 'cobj' in function 'lua_mg_Camera_lookAt'", cam.lookAt, cam, {})
mgtest.fails("invalid arguments in function 'lua_mg_Camera_lookAt'", default.lookAt, default, 5)
mgtest.fails("mg.Camera:lookAt has wrong number of arguments: 3, was expecting 1 \n", default.lookAt, default, {}, {}, {})
mgtest.fails("mg.Camera:createPerspective has wrong number of arguments: 3, was expecting 4\n ",
    mg.Camera.createPerspective, mg.Camera, 60, 1, 1)
local fifteen = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}
mgtest.fails("invalid arguments in function 'lua_mg_Camera_getDepthInView'", default.getDepthInView, default, fifteen)
