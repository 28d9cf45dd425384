-- The error texts of the ui module's hand-written functions, on every failing
-- path, and what a failed call leaves behind (nothing stored or filed).
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local widget, box, parameter = mgui.Widget:create(), mgui.CheckBox:create(), mgui.LayoutParameter:create()
local focus = mg.EventListenerFocus:create()
local W, C, P, F = mgui.Widget, mgui.CheckBox, mgui.LayoutParameter, mg.EventListenerFocus
local SV, LV, PV = mgui.ScrollView, mgui.ListView, mgui.PageView
local scroll, list, pages = SV:create(), LV:create(), PV:create()
local f = function() end
local function argument(n, found, expected)
    return ("\n     argument #%d is '%s'; '%s' expected.\n"):format(n, found, expected)
end
local function count(name, class, given, expected)
    return ("'%s' function of %s has wrong number of arguments: %d, was expecting %d\n"):format(name, class, given,
        expected)
end

local cases = {
    -- The listener functions of widgets.
    {W.addTouchEventListener, {widget}, count("addTouchEventListener", "Widget", 0, 1)},
    {W.addTouchEventListener, {widget, f, f}, count("addTouchEventListener", "Widget", 2, 1)},
    {W.addTouchEventListener, {widget, 3},
        "error in function 'addTouchEventListener'." .. argument(2, "number", "[not function]")},
    {W.addTouchEventListener, {3, f},
        "error in function 'addTouchEventListener'." .. argument(1, "number", "mgui.Widget")},
    {W.addTouchEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_Widget_addTouchEventListener'\n"},
    {W.addClickEventListener, {widget}, count("addClickEventListener", "Widget", 0, 1)},
    {W.addClickEventListener, {widget, "f"},
        "error in function 'addClickEventListener'." .. argument(2, "string", "[not function]")},
    {W.addClickEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_Widget_addClickEventListener'\n"},
    {C.addEventListener, {box}, count("addEventListener", "CheckBox", 0, 1)},
    {C.addEventListener, {box, f, f}, count("addEventListener", "CheckBox", 2, 1)},
    {C.addEventListener, {box, 3}, "error in function 'addEventListener'." .. argument(2, "number", "[not function]")},
    {C.addEventListener, {widget, f},
        "error in function 'addEventListener'." .. argument(1, "mgui.Widget", "mgui.CheckBox")},
    {C.addEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_CheckBox_addEventListener'\n"},
    {SV.addEventListener, {scroll, f, f}, count("addEventListener", "ScrollView", 2, 1)},
    {SV.addEventListener, {widget, f},
        "error in function 'addEventListener'." .. argument(1, "mgui.Widget", "mgui.ScrollView")},
    {SV.addEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_ScrollView_addEventListener'\n"},
    {LV.addEventListener, {list}, count("addEventListener", "ListView", 0, 1)},
    {LV.addEventListener, {scroll, f},
        "error in function 'addEventListener'." .. argument(1, "mgui.ScrollView", "mgui.ListView")},
    {LV.addEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_ListView_addEventListener'\n"},
    {LV.addScrollViewEventListener, {list, true},
        "error in function 'addScrollViewEventListener'." .. argument(2, "boolean", "[not function]")},
    {LV.addScrollViewEventListener, {list}, count("addScrollViewEventListener", "ListView", 0, 1)},
    {LV.addScrollViewEventListener, {nil, f},
        "invalid 'self' in function 'lua_mg_ListView_addScrollViewEventListener'\n"},
    {PV.addEventListener, {pages, 1}, "error in function 'addEventListener'." .. argument(2, "number", "[not function]")},
    {PV.addEventListener, {pages, f, 1}, count("addEventListener", "PageView", 2, 1)},
    {PV.addEventListener, {nil, f}, "invalid 'self' in function 'lua_mg_PageView_addEventListener'\n"},
    -- The margin of layout parameters.
    {P.setMargin, {parameter}, count("setMargin", "LayoutParameter", 0, 1)},
    {P.setMargin, {parameter, {}, {}}, count("setMargin", "LayoutParameter", 2, 1)},
    {P.getMargin, {parameter, {}}, count("getMargin", "LayoutParameter", 1, 0)},
    {P.setMargin, {parameter, 3}, "error in function 'setMargin'." .. argument(2, "number", "table")},
    {P.setMargin, {1, {}}, "error in function 'setMargin'." .. argument(1, "number", "mgui.LayoutParameter")},
    {P.getMargin, {widget}, "error in function 'getMargin'." .. argument(1, "mgui.Widget", "mgui.LayoutParameter")},
    {P.setMargin, {nil, {}}, "invalid 'self' in function 'lua_mg_LayoutParameter_setMargin'\n"},
    {P.getMargin, {nil, n = 1}, "invalid 'self' in function 'lua_mg_LayoutParameter_getMargin'\n"},
    -- The focus listener.
    {F.create, {F, 1}, "mg.EventListenerFocus:create has wrong number of arguments: 1, was expecting 0\n"},
    {F.create, {focus},
        "error in function 'tolua_mg_EventListenerFocus_create'." .. argument(1, "mg.EventListenerFocus",
            "mg.EventListenerFocus")},
    {F.registerScriptHandler, {focus},
        "mg.EventListenerFocus:registerScriptHandler has wrong number of arguments: 0, was expecting 1\n"},
    {F.registerScriptHandler, {focus, 5},
        "error in function 'tolua_mg_EventListenerFocus_registerScriptHandler'." ..
        argument(2, "number", "[not function]")},
    {F.registerScriptHandler, {widget, f},
        "error in function 'tolua_mg_EventListenerFocus_registerScriptHandler'." ..
        argument(1, "mgui.Widget", "mg.EventListenerFocus")},
    {F.registerScriptHandler, {nil, f},
        "invalid 'self' in function 'tolua_mg_EventListenerFocus_registerScriptHandler'\n"},
    {F.clone, {focus, 1}, "mg.EventListenerFocus:clone has wrong number of arguments: 1, was expecting 0\n"},
    {F.clone, {nil, n = 1}, "invalid 'self' in function 'tolua_mg_EventListenerFocus_clone'\n"},
}
local before = functions()
for i, case in ipairs(cases) do
    local ok, err = pcall(case[1], unpack(case[2], 1, case[2].n or table.maxn(case[2])))
    assert(not ok and err == case[3], ("case %d: %s"):format(i, tostring(err)))
end
assert(functions() == before)
