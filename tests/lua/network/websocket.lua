-- mg.WebSocket's surface: the class, argument checks, URLs and protocols that
-- never reach the wire, handler indices, and the collector.
local WS = mg.WebSocket
assert(WS.retain == nil and WS.release == nil, "no base class")

local server = mgtest.webSocketServer()
local url = server:url("/")

-- Wrong, missing or surplus arguments: the short messages; nothing is made.
mgtest.fails("...error in function 'create'....", WS.create, WS, url, "surplus")
mgtest.fails("...error in function 'create'....", WS.create, {}, url)
mgtest.fails("...error in function 'create'....", WS.create, WS)
mgtest.fails("...error in function 'createByAProtocol'....", WS.createByAProtocol, WS, url)
mgtest.fails("...error in function 'createByProtocolArray'....", WS.createByProtocolArray, WS, url, {"chat"})
local ws = WS:create(url)
mgtest.fails("...error in function 'getReadyState'....", ws.getReadyState, ws, 1)
mgtest.fails("...error in function 'getReadyState'....", ws.close, ws, 1)
mgtest.fails("...error in function 'sendString'....", ws.sendString, ws)
mgtest.fails("...error in function 'sendString'....", ws.sendString, ws, {})
mgtest.fails("...error in function 'registerScriptHandler'....", ws.registerScriptHandler, ws, 1, 0)
mgtest.fails("...error in function 'registerScriptHandler'....", ws.registerScriptHandler, ws, function() end)
mgtest.fails("...error in function 'unregisterScriptHandler'....", ws.unregisterScriptHandler, ws, "open")
mgtest.step()
assert(mgtest.stepUntil(function() return server:connections() == 1 end))

-- No socket behind the value: -1 and nothing done.
assert(WS.getReadyState(nil) == -1)
WS.close(nil)
WS.sendString(nil, "x")

-- Handler indices 0 to 3 file under the types 16 to 19; a second function
-- replaces and releases the first; other indices file nothing.
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local before = functions()
ws:registerScriptHandler(function() end, 1)
ws:registerScriptHandler(function() end, 1.9)
assert(functions() == before + 1)
for _, index in ipairs({4, -1, -16, 0 / 0, 1e300, -1e300}) do
    ws:registerScriptHandler(function() error("never called") end, index)
    ws:unregisterScriptHandler(index)
end
assert(functions() == before + 1)
ws:unregisterScriptHandler(1)
assert(functions() == before)

-- URLs and protocols that cannot go on the wire: the error handler in a
-- later frame, the socket closed, no connection.
local function refused(make)
    local socket = make()
    local got = {}
    socket:registerScriptHandler(function(value) got[#got + 1] = {"error", value} end, 3)
    socket:registerScriptHandler(function(value) got[#got + 1] = {"open", value} end, 0)
    assert(socket:getReadyState() == 3 and #got == 0)
    assert(mgtest.stepUntil(function() return #got > 0 end))
    mgtest.step(2)
    assert(#got == 1 and got[1][1] == "error" and got[1][2] == "")
end
mgtest.clearLog()
local connections = server:connections()
local port = server:port()
for _, bad in ipairs({
    "http://127.0.0.1:" .. port .. "/", "ws://", "ws:///path", "ws://127.0.0.1:" .. port .. "/a b",
    "ws://127.0.0.1:" .. port .. "/\r\nX-Injected: 1", "ws://127.0.0.1:" .. port .. "/\0", "ws://u@127.0.0.1:" .. port,
    "ws://127.0.0.1:99999/", "ws://127.0.0.1:" .. port .. "/#fragment", "ws://[::1/",
}) do
    refused(function() return WS:create(bad) end)
end
for _, protocol in ipairs({"a b", "chat\r\nX-Injected: 1", "", "a,b", "ch\0at"}) do
    refused(function() return WS:createByAProtocol(url, protocol) end)
end
for _, protocol in ipairs({"a b", "chat\r\nX-Injected: 1", "", "a,b"}) do
    refused(function() return WS:createByProtocolArray(url, mgtest.newObject("Array", "ok", protocol)) end)
end
assert(mgtest.count("^WebSocket: refused: ", true) == 19)
mgtest.step(3)
assert(server:connections() == connections, server:connections() .. " " .. connections)

-- The protocol list: string objects up to the first element of another class.
local chat = mgtest.webSocketServer({protocol = "chat"})
for _, case in ipairs({{{"chat", "v2"}, "chat,v2"}, {{"chat", 5, "later"}, "chat"}, {{}, nil}}) do
    local socket = WS:createByProtocolArray(chat:url("/"), mgtest.newObject("Array", unpack(case[1])))
    local opened = false
    socket:registerScriptHandler(function() opened = true end, 0)
    assert(mgtest.stepUntil(function() return opened end))
    local offered = chat:handshake():match("\r\nSec%-WebSocket%-Protocol: ([^\r]*)\r\n")
    assert(offered == case[2], tostring(offered))
end
local noArray = WS:createByProtocolArray(chat:url("/"), nil)
assert(noArray:getReadyState() == 0)

-- The collector deletes a socket once; its value then holds none, and the
-- collection of the value deletes nothing more.
local collected = WS:create(url)
collected:registerScriptHandler(function() end, 0)
local handlers = functions()
WS[".collector"](collected)
WS[".collector"](collected)
WS[".collector"](5)
assert(tolua.isnull(collected) and collected:getReadyState() == -1)
assert(functions() == handlers - 1)
collected = nil
collectgarbage()
collectgarbage()
