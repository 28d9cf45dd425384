// mgtest.httpServer(): an HTTP server on 127.0.0.1 (LocalHttpServer), with
//   server:port(), server:url(target) ("http://127.0.0.1:<port><target>"),
//   server:route(target, rawResponse [, "hang" | "close"]),
//   server:requests() ({method=, target=, head=, body=} in arrival order),
//   server:stop() (also when the value is collected).
// mgtest.stepUntil(condition [, seconds]): runs frames until condition()
//   answers true, for at most the given time (5 s); answers whether it did.
#include "tests/runner/NetworkKit.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Director.h"
#include "tests/runner/LocalHttpServer.h"

namespace mgtest {
namespace {

const char* const kHttpServer = "mgtest.HttpServer";

// The server of a userdata made by make<T>; a stopped one raises an error.
template <class T>
T& serverAt(lua_State* L, const char* type) {
    auto** box = static_cast<T**>(luaL_checkudata(L, 1, type));
    if (!*box) luaL_error(L, "the server was stopped");
    return **box;
}

template <class T>
int stop(lua_State* L, const char* type) {
    auto** box = static_cast<T**>(luaL_checkudata(L, 1, type));
    delete *box;
    *box = nullptr;
    return 0;
}

void setField(lua_State* L, const char* key, const std::string& value) {
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, key);
}

int httpPort(lua_State* L) {
    lua_pushinteger(L, serverAt<LocalHttpServer>(L, kHttpServer).port());
    return 1;
}

int httpUrl(lua_State* L) {
    const std::string url = "http://127.0.0.1:" + std::to_string(serverAt<LocalHttpServer>(L, kHttpServer).port()) +
                            luaL_optstring(L, 2, "/");
    lua_pushlstring(L, url.data(), url.size());
    return 1;
}

int httpRoute(lua_State* L) {
    auto& server = serverAt<LocalHttpServer>(L, kHttpServer);
    size_t length = 0;
    const char* response = luaL_checklstring(L, 3, &length);
    const std::string how = luaL_optstring(L, 4, "respond");
    const auto answer = how == "hang"    ? LocalHttpServer::Answer::Hang
                        : how == "close" ? LocalHttpServer::Answer::Close
                                         : LocalHttpServer::Answer::Respond;
    server.route(luaL_checkstring(L, 2), std::string(response, length), answer);
    return 0;
}

int httpRequests(lua_State* L) {
    const auto requests = serverAt<LocalHttpServer>(L, kHttpServer).requests();
    lua_createtable(L, static_cast<int>(requests.size()), 0);
    for (size_t i = 0; i < requests.size(); ++i) {
        lua_createtable(L, 0, 4);
        setField(L, "method", requests[i].method);
        setField(L, "target", requests[i].target);
        setField(L, "head", requests[i].head);
        setField(L, "body", requests[i].body);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int httpStop(lua_State* L) { return stop<LocalHttpServer>(L, kHttpServer); }

int httpServer(lua_State* L) {
    auto** box = static_cast<LocalHttpServer**>(lua_newuserdata(L, sizeof(LocalHttpServer*)));
    *box = nullptr;
    if (luaL_newmetatable(L, kHttpServer)) {
        const luaL_Reg methods[] = {{"port", httpPort},         {"url", httpUrl},   {"route", httpRoute},
                                    {"requests", httpRequests}, {"stop", httpStop}, {nullptr, nullptr}};
        lua_newtable(L);
        luaL_register(L, nullptr, methods);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, httpStop);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    *box = new LocalHttpServer();
    return 1;
}

int stepUntil(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(luaL_optnumber(L, 2, 5));
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        const bool done = lua_toboolean(L, -1);
        lua_pop(L, 1);
        if (done || std::chrono::steady_clock::now() > limit) {
            lua_pushboolean(L, done);
            return 1;
        }
        mg::Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

void registerNetworkKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    lua_pushcfunction(L, httpServer);
    lua_setfield(L, -2, "httpServer");
    lua_pushcfunction(L, stepUntil);
    lua_setfield(L, -2, "stepUntil");
    lua_pop(L, 1);
}

}  // namespace mgtest
