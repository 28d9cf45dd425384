/*
 * Forwards the progress of an asynchronous armature data load to the Lua handler filed under this
 * object, and unbinds all of its handlers when it is destroyed.
 */
#include "scripting/manual/studio/LuaArmatureWrapper.h"

#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace mg {

LuaArmatureWrapper::~LuaArmatureWrapper() { ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(this); }

void LuaArmatureWrapper::reportAsyncLoad(float percent) {
    // Without a filed handler, nothing is built or sent.
    if (!ScriptHandlerMgr::getInstance()->findObjectHandler(this, ScriptHandlerMgr::HandlerType::ArmatureCallback))
        return;
    // Kind 2 marks progress; the record points at percent, which lives only for this call.
    ArmatureEventRecord event(2, &percent);
    ObjectValueRecord record(this, &event);
    LuaEngine::getInstance()->dispatchHandlerEvent(static_cast<int>(ScriptHandlerMgr::HandlerType::ArmatureCallback),
                                                   &record);
}

}  // namespace mg
