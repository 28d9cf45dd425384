-- Focus moving between widgets: requests, the focus listener's Lua functions
-- (create, registerScriptHandler, clone), the next widget by direction, and
-- arrow-key navigation.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local dispatcher = d:getEventDispatcher()
local scene = mg.Scene:create()
d:runWithScene(scene)
mgtest.step()
local LEFT, RIGHT, UP, DOWN = 0, 1, 2, 3
local KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN = 26, 27, 28, 29
local seen, took = mgtest.recorder()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end

local column = mgui.Layout:create()
column:setLayoutType(1)
local a, b, c = mgui.Button:create(), mgui.Button:create(), mgui.Button:create()
a:setName("a")
b:setName("b")
c:setName("c")
column:addChild(a)
column:addChild(b)
column:addChild(c)
scene:addChild(column)
local function name(w)
    if w == nil then return "nil" end
    assert(tolua.type(w) == "mgui.Button")
    return w:getName()
end

local listener = mg.EventListenerFocus:create()
assert(tolua.type(listener) == "mg.EventListenerFocus")
assert(listener:registerScriptHandler(function(...)
    assert(select("#", ...) == 2)
    local lost, gained = ...
    seen[#seen + 1] = "f:" .. name(lost) .. ">" .. name(gained)
end) == nil)
dispatcher:addEventListenerWithFixedPriority(listener, 1)

-- Requests move the focus and tell the listener; the widget that had it lets go.
a:requestFocus()
took("f:nil>a")
assert(a:isFocused() and a:getCurrentFocusedWidget() == a and c:getCurrentFocusedWidget() == a)
b:requestFocus()
took("f:a>b")
assert(not a:isFocused() and b:isFocused())
b:requestFocus()
took("")
-- setFocused marks without telling anyone.
c:setFocused(true)
took("")
assert(c:isFocused() and not b:isFocused() and a:getCurrentFocusedWidget() == c)
b:requestFocus()
took("f:c>b")

-- The next widget along a vertical layout; across it, or past its end, none.
assert(b:findNextFocusedWidget(DOWN, b) == c and b:findNextFocusedWidget(UP, b) == a)
assert(c:findNextFocusedWidget(DOWN, c) == c and a:findNextFocusedWidget(LEFT, nil) == a)
column:setLoopFocus(true)
assert(c:findNextFocusedWidget(DOWN, c) == a and a:findNextFocusedWidget(UP, a) == c)
-- Widgets that do not take the focus are passed over.
b:setFocusEnabled(false)
assert(a:findNextFocusedWidget(DOWN, a) == c)
b:setFocusEnabled(true)
-- A nested layout that passes the focus on hands it to its first child.
local row = mgui.Layout:create()
row:setLayoutType(2)
local r1, r2 = mgui.Button:create(), mgui.Button:create()
r1:setName("r1")
r2:setName("r2")
row:addChild(r1)
row:addChild(r2)
column:addChild(row)
assert(c:findNextFocusedWidget(DOWN, c) == r1 and r1:findNextFocusedWidget(RIGHT, r1) == r2)
-- Past the row's end the focus leaves it through the column.
assert(r2:findNextFocusedWidget(DOWN, r2) == a)
row:setPassFocusToChild(false)
assert(c:findNextFocusedWidget(DOWN, c) == row)

-- Arrow keys move the focus once navigation is on.
assert(mgui.Widget:enableDpadNavigation(true) == mgui.Widget)
mgtest.key(KEY_DOWN, true)
took("f:b>c")
mgtest.key(KEY_UP, true)
mgtest.key(KEY_RIGHT, true)
took("f:c>b")
mgui.Widget:enableDpadNavigation(false)
mgtest.key(KEY_DOWN, true)
took("")

-- A new function replaces the old one and releases it.
local before = functions()
listener:registerScriptHandler(function(lost, gained) seen[#seen + 1] = "g:" .. name(lost) .. ">" .. name(gained) end)
assert(functions() == before)
a:requestFocus()
took("g:b>a")

-- A clone has its own reference to the same function, which outlives the source's.
local copy = listener:clone()
assert(tolua.type(copy) == "mg.EventListenerFocus" and copy ~= listener)
assert(functions() == before + 1)
dispatcher:removeEventListener(listener)
dispatcher:addEventListenerWithFixedPriority(copy, 1)
listener:registerScriptHandler(function() seen[#seen + 1] = "h" end)
b:requestFocus()
took("g:a>b")
-- A clone of a listener without a function takes none.
before = functions()
assert(tolua.type(mg.EventListenerFocus:create():clone()) == "mg.EventListenerFocus")
assert(functions() == before)

-- A function registered from a coroutine that has since been collected is
-- called on the engine's own state.
local co = coroutine.wrap(function()
    copy:registerScriptHandler(function(lost, gained) seen[#seen + 1] = "co:" .. name(gained) end)
end)
co()
co = nil
collectgarbage()
collectgarbage()
c:requestFocus()
took("co:c")

-- A widget that goes lets go of the focus.
c:removeFromParent()
c = nil
mgtest.step()
assert(a:getCurrentFocusedWidget() == nil)
a:requestFocus()
took("co:a")

-- A focus event a script makes holds both widgets for its life: a listener
-- that lets either go (the script's reference, or a parent, its last owner),
-- or a finalizer run while a listener's arguments are pushed (the widgets'
-- Lua values collected, so that the push makes new ones), leaves both to
-- every later listener; they go with the event, at the frame's end.
dispatcher:removeEventListener(copy)
local function lastOwnedByScript(w)
    w:retain()
    mgtest.step()
    assert(w:getReferenceCount() == 1)
    return function() w:release() end
end
local function lastOwnedByParent(w)
    local parent = mgtest.lastOwnedByParent(w):getParent()
    return function() parent:removeAllChildren() end
end
for _, case in ipairs({
    {"the script's reference", lastOwnedByScript},
    {"a parent", lastOwnedByParent},
    {"a finalizer at a push", lastOwnedByParent, atPush = true},
}) do
    local label, own = case[1], case[2]
    local function widget(name)
        local w = mgui.Button:create()
        w:setName(name)
        return w, own(w)
    end
    local lost, letLostGo = widget("lost")
    local gained, letGainedGo = widget("gained")
    local function letGo()
        letLostGo()
        letGainedGo()
    end
    local first = mg.EventListenerFocus:create()
    first:registerScriptHandler(function() if not case.atPush then letGo() end end)
    local heard
    local later = mg.EventListenerFocus:create()
    later:registerScriptHandler(function(l, g)
        seen[#seen + 1] = name(l) .. ">" .. name(g)
        heard = {l, g}
    end)
    dispatcher:addEventListenerWithFixedPriority(first, 1)
    dispatcher:addEventListenerWithFixedPriority(later, 2)
    local event = mg.EventFocus:new(lost, gained)
    if case.atPush then
        lost, gained = nil, nil
        collectgarbage()
        collectgarbage()
        mgtest.leaveFinalizers(1, letGo)
    end
    dispatcher:dispatchEvent(event)
    mgtest.settleCollector()
    took("lost>gained")
    assert(not tolua.isnull(heard[1]) and not tolua.isnull(heard[2]), label)
    dispatcher:removeEventListener(first)
    dispatcher:removeEventListener(later)
    event = nil
    mgtest.step()
    assert(tolua.isnull(heard[1]) and tolua.isnull(heard[2]), label)
end
