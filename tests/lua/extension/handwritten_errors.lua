-- The error texts of the extension module's hand-written functions, on every
-- failing path, and what a failed call leaves behind (nothing filed).
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local control = mg.Control:create()
local C = mg.Control
local f = function() end
local function argument(n, found, expected)
    return ("\n     argument #%d is '%s'; '%s' expected.\n"):format(n, found, expected)
end
local function ferror(name, n, found, expected) return "error in function '" .. name .. "'." .. argument(n, found, expected) end
local register, unregister = "tolua_mg_Control_registerControlEventHandler", "tolua_mg_control_unregisterControlEventHandler"

local before = functions()
local cases = {
    {C.registerControlEventHandler, {control, f}, "mg.Control:registerControlEventHandler function of Control has wrong number of arguments: 1, was expecting 2\n"},
    {C.registerControlEventHandler, {control, f, 1, 2}, "mg.Control:registerControlEventHandler function of Control has wrong number of arguments: 3, was expecting 2\n"},
    {C.registerControlEventHandler, {control, 1, 1}, ferror(register, 2, "number", "[not function]")},
    {C.registerControlEventHandler, {control, f, "x"}, ferror(register, 3, "string", "number")},
    {C.registerControlEventHandler, {mg.Node:create(), f, 1}, ferror(register, 1, "mg.Node", "mg.Control")},
    {C.registerControlEventHandler, {nil, f, 1}, "invalid 'self' in function '" .. register .. "'\n"},
    {C.unregisterControlEventHandler, {control}, "mg.Control:unregisterControlEventHandler function of Control  has wrong number of arguments: 0, was expecting 1\n"},
    {C.unregisterControlEventHandler, {control, {}}, ferror(unregister, 2, "table", "number")},
    {C.unregisterControlEventHandler, {"c", 1}, ferror(unregister, 1, "string", "mg.Control")},
    {C.unregisterControlEventHandler, {nil, 1}, "invalid 'self' in function '" .. unregister .. "'\n"},
}
for i, case in ipairs(cases) do
    local ok, err = pcall(case[1], unpack(case[2], 1, table.maxn(case[2])))
    assert(not ok and err == case[3], "case " .. i .. ": " .. tostring(err))
end
assert(functions() == before and mgtest.handlerObjects() == 0)
