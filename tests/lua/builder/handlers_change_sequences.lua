-- Callback keyframes whose functions change what the sequence runs on: they
-- run the sequence again or another one, forget their own CallFunc, stop
-- the root's actions, remove the root (its parent its last owner) or drop
-- the animation manager (the root's user object its last owner). The
-- sequences go on with what is left, or stop.
local dir = mgtest.tmpdir()
local file = dir .. "/main.graph"
mgtest.writeFile(file, [==[{
  "root": {"class": "Layer", "children": [
    {"class": "Sprite", "name": "hero", "keyframes": {"intro": {"position": [[0, 0, 0], [1, 100, 50]]}}}]},
  "sequences": [
    {"name": "intro", "duration": 1, "next": "idle",
     "callbacks": [{"time": 0.25, "name": "early"}, {"time": 0.5, "name": "halfway"}, {"time": 1, "name": "done"}]},
    {"name": "idle", "duration": 0.5, "callbacks": [{"time": 0.25, "name": "idling"}]}]
}]==])
local scene = mgtest.runningScene()

for _, case in ipairs({
    {name = "runs the sequence again", act = function(manager) manager:runAnimationsForSequenceNamed("intro") end},
    {name = "runs the other sequence", act = function(manager) manager:runAnimationsForSequenceNamed("idle") end},
    {name = "forgets its CallFunc", act = function(manager, key)
        manager:setCallFuncForLuaCallbackNamed(nil, key)
        collectgarbage()
    end},
    {name = "stops the root's actions", act = function(_, _, root) root:stopAllActions() end},
    {name = "removes the root", act = function(_, _, root) root:removeFromParent() end},
    {name = "drops the manager", act = function(_, _, root) root:setUserObject(nil) end},
    {name = "drops the manager and the root", act = function(_, _, root)
        root:setUserObject(nil)
        root:removeFromParent()
    end},
}) do
    for _, on in ipairs({"1:early", "1:halfway", "1:done", "1:idling"}) do
        local reader = mg.MGBProxy:create():createMGBReader()
        local root = reader:load(file)
        scene:addChild(root)
        local manager = reader:getActionManager()
        local calls = 0
        for _, key in ipairs({"1:early", "1:halfway", "1:done", "1:idling"}) do
            manager:setCallFuncForLuaCallbackNamed(mg.CallFunc:create(function()
                calls = calls + 1
                if key == on and calls < 20 then case.act(manager, key, root) end
            end), key)
        end
        manager:runAnimationsForSequenceNamed("intro")
        reader = nil
        mgtest.step(1)
        collectgarbage()
        mgtest.step(120)
        assert(calls > 0, case.name .. " " .. on)
        if not tolua.isnull(root) then root:removeFromParent() end
    end
end
