-- Edit boxes: every generated function called once, the hand-written handler
-- pair with its texts, and a handler seeing typed text's events in order and
-- released when replaced, unregistered or when the box goes.
local S = mgtest.SELF
local typed, fails = mgtest.typed, mgtest.fails
mgtest.openView(480, 320)
local scene = mg.Scene:create()
mg.Director:getInstance():runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/box.png", 30, 20)
local function size(node) local s = node:getContentSize() return s.width .. "x" .. s.height end
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local seen, took = mgtest.recorder()
local E = mgui.EditBox
local SIZE = {width = 200, height = 40}
local nine = mgui.Scale9Sprite:create(png)

local box = E:create(SIZE, png)
assert(size(box) == "200x40" and size(box:getVirtualRenderer()) == "200x40")
mgtest.callEach(box, "mgui.EditBox", {
    {"new", on = E, result = typed("mgui.EditBox"), label = "EditBox"},
    {"create", on = E, args = {SIZE, nine}, kind = "overloaded", result = typed("mgui.EditBox"), expects = 2},
    {"setText", args = {"hello"}, result = S},
    {"getText", result = "hello"},
    {"setPlaceHolder", args = {42}, result = S},
    {"getPlaceHolder", result = "42"},
    {"setFont", args = {"Arial", 12}, result = S},
    {"setFontName", args = {"Mono"}, result = S},
    {"setFontSize", args = {14}, result = S},
    {"setFontColor", args = {{r = 1, g = 2, b = 3}}, result = S, expects = 1},
    {"setPlaceholderFont", args = {"Arial", 10}, result = S},
    {"setPlaceholderFontName", args = {"Mono"}, result = S},
    {"setPlaceholderFontSize", args = {11}, result = S},
    {"setPlaceholderFontColor", args = {{r = 9}}, result = S, expects = 1},
    {"setInputMode", args = {2}, result = S},
    {"setInputFlag", args = {0}, result = S},
    {"setReturnType", args = {1}, result = S},
    {"setMaxLength", args = {4}, result = S},
    {"getMaxLength", result = 4},
    {"getScriptEditBoxHandler", result = 0},
    {"touchDownAction", args = {nil, 0, n = 2}, result = S},
    {"initWithSizeAndBackgroundSprite", args = {SIZE, nine}, result = true, expects = 2},
})
assert(box:getText() == "hell")  -- cut to the maximum length
mgtest.failures({
    {"invalid arguments in function 'lua_mg_ui_EditBox_keyboardWillShow'", box.keyboardWillShow, box, {}},
    {"invalid arguments in function 'lua_mg_ui_EditBox_keyboardDidHide'", box.keyboardDidHide, box, 1},
    {"mgui.EditBox:keyboardDidShow has wrong number of arguments: 0, was expecting 1 \n", box.keyboardDidShow, box},
    {"mgui.EditBox:create has wrong number of arguments: 1, was expecting 2", E.create, E, SIZE},
    {"mgui.EditBox:setFontColor has wrong number of arguments: 1, was expecting 1 \n", box.setFontColor, box, 5, log = 2},
    {"mgui.EditBox:registerScriptEditBoxHandler function of EditBox  has wrong number of arguments: 0, was expecting 1\n",
        box.registerScriptEditBoxHandler, box},
    {"mgui.EditBox:unregisterScriptEditBoxHandler function of EditBox  has wrong number of arguments: 1, was expecting 0\n",
        box.unregisterScriptEditBoxHandler, box, 1},
    {"error in function 'tolua_mg_EditBox_registerScriptEditBoxHandler'.\n     argument #2 is 'number'; '[not function]' expected.\n",
        box.registerScriptEditBoxHandler, box, 5},
})
-- A size and nil: the file-name shape with the empty name; no picture, no box.
assert(E:create(SIZE, nil) == nil and box:initWithSizeAndBackgroundSprite(SIZE, nil) == false)
assert(box:initWithSizeAndBackgroundSprite(SIZE, png, 0) and E:new():getText() == "")

-- The handler: a tap opens the keyboard; typing, a deletion and a line feed.
local before = functions()
box:setText("")
box:setPosition(240, 100)
scene:addChild(box)
local first = function() seen[#seen + 1] = "first" end
assert(box:registerScriptEditBoxHandler(first) == nil)
local id = box:getScriptEditBoxHandler()
assert(id > 0 and functions() == before + 1)
box:registerScriptEditBoxHandler(function(...)
    local name, sender = ...
    assert(select("#", ...) == 2 and rawequal(sender, box) and tolua.type(sender) == "mgui.EditBox")
    seen[#seen + 1] = name .. ":" .. sender:getText()
end)
assert(box:getScriptEditBoxHandler() > id and functions() == before + 1)  -- the first one released
mgtest.touch("began", 1, 240, 220)
mgtest.touch("ended", 1, 240, 220)
mgtest.type("abcdef\b")
mgtest.type("x\ny")
took("began: changed:abcd changed:abc changed:abcx return:abcx ended:abcx")
mgtest.type("z")
took("")
box:unregisterScriptEditBoxHandler()
assert(box:getScriptEditBoxHandler() == 0 and functions() == before)
-- A box that goes releases its handler.
local other = E:create(SIZE, png)
scene:addChild(other)
other:registerScriptEditBoxHandler(function() end)
assert(functions() == before + 1)
other:removeFromParent()
other = nil
mgtest.step()
assert(functions() == before)
