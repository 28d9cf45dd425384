// Hand-written functions of mgs.ArmatureAnimation.

#include <string>

#include "engine/base/Vector.h"
#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using studiobind::InstanceTexts;
using studiobind::kArmatureType;
using studiobind::selfOf;
using studiobind::wrapHandler;

const InstanceTexts kSetMovementEvent = {"mgs.ArmatureAnimation", "#ferror in function 'setMovementEventCallFunc'.",
                                         "invalid 'self' in function 'lua_mg_ArmatureAnimation_setMovementEventCallFunc'\n"};

const InstanceTexts kSetArmatureFrameEvent = {"mgs.ArmatureAnimation", "#ferror in function 'setFrameEventCallFunc'.",
                                              "invalid 'self' in function 'lua_mg_ArmatureAnimation_setFrameEventCallFunc'\n"};

// Hands an armature event of the wrapper to the script engine.
void dispatchArmatureEvent(mg::LuaArmatureWrapper* wrapper, int kind, void* data) {
    mg::ArmatureEventRecord event(kind, data);
    mg::ObjectValueRecord record(wrapper, &event);
    mg::LuaEngine::getInstance()->dispatchHandlerEvent(static_cast<int>(kArmatureType), &record);
}

// The animation of argument 1 and the function of argument 2 of an event
// function; null after the report.
mgstudio::ArmatureAnimation* eventSetterArguments(lua_State* L, const InstanceTexts& texts, const char* name) {
    auto* self = selfOf<mgstudio::ArmatureAnimation>(L, texts);
    if (!self) return nullptr;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) {
        luaL_error(L, "'%s' function of ArmatureAnimation has wrong number of arguments: %d, was expecting %d\n", name,
                   argc, 1);
        return nullptr;
    }
    tolua_Error err;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, texts.typeCheck, &err);
        return nullptr;
    }
    return self;
}

}  // namespace

// Each callback holds the wrapper through a one-element vector: the wrapper,
// and with it the handler, lives as long as the engine keeps the callback.
int lua_mg_ArmatureAnimation_setMovementEventCallFunc(lua_State* L) {
    auto* self = eventSetterArguments(L, kSetMovementEvent, "setMovementEventCallFunc");
    if (!self) return 0;
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self->setMovementEventCallFunc(
        [handler, holder](mgstudio::Armature* armature, mgstudio::MovementEventType type, const std::string& id) {
            if (!handler) return;
            mg::ArmatureMovementRecord movement(armature, static_cast<int>(type), id);
            dispatchArmatureEvent(holder.at(0), 0, &movement);
        });
    return 0;
}

int lua_mg_ArmatureAnimation_setFrameEventCallFunc(lua_State* L) {
    auto* self = eventSetterArguments(L, kSetArmatureFrameEvent, "setFrameEventCallFunc");
    if (!self) return 0;
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self->setFrameEventCallFunc(
        [handler, holder](mgstudio::Bone* bone, const std::string& name, int originIndex, int currentIndex) {
            if (!handler) return;
            mg::ArmatureFrameRecord frame(bone, name, originIndex, currentIndex);
            dispatchArmatureEvent(holder.at(0), 1, &frame);
        });
    return 0;
}
