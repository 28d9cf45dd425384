-- An engine assertion that fails in the work of a frame the script runs
-- itself (drawScene and mainLoop at its top level) is logged: the frame goes
-- on to its end, drawing the scene, and counts; the script hears no error.
mgtest.openGLView(64, 64)
local d = mg.Director:getInstance()
local scene = mg.Scene:create()
local drawn = 0
local painter = mg.GLNode:create()
painter:registerScriptDrawHandler(function() drawn = drawn + 1 end)
scene:addChild(painter)
d:runWithScene(scene)
mgtest.step()

local FAILED = "Assert failed: FlipX needs a sprite target"
for _, call in ipairs({"drawScene", "mainLoop"}) do
    local target = mg.Node:create()  -- not a sprite
    scene:addChild(target)
    target:runAction(mg.FlipX:create(true))
    local frames, drawnBefore, failedBefore = d:getTotalFrames(), drawn, mgtest.count(FAILED)
    d[call](d)
    assert(mgtest.count(FAILED) == failedBefore + 1, call .. ": the assertion was not logged")
    assert(d:getTotalFrames() == frames + 1, call .. ": the frame did not count")
    assert(drawn == drawnBefore + 1, call .. ": the scene was not drawn")
    target:removeFromParent()
end
