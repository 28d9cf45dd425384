// The audio engine module's entry, with the variables of audio profiles.
#include <tolua++.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_audioengine_auto_texts.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

using mg::experimental::AudioProfile;

namespace {

using mgbind::HandCall;

// ---------------------------------------------------------------- mgexp.AudioProfile variables

// A setter's frame: the profile, and one value that the check accepts handed
// to set; any other count sets nothing.
template <class Check, class Set>
int setProfile(lua_State* L, const mgbind::FunctionText& text, Check check, Set set) {
    // The profile is taken from index 1 before the count is checked; when a value is given, it
    // sits at index 2.
    HandCall call(L, text);
    auto profile = call.self<AudioProfile>();
    // With any count other than one, set is not called and the setter returns through results(0).
    if (call.argc() != 1) return call.results(0);
    tolua_Error error;
    // set runs only after this check of index 2 returns.
    call.check(check(L, 2, 0, &error), &error);
    set(profile);
    return call.results(0);
}

}  // namespace

int lua_get_AudioProfile_name(lua_State* L) {
    HandCall call(L, mgtext::lua_get_AudioProfile_name);
    const std::string name = call.self<AudioProfile>()->name;  // a copy: the push may free an engine's profile
    // lua_pushstring copies the bytes into Lua, so the local copy only has to live until this
    // line.
    lua_pushstring(L, name.c_str());
    return call.results(1);
}

int lua_set_AudioProfile_name(lua_State* L) {
    // tolua_isstring also passes numbers, and lua_tostring turns them into text below.
    return setProfile(L, mgtext::lua_set_AudioProfile_name, tolua_isstring, [L](AudioProfile* profile) {
        const char* name = lua_tostring(L, 2);  // nil passes the check: the empty name
        profile->name = name ? name : "";
    });
}

int lua_get_AudioProfile_maxInstances(lua_State* L) {
    HandCall call(L, mgtext::lua_get_AudioProfile_maxInstances);
    tolua_pushnumber(L, call.self<AudioProfile>()->maxInstances);
    return call.results(1);
}

int lua_set_AudioProfile_maxInstances(lua_State* L) {
    return setProfile(L, mgtext::lua_set_AudioProfile_maxInstances, tolua_isnumber, [L](AudioProfile* profile) {
        // The number is read with 0 as its default and goes through conv::toUInt32 before it is
        // stored.
        profile->maxInstances = conv::toUInt32(tolua_tonumber(L, 2, 0));
    });
}

int lua_get_AudioProfile_minDelay(lua_State* L) {
    HandCall call(L, mgtext::lua_get_AudioProfile_minDelay);
    tolua_pushnumber(L, call.self<AudioProfile>()->minDelay);
    return call.results(1);
}

int lua_set_AudioProfile_minDelay(lua_State* L) {
    // Unlike maxInstances, minDelay stores the Lua number as read, with no conversion rule.
    return setProfile(L, mgtext::lua_set_AudioProfile_minDelay, tolua_isnumber,
                      [L](AudioProfile* profile) { profile->minDelay = tolua_tonumber(L, 2, 0); });
}

// ---------------------------------------------------------------- entry

int lua_mg_audioengine_open_module(lua_State* L) {
    // The generated module is registered first, then the AudioProfile variables, and then the
    // manual AudioEngine functions.
    return openWhenGlobalsExist(L, [](lua_State* L) {
        lua_mg_audioengine_register_module(L);
        // luaL_getmetatable always pushes one value, which is nil when no table is registered
        // under that name, so the pop below balances the stack in either case.
        luaL_getmetatable(L, "mgexp.AudioProfile");
        // The variables are added only when the lookup found a table.
        if (lua_istable(L, -1)) lua_mg_audioengine_AudioProfile_variables(L);
        lua_pop(L, 1);
        lua_mg_audioengine_AudioEngine_manual_register(L);
    });
}
