-- The error texts of the extension module's hand-written functions (controls,
-- scroll and table views), on every failing path, and what a failed call
-- leaves behind (nothing filed).
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local control = mg.Control:create()
local C = mg.Control
local f = function() end
local function argument(n, found, expected)
    return ("\n     argument #%d is '%s'; '%s' expected.\n"):format(n, found, expected)
end
local function ferror(name, n, found, expected) return "error in function '" .. name .. "'." .. argument(n, found, expected) end
local register, unregister = "tolua_mg_Control_registerControlEventHandler", "tolua_mg_control_unregisterControlEventHandler"
local view, tv = mg.ScrollView:create(), mg.TableView:create({width = 10, height = 10})
local SV, TV = mg.ScrollView, mg.TableView
local function svCount(name, given, expected, blanks)
    return ("mg.ScrollView:%s function of ScrollView%shas wrong number of arguments: %d, was expecting %d\n"):format(
        name, blanks or " ", given, expected)
end
local function plain(name, class, given, expected)
    return ("'%s' function of %s wrong number of arguments: %d, was expecting %d\n"):format(name, class, given, expected)
end
local function tvCount(name, given, expected)
    return ("mg.TableView:%s has wrong number of arguments: %d, was expecting %d\n"):format(name, given, expected)
end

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
    -- Scroll views.
    {SV.setDelegate, {view, 1}, plain("setDelegate", "ScrollView", 1, 0)},
    {SV.setDelegate, {mg.Node:create()}, ferror("setDelegate", 1, "mg.Node", "mg.ScrollView")},
    {SV.setDelegate, {nil, n = 1}, "invalid 'self' in function 'tolua_mg_ScrollView_setDelegate'\n"},
    {SV.registerScriptHandler, {view, f}, svCount("registerScriptHandler", 1, 2)},
    {SV.registerScriptHandler, {view, 1, 1}, ferror("tolua_mg_ScrollView_registerScriptHandler", 2, "number", "[not function]")},
    {SV.registerScriptHandler, {view, f, {}}, ferror("tolua_mg_ScrollView_registerScriptHandler", 3, "table", "number")},
    {SV.registerScriptHandler, {nil, f, 0}, "invalid 'self' in function 'tolua_mg_ScrollView_registerScriptHandler'\n"},
    {SV.unregisterScriptHandler, {view}, svCount("unregisterScriptHandler", 0, 1, "  ")},
    {SV.unregisterScriptHandler, {view, f}, ferror("tolua_mg_ScrollView_unregisterScriptHandler", 2, "function", "number")},
    {SV.unregisterScriptHandler, {1, 0}, ferror("tolua_mg_ScrollView_unregisterScriptHandler", 1, "number", "mg.ScrollView")},
    -- Table views.
    {TV.setDelegate, {tv, 1}, plain("setDelegate", "TableView", 1, 0)},
    {TV.setDelegate, {view}, ferror("setDelegate", 1, "mg.ScrollView", "mg.TableView")},
    {TV.setDelegate, {nil, n = 1}, "invalid 'self' in function 'lua_mg_TableView_setDelegate'\n"},
    {TV.setDataSource, {tv, 1, 2}, plain("setDataSource", "TableView", 2, 0)},
    {TV.setDataSource, {view}, ferror("setDataSource", 1, "mg.ScrollView", "mg.TableView")},
    {TV.setDataSource, {nil, n = 1}, "invalid 'self' in function 'lua_mg_TableView_setDataSource'\n"},
    {TV.create, {TV}, plain("create", "TableView", 0, 1)},
    {TV.create, {TV, {}, nil, 3}, plain("create", "TableView", 3, 1)},
    {TV.create, {TV, {width = 1, height = 1}, 5}, ferror("create", 3, "number", "mg.Node")},
    {TV.create, {SV, {width = 1, height = 1}}, ferror("create", 1, "class mg.ScrollView", "mg.TableView")},
    {TV.registerScriptHandler, {tv, f, 1, 2}, tvCount("registerScriptHandler", 3, 2)},
    {TV.registerScriptHandler, {tv, {}, 1}, ferror("tolua_mg_TableView_registerScriptHandler", 2, "table", "[not function]")},
    {TV.registerScriptHandler, {nil, f, 1}, "invalid 'self' in function 'tolua_mg_TableView_registerScriptHandler'\n"},
    {TV.unregisterScriptHandler, {tv, 1, 2}, tvCount("unregisterScriptHandler", 2, 1)},
    {TV.unregisterScriptHandler, {tv, nil, n = 2}, ferror("lua_mg_TableView_unregisterScriptHandler", 2, "nil", "number")},
    {TV.unregisterScriptHandler, {nil, 1}, "invalid 'self' in function 'lua_mg_TableView_unregisterScriptHandler'\n"},
}
for i, case in ipairs(cases) do
    local ok, err = pcall(case[1], unpack(case[2], 1, case[2].n or table.maxn(case[2])))
    assert(not ok and err == case[3], "case " .. i .. ": " .. tostring(err))
end
assert(functions() == before and mgtest.handlerObjects() == 0)
