-- Node life-cycle events reach the Lua handler filed for the node; a node the
-- engine destroys is cut loose from its userdata, tables and handlers.
local mgr = ScriptHandlerMgr:getInstance()
local NODE_EVENT = 0
local events = {}
local function recorder(name)
    return function(event) events[#events + 1] = name .. ":" .. event end
end

local scene = mg.Scene:create()
local node = mg.Node:create()
mgr:registerScriptHandler(node, recorder("node"), NODE_EVENT)
scene:addChild(node)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
assert(table.concat(events, " ") == "node:enter node:enterTransitionFinish", table.concat(events, " "))

-- An event fired inside a binding leaves the binding's own values alone.
events = {}
local late = mg.Node:create()
mgr:registerScriptHandler(late, recorder("late"), NODE_EVENT)
assert(scene:addChild(late) == scene)
assert(events[1] == "late:enter", events[1])

-- Re-registering replaces the handler and lets the old function go.
local functions = mgtest.registryCount("toluafix_refid_function_mapping")
mgr:registerScriptHandler(late, recorder("again"), NODE_EVENT)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions)

-- Removing the node: its exit events and cleanup, then the engine destroys it.
local counts = {
    ptr = mgtest.registryCount("toluafix_refid_ptr_mapping"),
    type = mgtest.registryCount("toluafix_refid_type_mapping"),
    root = mgtest.registryCount("tolua_value_root"),
    functions = mgtest.registryCount("toluafix_refid_function_mapping"),
    objects = mgtest.handlerObjects(),
}
events = {}
mgtest.step()  -- the frame's pool leaves the scene the only owner
node:removeFromParent()
assert(table.concat(events, " ") == "node:exitTransitionStart node:exit node:cleanup", table.concat(events, " "))
assert(tolua.isnull(node))
local ok, message = pcall(node.getTag, node)
assert(not ok and message:find("invalid 'cobj' in function 'lua_mg_Node_getTag'"), message)
assert(mgtest.registryCount("toluafix_refid_ptr_mapping") == counts.ptr - 1)
assert(mgtest.registryCount("toluafix_refid_type_mapping") == counts.type - 1)
assert(mgtest.registryCount("tolua_value_root") == counts.root - 1)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == counts.functions - 1)
assert(mgtest.handlerObjects() == counts.objects - 1)

-- A handler removed from scripts is gone as well.
mgr:removeObjectAllHandlers(late)
assert(mgtest.handlerObjects() == counts.objects - 2)
events = {}
late:removeFromParent()
assert(#events == 0)
