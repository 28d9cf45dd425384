// Hand-written functions of mgs.Bone.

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
#include "scripting/support/BindingSupport.h"

namespace {

using studiobind::InstanceTexts;
using studiobind::selfOf;

const InstanceTexts kSetIgnore = {"mgs.Bone", "#ferror in function 'setIgnoreMovementBoneData'.",
                                  "invalid 'self' in function 'lua_mg_extension_Bone_setIgnoreMovementBoneData'\n"};

const InstanceTexts kGetIgnore = {"mgs.Bone", "#ferror in function 'getIgnoreMovementBoneData'.",
                                  "invalid 'self' in function 'lua_mg_extension_Bone_getIgnoreMovementBoneData'\n"};

}  // namespace

int lua_mg_extension_Bone_setIgnoreMovementBoneData(lua_State* L) {
    auto* self = selfOf<mgstudio::Bone>(L, kSetIgnore);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        tolua_Error err;
        if (!tolua_isboolean(L, 2, 0, &err)) {
            tolua_error(L, kSetIgnore.typeCheck, &err);
            return 0;
        }
        self->setIgnoreMovementBoneData(tolua_toboolean(L, 2, 0) != 0);
        return 0;
    }
    return luaL_error(L, "'setIgnoreMovementBoneData' function of Bone  has wrong number of arguments: %d, was expecting %d\n",
                      argc, 1);
}

int lua_mg_extension_Bone_getIgnoreMovementBoneData(lua_State* L) {
    auto* self = selfOf<mgstudio::Bone>(L, kGetIgnore);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) {
        tolua_pushboolean(L, self->getIgnoreMovementBoneData());
        return 1;
    }
    return luaL_error(L, "'getIgnoreMovementBoneData' function of Bone  has wrong number of arguments: %d, was expecting %d\n",
                      argc, 0);
}
