// Hand-written functions of mgs.ActionTimeline.

#include "engine/studio/timeline/ActionTimeline.h"

#include "engine/studio/CSLoader.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

using mgstudio::timeline::ActionTimeline;

using mgstudio::timeline::Frame;

// Calls the Lua function with each frame event, the frame typed by its own
// class. It pushes on and calls the engine's main state at call time, whatever
// state or coroutine set it; the function is released with the callback.
ActionTimeline::FrameEventCallback frameEventCallback(std::shared_ptr<mg::LuaHandlerRef> handler) {
    return [handler](Frame* frame) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->callHandlerWith(handler->handler(), [&](lua_State*) {
            stack->pushRefObject(frame, "mgs.Frame");
            return 1;
        });
    };
}

}  // namespace

int lua_mg_ActionTimeline_setFrameEventCallFunc(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_ActionTimeline_setFrameEventCallFunc);
    auto self = call.selfByLuaName<ActionTimeline>();
    if (call.argc() != 1) return call.wrongCountByLuaName(1);
    call.functionByLuaName(2);
    auto callback = frameEventCallback(mg::LuaHandlerRef::create(toluafix_store_function(L, 2, 0)));
    self([&](ActionTimeline& timeline) { timeline.setFrameEventCallFunc(std::move(callback)); });
    return call.results(0);
}
