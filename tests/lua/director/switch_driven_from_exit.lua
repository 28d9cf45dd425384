-- While the director switches scenes, the running scene's exit handler may
-- drive it again. The scene coming in is pending until the handler is done:
-- a replace drops it (cleaned up, never run) for the new one, a push goes
-- over it, a pop takes it off; the switch then enters, in the same frame, the
-- scene the handler left on top. A frame asked for from the handler is
-- refused, and the switch goes on.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local log, took = mgtest.recorder()
local function scene(name)
    local s = mg.Scene:create()
    mgr:registerScriptHandler(s, function(event)
        if event == "exit" or event == "enter" or event == "cleanup" then log[#log + 1] = name .. ":" .. event end
    end, 0)
    return s
end

local root = scene("root")
d:runWithScene(root)
mgtest.step()
took("root:enter")
-- {name, what the handler does, the events of the switch after the exit,
--  those of the pop back to the root, the error a refusal raises}
local cases = {
    {"replace", function() d:replaceScene(scene("new")) end,
        "incoming:cleanup old:cleanup new:enter", "new:exit new:cleanup root:enter"},
    {"push", function() d:pushScene(scene("new")) end,
        "old:cleanup new:enter", "incoming:cleanup new:exit new:cleanup root:enter"},
    {"pop", function() d:popScene() end, "incoming:cleanup old:cleanup root:enter", ""},
    {"frame", function() d:mainLoop() end, "old:cleanup incoming:enter",
        "incoming:exit incoming:cleanup root:enter", "Director:mainLoop can't run a frame inside a callback"},
}
for _, case in ipairs(cases) do
    local name, drive, switched, popped, refusal = case[1], case[2], case[3], case[4], case[5]
    local old = scene("old")
    d:pushScene(old)
    mgtest.step()
    took("root:exit old:enter")
    local driven = false
    mgr:registerScriptHandler(old, function(event)
        log[#log + 1] = "old:" .. event
        if event == "exit" and not driven then
            driven = true
            log[#log + 1] = "-"
            drive()
        end
    end, 0)
    local incoming = scene("incoming")
    incoming:retain()
    mgtest.step()
    d:replaceScene(incoming)
    incoming:release()  -- the scene stack is its last owner
    if refusal then mgtest.expectError(refusal, mgtest.step) else mgtest.step() end
    took("old:exitTransitionStart old:exit - " .. switched)
    local now = d:getRunningScene()
    assert(now and now:isRunning() and (tolua.isnull(old) or not old:isRunning()), name)
    d:popToRootScene()
    mgtest.step()
    took(popped)
    assert(d:getRunningScene() == root and root:isRunning(), name)
end
