// Hand-written functions of mg.CSLoader.

#include <string>

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/StudioBindings.h"

namespace {

using studiobind::isClassTable;

using mgstudio::timeline::ActionTimeline;

}  // namespace

int lua_mg_CSLoader_createTimeline(lua_State* L) {
    if (!isClassTable(L, "mg.CSLoader", "#ferror in function 'lua_mg_CSLoader_createTimeline'.")) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        std::string fileName;
        if (!stringFromLua(L, 2, &fileName, "mg.CSLoader:createTimeline")) return 0;
        objectToLua<ActionTimeline>(L, "mgs.ActionTimeline", mg::CSLoader::createTimeline(fileName));
        return 1;
    }
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ", "mg.CSLoader:createTimeline", argc, 1);
}
