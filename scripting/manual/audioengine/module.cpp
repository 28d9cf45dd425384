// The audio engine module's entry, with the variables of audio profiles.
#include <tolua++.h>

#include "engine/audio/AudioEngine.h"
#include "scripting/auto/lua_audioengine_auto.h"
#include "scripting/auto/lua_mgsound_auto.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

using mg::experimental::AudioProfile;

namespace {

// ---------------------------------------------------------------- mgexp.AudioProfile variables


AudioProfile* profileOf(lua_State* L, const char* fn) {
    return static_cast<AudioProfile*>(mgbind::handSelf(L, "mgexp.AudioProfile", fn));
}

// A setter's profile and checked value; null when it should do nothing.
template <class Check>
AudioProfile* profileToSet(lua_State* L, const char* fn, Check check) {
    AudioProfile* profile = profileOf(L, fn);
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

// ---------------------------------------------------------------- entry

int lua_mg_audioengine_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* L) {
        lua_mg_audioengine_register_module(L);
        luaL_getmetatable(L, "mgexp.AudioProfile");
        if (lua_istable(L, -1)) {
            tolua_variable(L, "name", lua_get_AudioProfile_name, lua_set_AudioProfile_name);
            tolua_variable(L, "maxInstances", lua_get_AudioProfile_maxInstances, lua_set_AudioProfile_maxInstances);
            tolua_variable(L, "minDelay", lua_get_AudioProfile_minDelay, lua_set_AudioProfile_minDelay);
        }
        lua_pop(L, 1);
        lua_mg_audioengine_AudioEngine_manual_register(L);
    });
}
