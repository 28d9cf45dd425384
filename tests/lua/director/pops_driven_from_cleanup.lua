-- Popping down to a level cleans up the scenes above it that never ran;
-- their cleanup handlers may drive the director again. The pop goes on over
-- what they left, down to the level: a scene pushed or put in place there is
-- popped too, and with pops past the bottom the director ends. The pending
-- scene, when popped before them, is pending no more.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
-- {name, what the cleanup handler does, whether the root runs after (else the
-- director ends), whether another scene is pushed after the handler's}
local cases = {
    {"push", function() d:pushScene(mg.Scene:create()) end, true},
    {"replace", function() d:replaceScene(mg.Scene:create()) end, true},
    {"replace under the pending scene", function() d:replaceScene(mg.Scene:create()) end, true, true},
    {"push under the pending scene", function() d:pushScene(mg.Scene:create()) end, true, true},
    {"pop to the end", function() d:popScene(); d:popScene() end, false},
}
for _, case in ipairs(cases) do
    local name, drive, after, above = case[1], case[2], case[3], case[4]
    local root = mg.Scene:create()
    -- Made frames before it is pushed, so that the pool has let it go.
    local top = above and mg.Scene:create()
    if top then root:setUserObject(top) end
    if d:getRunningScene() then d:replaceScene(root) else d:runWithScene(root) end
    mgtest.step()
    d:pushScene(mg.Scene:create())
    mgtest.step()
    local pending = mg.Scene:create()
    d:pushScene(pending)
    local driven = false
    mgr:registerScriptHandler(pending, function(event)
        if event == "cleanup" and not driven then
            driven = true
            drive()
        end
    end, 0)
    if top then
        d:pushScene(top)
        root:setUserObject(nil)  -- the stack is its last owner
    end
    d:popToRootScene()
    assert(driven, name)
    mgtest.step()
    if after then
        assert(d:getRunningScene() == root and root:isRunning(), name)
        d:pushScene(mg.Scene:create())
        d:popScene()  -- the root is the only scene left: a pop would end the director
        mgtest.step()
        assert(d:getRunningScene() == root, name)
    else
        assert(d:getRunningScene() == nil, name)
    end
end
