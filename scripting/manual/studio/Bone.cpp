// Hand-written functions of mgs.Bone.

#include "engine/studio/armature/Bone.h"

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

// Format for wrong-count reports, filled with the Lua function's name, the count given and the
// count expected; for example, bone:setIgnoreMovementBoneData() gives 0 against 1.
const char* const kBoneCount = "'%s' function of Bone  has wrong number of arguments: %d, was expecting %d\n";

}  // namespace

int lua_mg_extension_Bone_setIgnoreMovementBoneData(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_extension_Bone_setIgnoreMovementBoneData);
    auto self = call.selfByLuaName<mgstudio::Bone>();
    // The count leaves out self, so bone:setIgnoreMovementBoneData(true) counts 1, with the flag
    // at stack index 2.
    if (call.argc() != 1) return call.wrongCountByLuaName(kBoneCount, 1);
    tolua_Error err;
    call.checkByLuaName(tolua_isboolean(L, 2, 0, &err), &err);
    // tolua answers an int; comparing with 0 turns it into the bool the bone takes.
    const bool ignore = tolua_toboolean(L, 2, 0) != 0;
    self([&](mgstudio::Bone& bone) { bone.setIgnoreMovementBoneData(ignore); });
    return call.results(0);
}

int lua_mg_extension_Bone_getIgnoreMovementBoneData(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_extension_Bone_getIgnoreMovementBoneData);
    auto self = call.selfByLuaName<mgstudio::Bone>();
    if (call.argc() != 0) return call.wrongCountByLuaName(kBoneCount, 0);
    // The getter's answer comes back through the value returned by the self wrapper's call, and is
    // pushed as the single result.
    tolua_pushboolean(L, self([](mgstudio::Bone& bone) { return bone.getIgnoreMovementBoneData(); }));
    return call.results(1);
}
