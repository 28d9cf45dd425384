-- A multiplex switching layers removes the one shown; that layer's exit
-- handler may take the multiplex out of its holder (its last owner) or
-- switch to a third layer or back. The switch lives through it, and a
-- switch made by the handler stands: one layer is shown and runs, the others
-- neither run nor have a parent, and a layer let go by both switches is let
-- go once (one the script holds lives on).
local scene = mgtest.runningScene()
local mgr = ScriptHandlerMgr:getInstance()
local function switch(multiplex) multiplex:switchTo(1) end
local function switchAndLetGo(multiplex) multiplex:switchToAndReleaseMe(1) end
-- {name, the switch, what the first layer's exit handler does, the layer
-- shown after, whether the first layer is gone}
local cases = {
    {"drops the multiplex", switch, function(multiplex, holder) holder:removeFromParent() end, nil, true},
    {"switches again", switch, function(multiplex) multiplex:switchTo(2) end, 3, false},
    {"switches back", switch, function(multiplex) multiplex:switchTo(0) end, 1, false},
    {"switches and lets go", switch, function(multiplex) multiplex:switchToAndReleaseMe(2) end, 3, true},
    {"lets go, switches again", switchAndLetGo, function(multiplex) multiplex:switchTo(2) end, 3, true},
    {"lets go, switches and lets go", switchAndLetGo,
        function(multiplex) multiplex:switchToAndReleaseMe(2) end, 3, true},
}
local function run(name, act, onExit, shown, gone, held)
    local holder = mg.Node:create()
    scene:addChild(holder)
    local layers = {mg.Layer:create(), mg.Layer:create(), mg.Layer:create()}
    local multiplex = mg.LayerMultiplex:create(layers[1], layers[2], layers[3])
    holder:addChild(multiplex)
    if held then layers[1]:retain() end
    mgtest.step()  -- the autorelease pool lets go: the holder is the multiplex's last owner
    local fired = false
    mgr:registerScriptHandler(layers[1], function(event)
        if event == "exit" and not fired then
            fired = true
            onExit(multiplex, holder)
        end
    end, 0)
    act(multiplex)
    assert(fired and tolua.isnull(layers[1]) == (gone and not held), name)
    if shown then
        local children = multiplex:getChildren()
        assert(#children == 1 and children[1] == layers[shown], name)
        for i, layer in ipairs(layers) do
            if not tolua.isnull(layer) then
                local on = i == shown
                assert(layer:isRunning() == on and (layer:getParent() == multiplex) == on, name .. ": layer " .. i)
            end
        end
        holder:removeFromParent()
    else
        assert(tolua.isnull(multiplex), name)
    end
    if held then
        assert(not layers[1]:isRunning() or shown == 1, name)
        layers[1]:release()
    end
end
for _, case in ipairs(cases) do
    run(unpack(case))
    if case[5] then run(case[1] .. ", held by the script", case[2], case[3], case[4], case[5], true) end
end
