-- The generated functions of sp.SkeletonRenderer and sp.SkeletonAnimation:
-- one call each with its wrong-count report, and the ones that depart from
-- the plain pattern.
local dir = mgtest.tmpdir()
local skeletonFile, atlasFile = dir .. "/s.json", dir .. "/s.atlas"
mgtest.writeFile(skeletonFile, '{"skins": {"default": {}, "red": {}}, "animations": {"idle": {"duration": 1}}}')
mgtest.writeFile(atlasFile, "s.png\nregion\n")
assert(getmetatable(sp.SkeletonAnimation) == sp.SkeletonRenderer and getmetatable(sp.SkeletonRenderer) == mg.Node)

-- createWithFile: two files with scale 1, or a scale; the atlas-record shapes never match.
local renderer = sp.SkeletonRenderer:createWithFile(skeletonFile, atlasFile)
assert(tolua.type(renderer) == "sp.SkeletonRenderer" and renderer:getTimeScale() == 1)
assert(sp.SkeletonRenderer:createWithFile(skeletonFile, atlasFile, 2) ~= nil)
assert(sp.SkeletonRenderer:createWithFile(skeletonFile, "missing.atlas") == nil)
mgtest.failures({
    {"sp.SkeletonRenderer:createWithFile has wrong number of arguments: 2, was expecting 2",
     sp.SkeletonRenderer.createWithFile, sp.SkeletonRenderer, skeletonFile, {}, log = 1},
    {"sp.SkeletonRenderer:createWithFile has wrong number of arguments: 1, was expecting 2",
     sp.SkeletonRenderer.createWithFile, sp.SkeletonRenderer, skeletonFile},
})
-- The skeleton has no Lua form: nil, as one result.
assert(select("#", renderer:getSkeleton()) == 1 and renderer:getSkeleton() == nil)

local T = mgtest.typed
mgtest.callEach(renderer, "sp.SkeletonRenderer", {
    {"setTimeScale", args = {2}, result = mgtest.SELF}, {"isOpacityModifyRGB", result = false},
    {"setDebugSlotsEnabled", args = {true}, result = mgtest.SELF}, {"getDebugSlotsEnabled", result = true},
    {"setBonesToSetupPose", result = mgtest.SELF}, {"setSlotsToSetupPose", result = mgtest.SELF},
    {"getBlendFunc", result = function(b) return b.src == 1 and b.dst == 771 end},
    {"setSkin", args = {"red"}, result = true}, {"setToSetupPose", result = mgtest.SELF},
    {"setOpacityModifyRGB", args = {true}, result = mgtest.SELF},
    {"setDebugBonesEnabled", args = {true}, result = mgtest.SELF}, {"getDebugBonesEnabled", result = true},
    {"setBlendFunc", args = {{src = 770, dst = 1}}, result = mgtest.SELF}, {"getTimeScale", result = 2},
    {"createWithFile", on = sp.SkeletonRenderer, args = {skeletonFile, atlasFile}, kind = "overloaded", expects = 2,
     result = T("sp.SkeletonRenderer")},
})
assert(renderer:setSkin("blue") == false and renderer:isOpacityModifyRGB() and renderer:getBlendFunc().src == 770)

local node = sp.SkeletonAnimation:create(skeletonFile, atlasFile)
mgtest.callEach(node, "sp.SkeletonAnimation", {
    {"setStartListener", args = {5}, result = mgtest.SELF}, {"setCompleteListener", args = {{}}, result = mgtest.SELF},
    {"setEventListener", args = {"x"}, result = mgtest.SELF}, {"setEndListener", args = {print}, result = mgtest.SELF},
    {"setMix", args = {"idle", "idle", 0.2}, result = mgtest.SELF},
    {"clearTracks", result = mgtest.SELF}, {"clearTrack", args = {1}, expects = 0, result = mgtest.SELF},
})
assert(rawequal(node:clearTrack(), node))
-- The track-entry listener setters never convert.
for _, name in ipairs({"setTrackEventListener", "setTrackCompleteListener", "setTrackStartListener", "setTrackEndListener"}) do
    mgtest.failures({
        {"invalid arguments in function 'lua_mg_spine_SkeletonAnimation_" .. name .. "'", node[name], node, 1, print},
        {"sp.SkeletonAnimation:" .. name .. " has wrong number of arguments: 1, was expecting 2 \n", node[name], node, 1},
    })
end
