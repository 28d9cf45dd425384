-- The director's scene stack over stepped frames: each change takes effect in
-- the next frame; a scene that leaves the stack is cleaned up, one that stays
-- below is only left.
local d = mg.Director:getInstance()
local mgr = ScriptHandlerMgr:getInstance()
local log, took = mgtest.recorder()
local function scene(name)
    local s = mg.Scene:create()
    mgr:registerScriptHandler(s, function(event) log[#log + 1] = name .. ":" .. event end, 0)
    return s
end

assert(d:getRunningScene() == nil)
mgtest.fails("...ASSERT FAILED ON LUA EXECUTE: This command can only be used to start the Director...",
    d.runWithScene, d, nil)
local a = scene("a")
assert(d:runWithScene(a) == d and d:getRunningScene() == nil)
mgtest.step()
assert(d:getRunningScene() == a)
took("a:enter a:enterTransitionFinish")
mgtest.fails("ASSERT FAILED ON LUA EXECUTE: _runningScene should be null", d.runWithScene, d, scene("x"))

d:pushScene(scene("b"))
assert(d:isSendCleanupToScene() == false)
mgtest.step()
took("a:exitTransitionStart a:exit b:enter b:enterTransitionFinish")
local b = d:getRunningScene()

d:pushScene(scene("c"))
mgtest.step()
took("b:exitTransitionStart b:exit c:enter c:enterTransitionFinish")

d:replaceScene(scene("e"))
assert(d:isSendCleanupToScene() == true)
mgtest.step()
took("c:exitTransitionStart c:exit c:cleanup e:enter e:enterTransitionFinish")

d:popScene()
mgtest.step()
took("e:exitTransitionStart e:exit e:cleanup b:enter b:enterTransitionFinish")
assert(d:getRunningScene() == b)

-- A push and a pop in one frame: the running scene stays, the pushed one never runs.
d:pushScene(scene("p"))
d:popScene()
mgtest.step()
took("p:cleanup")
assert(d:getRunningScene() == b)

-- Down to the root: the scenes in between are cleaned up without having run.
d:pushScene(scene("f"))
mgtest.step()
d:pushScene(scene("g"))
mgtest.step()
took("b:exitTransitionStart b:exit f:enter f:enterTransitionFinish f:exitTransitionStart f:exit g:enter g:enterTransitionFinish")
d:popToSceneStackLevel(9)  -- deeper than the stack: nothing happens
mgtest.step()
took("")
d:popToRootScene()
mgtest.step()
took("f:cleanup b:cleanup g:exitTransitionStart g:exit g:cleanup a:enter a:enterTransitionFinish")
assert(d:getRunningScene() == a)

-- A replace before the first frame of a push: the pushed scene is dropped.
d:pushScene(scene("h"))
d:replaceScene(scene("i"))
mgtest.step()
took("h:cleanup a:exitTransitionStart a:exit i:enter i:enterTransitionFinish")
d:popScene()
mgtest.step()
took("i:exitTransitionStart i:exit i:cleanup a:enter a:enterTransitionFinish")

-- Nil scenes are refused before the engine touches them.
for _, f in ipairs({d.pushScene, d.replaceScene}) do
    mgtest.fails("ASSERT FAILED ON LUA EXECUTE: the scene should not be null", f, d, nil)
end

-- Restart: the scenes go, the director runs on and takes a new first scene.
d:restart()
mgtest.step()
took("a:exitTransitionStart a:exit a:cleanup")
assert(d:getRunningScene() == nil)
d:runWithScene(scene("r"))
mgtest.step()
took("r:enter r:enterTransitionFinish")

-- Popping the last scene ends the director: the next frame purges it.
local frames = d:getTotalFrames()
d:popScene()
mgtest.step()
took("r:exitTransitionStart r:exit r:cleanup")
assert(d:getRunningScene() == nil)
mgtest.step(3)
assert(d:getTotalFrames() == frames)
