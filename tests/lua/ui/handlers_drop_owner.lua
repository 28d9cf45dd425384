-- Widgets whose last owner lets them go in a handler they call while they
-- are still at work: the work ends in its order, and the widget goes once it
-- is over.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local png = mgtest.writePng(mgtest.tmpdir() .. "/box.png", 30, 20)
local seen, took = mgtest.recorder()

-- An object whose only owner is a parent in the running scene.
local function owned(object)
    local parent = mg.Node:create()
    scene:addChild(parent)
    parent:addChild(object)
    mgtest.step()  -- out of the autorelease pool
    assert(object:getReferenceCount() == 1)
    return object
end

-- Text fields and edit boxes, each with its events told to on(name, sender)
-- under the field's names and attached by a script.
local FIELD_EVENTS = {"attach", "detach", "insert", "delete"}
local kinds = {
    field = {
        make = function() return mgui.TextField:create("", "Arial", 20) end,
        listen = function(w, on)
            w:addEventListener(function(sender, kind) on(FIELD_EVENTS[kind + 1], sender) end)
        end,
        attach = function(w) w:attachWithIME() end,
    },
    box = {
        make = function() return mgui.EditBox:create({width = 100, height = 30}, png) end,
        listen = function(w, on)
            local names = {began = "attach", ended = "detach", changed = "insert"}
            w:registerScriptEditBoxHandler(function(name, sender) on(names[name] or name, sender) end)
        end,
        attach = function(w) w:touchDownAction(w, 2) end,
    },
}

-- The widget being typed into lets itself go when told of the text; what
-- follows (the return, the detach) still reaches it.
for _, case in ipairs({
    {"field", "attach insert detach"},
    {"box", "attach insert return detach"},
}) do
    local kind = kinds[case[1]]
    local w = owned(kind.make())
    kind.listen(w, function(name, sender)
        seen[#seen + 1] = name
        if name == "insert" then sender:removeFromParent() end
    end)
    kind.attach(w)
    mgtest.type("a\n")
    took(case[2])
    assert(tolua.isnull(w), case[1])
end

-- The widget attached before lets the one attaching go when told it is
-- detached: the new one is told it is attached, then goes, and typing
-- reaches neither.
for name, kind in pairs(kinds) do
    local before = kind.make()
    scene:addChild(before)
    local after = owned(kind.make())
    kind.attach(before)
    kind.listen(before, function(event)
        seen[#seen + 1] = "before:" .. event
        if event == "detach" then after:removeFromParent() end
    end)
    kind.listen(after, function(event) seen[#seen + 1] = "after:" .. event end)
    kind.attach(after)
    took("before:detach after:attach")
    assert(tolua.isnull(after), name)
    mgtest.type("x")
    took("")
    before:removeFromParent()
end
