// Hand-written functions of mgexp.AudioEngine.
#include <tolua++.h>

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_audioengine_auto_texts.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

using mg::experimental::AudioEngine;

namespace {

// A finish handler's id, released when the engine lets go of the callback:
// after its one call, or unused (the sound stopped, uncached, or given
// another callback).
class FinishHandler {
public:
    // Holds one stored handler id and releases it through the script engine, when one exists, on
    // destruction.
    explicit FinishHandler(int handler) : _handler(handler) {}
    ~FinishHandler() {
        if (mg::ScriptEngineProtocol* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine())
            engine->releaseHandler(_handler);
    }
    FinishHandler(const FinishHandler&) = delete;
    FinishHandler& operator=(const FinishHandler&) = delete;
    int id() const { return _handler; }

private:
    int _handler;
};

}  // namespace

// HandCall supplies the checks and error texts for this binding's name.
int lua_mg_audioengine_AudioEngine_setFinishCallback(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_audioengine_AudioEngine_setFinishCallback);
    call.classTable();
    if (call.argc() != 2) return call.wrongCount(mgbind::kStaticSingle, 2);
    int audioID = 0;
    // A failed audio ID returns no results and stores no function.
    if (!int32FromLua(L, 2, &audioID, call.label())) return call.results(0);
    call.function(3);
    // Shared so that every copy of the callback refers to one FinishHandler.
    auto handler = std::make_shared<FinishHandler>(toluafix_store_function(L, 3, 0));
    AudioEngine::setFinishCallback(audioID, [handler](int id, const std::string& filePath) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        // The pusher puts the id and path on the stack and returns 2, the handler's argument
        // count.
        stack->callHandlerWith(handler->id(), [&](lua_State*) {
            stack->pushIntValue(id);
            stack->pushText(filePath.c_str());
            return 2;
        });
    });
    return call.results(0);
}
