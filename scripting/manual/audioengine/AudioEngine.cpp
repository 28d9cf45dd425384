// Hand-written functions of mgexp.AudioEngine.
#include <tolua++.h>

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

using mg::experimental::AudioEngine;

namespace {

// ---------------------------------------------------------------- mgexp.AudioEngine.setFinishCallback


// A finish handler's id, released when the engine lets go of the callback:
// after its one call, or unused (the sound stopped, uncached, or given
// another callback).
class FinishHandler {
public:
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

int lua_mg_audioengine_AudioEngine_setFinishCallback(lua_State* L) {
    const char* const fn = "lua_mg_audioengine_AudioEngine_setFinishCallback";
    const char* const label = "mgexp.AudioEngine:setFinishCallback";
    mgbind::checkClass(L, "mgexp.AudioEngine", fn);
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return mgbind::wrongCount(L, mgbind::kStaticSingle, label, argc, 2);
    int audioID = 0;
    if (!int32FromLua(L, 2, &audioID, label)) return 0;
    mgbind::checkFunction(L, 3, fn);
    auto handler = std::make_shared<FinishHandler>(toluafix_store_function(L, 3, 0));
    AudioEngine::setFinishCallback(audioID, [handler](int id, const std::string& filePath) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushIntValue(id);
        stack->pushText(filePath.c_str());
        stack->callHandler(handler->id(), 2);
    });
    return 0;
}
