// Hand-written functions of mgs.ActionTimelineCache.

#include "engine/studio/timeline/ActionTimelineCache.h"

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/StudioBindings.h"

namespace {

using studiobind::isClassTable;

}  // namespace

// The cache is not reference counted: a plain typed value without script id.
int lua_mg_studio_ActionTimelineCache_getInstance(lua_State* L) {
    if (!isClassTable(L, "mgs.ActionTimelineCache",
                      "#ferror in function 'lua_mg_studio_ActionTimelineCache_getInstance'."))
        return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) {
        tolua_pushusertype(L, mgstudio::timeline::ActionTimelineCache::getInstance(), "mgs.ActionTimelineCache");
        return 1;
    }
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ",
                      "mgs.ActionTimelineCache:getInstance", argc, 0);
}
