-- The state as the host sets it up: tolua additions, the handler registry
-- class, the loader as searcher 2, and the socket library preloaded.
assert(type(tolua.isnull) == "function" and type(tolua.iskindof) == "function")
assert(type(ScriptHandlerMgr) == "table" and ScriptHandlerMgr.getInstance)
assert(ScriptHandlerMgr:getInstance() == ScriptHandlerMgr:getInstance())
assert(#package.loaders == 5)

local cModules, luaModules = 0, 0
for _, name in ipairs({"socket.core", "mime.core"}) do
    assert(type(package.preload[name]) == "function", name)
    assert(debug.getinfo(package.preload[name], "S").what == "C", name)
    cModules = cModules + 1
end
for _, name in ipairs({"ltn12", "mime", "socket.ftp", "socket.headers", "socket.http", "socket.mbox",
                       "socket.smtp", "socket.tp", "socket.url", "socket"}) do
    assert(debug.getinfo(package.preload[name], "S").what == "main", name)
    luaModules = luaModules + 1
end
assert(cModules == 2 and luaModules == 10)

-- Every preloaded module loads without a file on disk.
local mime = require("mime")
assert(mime.b64("hello") == "aGVsbG8=")
assert(require("ltn12").sink and require("socket.url").escape("a b") == "a%20b")
assert(require("socket.http").request and require("socket.smtp").send)
