-- Every function of the 37 transition classes once (see mgtest.callEach),
-- the create forms' error texts, and the virtual actions reached through a
-- base class's function.
local S = mgtest.SELF
local typed = mgtest.typed
local function scene() return mg.Scene:create() end
local function move() return mg.MoveBy:create(1, {x = 1, y = 0}) end
mgtest.openView(480, 320)

-- Each create form: its arguments, its count and format in the wrong-count report.
local forms = {
    A = {function() return {0.5, scene()} end, "static", 2},
    O = {function() return {0.5, scene(), 1} end, "static", 3},
    F = {function() return {0.5, scene(), 1} end, "overloaded", 3},
    C = {function() return {0.5, scene(), {r = 1, g = 2, b = 3}} end, "overloaded", 3},
    P = {function() return {0.5, scene(), true} end, "static", 3},
}
-- Rows of the functions before create, by Lua name.
local rows = {
    finish = {"finish", result = S},
    hideOutShowIn = {"hideOutShowIn", result = S},
    action = {"action", result = typed("mg.MoveTo")},
    slide = {"action", result = typed("mg.MoveBy")},
    split = {"action", result = typed("mg.SplitCols")},
    easeOut = {"easeActionWithAction", args = function() return {move()} end, result = typed("mg.EaseOut")},
    easeInOut = {"easeActionWithAction", args = function() return {move()} end, result = typed("mg.EaseInOut")},
    asIs = {"easeActionWithAction", args = function() return {move()} end, result = typed("mg.MoveBy")},
    tiles = {"actionWithSize", args = {{width = 4, height = 3}}, result = typed("mg.FadeOutTRTiles")},
    page = {"actionWithSize", args = {{width = 4, height = 3}}, result = typed("mg.ActionInterval")},  -- reversed
    init = {"initWithDuration", args = function() return {1, scene(), true} end, result = true},
}
local classes = {
    {"TransitionScene", "A", "finish", "hideOutShowIn"},
    {"TransitionSceneOriented", "O", result = "mg.TransitionSceneOriented"},
    {"TransitionRotoZoom", "A"}, {"TransitionJumpZoom", "A"},
    {"TransitionMoveInL", "A", "action", "easeOut"},
    {"TransitionMoveInR", "A"}, {"TransitionMoveInT", "A"}, {"TransitionMoveInB", "A"},
    {"TransitionSlideInL", "A", "slide", "easeOut"},
    {"TransitionSlideInR", "A"}, {"TransitionSlideInB", "A"}, {"TransitionSlideInT", "A"},
    {"TransitionShrinkGrow", "A", "easeOut"},
    {"TransitionFlipX", "F"}, {"TransitionFlipY", "F"}, {"TransitionFlipAngular", "F"},
    {"TransitionZoomFlipX", "F"}, {"TransitionZoomFlipY", "F"}, {"TransitionZoomFlipAngular", "F"},
    {"TransitionFade", "C"}, {"TransitionCrossFade", "A"},
    {"TransitionTurnOffTiles", "A", "asIs"},
    {"TransitionSplitCols", "A", "split", "easeInOut"}, {"TransitionSplitRows", "A"},
    {"TransitionFadeTR", "A", "asIs", "tiles"},
    {"TransitionFadeBL", "A"}, {"TransitionFadeUp", "A"}, {"TransitionFadeDown", "A"},
    {"TransitionPageTurn", "P", "page", "init"},
    {"TransitionProgress", "A"},
    {"TransitionProgressRadialCCW", "A"}, {"TransitionProgressRadialCW", "A"},
    {"TransitionProgressHorizontal", "A"}, {"TransitionProgressVertical", "A"},
    {"TransitionProgressInOut", "A"}, {"TransitionProgressOutIn", "A"},
}
assert(#classes == 36)
for _, c in ipairs(classes) do
    local luaType = "mg." .. c[1]
    local class = mg[c[1]]
    local form = forms[c[2]]
    local object = class:create(unpack(form[1]()))
    assert(tolua.type(object) == (c.result or luaType), luaType)
    local list = {}
    for i = 3, #c do list[#list + 1] = rows[c[i]] end
    list[#list + 1] = {"create", on = class, args = form[1], result = typed(c.result or luaType), kind = form[2],
                       expects = form[3]}
    mgtest.callEach(object, luaType, list)
end

-- A re-typed transition reaches its own easing; one without easing has none.
local eased = tolua.cast(mg.TransitionShrinkGrow:create(1, scene()), "mg.TransitionEaseScene")
mgtest.callEach(eased, "mg.TransitionEaseScene", {rows.easeOut})
local plain = mg.TransitionFade:create(1, scene())
assert(tolua.cast(plain, "mg.TransitionEaseScene") == nil and tolua.type(plain) == "mg.TransitionFade")

-- A base class's function runs the object's own operation.
local function actionOf(base, name, class, ...)
    return tolua.type(mg[base][name](mg[class]:create(1, scene()), ...))
end
assert(actionOf("TransitionFadeTR", "actionWithSize", "TransitionFadeBL", {width = 2, height = 2}) == "mg.FadeOutBLTiles")
assert(actionOf("TransitionFadeTR", "actionWithSize", "TransitionFadeUp", {width = 2, height = 2}) == "mg.FadeOutUpTiles")
assert(actionOf("TransitionSplitCols", "action", "TransitionSplitRows") == "mg.SplitRows")
assert(actionOf("TransitionMoveInL", "easeActionWithAction", "TransitionMoveInT", move()) == "mg.EaseOut")
assert(mg.TransitionPageTurn:create(1, scene(), false):actionWithSize({width = 2, height = 2}) ~= nil)
assert(tolua.type(mg.TransitionPageTurn:create(1, scene(), false):actionWithSize({width = 2, height = 2}))
    == "mg.PageTurn3D")
-- Classes whose bases register no action or easing have neither.
for _, name in ipairs({"TransitionFade", "TransitionFlipX"}) do
    local t = mg[name]:create(1, scene())
    assert(t.easeActionWithAction == nil and t.action == nil, name)
end
assert(mg.TransitionMoveInL:create(1, scene()):easeActionWithAction(nil) == nil)

local s = scene()
mgtest.failures({
    {"mg.TransitionFlipX:create has wrong number of arguments: 3, was expecting 3", mg.TransitionFlipX.create,
     mg.TransitionFlipX, 1, s, "x", log = 1},
    {"mg.TransitionFade:create has wrong number of arguments: 1, was expecting 3", mg.TransitionFade.create,
     mg.TransitionFade, 1},
    {"mg.TransitionScene:create has wrong number of arguments: 1, was expecting 2\n ", mg.TransitionScene.create,
     mg.TransitionScene, 1},
    {"mg.TransitionPageTurn:create has wrong number of arguments: 2, was expecting 3\n ", mg.TransitionPageTurn.create,
     mg.TransitionPageTurn, 1, s},
    {"invalid arguments in function 'lua_mg_TransitionMoveInL_create'", mg.TransitionMoveInL.create,
     mg.TransitionMoveInL, 1, "x"},
})
local fade = mg.TransitionFade:create(1, s)
local ok, err = pcall(fade.create, fade, 1, scene())
assert(not ok and err:find("error in function 'lua_mg_TransitionFade_create'", 1, true), tostring(err))
