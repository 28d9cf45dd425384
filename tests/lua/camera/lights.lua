-- Lights: the four kinds made by their creators, their directions as turns of
-- the node, spot cosines from the angles, and the functions of mg.BaseLight
-- reached through each kind; every generated function called once.
local S = mgtest.SELF
local function vec(v, x, y, z) return mgtest.near(v.x, x, 1e-5) and mgtest.near(v.y, y, 1e-5) and mgtest.near(v.z, z, 1e-5) end
local function color(c, r, g, b) return c.r == r and c.g == g and c.b == b end
local red, green = {r = 255, g = 0, b = 0}, {r = 0, g = 255, b = 0}

-- Directions are normalised, and taken in the parent's turn in the world.
local sun = mg.DirectionLight:create({x = 0, y = -2, z = 0}, red)
assert(vec(sun:getDirection(), 0, -1, 0) and color(sun:getColor(), 255, 0, 0))
sun:setDirection({x = 1, y = 0, z = 0})
local parent = mg.Node:create()
parent:setRotation(90)  -- clockwise: +x becomes -y
parent:addChild(sun)
assert(vec(sun:getDirection(), 1, 0, 0) and vec(sun:getDirectionInWorld(), 0, -1, 0))
for _, d in ipairs({{x = 0, y = 0, z = -1}, {x = 0, y = 1, z = 0}, {x = 3, y = 4, z = 0}, {x = -1, y = 2, z = 2}}) do
    sun:setDirection(d)
    local n = math.sqrt(d.x * d.x + d.y * d.y + d.z * d.z)
    assert(vec(sun:getDirection(), d.x / n, d.y / n, d.z / n))
end

local bulb = mg.PointLight:create({x = 1, y = 2, z = 3}, green, 50)
assert(vec(bulb:getPosition3D(), 1, 2, 3) and bulb:getRange() == 50 and color(bulb:getColor(), 0, 255, 0))

-- Spot cosines follow the angles (radians).
local spot = mg.SpotLight:create({x = 0, y = 0, z = -1}, {x = 5, y = 6, z = 7}, red, 0.25, 0.5, 80)
assert(vec(spot:getDirection(), 0, 0, -1) and vec(spot:getPosition3D(), 5, 6, 7))
assert(mgtest.near(spot:getInnerAngle(), 0.25, 1e-5) and mgtest.near(spot:getCosInnerAngle(), math.cos(0.25), 1e-5))
assert(mgtest.near(spot:getOuterAngle(), 0.5, 1e-5) and mgtest.near(spot:getCosOuterAngle(), math.cos(0.5), 1e-5))
assert(spot:getRange() == 80)

local sky = mg.AmbientLight:create(green)
assert(color(sky:getColor(), 0, 255, 0))

-- The base's functions answer each kind's own values: the light type through
-- the object, intensity, flag (any integer) and the enabled state.
for i, light in ipairs({sun, bulb, spot, sky}) do
    assert(light:getLightType() == i - 1)
    assert(mg.BaseLight.getLightType(light) == i - 1)
    assert(light:getIntensity() == 1 and light:getLightFlag() == 1 and light:isEnabled())
end
mgtest.callEach(bulb, "mg.BaseLight", {
    {"setEnabled", args = {false}, result = S},
    {"isEnabled", result = false},
    {"setIntensity", args = {0.5}, result = S},
    {"getIntensity", result = 0.5},
    {"setLightFlag", args = {12345}, result = S},
    {"getLightFlag", result = 12345},
    {"getLightType", result = 1},
})
mgtest.callEach(sun, "mg.DirectionLight", {
    {"setDirection", args = {{x = 0, y = 0, z = 1}}, result = S},
    {"getDirection", result = function(r) return vec(r, 0, 0, 1) end},
    {"getDirectionInWorld", result = function(r) return vec(r, 0, 0, 1) end},
    {"create", on = mg.DirectionLight, kind = "static", args = {{x = 1, y = 0, z = 0}, red},
     result = mgtest.typed("mg.DirectionLight")},
})
mgtest.callEach(bulb, "mg.PointLight", {
    {"setRange", args = {7}, result = S},
    {"getRange", result = 7},
    {"create", on = mg.PointLight, kind = "static", args = {{x = 0, y = 0, z = 0}, red, 1},
     result = mgtest.typed("mg.PointLight")},
})
mgtest.callEach(spot, "mg.SpotLight", {
    {"setRange", args = {9}, result = S},
    {"getRange", result = 9},
    {"setDirection", args = {{x = 0, y = -1, z = 0}}, result = S},
    {"getDirection", result = function(r) return vec(r, 0, -1, 0) end},
    {"getDirectionInWorld", result = function(r) return vec(r, 0, -1, 0) end},
    {"setInnerAngle", args = {0}, result = S},
    {"getInnerAngle", result = 0},
    {"getCosInnerAngle", result = 1},
    {"setOuterAngle", args = {math.pi}, result = S},
    {"getOuterAngle", result = function(r) return mgtest.near(r, math.pi, 1e-5) end},
    {"getCosOuterAngle", result = function(r) return mgtest.near(r, -1, 1e-5) end},
    {"create", on = mg.SpotLight, kind = "static", args = {{x = 0, y = 0, z = -1}, {x = 0, y = 0, z = 0}, red, 0, 1, 1},
     result = mgtest.typed("mg.SpotLight")},
})
mgtest.callEach(sky, "mg.AmbientLight", {
    {"create", on = mg.AmbientLight, kind = "static", args = {red},
     result = mgtest.typed("mg.AmbientLight")},
})
for _, class in ipairs({mg.BaseLight, mg.DirectionLight, mg.PointLight, mg.SpotLight, mg.AmbientLight}) do
    assert(rawget(class, "new") == nil)
end
assert(rawget(mg.BaseLight, "create") == nil)

-- Each kind's own functions check argument 1 against their own class.
mgtest.fails("mg.SpotLight:create has wrong number of arguments: 5, was expecting 6\n ",
    mg.SpotLight.create, mg.SpotLight, {}, {}, red, 0, 1)
mgtest.fails("invalid arguments in function 'lua_mg_PointLight_create'", mg.PointLight.create, mg.PointLight, {}, 3, 1)
for _, class in ipairs({mg.DirectionLight, mg.SpotLight}) do
    local ok, err = pcall(class.setDirection, bulb, {x = 1, y = 0, z = 0})
    assert(not ok and err:find("argument #1 is 'mg.PointLight'", 1, true), err)
end
