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
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;
using studiobind::kArmatureType;
using studiobind::wrapHandler;

// Hands an armature event of the wrapper to the script engine.
void dispatchArmatureEvent(mg::LuaArmatureWrapper* wrapper, int kind, void* data) {
    mg::ArmatureEventRecord event(kind, data);
    mg::ObjectValueRecord record(wrapper, &event);
    mg::LuaEngine::getInstance()->dispatchHandlerEvent(static_cast<int>(kArmatureType), &record);
}

// The animation of argument 1 (taken when used) and the function of argument
// 2 of an event function, after their checks.
mgbind::Taken<mgstudio::ArmatureAnimation> eventSetterArguments(const HandCall& call) {
    auto self = call.selfByLuaName<mgstudio::ArmatureAnimation>();
    if (call.argc() != 1) call.wrongCountByLuaName(1);
    call.functionByLuaName(2);
    return self;
}

}  // namespace

// Each callback holds the wrapper through a one-element vector: the wrapper,
// and with it the handler, lives as long as the engine keeps the callback.
int lua_mg_ArmatureAnimation_setMovementEventCallFunc(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_ArmatureAnimation_setMovementEventCallFunc);
    auto self = eventSetterArguments(call);
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self([&](mgstudio::ArmatureAnimation& animation) {
        animation.setMovementEventCallFunc(
            [handler, holder](mgstudio::Armature* armature, mgstudio::MovementEventType type, const std::string& id) {
                if (!handler) return;
                mg::ArmatureMovementRecord movement(armature, static_cast<int>(type), id);
                dispatchArmatureEvent(holder.at(0), 0, &movement);
            });
    });
    return call.results(0);
}

int lua_mg_ArmatureAnimation_setFrameEventCallFunc(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_ArmatureAnimation_setFrameEventCallFunc);
    auto self = eventSetterArguments(call);
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self([&](mgstudio::ArmatureAnimation& animation) {
        animation.setFrameEventCallFunc(
            [handler, holder](mgstudio::Bone* bone, const std::string& name, int originIndex, int currentIndex) {
                if (!handler) return;
                mg::ArmatureFrameRecord frame(bone, name, originIndex, currentIndex);
                dispatchArmatureEvent(holder.at(0), 1, &frame);
            });
    });
    return call.results(0);
}
