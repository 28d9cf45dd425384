-- A finalizer's error raised while the engine pushes a touch for its
-- listener (the touch's first push makes its userdata): the error is the
-- listener's call's, so that listener does not run, the listeners after it
-- hear the touch, and the dispatcher goes on with the next touches.
mgtest.openView(480, 320)
local director = mg.Director:getInstance()
local dispatcher = director:getEventDispatcher()
director:runWithScene(mg.Scene:create())
mgtest.step()

local heard = {}
-- {listener class, kind of its "began" function}
local kinds = {{mg.EventListenerTouchOneByOne, 40}, {mg.EventListenerTouchAllAtOnce, 44}}
for _, kind in ipairs(kinds) do
    local class, began = kind[1], kind[2]
    local listeners = {}
    for i, name in ipairs({"first", "second"}) do
        local listener = class:create()
        listener:registerScriptHandler(function()
            heard[#heard + 1] = name
            return true
        end, began)
        dispatcher:addEventListenerWithFixedPriority(listener, i)
        listeners[i] = listener
    end

    -- One finalizer that raises, run at the next allocation: the first
    -- listener's push of the touch.
    local touch = mgtest.touch
    heard = {}
    local messages = mgtest.expectError("finalizer boom", function()
        mgtest.leaveFinalizers(1, function() error("finalizer boom") end)
        local ok, message = pcall(touch, "began", 1, 10, 10)
        mgtest.settleCollector()
        assert(ok, tostring(message))
    end)
    local label = tolua.type(listeners[1])
    assert(#messages == 1, label)
    assert(table.concat(heard, " ") == "second", label .. ": " .. table.concat(heard, " "))
    mgtest.touch("ended", 1, 10, 10)

    -- The dispatcher goes on: the next touch reaches both.
    heard = {}
    mgtest.touch("began", 2, 20, 20)
    mgtest.touch("ended", 2, 20, 20)
    assert(table.concat(heard, " ") == "first second", label .. ": " .. table.concat(heard, " "))
    for _, listener in ipairs(listeners) do dispatcher:removeEventListener(listener) end
end
