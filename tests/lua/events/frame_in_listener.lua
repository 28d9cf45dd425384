-- A custom listener that asks for a frame while the event the script made
-- is dispatched: the frame is refused with an error, the event stays alive
-- through the dispatch and reaches the listeners after it.
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
mgtest.runningScene()
local heard = {}
local first = mg.EventListenerCustom:create("frame.asked", function(event)
    heard[#heard + 1] = "first"
    d:mainLoop()
end)
local second = mg.EventListenerCustom:create("frame.asked", function(event)
    heard[#heard + 1] = "second:" .. event:getEventName()
end)
dispatcher:addEventListenerWithFixedPriority(first, 1)
dispatcher:addEventListenerWithFixedPriority(second, 2)
local frames = d:getTotalFrames()
mgtest.expectError("Director:mainLoop can't run a frame inside a callback", function()
    dispatcher:dispatchEvent(mg.EventCustom:new("frame.asked"))
end)
assert(table.concat(heard, " ") == "first second:frame.asked", table.concat(heard, " "))
assert(d:getTotalFrames() == frames)

-- A listener that lets go of the event the script made and held (its only
-- owner then): the event lives through the dispatch.
do
    local names = {}
    local letGo = mg.EventListenerCustom:create("let.go", function(event)
        names[#names + 1] = event:getEventName()
        event:release()
    end)
    local after = mg.EventListenerCustom:create("let.go", function(event)
        names[#names + 1] = event:getEventName()
    end)
    dispatcher:addEventListenerWithFixedPriority(letGo, 1)
    dispatcher:addEventListenerWithFixedPriority(after, 2)
    local event = mg.EventCustom:new("let.go")
    event:retain()
    mgtest.step()  -- the autorelease pool lets go
    dispatcher:dispatchEvent(event)
    assert(table.concat(names, " ") == "let.go let.go", table.concat(names, " "))
    assert(tolua.isnull(event))
    dispatcher:removeEventListener(letGo)
    dispatcher:removeEventListener(after)
end
