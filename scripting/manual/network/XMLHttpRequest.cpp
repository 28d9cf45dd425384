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
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/network/LuaMinXmlHttpRequest.h"
#include "scripting/manual/network/NetworkBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

const char* const kType = "mg.XMLHttpRequest";
const char* const kCount = "'%s' function of XMLHttpRequest wrong number of arguments: %d, was expecting %d\n";

// A further argument of the expected kind, or the binding's type error.
void checkString(const HandCall& call, int index) {
    tolua_Error error;
    call.check(tolua_isstring(call.state(), index, 0, &error), &error);
}

std::string stringAt(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return std::string(text, length);
}

// A setter of a variable: the object and one value that the check accepts,
// read, then handed to set with the object; a wrong count names the engine
// method (the setter's label).
template <class Check, class Read, class Set>
int setVariable(lua_State* L, const mgbind::FunctionText& text, Check check, Read read, Set set) {
    HandCall call(L, text);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    tolua_Error error;
    call.check(check(L, 2, 0, &error), &error);
    const auto value = read(L);
    request([&](LuaMinXmlHttpRequest& r) { set(r, value); });
    return call.results(0);
}

// A getter of a variable: what get answers of the object, copied, then pushed.
template <class Get, class Push>
int getVariable(lua_State* L, const mgbind::FunctionText& text, Get get, Push push) {
    HandCall call(L, text);
    push(L, call.self<LuaMinXmlHttpRequest>()(get));
    return call.results(1);
}

// Releases only the reference of an object whose ownership a script handed
// to Lua (tolua.takeownership took it).
int lua_mg_XMLHttpRequest_collect(lua_State* L) {
    mgbind::releaseOwned(L, kType);
    return 0;
}

void pushNumber(lua_State* L, lua_Number value) { tolua_pushnumber(L, value); }

void pushText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

}  // namespace

// ---- variables ----

int lua_get_XMLHttpRequest_responseType(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_responseType,
                       [](LuaMinXmlHttpRequest& r) { return static_cast<lua_Number>(r.getResponseType()); },
                       pushNumber);
}

int lua_set_XMLHttpRequest_responseType(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_responseType, tolua_isnumber,
                       [](lua_State* S) { return conv::toInt32(tolua_tonumber(S, 2, 0)); },
                       [](LuaMinXmlHttpRequest& r, int32_t type) { r.setResponseType(type); });
}

int lua_get_XMLHttpRequest_withCredentials(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_withCredentials,
                       [](LuaMinXmlHttpRequest& r) { return r.getWithCredentials(); },
                       [](lua_State* S, bool value) { tolua_pushboolean(S, value); });
}

int lua_set_XMLHttpRequest_withCredentials(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_withCredentials, tolua_isboolean,
                       [](lua_State* S) { return tolua_toboolean(S, 2, 0) != 0; },
                       [](LuaMinXmlHttpRequest& r, bool value) { r.setWithCredentials(value); });
}

int lua_get_XMLHttpRequest_timeout(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_timeout,
                       [](LuaMinXmlHttpRequest& r) { return static_cast<lua_Number>(r.getTimeout()); }, pushNumber);
}

int lua_set_XMLHttpRequest_timeout(lua_State* L) {
    return setVariable(L, mgtext::lua_set_XMLHttpRequest_timeout, tolua_isnumber,
                       [](lua_State* S) { return conv::toUInt32(tolua_tonumber(S, 2, 0)); },
                       [](LuaMinXmlHttpRequest& r, uint32_t timeout) { r.setTimeout(timeout); });
}

int lua_get_XMLHttpRequest_readyState(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_readyState,
                       [](LuaMinXmlHttpRequest& r) { return r.getReadyState(); },
                       [](lua_State* S, int value) { lua_pushinteger(S, value); });
}

int lua_get_XMLHttpRequest_status(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_status, [](LuaMinXmlHttpRequest& r) { return r.getStatus(); },
                       [](lua_State* S, int value) { lua_pushinteger(S, value); });
}

int lua_get_XMLHttpRequest_statusText(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_statusText,
                       [](LuaMinXmlHttpRequest& r) { return std::string(r.getStatusText().c_str()); }, pushText);
}

int lua_get_XMLHttpRequest_responseText(lua_State* L) {
    return getVariable(L, mgtext::lua_get_XMLHttpRequest_responseText,
                       [](LuaMinXmlHttpRequest& r) { return r.getResponseBody(); }, pushText);
}

// Type 4: the body of a done exchange; type 1: its bytes as numbers; others:
// the body whatever the state. Nothing (nil) where a type has no value.
int lua_get_XMLHttpRequest_response(lua_State* L) {
    HandCall call(L, mgtext::lua_get_XMLHttpRequest_response);
    struct Response {
        int type;
        bool done;
        std::string body;
    };
    const Response response = call.self<LuaMinXmlHttpRequest>()([](LuaMinXmlHttpRequest& r) {
        const int type = r.getResponseType();
        const bool done = r.getReadyState() == 4 && !r.getErrorFlag();
        return Response{type, done, (type == 4 || type == 1) && !done ? std::string() : r.getResponseBody()};
    });
    if ((response.type == 4 || response.type == 1) && !response.done) return call.results(0);
    const std::string& body = response.body;
    if (response.type == 1) {
        lua_createtable(L, static_cast<int>(body.size()), 0);
        for (size_t i = 0; i < body.size(); ++i) {
            lua_pushinteger(L, static_cast<unsigned char>(body[i]));
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return call.results(1);
    }
    pushText(L, body);
    return call.results(1);
}

// ---- functions ----

int lua_mg_XMLHttpRequest_constructor(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_constructor);
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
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
    if (argc < 2) return call.wrongCountByLuaName(kCount, 2);
    tolua_Error error;
    call.check(mgbind::isText(L, 2, &error) && mgbind::isText(L, 3, &error), &error);
    const bool async = argc > 2 ? call.boolean(4) : true;
    const std::string method = tolua_tostring(L, 2, "");
    const std::string url = tolua_tostring(L, 3, "");
    request([&](LuaMinXmlHttpRequest& r) { r.open(method, url, async); });
    return call.results(0);
}

int lua_mg_XMLHttpRequest_send(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_send);
    auto request = call.self<LuaMinXmlHttpRequest>();
    const char* data = nullptr;
    size_t length = 0;
    if (call.argc() == 1) {
        checkString(call, 2);
        data = lua_tolstring(L, 2, &length);  // held by argument 2
    }
    request([&](LuaMinXmlHttpRequest& r) { r.send(data, length); });
    return call.results(0);
}

int lua_mg_XMLHttpRequest_abort(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_abort);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() == 0) request([](LuaMinXmlHttpRequest& r) { r.abort(); });
    return call.results(0);
}

int lua_mg_XMLHttpRequest_setRequestHeader(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_setRequestHeader);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 2) return call.wrongCountByLuaName(kCount, 2);
    checkString(call, 2);
    checkString(call, 3);
    const std::string name = stringAt(L, 2);
    const std::string value = stringAt(L, 3);
    request([&](LuaMinXmlHttpRequest& r) { r.storeRequestHeader(name, value); });
    return call.results(0);
}

int lua_mg_XMLHttpRequest_getAllResponseHeaders(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_getAllResponseHeaders);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 0) return call.wrongCountByLuaName(kCount, 0);
    const std::string all = request([](LuaMinXmlHttpRequest& r) {
        std::string text;
        for (const auto& header : r.getResponseHeaders()) text += header.first + ": " + header.second + "\n";
        return text;
    });
    tolua_pushstring(L, all.c_str());
    return call.results(1);
}

// A header the last response did not carry gives nil.
int lua_mg_XMLHttpRequest_getResponseHeader(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_getResponseHeader);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    checkString(call, 2);
    const std::string name = stringAt(L, 2);
    bool found = false;
    const std::string value = request([&](LuaMinXmlHttpRequest& r) {
        const auto& headers = r.getResponseHeaders();
        const auto header = headers.find(name);
        found = header != headers.end();
        return found ? header->second : std::string();
    });
    if (!found) return call.results(0);
    tolua_pushstring(L, value.c_str());
    return call.results(1);
}

int lua_mg_XMLHttpRequest_registerScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_registerScriptHandler);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 1) return call.wrongCountByLuaName(kCount, 1);
    call.function(2);
    ScopedHandler handler(L, 2);
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(
        request.takeNow(), handler.keep(), mg::ScriptHandlerMgr::HandlerType::HttpRequestStateChanged);
    return call.results(0);
}

int lua_mg_XMLHttpRequest_unregisterScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_XMLHttpRequest_unregisterScriptHandler);
    auto request = call.self<LuaMinXmlHttpRequest>();
    if (call.argc() != 0) return call.wrongCountByLuaName(kCount, 0);
    mg::ScriptHandlerMgr::getInstance()->unbindObjectHandler(request.takeNow(),
                                                             mg::ScriptHandlerMgr::HandlerType::HttpRequestStateChanged);
    return call.results(0);
}

int lua_mg_XMLHttpRequest_register(lua_State* L) {
    mgnet::beginClass(L, "XMLHttpRequest", kType, "mg.Ref", lua_mg_XMLHttpRequest_collect);
    luaInstanceCheckByType[kType] = luaInstanceCheck<LuaMinXmlHttpRequest>();
    lua_mg_XMLHttpRequest_variables(L);
    mgnet::endClass(L);
    lua_mg_XMLHttpRequest_manual_register(L);
    return 1;
}
