-- The classes of the studio module with their Lua bases, the loader in "mg",
-- and the hand-written functions added to the generated classes.
local registry = debug.getregistry()

-- The Lua base of a class: the Lua type of its metatable's metatable ("" for
-- none). A base that no module registers leaves no metatable: false.
local function baseOf(luaType)
    local class = registry[luaType]
    assert(type(class) == "table", luaType .. " is not registered")
    local base = getmetatable(class)
    if base == nil then return false end
    return base == registry.tolua_commonclass and "" or registry[base]
end

local classes = {
    "ActionTimelineNode mg.Node", "ActionFrame mg.Ref", "ActionRotationFrame mgs.ActionFrame", "Frame mg.Ref",
    "ScaleFrame mgs.Frame", "Tween mgs.ProcessBase", "ContourData mg.Ref", "ComAudio mg.Component",
    "ActionTimeline mg.Action", "InnerActionFrame mgs.Frame", "ActionTimelineData mg.Ref", "DisplayData mg.Ref",
    "ArmatureDisplayData mgs.DisplayData", "MovementData mg.Ref", "ArmatureDataManager mg.Ref",
    "ColorFrame mgs.Frame", "BatchNode mg.Node", "BaseData mg.Ref", "FrameData mgs.BaseData", "Timeline mg.Ref",
    "ComController mg.Component", "BoneData mgs.BaseData", "ComRender mg.Component", "SkewFrame mgs.Frame",
    "RotationSkewFrame mgs.SkewFrame", "ParticleDisplayData mgs.DisplayData", "ActionFadeFrame mgs.ActionFrame",
    "VisibleFrame mgs.Frame", "PositionFrame mgs.Frame", "RotationFrame mgs.Frame", "ArmatureData mg.Ref",
    "ActionObject mg.Ref", "Skin mg.Sprite", "MovementBoneData mg.Ref", "EventFrame mgs.Frame",
    "DisplayManager mg.Ref", "GUIReader mg.Ref", "ArmatureAnimation mgs.ProcessBase", "Armature mg.Node",
    "SpriteDisplayData mgs.DisplayData", "ActionManagerEx mg.Ref", "Bone mg.Node", "ZOrderFrame mgs.Frame",
    "ActionTintFrame mgs.ActionFrame", "TextureData mg.Ref", "ActionMoveFrame mgs.ActionFrame", "SceneReader",
    "ActionTimelineCache", "AlphaFrame mgs.Frame", "AnimationData mg.Ref", "AnchorPointFrame mgs.Frame",
    "ActionScaleFrame mgs.ActionFrame", "TextureFrame mgs.Frame", "ComAttribute mg.Component",
    "CustomGUIReader mg.Ref",
}
local count = 0
for name in pairs(mgs) do count = count + 1 end
assert(count == #classes, "mgs holds " .. count .. " tables")
for _, row in ipairs(classes) do
    local name, base = row:match("^(%S+) ?(%S*)$")
    assert(mgs[name] == registry["mgs." .. name], name)
    local expected = base
    if base == "mgs.ProcessBase" then
        -- Registered by no module: the name stands among the super classes, no functions come with it.
        assert(registry.tolua_super[registry["mgs." .. name]]["mgs.ProcessBase"], name)
        expected = false
    end
    assert(baseOf("mgs." .. name) == expected, name .. " has base " .. tostring(baseOf("mgs." .. name)))
end
assert(mgs.Tween.retain == nil and mgs.ArmatureAnimation.getReferenceCount == nil)

assert(mg.CSLoader == registry["mg.CSLoader"] and baseOf("mg.CSLoader") == "")

-- The hand-written functions, beside the generated ones.
for _, f in ipairs({{mgs.Bone, "setIgnoreMovementBoneData"}, {mgs.Bone, "getIgnoreMovementBoneData"},
                    {mgs.ActionTimelineCache, "getInstance"}, {mgs.ActionTimeline, "setFrameEventCallFunc"},
                    {mg.CSLoader, "createTimeline"}, {mg.CSLoader, "createNode"}}) do
    assert(type(rawget(f[1], f[2])) == "function", f[2])
end
