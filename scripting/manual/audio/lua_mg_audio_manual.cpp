// The entries of the two audio modules, the variables of audio profiles and
// the audio engine's finish callback.
#include <tolua++.h>

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

using mg::experimental::AudioEngine;
using mg::experimental::AudioProfile;

// The generated registration is passed directly, with nothing hand-written added.
int lua_mg_mgsound_open_module(lua_State* L) { return openWhenGlobalsExist(L, lua_mg_mgsound_register_module); }

// ---------------------------------------------------------------- mgexp.AudioProfile variables

namespace {

AudioProfile* profileOf(lua_State* L, const char* fn) {
    return static_cast<AudioProfile*>(mgbind::handSelf(L, "mgexp.AudioProfile", fn));
}

// A setter's profile and checked value; null when it should do nothing.
template <class Check>
AudioProfile* profileToSet(lua_State* L, const char* fn, Check check) {
    // The profile is fetched first, so the self check runs even when the argument count is wrong.
    AudioProfile* profile = profileOf(L, fn);
    // A wrong count yields null silently; a failed type check reports through ferror and also
    // yields null.
    if (lua_gettop(L) - 1 != 1) return nullptr;
    tolua_Error error;
    if (!check(L, 2, 0, &error)) {
        mgbind::ferror(L, fn, &error);
        return nullptr;
    }
    return profile;
}

}  // namespace

int lua_get_AudioProfile_name(lua_State* L) {
    lua_pushstring(L, profileOf(L, "lua_get_AudioProfile_name")->name.c_str());
    return 1;
}

int lua_set_AudioProfile_name(lua_State* L) {
    if (AudioProfile* profile = profileToSet(L, "lua_set_AudioProfile_name", tolua_isstring)) {
        const char* name = lua_tostring(L, 2);  // nil passes the check: the empty name
        profile->name = name ? name : "";
    }
    return 0;
}

int lua_get_AudioProfile_maxInstances(lua_State* L) {
    tolua_pushnumber(L, profileOf(L, "lua_get_AudioProfile_maxInstances")->maxInstances);
    return 1;
}

int lua_set_AudioProfile_maxInstances(lua_State* L) {
    if (AudioProfile* profile = profileToSet(L, "lua_set_AudioProfile_maxInstances", tolua_isnumber))
        profile->maxInstances = conv::toUInt32(tolua_tonumber(L, 2, 0));
    return 0;
}

int lua_get_AudioProfile_minDelay(lua_State* L) {
    tolua_pushnumber(L, profileOf(L, "lua_get_AudioProfile_minDelay")->minDelay);
    return 1;
}

int lua_set_AudioProfile_minDelay(lua_State* L) {
    if (AudioProfile* profile = profileToSet(L, "lua_set_AudioProfile_minDelay", tolua_isnumber))
        profile->minDelay = tolua_tonumber(L, 2, 0);
    return 0;
}

// ---------------------------------------------------------------- mgexp.AudioEngine.setFinishCallback

namespace {

// A finish handler's id, released when the engine lets go of the callback:
// after its one call, or unused (the sound stopped, uncached, or given
// another callback).
class FinishHandler {
public:
    // Owns one stored handler id; shared by the callback's copies, it releases the id once, when
    // the last copy goes.
    explicit FinishHandler(int handler) : _handler(handler) {}
    ~FinishHandler() {
        // With no script engine the id isn't released.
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
    // The class, the count and the audio ID are checked before the function is stored, so a
    // failing check stores nothing.
    if (argc != 2) return mgbind::wrongCount(L, mgbind::kStaticSingle, label, argc, 2);
    int audioID = 0;
    if (!int32FromLua(L, 2, &audioID, label)) return 0;
    mgbind::checkFunction(L, 3, fn);
    // A shared_ptr lets every copy of the callback share one FinishHandler, so the id is released
    // once.
    auto handler = std::make_shared<FinishHandler>(toluafix_store_function(L, 3, 0));
    AudioEngine::setFinishCallback(audioID, [handler](int id, const std::string& filePath) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        // Pushes the id and the path, then calls the handler with those two arguments.
        stack->pushIntValue(id);
        stack->pushText(filePath.c_str());
        stack->callHandler(handler->id(), 2);
    });
    return 0;
}

// ---------------------------------------------------------------- entry

int lua_mg_audioengine_open_module(lua_State* L) {
    // The generated registration runs first, so the metatable exists. The three variables are
    // registered into it while it is on top of the stack. The pop balances luaL_getmetatable
    // whether or not a table was found.
    return openWhenGlobalsExist(L, [](lua_State* L) {
        lua_mg_audioengine_register_module(L);
        luaL_getmetatable(L, "mgexp.AudioProfile");
        if (lua_istable(L, -1)) {
            tolua_variable(L, "name", lua_get_AudioProfile_name, lua_set_AudioProfile_name);
            tolua_variable(L, "maxInstances", lua_get_AudioProfile_maxInstances, lua_set_AudioProfile_maxInstances);
            tolua_variable(L, "minDelay", lua_get_AudioProfile_minDelay, lua_set_AudioProfile_minDelay);
        }
        lua_pop(L, 1);
        // Added after the generated functions, so these hand-written ones are registered last.
        lua_mg_audioengine_AudioEngine_manual_register(L);
    });
}
