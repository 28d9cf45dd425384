#pragma once
// What the studio module's hand-written functions share: the armature event
// handlers.
#include "engine/base/Vector.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/support/BindingSupport.h"

namespace studiobind {

constexpr auto kArmatureType = mg::ScriptHandlerMgr::HandlerType::ArmatureCallback;

// The function at index filed under a new autoreleased wrapper; the wrapper.
inline mg::LuaArmatureWrapper* wrapHandler(lua_State* L, int index, int* handler) {
    *handler = toluafix_store_function(L, index, 0);
    auto* wrapper = new mg::LuaArmatureWrapper();
    wrapper->autorelease();
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(wrapper, *handler, kArmatureType);
    return wrapper;
}

}  // namespace studiobind
