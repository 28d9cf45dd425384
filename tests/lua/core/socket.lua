-- A script talks TCP to a listener on 127.0.0.1 with the preloaded socket library.
local socket = require("socket")
assert(socket._VERSION:find("LuaSocket"))

local server = assert(socket.bind("127.0.0.1", 0))
local _, port = server:getsockname()
server:settimeout(5)

local client = assert(socket.connect("127.0.0.1", port))
client:settimeout(5)
local peer = assert(server:accept())
peer:settimeout(5)

assert(client:send("ping\n"))
assert(peer:receive("*l") == "ping")
assert(peer:send("pong\n"))
assert(client:receive("*l") == "pong")

client:close()
local data, err = peer:receive("*l")
assert(data == nil and err == "closed", tostring(err))
peer:close()
server:close()
