-- mg.XMLHttpRequest without traffic: the class, its variables, its errors and
-- the object's life by the engine's reference counting.
local XHR = mg.XMLHttpRequest
assert(getmetatable(XHR) == mg.Ref)

-- new takes no arguments besides the class.
mgtest.fails("XMLHttpRequest has wrong number of arguments: 1, was expecting 0 \n", XHR.new, XHR, 1)

local xhr = XHR:new()
-- Defaults.
assert(xhr.readyState == 0 and xhr.status == 0 and xhr.statusText == "" and xhr.responseText == "")
assert(xhr.responseType == 0 and xhr.timeout == 0 and xhr.withCredentials == true)
assert(xhr.response == "" and xhr:getAllResponseHeaders() == "")

-- Written variables and their conversions.
xhr.timeout = -1
assert(xhr.timeout == 4294967295)
xhr.responseType = 1.9
assert(xhr.responseType == 1)
assert(xhr.response == nil)
xhr.responseType = 4
assert(xhr.response == nil)
xhr.withCredentials = nil
assert(xhr.withCredentials == false)
mgtest.fails("...error in function 'lua_set_XMLHttpRequest_responseType'....", function() xhr.responseType = "x" end)
mgtest.fails("...error in function 'lua_set_XMLHttpRequest_withCredentials'....", function() xhr.withCredentials = 1 end)
-- The setters, reached through the class's setter table: a wrong count names
-- the engine method; the read-only variables have none.
local setters = rawget(XHR, ".set")
for variable, method in pairs({responseType = "setResponseType", withCredentials = "setWithCredentials",
                               timeout = "setTimeout"}) do
    mgtest.fails("...'" .. method .. "' function of XMLHttpRequest wrong number of arguments: 2, was expecting 1\n...",
        setters[variable], xhr, 1, 2)
end
for _, variable in ipairs({"readyState", "status", "statusText", "responseText", "response"}) do
    assert(setters[variable] == nil and rawget(XHR, ".get")[variable] ~= nil, variable)
end

-- open: counts, types, the ready state, and response type 4 for ".json" URLs.
mgtest.fails("'open' function of XMLHttpRequest wrong number of arguments: 1, was expecting 2\n", xhr.open, xhr, "GET")
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_open'....", xhr.open, xhr, "GET", "http://a/", "yes")
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_open'....", xhr.open, xhr, "GET", {})
assert(xhr.readyState == 0)
for _, case in ipairs({{"http://h/config.json", 4}, {"http://h/config.JSON", 0}, {".json", 0}, {"a.json", 4}}) do
    local x = XHR:new()
    x:open("GET", case[1])
    assert(x.readyState == 1 and x.responseType == case[2], case[1])
end
xhr:open("GET", "http://h/", false)
assert(xhr.readyState == 1 and xhr.status == 0)

-- abort: with an argument nothing happens; its errors name send.
xhr:abort(1)
assert(xhr.readyState == 1)
xhr:abort()
assert(xhr.readyState == 0)
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_send'....", XHR.abort, 5)
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_send'....", XHR.send, {})

-- Headers: counts and types; getResponseHeader reports under
-- getAllResponseHeaders, and a header that did not come gives nil.
mgtest.fails("'setRequestHeader' function of XMLHttpRequest wrong number of arguments: 1, was expecting 2\n",
    xhr.setRequestHeader, xhr, "Accept")
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_setRequestHeader'....", xhr.setRequestHeader, xhr, "A", {})
mgtest.fails("'getAllResponseHeaders' function of XMLHttpRequest wrong number of arguments: 1, was expecting 0\n",
    xhr.getAllResponseHeaders, xhr, 1)
mgtest.fails("'getResponseHeader' function of XMLHttpRequest wrong number of arguments: 0, was expecting 1\n",
    xhr.getResponseHeader, xhr)
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_getAllResponseHeaders'....", xhr.getResponseHeader, xhr, {})
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_getAllResponseHeaders'....", XHR.getResponseHeader, 1, "A")
assert(xhr:getResponseHeader("Content-Type") == nil)

-- Header names must be tokens and values stay on their line: refused with a log line.
mgtest.clearLog()
local refused = "XMLHttpRequest: a request header was refused: its name must be a token and its value free of " ..
    "CR, LF and NUL"
for _, bad in ipairs({{"X-A\r\nInjected", "1"}, {"X-A", "1\r\nInjected: 2"}, {"X-A", "a\nb"}, {"X-A", "a\0b"},
                      {"Bad Name", "v"}, {"", "v"}, {"X:Y", "v"}, {"X{Y", "v"}, {"X}", "v"}, {"X=Y", "v"},
                      {"X\"Y", "v"}}) do
    xhr:setRequestHeader(bad[1], bad[2])
end
assert(mgtest.count(refused) == 11)
xhr:setRequestHeader("X-Fine", "")
xhr:setRequestHeader("X!#$%&'*+.^_`|~9", "v")  -- every other visible character is a token's
assert(mgtest.count(refused) == 11)

-- Handlers: type checks and counts.
mgtest.fails("...error in function 'lua_mg_XMLHttpRequest_registerScriptHandler'....", xhr.registerScriptHandler, xhr, 1)
mgtest.fails("'registerScriptHandler' function of XMLHttpRequest wrong number of arguments: 0, was expecting 1\n",
    xhr.registerScriptHandler, xhr)
mgtest.fails("'unregisterScriptHandler' function of XMLHttpRequest wrong number of arguments: 1, was expecting 0\n",
    xhr.unregisterScriptHandler, xhr, 1)
local before = mgtest.handlerObjects()
xhr:registerScriptHandler(function() end)
xhr:registerScriptHandler(function() end)
assert(mgtest.handlerObjects() == before + 1)

-- An object that is neither sent nor retained goes at the end of the frame,
-- with its handler; its value then reports an invalid self.
local kept = XHR:new()
kept:retain()
mgtest.step()
assert(tolua.isnull(xhr) and not tolua.isnull(kept))
assert(mgtest.handlerObjects() == before)
mgtest.fails("invalid 'self' in function 'lua_mg_XMLHttpRequest_open'\n", xhr.open, xhr, "GET", "http://h/")
mgtest.fails("invalid 'self' in function 'lua_get_XMLHttpRequest_status'\n", function() return xhr.status end)
kept:release()

-- The collector deletes only what Lua owns: calling it on an engine-owned object does nothing.
local engineOwned = XHR:new()
XHR[".collector"](engineOwned)
assert(not tolua.isnull(engineOwned) and engineOwned.readyState == 0)
