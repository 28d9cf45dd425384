-- A finalizer run by the pushes of a binding's result (a list of objects)
-- that changes the engine's list being pushed: the result is the list as it
-- was when the binding read it (the objects the finalizer let go are gone
-- afterwards), and nothing is read from the list's moved storage.
local parent = mg.Node:create()
parent:retain()
for i = 1, 4 do parent:addChild(mg.Node:create(), 0, i) end
mgtest.step()  -- the children's own references go: the parent holds them

local function leaveChangingFinalizer()  -- a function of its own: no slot of the caller keeps it
    collectgarbage("stop")
    getmetatable(newproxy(true)).__gc = function()
        -- Grows the list (its storage moves), then empties it.
        for _ = 1, 200 do parent:addChild(mg.Node:create()) end
        parent:removeAllChildren()
    end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 0)
    collectgarbage("restart")
end

collectgarbage()
leaveChangingFinalizer()
local children = parent:getChildren()
collectgarbage("setpause", 200)
collectgarbage("setstepmul", 200)
collectgarbage()
assert(#children == 4, #children)
for i, child in ipairs(children) do assert(tolua.isnull(child) or child:getTag() == i, i) end
assert(parent:getChildrenCount() == 0)
mgtest.step()
parent:release()
