-- A pending scene that already runs (a child of the running scene) is left
-- when another scene replaces it; its exit handler may drive the director
-- again: replace the scene itself or pop the stack. The replace goes on over
-- what the handler left: a scene runs after it, or none once the pop has
-- emptied the stack and so ended the director. A frame asked for from the
-- handler is refused with an error, and the replace goes on.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local cases = {
    {"frame", function() d:mainLoop() end, true, "Director:mainLoop can't run a frame inside a callback"},
    {"replace", function() d:replaceScene(mg.Scene:create()) end, true},
    {"pop", function() d:popScene() end, false},
}
local root = mg.Scene:create()
d:runWithScene(root)
mgtest.step()
for _, case in ipairs(cases) do
    local name, reenter, runs, refusal = case[1], case[2], case[3], case[4]
    local pending = mg.Scene:create()
    d:getRunningScene():addChild(pending)
    assert(pending:isRunning(), name)
    local exits = 0
    mgr:registerScriptHandler(pending, function(event)
        if event == "exit" then
            exits = exits + 1
            if exits == 1 then reenter() end
        end
    end, 0)
    d:replaceScene(pending)
    local function replace() d:replaceScene(mg.Scene:create()) end
    if refusal then mgtest.expectError(refusal, replace) else replace() end
    assert(exits > 0, name)
    mgtest.step(2)
    assert((d:getRunningScene() ~= nil) == runs, name)
end
