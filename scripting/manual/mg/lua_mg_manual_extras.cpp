// Hand-written functions of the console, camera and grid actions, the orbit camera, the
// program state, the application, the GL view, the camera, the texture cache and the
// label: console commands, reversed actions, spherical coordinates, vertex attributes,
// touches, unprojected points, textures loaded in the background and TrueType labels.
#include <sys/socket.h>
#include <tolua++.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/2d/Camera.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionCamera.h"
#include "engine/actions/GridAction.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Console.h"
#include "engine/base/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/BindingSupport.h"

namespace {

// action:reverse(): the reversed action under its own class's Lua type. The
// engine reverses these actions into a time-reversing wrapper, which is no T:
// it goes to Lua as an interval action, so T's functions cannot reach it.
template <class T>
int reverse(lua_State* L, const char* luaType, const char* fn, const char* label) {
    auto* action = static_cast<T*>(mgbind::self(L, luaType, fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 0);
    mg::ActionInterval* reversed = action->reverse();
    // The engine may hand back an object that is not a T, so the Lua type is picked at run time: a
    // result that casts to T keeps luaType, and anything else, such as the time-reversing wrapper,
    // goes out as mg.ActionInterval so Lua sees only the functions it really has.
    mgbind::pushObject(L, dynamic_cast<T*>(reversed) ? luaType : "mg.ActionInterval", reversed);
    return 1;
}

}  // namespace

int lua_mg_ActionCamera_reverse(lua_State* L) {
    return reverse<mg::ActionCamera>(L, "mg.ActionCamera", "lua_mg_ActionCamera_reverse", "mg.ActionCamera:reverse");
}

int lua_mg_GridAction_reverse(lua_State* L) {
    return reverse<mg::GridAction>(L, "mg.GridAction", "lua_mg_GridAction_reverse", "mg.GridAction:reverse");
}

// orbitCamera:sphericalRadius(radius, zenith, azimuth): the three as the camera gives them.
int lua_mg_OrbitCamera_sphericalRadius(lua_State* L) {
    const char* fn = "lua_mg_OrbitCamera_sphericalRadius";
    auto* camera = static_cast<mg::OrbitCamera*>(mgbind::self(L, "mg.OrbitCamera", fn));
    const int argc = lua_gettop(L) - 1;
    // Only the three-number form exists, so any other count is reported before the arguments are
    // read.
    if (argc != 3) return mgbind::wrongCount(L, mgbind::kInstance, "mg.OrbitCamera:sphericalRadius", argc, 3);
    tolua_Error error;
    // All three numbers are checked before any is read, so a bad azimuth fails the call without
    // the camera ever being touched.
    for (int i = 2; i <= 4; ++i)
        if (!tolua_isnumber(L, i, 0, &error)) return mgbind::ferror(L, fn, &error);
    float radius = static_cast<float>(tolua_tonumber(L, 2, 0));
    float zenith = static_cast<float>(tolua_tonumber(L, 3, 0));
    float azimuth = static_cast<float>(tolua_tonumber(L, 4, 0));
    // The camera gets pointers to the three locals, and their values after the call are what Lua
    // receives, in the order radius, zenith, azimuth.
    camera->sphericalRadius(&radius, &zenith, &azimuth);
    lua_pushnumber(L, radius);
    lua_pushnumber(L, zenith);
    lua_pushnumber(L, azimuth);
    return 3;
}

// state:setVertexAttribPointer(name, size, type, normalized, stride, offset), or with
// (..., stride, data, count): the attribute's source, an offset into the bound buffer
// or the table's numbers, which the state keeps a copy of.
int lua_mg_GLProgramState_setVertexAttribPointer(lua_State* L) {
    const char* const label = "mg.GLProgramState:setVertexAttribPointer";
    auto* state = static_cast<mg::GLProgramState*>(
        mgbind::self(L, "mg.GLProgramState", "lua_mg_GLProgramState_setVertexAttribPointer"));
    const int argc = lua_gettop(L) - 1;
    // Six arguments mean a buffer offset and seven mean a table plus its count; any other count is
    // reported as expecting 6.
    if (argc != 6 && argc != 7) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 6);
    std::string name;
    int size = 0, stride = 0;
    unsigned int type = 0;
    bool normalized = false;
    // The &= chain does not short-circuit, so every conversion is attempted even after an earlier
    // one fails, and the combined result is only tested once the last argument has been read.
    bool ok = stringFromLua(L, 2, &name, label);
    ok &= int32FromLua(L, 3, &size, label);
    ok &= uint32FromLua(L, 4, &type, label);
    ok &= boolFromLua(L, 5, &normalized, label);
    ok &= int32FromLua(L, 6, &stride, label);
    if (argc == 6) {
        long offset = 0;
        // The offset is converted first and ok tested second, so this argument is still read when
        // an earlier one has already failed.
        if (!longFromLua(L, 7, &offset, label) || !ok) return 0;
        state->setVertexAttribPointer(name, size, type, normalized, stride, offset);
    } else {
        int count = 0;
        if (!int32FromLua(L, 8, &count, label) || !ok) return 0;
        // The length is that of a value that exists, so the copy is no larger than it.
        const size_t n = lua_objlen(L, 7);
        // Comparing as long long keeps an unsigned length and a signed count apart: a table of 4
        // numbers with count 3, or any negative count, raises this error instead of copying.
        if (static_cast<long long>(n) != count) {
            char text[96];
            std::snprintf(text, sizeof text, "table size is  %zu,but input size is %d \n", n, count);
            return luaL_error(L, "%s", text);
        }
        // The vector starts zero-filled, so an entry that is not a number (say {1, "x", 3}) leaves
        // 0 in its slot rather than stopping the copy.
        std::vector<float> data(n);
        for (size_t i = 0; i < n; ++i) {
            // Entries are read with ordinary indexing from 1 to n, which matches the array part
            // whose length lua_objlen gave.
            lua_pushinteger(L, static_cast<lua_Integer>(i + 1));
            lua_gettable(L, 7);
            if (lua_type(L, -1) == LUA_TNUMBER) data[i] = conv::toFloat(lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
        state->setVertexAttribPointer(name, size, type, normalized, stride, std::move(data));
    }
    // Dropping everything above the receiver leaves self as the single result, so calls can be
    // chained.
    lua_settop(L, 1);
    return 1;
}

// app:isIOS64bit(): false on this platform.
int lua_mg_Application_isIOS64bit(lua_State* L) {
    // The receiver is still checked even though the answer never depends on it.
    mgbind::self(L, "mg.Application", "lua_mg_Application_isIOS64bit");
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.Application:isIOS64bit", argc, 0);
    lua_pushboolean(L, 0);
    return 1;
}

// view:getAllTouches(): the touches down, as an array.
int lua_mg_GLView_getAllTouches(lua_State* L) {
    auto* view = static_cast<mg::GLView*>(mgbind::self(L, "mg.GLView", "lua_mg_GLView_getAllTouches"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.GLView:getAllTouches", argc, 0);
    const std::vector<mg::Touch*> touches = view->getAllTouches();
    // The array part is sized for every touch the view reports, null entries included.
    lua_createtable(L, static_cast<int>(touches.size()), 0);
    int index = 1;
    for (mg::Touch* touch : touches) {
        // The index only advances for pushed touches, so nulls leave no holes: touches {t1, null,
        // t2} become the Lua array {t1, t2}.
        if (!touch) continue;
        mgbind::pushObject(L, "mg.Touch", touch);
        lua_rawseti(L, -2, index++);
    }
    return 1;
}

// camera:unproject(src) or camera:unproject(viewport, src, dst): the point in the world.
int lua_mg_Camera_unproject(lua_State* L) {
    const char* label = "mg.Camera:unproject";
    auto* camera = static_cast<mg::Camera*>(mgbind::self(L, "mg.Camera", "lua_mg_Camera_unproject"));
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        mg::Vec3 source;
        // In the one-argument form a bad vector gets this explicit error on top of whatever the
        // conversion itself reported.
        if (!vec3FromLua(L, 2, &source, label)) {
            tolua_error(L, "invalid arguments in function 'lua_mg_Camera_unproject'", nullptr);
            return 0;
        }
        vec3ToLua(L, camera->unproject(source));
        return 1;
    }
    if (argc == 3) {
        mg::Size viewport;
        mg::Vec3 source, destination;
        // All three conversions run before the combined result is checked; a failure returns no
        // values.
        bool ok = sizeFromLua(L, 2, &viewport, label);
        ok &= vec3FromLua(L, 3, &source, label);
        ok &= vec3FromLua(L, 4, &destination, label);
        if (!ok) return 0;
        // The camera writes through the destination pointer, and that written vector, not the one
        // passed in, is returned.
        camera->unproject(viewport, &source, &destination);
        vec3ToLua(L, destination);
        return 1;
    }
    // Any count other than 1 or 3 lands here and is reported as expecting 3.
    return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 3);
}

// console:wait(seconds): the calling thread sleeps; negative seconds are 0.
int lua_mg_Console_wait(lua_State* L) {
    mgbind::self(L, "mg.Console", "lua_mg_Console_wait");
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kStaticOverloaded, "mg.Console:wait", argc, 1);
    int seconds = 0;
    if (!int32FromLua(L, 2, &seconds, "mg.Console:wait")) return 0;
    // Seconds become milliseconds in 64 bits so a large int cannot overflow, and the result is
    // clamped at 0: wait(2) sleeps 2000 ms, wait(-3) gives -3000 and sleeps 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<int64_t>(0, int64_t{seconds} * 1000)));
    return 0;
}

// console:send(fd, text): the text's bytes go to the socket once.
int lua_mg_Console_send(lua_State* L) {
    mgbind::self(L, "mg.Console", "lua_mg_Console_send");
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return mgbind::wrongCount(L, mgbind::kStaticOverloaded, "mg.Console:send", argc, 2);
    int fd = 0;
    std::string text;
    bool ok = int32FromLua(L, 2, &fd, "mg.Console:send");
    ok &= stringFromLua(L, 3, &text, "mg.Console:send");
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; the byte count send returns is
    // ignored, so a partial write is not retried.
    if (ok) (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    return 0;
}

// console:addCommand({name = ..., help = ...}, func): func(fd, args) on the main
// Lua state for each line that names the command; the function stays filed
// under the console until the console goes. Answers the console.
int lua_mg_Console_addCommand(lua_State* L) {
    const char* const fn = "lua_mg_Console_addCommand";
    auto* console = static_cast<mg::Console*>(mgbind::self(L, "mg.Console", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return mgbind::wrongCount(L, mgbind::kStaticOverloaded, "mg.Console:addCommand", argc, 2);
    mg::ValueMap table;
    // The conversion result is kept while the function argument is still checked; a bad table then
    // registers nothing, yet the console is still returned.
    const bool ok = valueMapFromLua(L, 2, &table, "mg.Console:addCommand");
    mgbind::checkFunction(L, 3, fn);
    if (ok) {
        // A key missing from the table yields an empty string, so a table without "help" registers
        // the command with empty help.
        auto entry = [&table](const char* key) {
            auto found = table.find(key);
            return found == table.end() ? std::string() : found->second.asString();
        };
        const int handler = toluafix_store_function(L, 3, 0);
        mg::ScriptHandlerMgr::getInstance()->bindCustomHandler(console, handler);
        // The closure captures only the integer handler, and the Lua function it names lives as
        // long as the console-bound handler does.
        console->addCommand({entry("name"), entry("help"), [handler](int fd, const std::string& args) {
                                 mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
                                 stack->pushIntValue(fd);
                                 // The arguments are pushed with their length, so bytes after an
                                 // embedded zero still reach Lua.
                                 stack->pushTextWithLength(args.data(), args.size());
                                 stack->callHandler(handler, 2);
                             }});
    }
    lua_settop(L, 1);
    return 1;
}

// cache:addImageAsync(path, func): func(texture) once, on a later frame; the
// function is let go after its call.
int lua_mg_TextureCache_addImageAsync(lua_State* L) {
    tolua_Error error;
    const char* const fn = "lua_mg_TextureCache_addImageAsync";
    if (!tolua_isusertype(L, 1, "mg.TextureCache", 0, &error)) return mgbind::ferror(L, fn, &error);
    auto* cache = static_cast<mg::TextureCache*>(tolua_tousertype(L, 1, nullptr));
    if (!cache) {
        tolua_error(L, "invalid 'self' in function 'lua_mg_TextureCache_addImageAsync'\n", nullptr);
        return 0;
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != 2)
        return luaL_error(L, "%s function of TextureCache has wrong number of arguments: %d, was expecting %d\n",
                          "mg.TextureCache:addImageAsync", argc, 2);
    if (!mgbind::isText(L, 2, &error) || !toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &error))
        return mgbind::ferror(L, fn, &error);
    // The second argument already passed isText, so the empty default only stands in for an absent
    // value.
    const std::string path = tolua_tostring(L, 2, "");
    // The stored function is wrapped before the load starts, so it stays referenced until the
    // callback runs.
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 3, 0));
    cache->addImageAsync(path, [handler](mg::Texture2D* texture) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushRefObject(texture, "mg.Texture2D");
        // The texture pushed just above is the single argument handed to the function.
        handler->callOnce(1);
    });
    // Nothing is returned to Lua; the texture only ever reaches the callback.
    return 0;
}

namespace {

// Label:createWithTTF(config, text [, alignment [, maxLineWidth]]).
int createLabelWithTTFConfig(lua_State* L) {
    const char* const fn = "lua_mg_Label_createWithTTF";
    tolua_Error error;
    if (!tolua_isusertable(L, 1, "mg.Label", 0, &error)) return mgbind::ferror(L, fn, &error);
    const int argc = lua_gettop(L) - 1;
    // Two to four arguments are accepted, and the count error names 2 as expected.
    if (argc < 2 || argc > 4) return mgbind::wrongCount(L, mgbind::kStaticSingle, "mg.Label:createWithTTF", argc, 2);
    // The last flag of 1 makes positions 4 and 5 optional, so absent alignment and width pass this
    // check.
    if (!tolua_istable(L, 2, 0, &error) || !tolua_isstring(L, 3, 0, &error) || !tolua_isnumber(L, 4, 1, &error) ||
        !tolua_isnumber(L, 5, 1, &error))
        return mgbind::ferror(L, fn, &error);
    // The config starts from fixed defaults, and ttfConfigFromLua then overwrites them from the
    // table.
    mg::TTFConfig config("", 12, mg::GlyphCollection::DYNAMIC, nullptr, false, 0);
    if (!ttfConfigFromLua(L, 2, &config, "mg.Label:createWithTTF")) return 0;
    std::string text;
    if (!stringFromLua(L, 3, &text, "mg.Label:createWithTTF")) return 0;
    // An absent alignment defaults to 1 and an absent maximum line width to 0.
    const int alignment = conv::toInt32(tolua_tonumber(L, 4, 1));
    const int maxLineWidth = conv::toInt32(tolua_tonumber(L, 5, 0));
    mg::Label* label =
        mg::Label::createWithTTF(config, text, static_cast<mg::TextHAlignment>(alignment), maxLineWidth);
    mgbind::pushObject<mg::Label>(L, "mg.Label", label);
    return 1;
}

}  // namespace

// Label:createWithTTF(text, fontFile, fontSize [, dimensions [, hAlignment [, vAlignment]]]); any other
// arguments go to the configuration form.
int lua_mg_Label_createWithTTF(lua_State* L) {
    tolua_Error error;
    const int argc = lua_gettop(L) - 1;
    // Every check must pass for the font-file form: Label:createWithTTF("Hi", "a.ttf", 24) has
    // argc 3 and matches, while Label:createWithTTF({...}, "Hi") has argc 2 and does not.
    const bool fontFileForm = tolua_isusertable(L, 1, "mg.Label", 0, &error) && argc >= 3 && argc <= 6 &&
                              mgbind::isText(L, 2, &error) && mgbind::isText(L, 3, &error) &&
                              tolua_isnumber(L, 4, 0, &error) && tolua_istable(L, 5, 1, &error) &&
                              tolua_isnumber(L, 6, 1, &error) && tolua_isnumber(L, 7, 1, &error);
    // The configuration form checks everything again from scratch, so a call matching neither form
    // is reported there.
    if (!fontFileForm) return createLabelWithTTFConfig(L);
    const std::string text = tolua_tostring(L, 2, "");
    const std::string fontFile = tolua_tostring(L, 3, "");
    const float fontSize = static_cast<float>(tolua_tonumber(L, 4, 0));
    mg::Size dimensions = mg::Size::ZERO;
    // Dimensions are only read when a table is given; an absent one leaves Size::ZERO.
    if (lua_istable(L, 5)) sizeFromLua(L, 5, &dimensions, "mg.Label:createWithTTF");
    // Absent alignments default to 0 before the casts to the engine's enumerations.
    const int hAlignment = conv::toInt32(tolua_tonumber(L, 6, 0));
    const int vAlignment = conv::toInt32(tolua_tonumber(L, 7, 0));
    mg::Label* label = mg::Label::createWithTTF(text, fontFile, fontSize, dimensions,
                                                static_cast<mg::TextHAlignment>(hAlignment),
                                                static_cast<mg::TextVAlignment>(vAlignment));
    mgbind::pushObject<mg::Label>(L, "mg.Label", label);
    return 1;
}
