// mgtest.httpServer(): an HTTP server on 127.0.0.1 (LocalHttpServer), with
//   server:port(), server:url(target) ("http://127.0.0.1:<port><target>"),
//   server:route(target, rawResponse [, "hang" | "close"]),
//   server:requests() ({method=, target=, head=, body=} in arrival order).
// mgtest.webSocketServer([{badAccept = true, protocol = "p"}]): a WebSocket
// server on 127.0.0.1 (LocalWebSocketServer; it chooses the protocol p when
// a client offers it, as "a,p,b" with no blanks), with
//   server:port(), server:url(path) ("ws://127.0.0.1:<port><path>"),
//   server:connections() (accepted so far), and for connection i (from 1;
//   the latest when left out): server:handshake([i]) (the request),
//   server:frames([i]) ({fin=, opcode=, masked=, payload=} as received),
//   server:send(opcode, payload [, fin [, i]]), server:isClosed([i]),
//   server:drop([i]) (ends the connection without a closing handshake).
// Both have server:stop(), also run when the value is collected.
// mgtest.stepUntil(condition [, seconds]): runs frames until condition()
//   answers true, for at most the given time (5 s); answers whether it did.
// mgtest.sha256(bytes): their SHA-256 in lower-case hex.
#include "tests/runner/NetworkKit.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/extension/assets/AssetsStorage.h"
#include "engine/runtime/Director.h"
#include "tests/runner/LocalHttpServer.h"
#include "tests/runner/LocalWebSocketServer.h"

namespace mgtest {
namespace {

const char* const kHttpServer = "mgtest.HttpServer";
const char* const kWebSocketServer = "mgtest.WebSocketServer";

// The server of a value made by newServer; a stopped one raises an error.
template <class T>
T& serverAt(lua_State* L, const char* type) {
    auto** box = static_cast<T**>(luaL_checkudata(L, 1, type));
    if (!*box) luaL_error(L, "the server was stopped");
    return **box;
}

LocalServer& anyServerAt(lua_State* L) {
    auto** box = static_cast<LocalServer**>(lua_touserdata(L, 1));
    if (!box || !*box) luaL_error(L, "the server was stopped");
    return **box;
}

int stop(lua_State* L) {
    auto** box = static_cast<LocalServer**>(lua_touserdata(L, 1));
    if (box) {
        delete *box;
        *box = nullptr;
    }
    return 0;
}

int port(lua_State* L) {
    lua_pushinteger(L, anyServerAt(L).port());
    return 1;
}

int urlOf(lua_State* L, const char* scheme, const char* defaultPath) {
    const std::string url = std::string(scheme) + "://127.0.0.1:" + std::to_string(anyServerAt(L).port()) +
                            luaL_optstring(L, 2, defaultPath);
    lua_pushlstring(L, url.data(), url.size());
    return 1;
}

// A value of the type that owns the server, with the type's methods.
int newServer(lua_State* L, const char* type, const luaL_Reg* methods, LocalServer* server) {
    auto** box = static_cast<LocalServer**>(lua_newuserdata(L, sizeof(LocalServer*)));
    *box = server;
    if (luaL_newmetatable(L, type)) {
        lua_newtable(L);
        luaL_register(L, nullptr, methods);
        lua_pushcfunction(L, port);
        lua_setfield(L, -2, "port");
        lua_pushcfunction(L, stop);
        lua_setfield(L, -2, "stop");
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, stop);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    return 1;
}

void setField(lua_State* L, const char* key, const std::string& value) {
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, key);
}

// ---- HTTP ----

int httpUrl(lua_State* L) { return urlOf(L, "http", "/"); }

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

int httpServer(lua_State* L) {
    static const luaL_Reg methods[] = {
        {"url", httpUrl}, {"route", httpRoute}, {"requests", httpRequests}, {nullptr, nullptr}};
    return newServer(L, kHttpServer, methods, new LocalHttpServer());
}

// ---- WebSocket ----

LocalWebSocketServer& wsAt(lua_State* L) { return serverAt<LocalWebSocketServer>(L, kWebSocketServer); }

// Connection index at the stack index: from 1 in Lua, the latest when absent.
size_t connectionAt(lua_State* L, int index) {
    const lua_Integer i = luaL_optinteger(L, index, static_cast<lua_Integer>(wsAt(L).connectionCount()));
    if (i < 1) luaL_error(L, "no connection %d", static_cast<int>(i));
    return static_cast<size_t>(i - 1);
}

int wsUrl(lua_State* L) { return urlOf(L, "ws", "/"); }

int wsConnections(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(wsAt(L).connectionCount()));
    return 1;
}

int wsHandshake(lua_State* L) {
    const std::string text = wsAt(L).handshake(connectionAt(L, 2));
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int wsFrames(lua_State* L) {
    const auto frames = wsAt(L).frames(connectionAt(L, 2));
    lua_createtable(L, static_cast<int>(frames.size()), 0);
    for (size_t i = 0; i < frames.size(); ++i) {
        lua_createtable(L, 0, 4);
        lua_pushboolean(L, frames[i].fin);
        lua_setfield(L, -2, "fin");
        lua_pushinteger(L, frames[i].opcode);
        lua_setfield(L, -2, "opcode");
        lua_pushboolean(L, frames[i].masked);
        lua_setfield(L, -2, "masked");
        setField(L, "payload", frames[i].payload);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int wsSend(lua_State* L) {
    size_t length = 0;
    const char* payload = luaL_checklstring(L, 3, &length);
    const bool fin = lua_isnoneornil(L, 4) || lua_toboolean(L, 4);
    wsAt(L).send(connectionAt(L, 5), static_cast<int>(luaL_checkinteger(L, 2)), std::string(payload, length), fin);
    return 0;
}

int wsIsClosed(lua_State* L) {
    lua_pushboolean(L, wsAt(L).isClosed(connectionAt(L, 2)));
    return 1;
}

int wsDrop(lua_State* L) {
    wsAt(L).drop(connectionAt(L, 2));
    return 0;
}

int webSocketServer(lua_State* L) {
    static const luaL_Reg methods[] = {{"url", wsUrl},       {"connections", wsConnections}, {"handshake", wsHandshake},
                                       {"frames", wsFrames}, {"send", wsSend},               {"isClosed", wsIsClosed},
                                       {"drop", wsDrop},     {nullptr, nullptr}};
    LocalWebSocketServer::Options options;
    if (lua_istable(L, 1)) {
        lua_getfield(L, 1, "badAccept");
        options.badAccept = lua_toboolean(L, -1);
        lua_getfield(L, 1, "protocol");
        options.protocol = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 2);
    }
    return newServer(L, kWebSocketServer, methods, new LocalWebSocketServer(options));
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

int sha256(lua_State* L) {
    size_t length = 0;
    const char* bytes = luaL_checklstring(L, 1, &length);
    lua_pushstring(L, mg::extension::AssetsStorage::sha256(std::vector<char>(bytes, bytes + length)).c_str());
    return 1;
}

}  // namespace

void registerNetworkKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    const luaL_Reg functions[] = {
        {"httpServer", httpServer}, {"webSocketServer", webSocketServer}, {"stepUntil", stepUntil},
        {"sha256", sha256},         {nullptr, nullptr}};
    luaL_register(L, nullptr, functions);
    lua_pop(L, 1);
}

}  // namespace mgtest
