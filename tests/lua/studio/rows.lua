-- Every function of the declared studio classes and of the loader called
-- once with a valid shape; the table must name each function of each class.
local NIL = {}  -- stands for a nil argument
local dir = mgtest.tmpdir()
local file = dir .. "/layout.json"
mgtest.writeFile(file, '{"name": "root", "timeline": {"duration": 5}}')
local pt, color = {x = 1, y = 2}, {r = 1, g = 2, b = 3}
local node = mg.Node:create()
local function withNewAndCreate(rows)
    rows.new = rows.new or {}
    rows.create = rows.create or {}
    return rows
end
local action = mgs.ActionTimeline:create()
action:setDuration(20)
local timeline = mgs.Timeline:create()
local loader = mg.CSLoader:getInstance()

local classes = {
    Frame = {mgs.PositionFrame:create(), {clone = {}, setNode = {node}, setTimeline = {timeline}, isEnterWhenPassed = {},
        getFrameIndex = {}, apply = {0.5}, isTween = {}, setFrameIndex = {3}, setTween = {false}, getTimeline = {},
        getNode = {}}},
    VisibleFrame = {mgs.VisibleFrame:create(), withNewAndCreate({isVisible = {}, setVisible = {false}})},
    TextureFrame = {mgs.TextureFrame:create(), withNewAndCreate({getTextureName = {}, setTextureName = {"a.png"}})},
    RotationFrame = {mgs.RotationFrame:create(), withNewAndCreate({setRotation = {30}, getRotation = {}})},
    SkewFrame = {mgs.SkewFrame:create(), withNewAndCreate({getSkewY = {}, setSkewX = {1}, setSkewY = {2}, getSkewX = {}})},
    RotationSkewFrame = {mgs.RotationSkewFrame:create(), withNewAndCreate({})},
    PositionFrame = {mgs.PositionFrame:create(), withNewAndCreate({getX = {}, getY = {}, setPosition = {pt}, setX = {1}, setY = {2},
        getPosition = {}})},
    ScaleFrame = {mgs.ScaleFrame:create(), withNewAndCreate({setScaleY = {2}, setScaleX = {3}, getScaleY = {}, getScaleX = {},
        setScale = {4}})},
    AnchorPointFrame = {mgs.AnchorPointFrame:create(), withNewAndCreate({setAnchorPoint = {pt}, getAnchorPoint = {}})},
    InnerActionFrame = {mgs.InnerActionFrame:create(), withNewAndCreate({getEndFrameIndex = {}, getStartFrameIndex = {},
        getInnerActionType = {}, setEndFrameIndex = {4}, setEnterWithName = {true}, setSingleFrameIndex = {2},
        setStartFrameIndex = {1}, getSingleFrameIndex = {}, setInnerActionType = {1}, setAnimationName = {"run"}})},
    ColorFrame = {mgs.ColorFrame:create(), withNewAndCreate({getColor = {}, setColor = {color}})},
    AlphaFrame = {mgs.AlphaFrame:create(), withNewAndCreate({getAlpha = {}, setAlpha = {7}})},
    EventFrame = {mgs.EventFrame:create(), withNewAndCreate({setEvent = {"e"}, init = {}, getEvent = {}})},
    ZOrderFrame = {mgs.ZOrderFrame:create(), withNewAndCreate({getZOrder = {}, setZOrder = {3}})},
    Timeline = {timeline, {new = {}, clone = {}, gotoFrame = {2}, setNode = {node}, getActionTimeline = {},
        insertFrame = {mgs.AlphaFrame:create(), 0}, setActionTag = {4}, addFrame = {mgs.AlphaFrame:create()},
        getFrames = {}, getActionTag = {}, getNode = {}, removeFrame = {mgs.AlphaFrame:create()},
        setActionTimeline = {action}, stepToFrame = {3}, create = {}}},
    ActionTimelineData = {mgs.ActionTimelineData:create(1), {setActionTag = {2}, getActionTag = {}, create = {3}}},
    ActionTimeline = {action, {new = {}, addTimeline = {mgs.Timeline:create()}, getCurrentFrame = {},
        getStartFrame = {}, pause = {}, init = {}, removeTimeline = {timeline}, clearFrameEventCallFunc = {},
        setLastFrameCallFunc = {NIL}, getTimelines = {}, play = {"a", true}, getAnimationInfo = {"a"}, resume = {},
        removeAnimationInfo = {"b"}, getTimeSpeed = {}, addAnimationInfo = {{name = "a", startIndex = 1, endIndex = 4}},
        getDuration = {}, gotoFrameAndPause = {2}, isPlaying = {}, gotoFrameAndPlay = {1}, IsAnimationInfoExists = {"a"},
        getEndFrame = {}, setTimeSpeed = {1}, clearLastFrameCallFunc = {}, setDuration = {20}, setCurrentFrame = {3},
        create = {}, setFrameEventCallFunc = {function() end}}},
    ActionTimelineNode = {mgs.ActionTimelineNode:create(nil, nil), {new = {}, getRoot = {},
        getActionTimeline = {}, setActionTimeline = {mgs.ActionTimeline:create()}, init = {}, setRoot = {mg.Node:create()},
        create = {mg.Node:create(), mgs.ActionTimeline:create()}}},
    ActionTimelineCache = {mgs.ActionTimelineCache:getInstance(), {createActionFromJson = {file},
        createActionWithFlatBuffersFile = {file}, loadAnimationActionWithFlatBuffersFile = {file}, purge = {}, init = {},
        loadAnimationActionWithFile = {file}, loadAnimationActionWithContent = {"content", "{}"}, removeAction = {file},
        createActionWithFlatBuffersForSimulator = {file}, destroyInstance = {}, createAction = {file}, getInstance = {}}},
    BaseData = {mgs.BaseData:create(), withNewAndCreate({getColor = {}, setColor = {color}})},
    DisplayData = {mgs.DisplayData:create(), withNewAndCreate({copy = {mgs.DisplayData:create()},
        changeDisplayToTexture = {"a.png"}})},
    SpriteDisplayData = {mgs.SpriteDisplayData:create(), withNewAndCreate({copy = {mgs.SpriteDisplayData:create()}})},
    ArmatureDisplayData = {mgs.ArmatureDisplayData:create(), withNewAndCreate({})},
    ParticleDisplayData = {mgs.ParticleDisplayData:create(), withNewAndCreate({})},
    BoneData = {mgs.BoneData:create(), withNewAndCreate({getDisplayData = {0}, init = {},
        addDisplayData = {mgs.DisplayData:create()}})},
    ArmatureData = {mgs.ArmatureData:create(), withNewAndCreate({addBoneData = {mgs.BoneData:create()}, init = {},
        getBoneData = {"b"}})},
    FrameData = {mgs.FrameData:create(), withNewAndCreate({copy = {mgs.BaseData:create()}})},
    MovementBoneData = {mgs.MovementBoneData:create(), withNewAndCreate({init = {}, getFrameData = {0},
        addFrameData = {mgs.FrameData:create()}})},
    MovementData = {mgs.MovementData:create(), withNewAndCreate({getMovementBoneData = {"b"},
        addMovementBoneData = {mgs.MovementBoneData:create()}})},
    AnimationData = {mgs.AnimationData:create(), withNewAndCreate({getMovement = {"m"}, getMovementCount = {},
        addMovement = {mgs.MovementData:create()}})},
    ContourData = {mgs.ContourData:create(), withNewAndCreate({init = {}, addVertex = {pt}})},
    TextureData = {mgs.TextureData:create(), withNewAndCreate({getContourData = {0}, init = {},
        addContourData = {mgs.ContourData:create()}})},
    ActionFrame = {mgs.ActionFrame:new(), {new = {}, getAction = {1}, getFrameType = {}, setFrameTime = {1},
        setEasingType = {1}, getFrameTime = {}, getFrameIndex = {}, setFrameType = {1}, setFrameIndex = {2},
        setEasingParameter = {{1, 2}}, getEasingType = {}}},
    ActionRotationFrame = {mgs.ActionRotationFrame:new(), {new = {}, setRotation = {3}, getAction = {1},
        getRotation = {}}},
    ActionFadeFrame = {mgs.ActionFadeFrame:new(), {new = {}, getOpacity = {}, getAction = {1}, setOpacity = {3}}},
    ActionTintFrame = {mgs.ActionTintFrame:new(), {new = {}, getColor = {}, getAction = {1}, setColor = {color}}},
    ActionMoveFrame = {mgs.ActionMoveFrame:new(), {new = {}, setPosition = {pt}, getAction = {1}, getPosition = {}}},
    ActionScaleFrame = {mgs.ActionScaleFrame:new(), {new = {}, setScaleY = {1}, setScaleX = {2}, getScaleY = {},
        getScaleX = {}, getAction = {1}}},
    ActionObject = {mgs.ActionObject:new(), {new = {}, setCurrentTime = {1}, pause = {}, setName = {"a"},
        setUnitTime = {0.2}, getTotalTime = {}, getName = {}, stop = {}, play = {}, getCurrentTime = {},
        removeActionNode = {NIL}, getLoop = {}, addActionNode = {NIL}, getUnitTime = {}, isPlaying = {},
        updateToFrameByTime = {1}, setLoop = {true}, simulationActionUpdate = {0.1}}},
    ActionManagerEx = {mgs.ActionManagerEx.getInstance, {stopActionByName = {"a", "b"}, getActionByName = {"a", "b"},
        playActionByName = {"a", "b"}, releaseActions = {}, destroyInstance = {}, getInstance = {}}},
    ComAudio = {mgs.ComAudio:create(), {stopAllEffects = {}, getEffectsVolume = {}, stopEffect = {1},
        getBackgroundMusicVolume = {}, willPlayBackgroundMusic = {}, setBackgroundMusicVolume = {0.5}, ["end"] = {},
        stopBackgroundMusic = {}, pauseBackgroundMusic = {}, isBackgroundMusicPlaying = {}, isLoop = {},
        resumeAllEffects = {}, pauseAllEffects = {}, preloadBackgroundMusic = {"none.ogg"},
        playBackgroundMusic = {}, playEffect = {}, preloadEffect = {"none.ogg"}, setLoop = {false},
        unloadEffect = {"none.ogg"}, rewindBackgroundMusic = {}, pauseEffect = {1}, resumeBackgroundMusic = {},
        setFile = {"none.ogg"}, setEffectsVolume = {0.5}, getFile = {}, resumeEffect = {1}, create = {},
        createInstance = {}}},
    ComController = {mgs.ComController:create(), {new = {}, create = {}, createInstance = {}}},
    ComRender = {mgs.ComRender:create(), {setNode = {mg.Node:create()}, getNode = {}, create = {}, createInstance = {}}},
    ComAttribute = {mgs.ComAttribute:create(), {getFloat = {"a"}, getString = {"a"}, setFloat = {"a", 1},
        setString = {"a", "b"}, getBool = {"a"}, setInt = {"a", 1}, parse = {file}, getInt = {"a"}, setBool = {"a", true},
        create = {}, createInstance = {}}},
    GUIReader = {mgs.GUIReader.getInstance, {setFilePath = {""}, widgetFromJsonFile = {file}, getFilePath = {},
        widgetFromBinaryFile = {"a.csb"}, getVersionInteger = {"1.0.0.0"}, destroyInstance = {}, getInstance = {}}},
    SceneReader = {mgs.SceneReader:getInstance(), {setTarget = {NIL}, createNodeWithSceneFile = {file},
        getAttachComponentType = {}, getNodeByTag = {1}, destroyInstance = {}, sceneReaderVersion = {},
        getInstance = {}}},
    CustomGUIReader = {mgs.CustomGUIReader, {create = {"Rows", function() end, function() end}}},
    Bone = {mgs.Bone:create("b"), withNewAndCreate({isTransformDirty = {}, setBlendFunc = {{src = 1, dst = 0}},
        isIgnoreMovementBoneData = {}, updateZOrder = {}, getDisplayRenderNode = {}, isBlendDirty = {},
        addChildBone = {mgs.Bone:create()}, getWorldInfo = {}, getTween = {}, getParentBone = {}, updateColor = {},
        setTransformDirty = {true}, getDisplayRenderNodeType = {}, removeDisplay = {0},
        setBoneData = {mgs.BoneData:create()}, init = {"b"}, setParentBone = {mgs.Bone:create()},
        addDisplay = {mgs.Skin:create(), 0}, getBlendFunc = {}, removeFromParent = {true}, getColliderDetector = {},
        getChildArmature = {}, getTweenData = {}, changeDisplayWithIndex = {0, true},
        changeDisplayWithName = {"x", false}, setArmature = {mgs.Armature:create()}, setBlendDirty = {false},
        removeChildBone = {mgs.Bone:create(), true}, setChildArmature = {mgs.Armature:create()},
        getNodeToArmatureTransform = {}, getDisplayManager = {}, getArmature = {}, getBoneData = {},
        setIgnoreMovementBoneData = {true}, getIgnoreMovementBoneData = {}})},
    DisplayManager = {mgs.DisplayManager:create(mgs.Bone:create()), withNewAndCreate({getDisplayRenderNode = {},
        getAnchorPointInPoints = {}, getDisplayRenderNodeType = {}, removeDisplay = {0}, setForceChangeDisplay = {true},
        init = {mgs.Bone:create()}, getContentSize = {}, getBoundingBox = {},
        addDisplay = {mgs.SpriteDisplayData:create(), -1}, containPoint = {pt}, changeDisplayWithIndex = {0, false},
        changeDisplayWithName = {"", true}, isForceChangeDisplay = {}, getCurrentDisplayIndex = {},
        getAnchorPoint = {}, getDecorativeDisplayList = {}, isVisible = {}, setVisible = {false},
        create = {mgs.Bone:create()}})},
    Tween = {mgs.Tween:create(mgs.Bone:create()), withNewAndCreate({getAnimation = {}, gotoAndPause = {1},
        play = {mgs.MovementBoneData:create(), -1, -1, 0, 0}, gotoAndPlay = {2}, init = {mgs.Bone:create()},
        setAnimation = {mgs.ArmatureAnimation:create(nil)}, create = {mgs.Bone:create()}})},
    BatchNode = {mgs.BatchNode:create(), {init = {}, create = {}}},
    ArmatureAnimation = {mgs.Armature:create():getAnimation(), withNewAndCreate({getSpeedScale = {}, play = {"m"},
        gotoAndPause = {1}, playWithIndexes = {{0}}, setAnimationData = {mgs.AnimationData:create()},
        setSpeedScale = {2}, getAnimationData = {}, gotoAndPlay = {1}, init = {mgs.Armature:create()},
        playWithNames = {{"m"}}, getMovementCount = {}, playWithIndex = {0}, getCurrentMovementID = {},
        setMovementEventCallFunc = {function() end}, setFrameEventCallFunc = {function() end}, create = {mgs.Armature:create()}})},
    ArmatureDataManager = {mgs.ArmatureDataManager.getInstance, {getAnimationDatas = {}, removeAnimationData = {"a"},
        addArmatureData = {"a", mgs.ArmatureData:create()}, addArmatureFileInfo = {file}, removeArmatureFileInfo = {file},
        getTextureDatas = {}, getTextureData = {"a"}, getArmatureData = {"a"}, getAnimationData = {"a"},
        addAnimationData = {"a", mgs.AnimationData:create(), "f"}, init = {}, removeArmatureData = {"a"},
        getArmatureDatas = {}, removeTextureData = {"a"}, addTextureData = {"a", mgs.TextureData:create()},
        isAutoLoadSpriteFile = {}, addSpriteFrameFromFile = {"a.plist", "a.png"}, destroyInstance = {},
        getInstance = {}, addArmatureFileInfoAsync = {file, function() end}}},
    Armature = {mgs.Armature:create("a"), withNewAndCreate({getBone = {"b"},
        changeBoneParent = {mgs.Bone:create(), "b"}, setAnimation = {mgs.ArmatureAnimation:create(nil)},
        getBoneAtPoint = {1, 2}, getArmatureTransformDirty = {}, setVersion = {2}, updateOffsetPoint = {},
        getParentBone = {}, removeBone = {mgs.Bone:create(), true}, getBatchNode = {}, init = {"a"},
        setParentBone = {mgs.Bone:create()}, setBatchNode = {mgs.BatchNode:create()}, getBlendFunc = {},
        setArmatureData = {mgs.ArmatureData:create()}, addBone = {mgs.Bone:create("c"), ""}, getArmatureData = {},
        getVersion = {}, getAnimation = {}, getOffsetPoints = {}, setBlendFunc = {{src = 1, dst = 0}},
        getBoneDic = {}})},
    Skin = {mgs.Skin:create(), withNewAndCreate({getBone = {}, getNodeToWorldTransformAR = {}, initWithFile = {"no.png"},
        getDisplayName = {}, updateArmatureTransform = {}, initWithSpriteFrameName = {"none"},
        setBone = {mgs.Bone:create()}, createWithSpriteFrameName = {"none"}})},
    CSLoader = {loader, {new = {}, setJsonPath = {"p/"}, createNodeFromJson = {file},
        createNodeWithFlatBuffersFile = {file}, loadNodeWithFile = {file}, bindCallback = {"a", "Click", NIL, node},
        purge = {}, init = {}, loadNodeWithContent = {"{}"}, isRecordJsonPath = {}, getJsonPath = {},
        setRecordJsonPath = {true}, createNodeWithFlatBuffersForSimulator = {file}, destroyInstance = {},
        createNode = {file}, getInstance = {}, createTimeline = {file}}, mg.CSLoader},
}

local statics = {new = true, create = true, createAction = true, destroyInstance = true, getInstance = true,
                 createNode = true, createTimeline = true,
                 changeDisplayToTexture = true, createWithSpriteFrameName = true,
                 createInstance = true, sceneReaderVersion = true}
for name, entry in pairs(classes) do
    local object, rows = entry[1], entry[2]
    local class = entry[3] or mgs[name]
    -- Each function the class table holds (not those of its bases) has a row.
    for key, value in pairs(class) do
        if type(value) == "function" and not key:find("^[_.]") then assert(rows[key], name .. ":" .. key) end
    end
    local names = {}
    for fn in pairs(rows) do names[#names + 1] = fn end
    table.sort(names)  -- a fixed order: some rows set up later ones
    for _, fn in ipairs(names) do
        local args = rows[fn]
        local values = {}
        for i, v in ipairs(args) do values[i] = v ~= NIL and v or nil end
        -- An object that a row may destroy is made again for each row.
        local first = statics[fn] and class or (type(object) == "function" and object(class) or object)
        assert(class[fn], name .. " has no " .. fn)
        local ok, message = pcall(class[fn], first, unpack(values, 1, #args))
        assert(ok, name .. ":" .. fn .. ": " .. tostring(message))
    end
end
