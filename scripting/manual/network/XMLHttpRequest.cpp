// The Lua class "mg.XMLHttpRequest" over LuaMinXmlHttpRequest: the
// constructor, eight variables and eight functions. Every error names a
// binding (two of them report under another binding's name) or, for a wrong
// count, the method word.
#include <tolua++.h>

#include <new>
#include <string>

#include "scripting/auto/lua_network_auto.h"
#include "scripting/auto/lua_network_auto_texts.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/network/LuaMinXmlHttpRequest.h"
#include "scripting/manual/network/NetworkBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

// The Lua type name used for the class, its collector, the instance check and each pushed object.
const char* const kType = "mg.XMLHttpRequest";
// Filled with the binding's Lua name, the argument count seen and the count expected. For example,
// open called with one argument reports 1, was expecting 2.
const char* const kCount = "'%s' function of XMLHttpRequest wrong number of arguments: %d, was expecting %d\n";

// A further argument of the expected kind, or the binding's type error.
void checkString(const HandCall& call, int index) {
    // Only validates the argument at index; callers read the value afterwards themselves, for
    // example with stringAt.
    tolua_Error error;
    call.check(tolua_isstring(call.state(), index, 0, &error), &error);
}

// Builds the string from the length Lua reports, so text containing zero bytes is kept whole
// instead of being cut at the first one.
std::string stringAt(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return std::string(text, length);
}

// A setter of a variable: the object and one value that the check accepts,
// handed to set; a wrong count names the engine method (the setter's label).
template <class Check, class Set>
int setVariable(lua_State* L, const mgbind::FunctionText& text, Check check, Set set) {
    HandCall call(L, text);
    auto request = call.self<LuaMinXmlHttpRequest>();
    // argc counts the arguments after the object, so a setter needs exactly one, which sits at
    // stack index 2.
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    tolua_Error error;
    call.check(check(L, 2, 0, &error), &error);
    set(request);
    return call.results(0);
}

// Releases only the reference of an object whose ownership a script handed
// to Lua (tolua.takeownership took it).
int lua_mg_XMLHttpRequest_collect(lua_State* L) {
    mgbind::releaseOwned(L, kType);
    return 0;
}

}  // namespace

// ---- variables ----

int lua_get_XMLHttpRequest_responseType(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_responseType);
    // The response type goes out as a plain number, the same code that the setter stores and that
    // response() branches on (1 or 4).
    tolua_pushnumber(L, call.self<LuaMinXmlHttpRequest>()->getResponseType());
    return call.results(1);
}

int lua_set_XMLHttpRequest_responseType(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_responseType, tolua_isnumber,
                       [L](LuaMinXmlHttpRequest* r) { r->setResponseType(conv::toInt32(tolua_tonumber(L, 2, 0))); });
}

int lua_get_XMLHttpRequest_withCredentials(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_withCredentials);
    tolua_pushboolean(L, call.self<LuaMinXmlHttpRequest>()->getWithCredentials());
    return call.results(1);
}

int lua_set_XMLHttpRequest_withCredentials(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_withCredentials, tolua_isboolean,
                       [L](LuaMinXmlHttpRequest* r) { r->setWithCredentials(tolua_toboolean(L, 2, 0) != 0); });
}

int lua_get_XMLHttpRequest_timeout(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_timeout);
    tolua_pushnumber(L, call.self<LuaMinXmlHttpRequest>()->getTimeout());
    return call.results(1);
}

int lua_set_XMLHttpRequest_timeout(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_timeout, tolua_isnumber,
                       [L](LuaMinXmlHttpRequest* r) { r->setTimeout(conv::toUInt32(tolua_tonumber(L, 2, 0))); });
}

int lua_get_XMLHttpRequest_readyState(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_readyState);
    // readyState and status are pushed as Lua integers, while responseType and timeout go out
    // through tolua_pushnumber.
    lua_pushinteger(L, call.self<LuaMinXmlHttpRequest>()->getReadyState());
    return call.results(1);
}

int lua_get_XMLHttpRequest_status(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_status);
    lua_pushinteger(L, call.self<LuaMinXmlHttpRequest>()->getStatus());
    return call.results(1);
}

int lua_get_XMLHttpRequest_statusText(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_statusText);
    const std::string text = call.self<LuaMinXmlHttpRequest>()->getStatusText();  // a copy: the push may free it
    lua_pushstring(L, text.c_str());
    return call.results(1);
}

int lua_get_XMLHttpRequest_responseText(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_responseText);
    const std::string body = call.self<LuaMinXmlHttpRequest>()->getResponseBody();  // a copy: the push may free it
    // lua_pushlstring with the size keeps binary bodies intact, whereas statusText uses
    // lua_pushstring and stops at a zero byte.
    lua_pushlstring(L, body.data(), body.size());
    return call.results(1);
}

// Type 4: the body of a done exchange; type 1: its bytes as numbers; others:
// the body whatever the state. Nothing (nil) where a type has no value.
int lua_get_XMLHttpRequest_response(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_response);
    const auto request = call.self<LuaMinXmlHttpRequest>();
    const std::string body = request->getResponseBody();  // a copy: the pushes may free the request
    const int type = request->getResponseType();
    // Done means readyState 4 with no error flag. For example, a request at state 3, or one at
    // state 4 that failed, is not done.
    const bool done = request->getReadyState() == 4 && !request->getErrorFlag();
    // Types 1 and 4 give no value until the exchange is done; every other type falls through to
    // the raw body in any state.
    if ((type == 4 || type == 1) && !done) return call.results(0);
    if (type == 1) {
        // Type 1 builds an array with one slot per byte, each 0..255 through the unsigned char
        // cast. For example, the body "AB" gives {65, 66}.
        lua_createtable(L, static_cast<int>(body.size()), 0);
        for (size_t i = 0; i < body.size(); ++i) {
            lua_pushinteger(L, static_cast<unsigned char>(body[i]));
            // i + 1 makes the table 1-based, as Lua arrays are.
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return call.results(1);
    }
    lua_pushlstring(L, body.data(), body.size());
    return call.results(1);
}

// ---- functions ----

int lua_mg_XMLHttpRequest_constructor(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_constructor);
    // A constructor takes no arguments; a wrong count uses the instance wording rather than
    // kCount.
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // With nothrow new, a failed allocation reaches Lua as nil instead of as an exception.
    auto* request = new (std::nothrow) LuaMinXmlHttpRequest();
    if (!request) {
        lua_pushnil(L);
        return call.results(1);
    }
    mgbind::pushNew(L, request, kType);
    return call.results(1);
}

int lua_mg_XMLHttpRequest_open(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_open);
    auto request = call.self<LuaMinXmlHttpRequest>();
    const int argc = call.argc();
    // open needs at least a method and a URL; extra arguments beyond the async flag are not
    // rejected.
    if (argc < 2) return call.wrongCountByLuaName(kCount, 2);
    tolua_Error error;
    call.check(mgbind::isText(L, 2, &error) && mgbind::isText(L, 3, &error), &error);
    // async is true when only two arguments come; with three or more, stack slot 4 (the third
    // argument) is read as a boolean.
    const bool async = argc > 2 ? call.boolean(4) : true;
    request->open(tolua_tostring(L, 2, ""), tolua_tostring(L, 3, ""), async);
    return call.results(0);
}

int lua_mg_XMLHttpRequest_send(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_send);
    auto request = call.self<LuaMinXmlHttpRequest>();
    // One argument is sent as the body; any other count, extra arguments included, sends an empty
    // body.
    if (call.argc() == 1) {
        checkString(call, 2);
        size_t length = 0;
        // The length comes from Lua, so binary data with zero bytes is sent whole.
        const char* data = lua_tolstring(L, 2, &length);
        request->send(data, length);
    } else {
        request->send(nullptr, 0);
    }
    return call.results(0);
}

int lua_mg_XMLHttpRequest_abort(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_abort);
    auto request = call.self<LuaMinXmlHttpRequest>();
    // Called with arguments, abort does nothing and reports no error.
    if (call.argc() == 0) request->abort();
    return call.results(0);
}

int lua_mg_XMLHttpRequest_setRequestHeader(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_setRequestHeader);
    auto request = call.self<LuaMinXmlHttpRequest>();
    // Both name and value must be strings; they are passed on as std::string copies made by
    // stringAt.
    if (call.argc() != 2) return call.wrongCountByLuaName(kCount, 2);
    checkString(call, 2);
    checkString(call, 3);
    request->storeRequestHeader(stringAt(L, 2), stringAt(L, 3));
    return call.results(0);
}

int lua_mg_XMLHttpRequest_getAllResponseHeaders(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_getAllResponseHeaders);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 0) return call.wrongCountByLuaName(kCount, 0);
    std::string all;
    // Each header becomes "name: value" plus a newline, in the container's iteration order. For
    // example, two headers give "A: 1\nB: 2\n".
    for (const auto& header : request->getResponseHeaders()) all += header.first + ": " + header.second + "\n";
    // tolua_pushstring stops at the first zero byte, so the joined text ends there.
    tolua_pushstring(L, all.c_str());
    return call.results(1);
}

// A header the last response did not carry gives nil.
int lua_mg_XMLHttpRequest_getResponseHeader(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_getResponseHeader);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    checkString(call, 2);
    const auto& headers = request->getResponseHeaders();
    const auto found = headers.find(stringAt(L, 2));
    // results(0) pushes nothing, which the Lua caller receives as nil.
    if (found == headers.end()) return call.results(0);
    tolua_pushstring(L, found->second.c_str());
    return call.results(1);
}

int lua_mg_XMLHttpRequest_registerScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_registerScriptHandler);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    // Argument 2 must be a function; toluafix_store_function then stores it and yields the id that
    // the manager files.
    call.function(2);
    // The handler is filed under HttpRequestStateChanged, the same kind that
    // unregisterScriptHandler removes.
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(
        request, toluafix_store_function(L, 2, 0), mg::ScriptHandlerMgr::HandlerType::HttpRequestStateChanged);
    return call.results(0);
}

int lua_mg_XMLHttpRequest_unregisterScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_unregisterScriptHandler);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 0) return call.wrongCountByLuaName(kCount, 0);
    mg::ScriptHandlerMgr::getInstance()->unbindObjectHandler(request,
                                                             mg::ScriptHandlerMgr::HandlerType::HttpRequestStateChanged);
    return call.results(0);
}

int lua_mg_XMLHttpRequest_register(lua_State* L) {
    // The base "mg.Ref" puts the Ref functions on this class; the collector only releases objects
    // that a script took ownership of.
    mgnet::beginClass(L, "XMLHttpRequest", kType, "mg.Ref", lua_mg_XMLHttpRequest_collect);
    // Files an instance check for kType, keyed by the Lua type name.
    luaInstanceCheckByType[kType] = luaInstanceCheck<LuaMinXmlHttpRequest>();
    // Variables go in while the class table is still open, so this call must come before endClass.
    lua_mg_XMLHttpRequest_variables(L);
    mgnet::endClass(L);
    // The functions are added only after endClass has closed the three tables.
    lua_mg_XMLHttpRequest_manual_register(L);
    return 1;
}
