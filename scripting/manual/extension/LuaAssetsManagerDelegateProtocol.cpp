/*
 * Forwards an assets manager's error, progress and success notifications to the Lua handlers filed
 * on this delegate. Each override pairs a handler kind with an int value, and report dispatches
 * them only when a handler of that kind is filed.
 */
#include "scripting/manual/extension/LuaAssetsManagerDelegateProtocol.h"

#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace mg {

using HandlerType = ScriptHandlerMgr::HandlerType;

LuaAssetsManagerDelegateProtocol::~LuaAssetsManagerDelegateProtocol() {
    ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(this);
}

void LuaAssetsManagerDelegateProtocol::onError(ErrorCode errorCode) {
    report(static_cast<int>(HandlerType::AssetsFailed), static_cast<int>(errorCode));
}

void LuaAssetsManagerDelegateProtocol::onProgress(int percent) {
    report(static_cast<int>(HandlerType::AssetsProgressReported), percent);
}

void LuaAssetsManagerDelegateProtocol::onSuccess() { report(static_cast<int>(HandlerType::AssetsSucceeded), 0); }

void LuaAssetsManagerDelegateProtocol::report(int type, int value) {
    // With nothing filed under the kind, the notification is dropped silently. Success always
    // sends 0 as its value.
    if (!ScriptHandlerMgr::getInstance()->findObjectHandler(this, static_cast<HandlerType>(type))) return;
    IntPayloadRecord payload(value);
    ObjectValueRecord record(this, &payload);
    LuaEngine::getInstance()->dispatchHandlerEvent(type, &record);
}

}  // namespace mg
