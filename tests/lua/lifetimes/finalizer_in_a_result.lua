-- A finalizer run by the pushes of a binding's result (a list of objects)
-- that changes the engine's list being pushed: the result is the list as it
-- was when the binding read it (the objects the finalizer let go are gone
-- afterwards), and nothing is read from the list's moved storage.
local parent = mg.Node:create()
parent:retain()
for i = 1, 4 do parent:addChild(mg.Node:create(), 0, i) end
mgtest.step()  -- the children's own references go: the parent holds them

collectgarbage()
mgtest.leaveFinalizers(1, function()
    -- Grows the list (its storage moves), then empties it.
    for _ = 1, 200 do parent:addChild(mg.Node:create()) end
    parent:removeAllChildren()
end)
local children = parent:getChildren()
mgtest.settleCollector()
assert(#children == 4, #children)
for i, child in ipairs(children) do assert(tolua.isnull(child) or child:getTag() == i, i) end
assert(parent:getChildrenCount() == 0)
mgtest.step()
parent:release()
