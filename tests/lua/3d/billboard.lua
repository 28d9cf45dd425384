-- mg.BillBoard turns to the scene's camera each frame: its face (+z) to the
-- camera's position (mode 0) or along the camera's own +z (mode 1), also
-- under a turned parent; its create forms and modes.
local dir = mgtest.tmpdir()
local png = mgtest.writePng(dir .. "/face.png", 8, 4)
local function unit(x, y, z)
    local length = math.sqrt(x * x + y * y + z * z)
    return x / length, y / length, z / length
end
-- The face of a node in the world: the z column of its world transform.
local function face(node)
    local m = node:getNodeToWorldTransform()
    return unit(m[9], m[10], m[11])
end

local scene = mgtest.runningScene()
local camera = scene:getDefaultCamera()
local eye = camera:getPosition3D()
local pointing, plane = mg.BillBoard:create(png), mg.BillBoard:create(png, 1)
local holder = mg.Node:create()
holder:setRotation(30)
scene:addChild(holder)
local held = mg.BillBoard:create(png)
holder:addChild(held)
scene:addChild(pointing)
scene:addChild(plane)

-- Two camera poses: straight down -z, then turned to a point off to the side.
for pose = 1, 2 do
    if pose == 2 then camera:lookAt({x = eye.x + 300, y = eye.y - 50, z = 0}, {x = 0, y = 1, z = 0}) end
    local spots = {{pointing, 120, -40}, {plane, -80, 60}, {held, 30, 20}}
    for _, spot in ipairs(spots) do spot[1]:setPosition3D({x = eye.x + spot[2], y = eye.y + spot[3], z = 0}) end
    mgtest.step(1)
    local cx, cy, cz = face(camera)
    for i, spot in ipairs(spots) do
        local node, wx, wy, wz = spot[1], cx, cy, cz
        if node:getMode() == 0 then
            -- Where it stands: its position through its parent's transform.
            local m, p = node:getParent():getNodeToWorldTransform(), node:getPosition3D()
            local px = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]
            local py = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]
            local pz = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]
            wx, wy, wz = unit(eye.x - px, eye.y - py, eye.z - pz)
        end
        local x, y, z = face(node)
        local what = ("pose %d billboard %d"):format(pose, i)
        assert(mgtest.near(x, wx, what .. " x")); assert(mgtest.near(y, wy, what .. " y")); assert(mgtest.near(z, wz, what .. " z"))
    end
end

-- Modes: an unknown one is ignored; the create forms.
assert(plane:getMode() == 1 and pointing:getMode() == 0)
assert(rawequal(plane:setMode(0), plane) and plane:getMode() == 0)
plane:setMode(7)
assert(plane:getMode() == 0 and mg.BillBoard:create(png, 9):getMode() == 0)
local rect = {x = 0, y = 0, width = 4, height = 2}
local shaped = mg.BillBoard:create(png, rect, 1)
assert(shaped:getMode() == 1 and shaped:getContentSize().width == 4)
assert(mg.BillBoard:create(png, rect):getMode() == 0 and mg.BillBoard:create():getMode() == 0)
assert(mg.BillBoard:create(dir .. "/none.png") == nil)
local texture = pointing:getTexture()
assert(mg.BillBoard:createWithTexture(texture, 1):getMode() == 1 and mg.BillBoard:createWithTexture(nil) == nil)

-- One call of each generated function.
local T = mgtest.typed
mgtest.callEach(pointing, "mg.BillBoard", {
    {"getMode", result = 0}, {"setMode", args = {1}, result = mgtest.SELF},
    {"create", on = mg.BillBoard, args = {png, 1}, kind = "overloaded", expects = 2,
        result = function(b) return b:getMode() == 1 and b:getContentSize().width == 8 end},
    {"createWithTexture", on = mg.BillBoard, args = {texture}, kind = "static", expects = 1, result = T("mg.BillBoard")},
})
assert(pointing:getMode() == 1)
mgtest.failures({
    {"mg.BillBoard:create has wrong number of arguments: 2, was expecting 2", mg.BillBoard.create, mg.BillBoard, png, true,
        log = 2},
})
