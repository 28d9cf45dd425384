// Hand-written functions of mgs.ArmatureDataManager.

#include "engine/studio/armature/ArmatureDataManager.h"

#include <string>

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;
using studiobind::wrapHandler;

}  // namespace

// (path, function) or (image path, plist path, data path, function).
int lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc);
    auto self = call.selfByLuaName<mgstudio::ArmatureDataManager>();
    const int argc = call.argc();
    // Two arguments is the single-path form and four is the three-path form; any other count
    // fails.
    if (argc != 2 && argc != 4) return call.wrongCountByLuaName(2);
    tolua_Error err;
    // Every argument but the last must be text: argc 2 checks index 2, argc 4 checks indices 2 to
    // 4, and the function sits at argc + 1.
    for (int i = 2; i <= argc; ++i) {
        call.checkByLuaName(mgbind::isText(L, i, &err), &err);
    }
    call.functionByLuaName(argc + 1);
    std::string paths[3];
    // paths is filled from index 0, so the two-argument form uses only paths[0].
    for (int i = 2; i <= argc; ++i) paths[i - 2] = tolua_tostring(L, i, "");
    int handler = 0;
    // The function at argc + 1 is wrapped, and that wrapper is what the manager is given as its
    // target.
    mg::LuaArmatureWrapper* wrapper = wrapHandler(L, argc + 1, &handler);
    // reportAsyncLoad is cast to the manager's LoadSelector type so the manager can call it on the
    // wrapper.
    const auto report =
        static_cast<mgstudio::ArmatureDataManager::LoadSelector>(&mg::LuaArmatureWrapper::reportAsyncLoad);
    self([&](mgstudio::ArmatureDataManager& manager) {
        if (argc == 2)
            manager.addArmatureFileInfoAsync(paths[0], wrapper, report);
        else
            manager.addArmatureFileInfoAsync(paths[0], paths[1], paths[2], wrapper, report);
    });
    return call.results(0);
}
