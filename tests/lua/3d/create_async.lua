-- mg.Sprite3D:createAsync: the model is read in the background and the
-- function is called once, on a later frame, with the sprite or with nil;
-- the function is let go after its call.
local dir = mgtest.tmpdir()
local model = dir .. "/tri.obj"
mgtest.writeFile(model, "v 0 0 0\nv 1 0 0\nv 0 1 0\no tri\nf 1 2 3\n")
mgtest.writeFile(dir .. "/bad.obj", "v 0 0 0\nf 1 2 9\n")
local png = mgtest.writePng(dir .. "/skin.png", 4, 4)

-- Each case: arguments before the function, and a check of what it got.
local cases = {
    {{model}, function(s) return tolua.type(s) == "mg.Sprite3D" and s:getMesh():getName() == "tri" end},
    {{model, png}, function(s) return s ~= nil and s:getMesh():getTexture() ~= nil end},
    {{dir .. "/none.obj"}, function(s) return s == nil end},
    {{dir .. "/bad.obj"}, function(s) return s == nil end},
    {{model, dir .. "/none.png"}, function(s) return s == nil end},
}
local calls, got = {}, {}
local released = setmetatable({}, {__mode = "k"})
for i, case in ipairs(cases) do
    calls[i] = 0
    local handler = function(sprite)
        calls[i] = calls[i] + 1
        got[i] = case[2](sprite)
    end
    released[handler] = true
    local args = {unpack(case[1])}
    args[#args + 1] = handler
    assert(rawequal(mg.Sprite3D:createAsync(unpack(args)), mg.Sprite3D))
    assert(calls[i] == 0, "called before a frame ran")
end
assert(mgtest.stepUntil(function()
    for i = 1, #cases do if calls[i] == 0 then return false end end
    return true
end), "not every load called back")
mgtest.step(3)
for i = 1, #cases do
    assert(calls[i] == 1, "case " .. i .. " called " .. calls[i] .. " times")
    assert(got[i], "case " .. i .. " got the wrong sprite")
end
-- The loaded model went to the cache: a later create finds it there.
mgtest.writeFile(model, "v 0 0 0\n")
assert(mg.Sprite3D:create(model):getMeshCount() == 1)
collectgarbage()
collectgarbage()
assert(next(released) == nil, "a handler was kept after its call")

-- Errors: no function, a missing path, a path that is no text, no class table.
local ferror = "error in function 'lua_mg_3d_Sprite3D_createAsync'."
for i, case in ipairs({
    {ferror, {model, png, 5}}, {ferror, {model, 5}}, {ferror, {model, print}, on = mg.Node},
    {"mg.Sprite3D:createAsync has wrong number of arguments: 1, was expecting 3", {model}},
    {"mg.Sprite3D:createAsync has wrong number of arguments: 2, was expecting 3", {{}, print}},
}) do
    local ok, err = pcall(mg.Sprite3D.createAsync, case.on or mg.Sprite3D, unpack(case[2]))
    assert(not ok and err:find(case[1], 1, true), "case " .. i .. ": " .. tostring(err))
end
