-- A script that makes the engine call it back inside its own callback
-- without end (a listener that dispatches its own event) stops at 200
-- callbacks inside one another: an error takes the place of the one that
-- would go deeper, and the callbacks below it return as usual.
local dispatcher = mg.Director:getInstance():getEventDispatcher()
local depth, deepest = 0, 0
local listener = mg.EventListenerCustom:create("again", function()
    depth = depth + 1
    deepest = math.max(deepest, depth)
    dispatcher:dispatchEvent(mg.EventCustom:new("again"))
    depth = depth - 1
end)
dispatcher:addEventListenerWithFixedPriority(listener, 1)
local messages = mgtest.expectError("callbacks nested too deep: more than 200 run inside one another", function()
    dispatcher:dispatchEvent(mg.EventCustom:new("again"))
end)
assert(#messages == 1 and deepest == 200 and depth == 0, #messages .. " " .. deepest .. " " .. depth)
-- The next dispatch starts from the top again.
dispatcher:removeEventListener(listener)
local heard = 0
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("once", function() heard = heard + 1 end), 1)
dispatcher:dispatchEvent(mg.EventCustom:new("once"))
assert(heard == 1)
