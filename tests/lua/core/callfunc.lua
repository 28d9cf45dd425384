-- "mg.CallFunc" create: the action calls its Lua function with the target and
-- the table given at creation, on the engine's main state.
local node = mg.Node:create()
node:setTag(5)
local scene = mg.Scene:create()
scene:addChild(node)
mg.Director:getInstance():runWithScene(scene)
mgtest.step()

local functions = mgtest.registryCount("toluafix_refid_function_mapping")
local seen = {}
local action = mg.CallFunc:create(function(target, extra)
    seen[#seen + 1] = tostring(target:getTag()) .. "/" .. tostring(extra and extra.label)
end, {label = "kept"})
assert(tolua.type(action) == "mg.CallFunc")
assert(node:runAction(action) == action)
mgtest.step(2)
assert(table.concat(seen, " ") == "5/kept", table.concat(seen, " "))

-- Made inside a coroutine that has ended: the callback still runs on the main state.
local fromCoroutine
coroutine.wrap(function()
    fromCoroutine = mg.CallFunc:create(function(target) seen[#seen + 1] = "co" .. target:getTag() end)
end)()
node:runAction(fromCoroutine)
mgtest.step(2)
assert(seen[#seen] == "co5", seen[#seen])

-- Once done, the engine drops the actions: their functions and the table go with them.
assert(tolua.isnull(action) and tolua.isnull(fromCoroutine))
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions)
for _, value in pairs(debug.getregistry()) do
    assert(not (type(value) == "table" and value.label == "kept"), "the table is still held")
end
