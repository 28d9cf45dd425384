-- mg.XMLHttpRequest against a local HTTP server: what goes on the wire, what
-- the handler sees, and each handler call once.
local XHR = mg.XMLHttpRequest
local server = mgtest.httpServer()

local function response(status, headers, body)
    return "HTTP/1.1 " .. status .. "\r\n" .. headers .. "Content-Length: " .. #body ..
        "\r\nConnection: close\r\n\r\n" .. body
end

-- Runs one exchange; answers what the handler saw (once) and the request
-- that reached the server (nil for none). prepare(xhr) runs before send.
local function exchange(method, url, data, prepare)
    local xhr = XHR:new()
    local seen = {}
    xhr:registerScriptHandler(function(...)
        seen[#seen + 1] = {
            args = {...}, readyState = xhr.readyState, status = xhr.status, statusText = xhr.statusText,
            text = xhr.responseText, response = xhr.response, headers = xhr:getAllResponseHeaders(), xhr = xhr,
            contentType = xhr:getResponseHeader("Content-Type"), lower = xhr:getResponseHeader("content-type"),
        }
    end)
    xhr:open(method, url)
    if prepare then prepare(xhr) end
    local requestsBefore = #server:requests()
    if data then xhr:send(data) else xhr:send() end
    assert(mgtest.stepUntil(function() return #seen > 0 end), "no answer from " .. url)
    mgtest.step(2)
    assert(#seen == 1, "handler called " .. #seen .. " times")
    assert(#seen[1].args == 1 and seen[1].args[1] == "")
    -- The exchange's hold is gone once the handler ran.
    assert(tolua.isnull(xhr))
    return seen[1], server:requests()[requestsBefore + 1]
end

-- A body with zero bytes, header lines ending in CR, exact-case names.
server:route("/zero", response("200 OK", "Content-Type: text/plain\r\n", "a\0b\0"))
local got = exchange("GET", server:url("/zero"))
assert(got.readyState == 4 and got.status == 200 and got.statusText == "200 OK\r")
assert(got.text == "a\0b\0" and got.response == "a\0b\0")
assert(got.contentType == " text/plain\r" and got.lower == nil)
assert(got.headers:find("Content-Type:  text/plain\r\n", 1, true), got.headers)
assert(got.headers:find("Content-Length:  4\r\n", 1, true), got.headers)

-- Methods and bodies on the wire: POST and PUT carry the bytes, the others none.
server:route("/echo", response("200 OK", "", "done"))
for _, case in ipairs({
    {"POST", "x\0y", "x\0y"}, {"post", "abc", "abc"}, {"PUT", "x\0y", "x\0y"}, {"GET", "x", ""},
    {"DELETE", "x", ""}, {"delete", nil, ""}, {"POST", "", ""},
}) do
    local _, request = exchange(case[1], server:url("/echo"), case[2])
    assert(request.method == case[1]:upper(), request.method)
    assert(request.body == case[3], case[1])
    if case[3] == "" then assert(not request.head:find("Content-Length: [1-9]")) end
end
-- send with two strings sends no body.
do
    local xhr = XHR:new()
    local calls = 0
    xhr:registerScriptHandler(function() calls = calls + 1 end)
    xhr:open("POST", server:url("/echo"))
    xhr:send("one", "two")
    assert(mgtest.stepUntil(function() return calls == 1 end))
    assert(server:requests()[#server:requests()].body == "")
end

-- Request headers: merged values once on the wire; refused ones never on it.
local _, request = exchange("GET", server:url("/echo"), nil, function(xhr)
    xhr:setRequestHeader("Accept", "a")
    xhr:setRequestHeader("Accept", "b")
    xhr:setRequestHeader("X-A\r\nInjected", "1")
    xhr:setRequestHeader("X-B", "1\r\nInjected: 2")
    xhr:setRequestHeader("X-C", "1\nInjected: 3")
end)
local _, accepts = request.head:gsub("Accept: a,b\r\n", "")
assert(accepts == 1, request.head)
assert(not request.head:find("Injected") and not request.head:find("X%-[ABC]"), request.head)
assert(not request.head:find("Expect"), request.head)

-- Response types: 4 gives the text, 1 the bytes.
server:route("/bytes", response("200 OK", "", "\0\127\128\255"))
got = exchange("GET", server:url("/bytes"), nil, function(xhr) xhr.responseType = 1 end)
assert(#got.response == 4 and got.response[1] == 0 and got.response[2] == 127 and got.response[3] == 128 and
    got.response[4] == 255)
server:route("/data.json", response("200 OK", "", '{"a":1}'))
got = exchange("GET", server:url("/data.json"))
assert(got.response == '{"a":1}')

-- A completed response other than 200 is done too, with its code and body.
server:route("/missing", response("404 Not Found", "", "no such thing"))
got = exchange("GET", server:url("/missing"))
assert(got.status == 404 and got.readyState == 4 and got.statusText == "404 Not Found\r")
assert(got.text == "no such thing")
-- Redirects: the last status line gives the text; headers of every response are kept.
server:route("/old", response("302 Found", "Location: /new\r\n", ""))
server:route("/new", response("200 OK", "X-Where: new\r\n", "moved"))
got = exchange("GET", server:url("/old"))
assert(got.status == 200 and got.statusText == "200 OK\r" and got.text == "moved")
assert(got.headers:find("Location:  /new\r\n", 1, true) and got.headers:find("X-Where:  new\r\n", 1, true))

-- Failures take one path: error flag, status 0, empty status text, the
-- handler once, "response" of types 1 and 4 nil, nothing on the wire.
local closed = mgtest.httpServer()
local closedUrl = closed:url("/")
closed:stop()
local requestsBefore = #server:requests()
for _, case in ipairs({
    {"GET", closedUrl}, {"GET", "file:///etc/passwd"}, {"GET", "ftp://127.0.0.1/"},
    {"GET", server:url("/zero\r\nX-Injected: 1")}, {"Get", server:url("/zero")}, {"GET", "no scheme"},
}) do
    mgtest.clearLog()
    got = exchange(case[1], case[2], nil, function(xhr) xhr.responseType = 4 end)
    assert(got.status == 0 and got.statusText == "" and got.readyState == 1 and got.response == nil, case[2])
    assert(mgtest.count("^Response failed, error buffer: .", true) == 1)
    assert(mgtest.count("^come in handler, handler is %d+$", true) == 1)
end
assert(#server:requests() == requestsBefore)
-- A redirect to another scheme fails the same way.
server:route("/tofile", response("302 Found", "Location: file:///etc/passwd\r\n", ""))
got = exchange("GET", server:url("/tofile"))
assert(got.status == 0 and got.readyState == 1)

-- Abort after send: no handler call; the object goes when the response came.
server:route("/slow", response("200 OK", "", "late"))
do
    local xhr = XHR:new()
    local calls = 0
    xhr:registerScriptHandler(function() calls = calls + 1 end)
    xhr:open("GET", server:url("/slow"))
    xhr:send()
    xhr:abort()
    assert(xhr.readyState == 0)
    assert(mgtest.stepUntil(function() return tolua.isnull(xhr) end))
    assert(calls == 0)
end
-- Abort, open and send again: only the second exchange reaches the handler.
server:route("/one", response("200 OK", "", "first"))
server:route("/two", response("200 OK", "", "second"))
do
    local xhr = XHR:new()
    local texts = {}
    xhr:registerScriptHandler(function() texts[#texts + 1] = xhr.responseText end)
    xhr:open("GET", server:url("/one"))
    xhr:send()
    xhr:abort()
    xhr:open("GET", server:url("/two"))
    xhr:send()
    assert(mgtest.stepUntil(function() return tolua.isnull(xhr) end))
    assert(#texts == 1 and texts[1] == "second", table.concat(texts, ","))
end
-- One object, several exchanges; a second handler replaces the first and
-- after unregistering none is called.
do
    local xhr = XHR:new()
    xhr:retain()
    local calls = {}
    xhr:registerScriptHandler(function() calls[#calls + 1] = "first" end)
    xhr:registerScriptHandler(function() calls[#calls + 1] = xhr.responseText end)
    for _, target in ipairs({"/one", "/two"}) do
        xhr:open("POST", server:url(target))
        xhr:send("body")
        local count = #calls
        assert(mgtest.stepUntil(function() return #calls > count end))
    end
    assert(table.concat(calls, ",") == "first,second", table.concat(calls, ","))
    xhr:unregisterScriptHandler()
    local requests = #server:requests()
    xhr:send()
    assert(mgtest.stepUntil(function() return #server:requests() > requests end))
    mgtest.step(3)
    assert(#calls == 2)
    xhr:release()
end
