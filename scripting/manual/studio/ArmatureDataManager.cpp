// Hand-written functions of mgs.ArmatureDataManager.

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
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using studiobind::InstanceTexts;
using studiobind::selfOf;
using studiobind::wrapHandler;

const InstanceTexts kAddAsync = {"mgs.ArmatureDataManager", "#ferror in function 'addArmatureFileInfoAsync'.",
                                 "invalid 'self' in function 'lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc'\n"};

}  // namespace

// (path, function) or (image path, plist path, data path, function).
int lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc(lua_State* L) {
    auto* self = selfOf<mgstudio::ArmatureDataManager>(L, kAddAsync);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 2 && argc != 4)
        return luaL_error(L, "'addArmatureFileInfoAsync' function of ArmatureDataManager has wrong number of arguments: %d, was expecting %d\n",
                          argc, 2);
    tolua_Error err;
    for (int i = 2; i <= argc; ++i) {
        if (!mgbind::isText(L, i, &err)) {
            tolua_error(L, kAddAsync.typeCheck, &err);
            return 0;
        }
    }
    if (!toluafix_check_function(L, argc + 1, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, kAddAsync.typeCheck, &err);
        return 0;
    }
    std::string paths[3];
    for (int i = 2; i <= argc; ++i) paths[i - 2] = tolua_tostring(L, i, "");
    int handler = 0;
    mg::LuaArmatureWrapper* wrapper = wrapHandler(L, argc + 1, &handler);
    const auto report = static_cast<mgstudio::ArmatureDataManager::LoadSelector>(&mg::LuaArmatureWrapper::reportAsyncLoad);
    if (argc == 2)
        self->addArmatureFileInfoAsync(paths[0], wrapper, report);
    else
        self->addArmatureFileInfoAsync(paths[0], paths[1], paths[2], wrapper, report);
    return 0;
}
