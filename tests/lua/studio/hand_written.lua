-- The hand-written studio functions and their reports: the bone's flag pair,
-- the cache's getInstance, the frame-event function and createTimeline.

local gone, goneTimeline = mgtest.newObject("Bone"), mgs.ActionTimeline:create()
mgtest.step()  -- the autorelease pool lets them go

local bone = mgtest.newObject("Bone")
assert(tolua.type(bone) == "mgs.Bone" and bone:getIgnoreMovementBoneData() == false)
assert(bone:setIgnoreMovementBoneData(true) == nil and bone:getIgnoreMovementBoneData() == true)
bone:setIgnoreMovementBoneData(nil)
assert(bone:getIgnoreMovementBoneData() == false, "nil reads as false")

local cache = mgs.ActionTimelineCache:getInstance()
assert(tolua.type(cache) == "mgs.ActionTimelineCache" and mgs.ActionTimelineCache:getInstance() == cache)

local dir = mgtest.tmpdir()
mgtest.writeFile(dir .. "/t.json", '{"timeline": {"duration": 9}}')
local timeline = mg.CSLoader:createTimeline(dir .. "/t.json")
assert(tolua.type(timeline) == "mgs.ActionTimeline" and timeline:getDuration() == 9)
assert(mg.CSLoader:createTimeline(dir .. "/none.json") == nil)
assert(mg.CSLoader:createTimeline(dir .. "/t.json") ~= timeline, "each call makes a copy")

local node = mg.Node:create()
local cases = {
    {"'setIgnoreMovementBoneData' function of Bone  has wrong number of arguments: 0, was expecting 1\n",
        bone.setIgnoreMovementBoneData, bone},
    {"error in function 'setIgnoreMovementBoneData'.", bone.setIgnoreMovementBoneData, bone, 1},
    {"error in function 'setIgnoreMovementBoneData'.", bone.setIgnoreMovementBoneData, node, true},
    {"invalid 'self' in function 'lua_mg_extension_Bone_setIgnoreMovementBoneData'\n",
        bone.setIgnoreMovementBoneData, gone, true},
    {"'getIgnoreMovementBoneData' function of Bone  has wrong number of arguments: 1, was expecting 0\n",
        bone.getIgnoreMovementBoneData, bone, 1},
    {"invalid 'self' in function 'lua_mg_extension_Bone_getIgnoreMovementBoneData'\n",
        bone.getIgnoreMovementBoneData, gone},
    {"mgs.ActionTimelineCache:getInstance has wrong number of arguments: 1, was expecting 0\n ",
        mgs.ActionTimelineCache.getInstance, mgs.ActionTimelineCache, 1},
    {"error in function 'lua_mg_studio_ActionTimelineCache_getInstance'.", mgs.ActionTimelineCache.getInstance, cache},
    {"'setFrameEventCallFunc' function of ActionTimeline has wrong number of arguments: 2, was expecting 1\n",
        timeline.setFrameEventCallFunc, timeline, print, print},
    {"error in function 'setFrameEventCallFunc'.", timeline.setFrameEventCallFunc, timeline, "print"},
    {"error in function 'setFrameEventCallFunc'.", timeline.setFrameEventCallFunc, node, print},
    {"invalid 'self' in function 'lua_mg_ActionTimeline_setFrameEventCallFunc'\n",
        timeline.setFrameEventCallFunc, goneTimeline, print},
    {"mg.CSLoader:createTimeline has wrong number of arguments: 0, was expecting 1\n ",
        mg.CSLoader.createTimeline, mg.CSLoader},
    {"error in function 'lua_mg_CSLoader_createTimeline'.", mg.CSLoader.createTimeline, mg.CSLoader:new(), "t.json"},
}
for _, case in ipairs(cases) do mgtest.fails("..." .. case[1] .. "...", unpack(case, 2)) end
-- A name that is no string: the reader reports it, and there is no result.
mgtest.clearLog()
assert(select("#", mg.CSLoader:createTimeline({})) == 0)
assert(mgtest.count("mg.CSLoader:createTimeline", true) > 0)
