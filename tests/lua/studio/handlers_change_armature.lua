-- Armature handlers that change the armature while it plays: a movement or
-- frame event handler that removes the armature (its parent its last owner),
-- plays another movement or removes bones, and display nodes whose exit and
-- enter handlers remove bones or the armature while a movement changes what
-- the bones show. The armature goes on, or goes, without touching what went.
local START, COMPLETE = 0, 1
local dir = mgtest.tmpdir()
local file = dir .. "/hero.json"
mgtest.writeFile(file, [[
{"armatures": [{"name": "hero", "bones": [
   {"name": "body", "x": 100, "y": 50, "displays": [{"type": "particle", "name": "a"}, {"type": "particle", "name": "b"}]},
   {"name": "arm", "parent": "body", "displays": [{"type": "particle", "name": "a"}, {"type": "particle", "name": "b"}]},
   {"name": "leg", "parent": "body", "displays": [{"type": "particle", "name": "a"}, {"type": "particle", "name": "b"}]}]}],
 "animations": [{"name": "hero", "movements": [
   {"name": "walk", "duration": 4, "loop": true, "bones": [
     {"name": "body", "frames": [{"index": 0, "display": 0}, {"index": 2, "display": 1, "event": "step"}]},
     {"name": "arm", "frames": [{"index": 0, "display": 0}, {"index": 2, "display": 1, "event": "swing"}]},
     {"name": "leg", "frames": [{"index": 0, "display": 0}, {"index": 2, "display": 1, "event": "kick"}]}]},
   {"name": "rest", "duration": 2, "loop": false, "bones": [
     {"name": "body", "frames": [{"index": 0, "display": 1}]},
     {"name": "arm", "frames": [{"index": 0, "display": 1}]},
     {"name": "leg", "frames": [{"index": 0, "display": 1}]}]}]}]}
]])
mgs.ArmatureDataManager:getInstance():addArmatureFileInfo(file)
local scene = mgtest.runningScene()

-- A new armature in the scene (its only owner once a frame has passed).
local function added()
    local armature = mgs.Armature:create("hero")
    scene:addChild(armature)
    mgtest.step(1)
    return armature
end

local function playing()
    local armature = added()
    armature:getAnimation():play("walk")
    return armature
end

-- Each handler acts once, on the event named; the armature plays on (or is
-- gone: a Lua value does not keep it) for a few frames.
local function run(case)
    local armature = playing()
    local animation = armature:getAnimation()
    local acted = false
    local function act(name, ...)
        if acted or name ~= case.on then return end
        acted = true
        case.act(armature, ...)
    end
    animation:setMovementEventCallFunc(function(_, kind, id) act(kind == START and "start" or kind == COMPLETE and
        "complete" or "loop", id) end)
    animation:setFrameEventCallFunc(function(bone, name) act(name, bone) end)
    mgtest.step(8)
    assert(acted, case.name)
    if case.check then case.check(armature) end
    if not tolua.isnull(armature) then armature:removeFromParent() end
end

for _, case in ipairs({
    {name = "a movement handler removes the armature", on = "start", act = function(a) a:removeFromParent() end},
    {name = "a loop handler removes the armature", on = "loop", act = function(a) a:removeFromParent() end},
    {name = "a frame handler removes the armature", on = "swing", act = function(a) a:removeFromParent() end},
    {name = "a frame handler removes another bone", on = "step",
     act = function(a) a:removeBone(a:getBone("leg"), true) end,
     check = function(a) assert(a:getBone("leg") == nil and a:getBone("arm")) end},
    {name = "a frame handler removes its own bone", on = "swing",
     act = function(a, bone) a:removeBone(bone, false) end,
     check = function(a) assert(a:getBone("arm") == nil) end},
    {name = "a movement handler plays another movement", on = "loop",
     act = function(a) a:getAnimation():play("rest") end,
     check = function(a) assert(a:getAnimation():getCurrentMovementID() == "") end},
    {name = "a movement handler makes the armature anew", on = "start",
     act = function(a) a:init("hero") end,
     check = function(a) assert(a:getBone("arm"):getArmature() == a) end},
}) do
    run(case)
end

-- Display nodes whose exit or enter handler changes the armature while a
-- movement changes the displays of every bone.
local function displays(armature, handler)
    for _, name in ipairs({"body", "arm", "leg"}) do
        local bone = armature:getBone(name)
        for index = 0, 1 do
            local node = mg.Node:create()
            node:registerScriptHandler(function(event) handler(event, bone, index) end)
            bone:addDisplay(node, index)
        end
    end
end

for _, case in ipairs({
    {name = "an exit handler removes the bones", event = "exit",
     act = function(armature) for _, name in ipairs({"body", "arm", "leg"}) do
         armature:removeBone(armature:getBone(name), false) end end},
    {name = "an exit handler removes the armature", event = "exit", act = function(armature) armature:removeFromParent() end},
    {name = "an enter handler removes the armature", event = "enter", act = function(armature) armature:removeFromParent() end},
    {name = "an enter handler shows another display", event = "enter",
     act = function(_, bone, index) bone:changeDisplayWithIndex(1 - index, true) end},
}) do
    local armature = added()
    local armed, acted = false, false
    displays(armature, function(event, bone, index)
        if not armed or acted or event ~= case.event then return end
        acted = true
        case.act(armature, bone, index)
    end)
    armed = true
    armature:getAnimation():play("rest")
    mgtest.step(4)
    assert(acted, case.name)
    if not tolua.isnull(armature) then armature:removeFromParent() end
end

-- A display taken away or replaced while shown: its exit handler removes
-- the other displays first. What is left shows nothing.
for _, case in ipairs({
    {name = "removeDisplay", act = function(bone) bone:removeDisplay(1) end},
    {name = "addDisplay", act = function(bone) bone:addDisplay(mg.Node:create(), 1) end},
}) do
    local armature = added()
    local bone = armature:getBone("arm")
    local node = mg.Node:create()
    bone:addDisplay(node, 1)
    bone:changeDisplayWithIndex(1, true)
    node:registerScriptHandler(function(event)
        if event == "exit" then bone:removeDisplay(0) end
    end)
    case.act(bone)
    assert(bone:getDisplayRenderNode() == nil, case.name)
    assert(#bone:getChildren() == 0 and not node:isRunning(), case.name)
    armature:removeFromParent()
end

-- A bone that goes sends its display no second cleanup: the display's
-- handler cannot hand the bone being destroyed to a new parent.
do
    local armature = added()
    local bone = armature:getBone("arm")
    local node = mg.Node:create()
    bone:addDisplay(node, 1)
    bone:changeDisplayWithIndex(1, true)
    mgtest.step(1)
    local cleanups = 0
    node:registerScriptHandler(function(event)
        if event ~= "cleanup" then return end
        cleanups = cleanups + 1
        local parent = node:getParent()
        if cleanups > 1 and parent then scene:addChild(parent) end
    end)
    armature:removeBone(bone, false)
    bone = nil
    mgtest.step(2)
    assert(cleanups == 1, cleanups)
    armature:removeFromParent()
end
