-- The global matrix and vector functions on plain tables, and the mg.utils
-- functions: findChildren and captureScreen.
local function identity() return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} end
local function translation(x, y, z)
    local m = identity()
    m[13], m[14], m[15] = x, y, z
    return m
end
local function same(a, b)
    if #a ~= #b then return false end
    for i = 1, #a do if math.abs(a[i] - b[i]) > 1e-6 then return false end end
    return true
end

assert(same(mat4_getInversed(identity()), identity()))
local inverse = mat4_getInversed(translation(1, 2, 3))
assert(same(inverse, translation(-1, -2, -3)))
assert(select("#", mat4_getInversed({1, 2, 3})) == 0)  -- not 16 numbers: nothing

local a, b = translation(1, 0, 0), translation(0, 2, 0)
local product = mat4_multiply(a, b)
assert(same(product, translation(1, 2, 0)) and product ~= a and product ~= b)
assert(same(a, translation(1, 0, 0)) and same(b, translation(0, 2, 0)))
-- The first matrix applies last: a scale times a move scales the move too.
local doubling = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}
local moved = mat4_multiply(doubling, translation(1, 0, 0))
assert(moved[13] == 2 and moved[1] == 2, moved[13])
assert(mat4_multiply(translation(1, 0, 0), doubling)[13] == 1)

local v = mat4_transformVector(translation(1, 2, 3), {x = 1, y = 1, z = 1, w = 1}, {x = 0, y = 0, z = 0, w = 0})
assert(v.x == 2 and v.y == 3 and v.z == 4 and v.w == 1)
local p = mat4_transformVector(translation(1, 2, 3), 1, 1, 1, 0, {})
assert(p.x == 1 and p.y == 1 and p.z == 1 and p.w == nil)
assert(select("#", mat4_transformVector(identity(), {}, {}, {}, {})) == 0)

local x = {x = 1, y = 0, z = 0}
local c = vec3_cross(x, {x = 0, y = 1, z = 0})
assert(c.x == 0 and c.y == 0 and c.z == 1 and c ~= x and x.x == 1 and x.z == 0)
local d = vec3_cross({x = 0, y = 1, z = 0}, {x = 1, y = 0, z = 0}, {x = 9, y = 9, z = 9})
assert(d.x == 0 and d.y == 0 and d.z == -1)
assert(select("#", vec3_cross({})) == 0)

local parts = mat4_decompose(translation(4, 5, 6), {}, {}, {})
assert(parts.scale.x == 1 and parts.scale.y == 1 and parts.scale.z == 1)
local r = parts.rotation
assert(r.x == 0 and r.y == 0 and r.z == 0 and r.w == 1)
assert(parts.translation.x == 4 and parts.translation.y == 5 and parts.translation.z == 6)
assert(select("#", mat4_decompose(identity(), nil, nil, nil)) == 0)
local only = mat4_decompose(identity(), nil, {}, nil)
assert(only.rotation and not only.scale and not only.translation)

-- The type checks raise their reports, in argument order.
mgtest.failures({
    {"error in function 'mat4_decompose'.\n     argument #2 is '[no object]'; 'table' expected.\n", mat4_decompose, identity()},
    {"error in function 'mat4_getInversed'.\n     argument #1 is 'number'; 'table' expected.\n", mat4_getInversed, 1},
    {"error in function 'mat4_multiply'.\n     argument #2 is 'string'; 'table' expected.\n", mat4_multiply, {}, "x"},
    {"error in function 'mat4_transformVector'.\n     argument #3 is 'table'; 'number' expected.\n",
     mat4_transformVector, {}, 1, {}, 3, 4, {}},
    {"error in function 'MathUtil_gcrossVec3'.\n     argument #1 is 'boolean'; 'table' expected.\n", vec3_cross, true, {}},
})

-- findChildren: the descendants of a node with a name, under their own classes.
local root = mg.Node:create()
local sprite, node = mg.Sprite:create(), mg.Node:create()
sprite:setName("hit")
node:setName("hit")
root:addChild(sprite)
root:addChild(mg.Node:create())
sprite:addChild(node)
local found = mg.utils:findChildren(root, "//hit")
assert(#found == 2 and tolua.type(found[1]) == "mg.Sprite" and found[2] == node, #found)
assert(#mg.utils:findChildren(root, "nobody") == 0)
mgtest.failures({
    {"error in function 'tolua_mg_utils_findChildren'.\n     argument #1 is 'mg.Node'; 'table' expected.\n",
     mg.utils.findChildren, root, "hit"},
    {"error in function 'tolua_mg_utils_findChildren'.\n     argument #2 is 'nil'; 'mg.Node' expected.\n",
     mg.utils.findChildren, mg.utils, nil, "hit", n = 3},
})

-- captureScreen: the frame drawn after the call is written to the file (a
-- name under the writable path, a path as it stands) away from the main
-- thread, then the function hears (succeeded, the file) once, in a later
-- frame, and is let go. A frame drawn without GL is the clear colour over
-- the view's frame size.
mgtest.openView(6, 4)
local director = mg.Director:getInstance()
director:setClearColor({r = 1, g = 0, b = 1, a = 1})
local dir = mgtest.tmpdir()
local files = mg.FileUtils:getInstance()
local writable = files:getWritablePath()
files:setWritablePath(dir .. "/")
local function handlers() return mgtest.registryCount("toluafix_refid_function_mapping") end
local before = handlers()
local heard = {}
local function listener(i) return function(...) heard[#heard + 1] = {i, ...} end end
mg.utils:captureScreen(listener(1), "shot.png", "ignored")
mg.utils:captureScreen(listener(2), dir .. "/none/shot.png")  -- a folder that is not there
files:setWritablePath(writable)
assert(handlers() == before + 2)
mgtest.step()
assert(#heard == 0)
assert(mgtest.stepUntil(function() return #heard == 2 end))
mgtest.step(3)
assert(#heard == 2 and handlers() == before)
assert(heard[1][1] == 1 and heard[1][2] == true and heard[1][3] == dir .. "/shot.png", tostring(heard[1][3]))
assert(heard[2][1] == 2 and heard[2][2] == false and heard[2][3] == dir .. "/none/shot.png")
local shot = mg.Image:new()
assert(shot:initWithImageFile(dir .. "/shot.png") and shot:getWidth() == 6 and shot:getHeight() == 4)
assert(mgtest.inspect(shot).pixels == ("\255\0\255"):rep(24))
-- A frame no image can hold is not written.
for _, size in ipairs({{9000, 1}, {0 / 0, 4}, {0, 4}, {4096, 4097}}) do
    mgtest.openView(size[1], size[2])
    local result
    mg.utils:captureScreen(function(...) result = {...} end, dir .. "/big.png")
    mgtest.step(2)  -- nothing to write: heard in the next frame
    assert(result and result[1] == false and not files:isFileExist(dir .. "/big.png"), size[1])
end
mgtest.failures({
    {"error in function 'tolua_mg_utils_captureScreen'.\n     argument #1 is 'function'; 'table' expected.\n",
     mg.utils.captureScreen, print, "a.png"},
    {"error in function 'tolua_mg_utils_captureScreen'.\n     argument #2 is 'string'; '[not function]' expected.\n",
     mg.utils.captureScreen, mg.utils, "a.png", print},
    {"error in function 'tolua_mg_utils_captureScreen'.\n     argument #3 is 'table'; 'string' expected.\n",
     mg.utils.captureScreen, mg.utils, print, {}},
})
assert(handlers() == before)
