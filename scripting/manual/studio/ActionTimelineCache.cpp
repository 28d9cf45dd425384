// Hand-written functions of mgs.ActionTimelineCache.

#include "engine/studio/timeline/ActionTimelineCache.h"

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

// The cache is not reference counted: a plain typed value without script id.
int lua_mg_studio_ActionTimelineCache_getInstance(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_studio_ActionTimelineCache_getInstance);
    // This getter is called on the class table and takes no arguments.
    call.classTable();
    // Any argument fails the count check, which is reported with kStaticSingle.
    if (call.argc() != 0) return call.wrongCount(mgbind::kStaticSingle, 0);
    // Each call pushes the same singleton pointer, typed as mgs.ActionTimelineCache.
    toluafix_push_plain_object(L, mgstudio::timeline::ActionTimelineCache::getInstance(), "mgs.ActionTimelineCache");
    return call.results(1);
}
