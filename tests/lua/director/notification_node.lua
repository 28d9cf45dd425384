-- The notification node is held by the director: it enters when set and
-- leaves when replaced, and handlers that replace it while it enters or
-- leaves see their own choice kept, each node entering and leaving once.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local log, took = mgtest.recorder()
local function node(name, onEvent)
    local n = mg.Node:create()
    mgr:registerScriptHandler(n, function(event)
        log[#log + 1] = name .. ":" .. event
        if onEvent then onEvent(event) end
    end, 0)
    return n
end

-- The node leaving hands the place to nothing.
local a = node("a", function(event) if event == "exit" then d:setNotificationNode(nil) end end)
d:setNotificationNode(a)
took("a:enter a:enterTransitionFinish")
local b = node("b")
d:setNotificationNode(b)
took("a:exitTransitionStart a:exit b:cleanup a:cleanup")
assert(d:getNotificationNode() == nil)

-- The node entering hands the place to another.
local c = node("c")
local e = node("e", function(event) if event == "enter" then d:setNotificationNode(c) end end)
d:setNotificationNode(e)
took("e:enter e:exitTransitionStart e:exit e:cleanup c:enter c:enterTransitionFinish")
assert(d:getNotificationNode() == c)

-- Held: it outlives the frame's pool until it is replaced.
mgtest.step()
assert(not tolua.isnull(c) and d:getNotificationNode() == c)
d:setNotificationNode(nil)
took("c:exitTransitionStart c:exit c:cleanup")
mgtest.step()
assert(tolua.isnull(c) and tolua.isnull(a) and tolua.isnull(e))
