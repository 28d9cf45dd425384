-- Attaching a text field to the input method detaches the one attached
-- before; that field's detach listener may destroy the field being attached
-- or attach a third one. The attach then does not happen and nothing reads
-- the destroyed field.
local scene = mgtest.runningScene()
local function field()
    local holder = mg.Node:create()
    scene:addChild(holder)
    local f = mgui.TextField:create()
    holder:addChild(f)
    return f, holder
end

for _, case in ipairs({"destroy", "attach another"}) do
    local first, second, third = field(), field(), field()
    mgtest.step()  -- each field's last owner is its holder
    assert(first:attachWithIME() == first)
    local done = false
    first:addEventListener(function(_, event)
        if event ~= 1 or done then return end
        done = true
        if case == "destroy" then second:removeFromParent() else third:attachWithIME() end
    end)
    second:attachWithIME()
    assert(done, case)
    if case == "destroy" then
        assert(tolua.isnull(second))
        mgtest.type("x")  -- reaches no field
        assert(first:getString() == "" and third:getString() == "")
    else
        mgtest.type("x")
        assert(third:getString() == "x" and second:getString() == "", case)
    end
end
