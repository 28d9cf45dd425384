-- mg.WebSocket against a local WebSocket server: the handshake, messages both
-- ways, control frames, both ways of closing, failures, and collection.
local WS = mg.WebSocket

-- A socket whose handlers record what they get as {kind, value}.
local function socketTo(url, protocols)
    local ws
    if protocols == nil then
        ws = WS:create(url)
    elseif type(protocols) == "string" then
        ws = WS:createByAProtocol(url, protocols)
    else
        ws = WS:createByProtocolArray(url, mgtest.newObject("Array", unpack(protocols)))
    end
    local events = {}
    for index, kind in pairs({[0] = "open", [1] = "message", [2] = "close", [3] = "error"}) do
        ws:registerScriptHandler(function(value) events[#events + 1] = {kind, value} end, index)
    end
    return ws, events
end

local function waitFor(condition, what)
    assert(mgtest.stepUntil(condition), "timed out waiting for " .. what)
end

local function lastFrame(server)
    local frames = server:frames()
    return frames[#frames]
end

-- The handshake, then open.
local server = mgtest.webSocketServer({protocol = "chat"})
local ws, events = socketTo(server:url("/room/1?who=me"), {"chat", "superchat"})
assert(ws:getReadyState() == 0)
waitFor(function() return #events > 0 end, "open")
assert(events[1][1] == "open" and events[1][2] == "", events[1][1])
assert(ws:getReadyState() == 1)
local head = server:handshake()
assert(head:find("^GET /room/1%?who=me HTTP/1.1\r\n"), head)
assert(head:find("\r\nHost: 127.0.0.1:" .. server:port() .. "\r\n", 1, true), head)
assert(head:find("\r\nSec%-WebSocket%-Key: [%w+/]+=*\r\n"), head)
assert(head:find("\r\nSec-WebSocket-Protocol: chat,superchat\r\n", 1, true), head)

-- Client to server: text without zero bytes, binary with one, the empty text;
-- every frame masked.
for _, case in ipairs({{"hi", 1}, {"a\0b", 2}, {"", 1}, {string.rep("x", 70000), 1}}) do
    local count = #server:frames()
    ws:sendString(case[1])
    waitFor(function() return #server:frames() > count end, "a frame at the server")
    local frame = lastFrame(server)
    assert(frame.opcode == case[2] and frame.fin and frame.masked and frame.payload == case[1], #case[1])
end

-- Server to client: whole messages, fragmented ones joined.
local function receive(sendFrames)
    local count = #events
    sendFrames()
    waitFor(function() return #events > count end, "a message")
    assert(#events == count + 1 and events[#events][1] == "message")
    return events[#events][2]
end
assert(receive(function() server:send(1, "x\0y") end) == "x\0y")
assert(receive(function() server:send(1, "") end) == "")
local bytes = receive(function() server:send(2, "\0\127\128\255") end)
assert(type(bytes) == "table" and #bytes == 4 and bytes[1] == 0 and bytes[2] == 127 and bytes[3] == 128 and bytes[4] == 255)
bytes = receive(function() server:send(2, "") end)
assert(type(bytes) == "table" and next(bytes) == nil)
assert(receive(function()
    server:send(1, "hel", false)
    server:send(0, "l", false)
    server:send(0, "o", true)
end) == "hello")
bytes = receive(function()
    server:send(2, "\1", false)
    server:send(0, "\2\3", true)
end)
assert(#bytes == 3 and bytes[1] == 1 and bytes[3] == 3)
local big = string.rep("0123456789", 7000)
assert(receive(function() server:send(1, big) end) == big)

-- A ping is answered with a pong of its payload; the script hears nothing.
local count = #events
server:send(9, "are you there")
waitFor(function() return lastFrame(server).opcode == 10 end, "the pong")
assert(lastFrame(server).payload == "are you there" and lastFrame(server).masked)
mgtest.step(3)
assert(#events == count)

-- The client closes: a close frame, then the close handler once.
ws:close()
assert(ws:getReadyState() == 2)
waitFor(function() return events[#events][1] == "close" end, "the close")
assert(events[#events][2] == "" and ws:getReadyState() == 3,
       ("close value %q, ready state %s, %d events"):format(tostring(events[#events][2]), tostring(ws:getReadyState()), #events))
assert(lastFrame(server).opcode == 8 and lastFrame(server).masked)
waitFor(function() return server:isClosed() end, "the connection's end")
-- A closed socket sends nothing.
count = #server:frames()
ws:sendString("late")
mgtest.step(3)
assert(#server:frames() == count)

-- The server closes, with the closing handshake and without one.
for _, ending in ipairs({function() server:send(8, "\3\232") end, function() server:drop() end}) do
    local other, otherEvents = socketTo(server:url("/"))
    waitFor(function() return #otherEvents > 0 end, "open")
    ending()
    waitFor(function() return #otherEvents > 1 end, "the close")
    assert(otherEvents[2][1] == "close" and otherEvents[2][2] == "" and other:getReadyState() == 3)
    mgtest.step(3)
    assert(#otherEvents == 2)
end

-- Connections that fail: the error handler once with the empty string.
local closed = mgtest.webSocketServer()
local closedUrl = closed:url("/")
closed:stop()
local badAccept = mgtest.webSocketServer({badAccept = true})
local plain = mgtest.webSocketServer()
for _, url in ipairs({closedUrl, badAccept:url("/"), "wss://127.0.0.1:" .. plain:port() .. "/"}) do
    local failed, failedEvents = socketTo(url)
    waitFor(function() return #failedEvents > 0 end, "the error of " .. url)
    mgtest.step(3)
    assert(#failedEvents == 1 and failedEvents[1][1] == "error" and failedEvents[1][2] == "", url)
    assert(failed:getReadyState() == 3)
end

-- Closing before the connection opened ends it with the close handler.
local early, earlyEvents = socketTo(server:url("/"))
early:close()
waitFor(function() return #earlyEvents > 0 end, "the close")
mgtest.step(3)
assert(#earlyEvents == 1 and earlyEvents[1][1] == "close" and early:getReadyState() == 3)

-- A socket collected while open ends its connection; what was on its way to
-- it reaches no handler, and its handlers are released.
collectgarbage()
local handlersBefore = mgtest.handlerObjects()
local doomed, doomedEvents = socketTo(server:url("/doomed"))
waitFor(function() return #doomedEvents > 0 end, "open")
local connection = server:connections()
assert(mgtest.handlerObjects() == handlersBefore + 1)
server:send(1, "one")
server:send(1, "two")
doomed = nil
collectgarbage()
collectgarbage()
assert(mgtest.handlerObjects() == handlersBefore)
waitFor(function() return server:isClosed(connection) end, "the collected socket's connection to end")
mgtest.step(5)
assert(#doomedEvents == 1, #doomedEvents)
