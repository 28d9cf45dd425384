-- Every generated function of the action classes called once, then the
-- binding-specific errors and faults.
local node = mg.Node:create()
local move = function() return mg.MoveBy:create(1, {x = 1, y = 1}) end
local size = {width = 4, height = 4}
local pt = {x = 1, y = 2}
local NIL = {}  -- stands for a nil argument
local calls = {
    {move(), {startWithTarget = {node}, setOriginalTarget = {node}, clone = {}, getOriginalTarget = {}, stop = {},
        update = {0.5}, getTarget = {}, step = {0.1}, setTag = {3.9}, getTag = {}, setTarget = {NIL}, isDone = {},
        reverse = {}, setDuration = {2}, getDuration = {}, getAmplitudeRate = {}, setAmplitudeRate = {1}, getElapsed = {}}},
    {mg.Speed:create(move(), 2), {setInnerAction = {move()}, setSpeed = {3}, getInnerAction = {}, getSpeed = {}}},
    {mg.Follow:create(node, {x = 0, y = 0, width = 10}), {setBoundarySet = {true}, isBoundarySet = {}}},
    {mg.Repeat:create(move(), 2), {setInnerAction = {move()}, getInnerAction = {}}},
    {mg.RepeatForever:create(move()), {setInnerAction = {move()}, getInnerAction = {}}},
    {mg.FadeIn:create(1), {setReverseAction = {mg.FadeTo:create(1, 9)}}},
    {mg.FadeOut:create(1), {setReverseAction = {mg.FadeOut:create(1)}}},
    {mg.Animate:create(mg.Animation:create()), {getAnimation = {}, setAnimation = {mg.Animation:create()}}},
    {mg.TargetedAction:create(node, move()), {getForcedTarget = {}, setForcedTarget = {node}}},
    {mg.ActionCamera:new(), {setEye = {1, 2, 3}, getEye = {}, setUp = {{x = 1}}, getCenter = {}, setCenter = {pt}, getUp = {}}},
    {mg.ActionManager:new(), {getActionByTag = {1, node}, removeActionByTag = {1, node}, removeAllActions = {},
        addAction = {move(), node, true}, resumeTarget = {node}, update = {0}, pauseTarget = {node},
        getNumberOfRunningActionsInTarget = {node}, removeAllActionsFromTarget = {node}, resumeTargets = {{node, "x"}},
        removeAction = {move()}, removeAllActionsByTag = {1, node}, pauseAllRunningActions = {}}},
    {mg.EaseIn:create(move(), 2), {getInnerAction = {}, setRate = {3}, getRate = {}}},
    {mg.EaseElasticIn:create(move()), {setPeriod = {0.4}, getPeriod = {}}},
    {mg.EaseBezierAction:create(move()), {setBezierParamer = {0, 1, 2, 3}}},
    {mg.SpriteFrame:create("a.png", {x = 1, y = 2, width = 3, height = 4}), {clone = {}, setRotated = {true},
        setTexture = {NIL}, getOffset = {}, setRectInPixels = {{x = 1}}, getTexture = {}, getRect = {},
        setOffsetInPixels = {pt}, getRectInPixels = {}, setOriginalSize = {size}, getOriginalSizeInPixels = {},
        setOriginalSizeInPixels = {size}, setOffset = {pt}, isRotated = {}, setRect = {{width = 2}},
        getOffsetInPixels = {}, getOriginalSize = {}}},
    {mg.AnimationFrame:create(nil, 2, {a = 1}), {setSpriteFrame = {mg.SpriteFrame:create("b.png", {})}, getUserInfo = {},
        setDelayUnits = {3}, clone = {}, getSpriteFrame = {}, getDelayUnits = {}, setUserInfo = {{b = "x"}}}},
    {mg.Animation:create(), {getLoops = {}, addSpriteFrame = {mg.SpriteFrame:create("c.png", {})},
        setRestoreOriginalFrame = {true}, clone = {}, getDuration = {}, setFrames = {{}}, getFrames = {}, setLoops = {2},
        setDelayPerUnit = {0.1}, addSpriteFrameWithFile = {"d.png"}, getTotalDelayUnits = {}, getDelayPerUnit = {},
        getRestoreOriginalFrame = {}, addSpriteFrameWithTexture = {NIL, {}}}},
    {mg.CardinalSplineTo:new(), {getPoints = {}, updatePosition = {{x = 5}}}},
    {mg.Waves3D:create(1, size, 2, 5), {getAmplitudeRate = {}, setAmplitude = {3}, setAmplitudeRate = {1}, getAmplitude = {}, getGrid = {}}},
    {mg.Lens3D:create(1, size, pt, 10), {setPosition = {{x = 100, y = 50}}, setConcave = {true}, setLensEffect = {1}, getPosition = {}, getLensEffect = {}}},
    {mg.Ripple3D:create(1, size, pt, 10, 2, 5), {setAmplitudeRate = {1}, getAmplitudeRate = {}, setAmplitude = {1}, getAmplitude = {}, setPosition = {pt}, getPosition = {}}},
    {mg.Twirl:create(1, size, pt, 1, 2.5), {setAmplitudeRate = {1}, getAmplitudeRate = {}, setAmplitude = {1}, getAmplitude = {}, setPosition = {pt}, getPosition = {}}},
    {mg.Liquid:create(1, size, 2, 5), {setAmplitude = {3}, getAmplitude = {}, getAmplitudeRate = {}, setAmplitudeRate = {1}}},
    {mg.Waves:create(1, size, 2, 5, true, false), {setAmplitude = {3}, getAmplitude = {}, getAmplitudeRate = {}, setAmplitudeRate = {1}}},
    {mg.WavesTiles3D:create(1, size, 2, 5), {setAmplitude = {3}, getAmplitude = {}, getAmplitudeRate = {}, setAmplitudeRate = {1}}},
    {mg.JumpTiles3D:create(1, size, 2, 5), {setAmplitude = {3}, getAmplitude = {}, getAmplitudeRate = {}, setAmplitudeRate = {1}}},
    {mg.ShuffleTiles:create(1, size, 5), {getDelta = {{width = 2, height = 3}}}},
    {mg.FadeOutDownTiles:create(1, size), {turnOnTile = {pt}, turnOffTile = {pt}, transformTile = {pt, 0.5}, testFunc = {size, 0.5}}},
    {mg.TurnOffTiles:create(1, size, 25), {turnOnTile = {pt}, turnOffTile = {pt}}},
}
for _, entry in ipairs(calls) do
    local object = entry[1]
    for name, args in pairs(entry[2]) do
        assert(object[name], tolua.type(object) .. " has no " .. name)
        local values = {}
        for i, v in ipairs(args) do values[i] = v ~= NIL and v or nil end
        object[name](object, unpack(values, 1, #args))
    end
end

-- The creates not called above, with the type that comes back.
local creates = {
    {mg.RotateTo:create(1, 90), "mg.RotateTo"}, {mg.RotateTo:create(1, 30, 60), "mg.RotateTo"},
    {mg.RotateBy:create(1, {x = 0, y = 0, z = 90}), "mg.RotateBy"}, {mg.MoveTo:create(1, pt), "mg.MoveTo"},
    {mg.SkewTo:create(1, 1, 2), "mg.SkewTo"}, {mg.JumpTo:create(1, pt, 3, 2), "mg.JumpTo"},
    {mg.ScaleBy:create(1, 1, 2, 3), "mg.ScaleBy"}, {mg.TintTo:create(1, {r = 255}), "mg.TintTo"},
    {mg.TintTo:create(1, 1, 2, 3), "mg.TintTo"}, {mg.OrbitCamera:create(1, 1, 0, 0, 90, 0, 0), "mg.OrbitCamera"},
    {mg.Hide:create(), "mg.Hide"}, {mg.ToggleVisibility:create(), "mg.ToggleVisibility"},
    {mg.RemoveSelf:create(false), "mg.RemoveSelf"}, {mg.FlipX:create(nil), "mg.FlipX"}, {mg.FlipY:create(true), "mg.FlipY"},
    {mg.StopGrid:create(), "mg.StopGrid"}, {mg.ReuseGrid:create(2.7), "mg.ReuseGrid"}, {mg.FlipY3D:create(1), "mg.FlipY3D"},
    {mg.Shaky3D:create(1, size, 0, true), "mg.Shaky3D"}, {mg.PageTurn3D:create(1, size), "mg.PageTurn3D"},
    {mg.ShakyTiles3D:create(1, size, 2, false), "mg.ShakyTiles3D"}, {mg.ShatteredTiles3D:create(1, size, 2, true), "mg.ShatteredTiles3D"},
    {mg.FadeOutBLTiles:create(1, size), "mg.FadeOutBLTiles"}, {mg.FadeOutUpTiles:create(1, size), "mg.FadeOutUpTiles"},
    {mg.TurnOffTiles:create(1, size), "mg.TurnOffTiles"}, {mg.SplitRows:create(1, 3), "mg.SplitRows"},
    {mg.SplitCols:create(1, 3), "mg.SplitCols"}, {mg.ProgressTo:create(2, 100), "mg.ProgressTo"},
    {mg.ProgressFromTo:create(1, "0", 80), "mg.ProgressFromTo"}, {mg.ActionTween:create(1, "width", 0, 200), "mg.ActionTween"},
    {mg.CardinalSplineBy:new(), "mg.CardinalSplineBy"},
    {mg.SpriteFrame:createWithTexture(nil, {}, nil, pt, size), "mg.SpriteFrame"},
    {mg.Animation:create({}, 0.1, 2), "mg.Animation"}, {mg.Animation:createWithSpriteFrames({node, 3}), "mg.Animation"},
    {mg.CallFunc:create(function() end), "mg.CallFunc"},
}
for _, c in ipairs(creates) do assert(tolua.type(c[1]) == c[2], c[2] .. " got " .. tolua.type(c[1])) end
for _, name in ipairs({"EaseOut", "EaseInOut"}) do assert(tolua.type(mg[name]:create(move(), 2)) == "mg." .. name) end
for _, name in ipairs({"EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut", "EaseSineIn", "EaseSineOut",
    "EaseSineInOut", "EaseElasticOut", "EaseElasticInOut", "EaseBounceIn", "EaseBounceOut", "EaseBounceInOut",
    "EaseBackIn", "EaseBackOut", "EaseBackInOut", "EaseQuadraticActionIn", "EaseQuadraticActionOut",
    "EaseQuadraticActionInOut", "EaseQuarticActionIn", "EaseQuarticActionOut", "EaseQuarticActionInOut",
    "EaseQuinticActionIn", "EaseQuinticActionOut", "EaseQuinticActionInOut", "EaseCircleActionIn",
    "EaseCircleActionOut", "EaseCircleActionInOut", "EaseCubicActionIn", "EaseCubicActionOut", "EaseCubicActionInOut"}) do
    assert(tolua.type(mg[name]:create(move())) == "mg." .. name, name)
end

-- Values as the readers narrow them.
local tag = move()
tag:setTag("7")
assert(tag:getTag() == 7)
local loops = mg.Animation:create()
loops:setLoops(-1)
assert(loops:getLoops() == 4294967295)
assert(mg.Repeat:create(move(), 2.9):getDuration() == 2)
local e = mg.ActionCamera:new()
local eye = e:getEye()
eye.x = 99
assert(e:getEye().x == 0)

-- Errors and the sound behaviour where the engine needs an object.
mgtest.fails("mg.ScaleTo:create has wrong number of arguments: 1, was expecting 4", mg.ScaleTo.create, mg.ScaleTo, 1)
mgtest.fails("mg.MoveBy:create has wrong number of arguments: 2, was expecting 2", mg.MoveBy.create, mg.MoveBy, 1, 5)
mgtest.fails("mg.TintTo:create has wrong number of arguments: 3, was expecting 4", mg.TintTo.create, mg.TintTo, 1, 255, 0)
mgtest.fails("mg.EaseIn:create has wrong number of arguments: 1, was expecting 2\n ", mg.EaseIn.create, mg.EaseIn, move())
mgtest.fails("invalid arguments in function 'lua_mg_EaseSineIn_create'", mg.EaseSineIn.create, mg.EaseSineIn, node)
mgtest.fails("mg.TurnOffTiles:create has wrong number of arguments: 3, was expecting 2", mg.TurnOffTiles.create, mg.TurnOffTiles, 1, size, "x")
mgtest.fails("mg.ActionCamera:setEye has wrong number of arguments: 2, was expecting 1 \n", e.setEye, e, 1, 2)
mgtest.fails("...mg.ActionCamera:ActionCamera has wrong number of arguments: -1, was expecting 0...", mg.ActionCamera.new)
mgtest.fails("invalid arguments in function 'lua_mg_Follow_setBoundarySet'", mg.Follow:create(node).setBoundarySet, mg.Follow:create(node), 1)
mgtest.fails("...error in function 'lua_mg_Speed_create'....", mg.Speed.create, move(), 2)
mgtest.fails("mg.RemoveSelf:create has wrong number of arguments: 2, was expecting 0\n ", mg.RemoveSelf.create, mg.RemoveSelf, true, 1)
local spline = mg.CardinalSplineTo:new()
mgtest.fails("invalid arguments in function 'lua_mg_CardinalSplineTo_initWithDuration'", spline.initWithDuration, spline, 1, nil, 0.5)
mgtest.fails("invalid arguments in function 'lua_mg_CardinalSplineTo_initWithDuration'", spline.initWithDuration, spline, 1, {pt}, 0.5)
assert(spline:getPoints() == nil)
-- A nil where the engine needs an object fails an engine assertion, which is a Lua error.
mgtest.fails("...ASSERT FAILED ON LUA EXECUTE...", mg.RepeatForever.create, mg.RepeatForever, nil)
mgtest.fails("...ASSERT FAILED ON LUA EXECUTE...", move().startWithTarget, move(), nil)
mgtest.fails("...ASSERT FAILED ON LUA EXECUTE...", mg.Animate:create(mg.Animation:create()).startWithTarget,
      mg.Animate:create(mg.Animation:create()), node)
-- Frame arrays take only frames: other objects and values are skipped.
local frames = mg.Animation:create()
frames:setFrames({mg.AnimationFrame:create(nil, 1, {}), node, 7, mg.AnimationFrame:create(nil, 2, {})})
assert(#frames:getFrames() == 2 and frames:getTotalDelayUnits() == 3)
