-- Hand-written functions whose argument reads or result pushes can run Lua
-- (a finalizer at an allocation, a table's __index) that lets their object
-- go. Each case runs with a finalizer armed at the 1st, 2nd, ... collection
-- step from the call on, until the call makes no more steps: the call
-- answers its whole result or refuses with the report of a gone object, and
-- nothing reads or writes the freed object.
if jit then jit.off() end  -- finalizers run only outside compiled code

-- Runs let() at the nth collection step from now on (each allocation is one);
-- answers the state whose fired field tells whether it ran. Disarmed by
-- setting armed to false.
local function armAt(n, let)
    local state = {fired = false, armed = true}
    local function gc()
        if not state.armed then return end
        n = n - 1
        if n > 0 then
            getmetatable(newproxy(true)).__gc = gc
            return
        end
        state.fired = true
        let()
    end
    mgtest.leaveFinalizers(1, gc)
    return state
end

-- The object's last reference is the script's retain (the pool let go).
local function lastRetained(object)
    object:retain()
    mgtest.step()
    assert(object:getReferenceCount() == 1)
    return object
end

local function v(x, y, z) return {x = x, y = y, z = z} end
local function same(a, b)
    return type(a) == "table" and a.x == b.x and a.y == b.y and a.z == b.z
end


-- A request whose exchange with a local server is done, held by the script
-- alone.
local server = mgtest.httpServer()
server:route("/r", "HTTP/1.1 200 Fine\r\n5: five\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbody")
local function doneRequest(responseType)
    local xhr = mg.XMLHttpRequest:new()
    local done = false
    xhr.responseType = responseType or 0
    xhr:registerScriptHandler(function() done = true end)
    xhr:open("GET", server:url("/r"))
    xhr:retain()
    xhr:send()
    assert(mgtest.stepUntil(function() return done end))
    mgtest.step(2)
    assert(xhr:getReferenceCount() == 1 and xhr.status == 200)
    xhr:unregisterScriptHandler()
    return xhr
end

local wsServer = mgtest.webSocketServer()
local WS = mg.WebSocket

-- A linked program whose uniform and attribute have long names.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writeFile(dir .. "/t.vsh", [[
attribute vec4 a_position_of_a_long_name;
uniform vec4 u_colour_of_a_long_name;
void main() { gl_Position = a_position_of_a_long_name + u_colour_of_a_long_name; }
]])
mgtest.writeFile(dir .. "/t.fsh", "void main() { gl_FragColor = vec4(1.0); }\n")
local function linkedProgram()
    local program = mg.GLProgram:create("t.vsh", "t.fsh")
    assert(program:link())
    return lastRetained(program)
end

-- Each case: what it is, make() -> the object and the call's arguments,
-- let(object) that lets the object go, call(object, ...), the report of the
-- object gone and whether the answers are the whole result.
local cases = {
    {"MGString:compare with a number",
     function() return lastRetained(MGString:create("5")), 5 end,
     function(s) s:release() end,
     function(s, n) return s:compare(n) end,
     "...invalid 'self' in function 'compare'",
     function(r) return r == 0 end},
    {"MGString:getCString",
     function() return lastRetained(MGString:create("a text longer than a short string's")) end,
     function(s) s:release() end,
     function(s) return s:getCString() end,
     "...invalid 'self' in function 'getCString'",
     function(r) return r == "a text longer than a short string's" end},
    {"WebSocket:sendString with a number",
     function() return WS:create(wsServer:url("/")), 5 end,
     function(ws) WS[".collector"](ws) end,
     function(ws, n) return select("#", ws:sendString(n)) end,
     nil,
     function(count) return count == 0 end},
    {"XMLHttpRequest:open with numbers",
     function() return lastRetained(mg.XMLHttpRequest:new()), 1, 2 end,
     function(xhr) xhr:release() end,
     function(xhr, method, url) return select("#", xhr:open(method, url)) end,
     "...invalid 'self' in function 'lua_mg_XMLHttpRequest_open'\n",
     function(count) return count == 0 end},
    {"XMLHttpRequest:setRequestHeader with numbers",
     function()
         local xhr = lastRetained(mg.XMLHttpRequest:new())
         xhr:open("GET", server:url("/r"))
         return xhr, 1, 2
     end,
     function(xhr) xhr:release() end,
     function(xhr, name, value) return select("#", xhr:setRequestHeader(name, value)) end,
     "...invalid 'self' in function 'lua_mg_XMLHttpRequest_setRequestHeader'\n",
     function(count) return count == 0 end},
    {"XMLHttpRequest:getResponseHeader with a number",
     function() return doneRequest(), 5 end,
     function(xhr) xhr:release() end,
     function(xhr, name) return xhr:getResponseHeader(name) end,
     -- (reported under the binding of getAllResponseHeaders)
     "...invalid 'self' in function 'lua_mg_XMLHttpRequest_getAllResponseHeaders'\n",
     function(r) return r == " five\r" end},
    {"XMLHttpRequest.statusText",
     function() return doneRequest() end,
     function(xhr) xhr:release() end,
     function(xhr) return xhr.statusText end,
     "...invalid 'self' in function 'lua_get_XMLHttpRequest_statusText'\n",
     function(r) return r == "200 Fine\r" end},
    {"XMLHttpRequest.responseText",
     function() return doneRequest() end,
     function(xhr) xhr:release() end,
     function(xhr) return xhr.responseText end,
     "...invalid 'self' in function 'lua_get_XMLHttpRequest_responseText'\n",
     function(r) return r == "body" end},
    {"XMLHttpRequest.response as text",
     function() return doneRequest() end,
     function(xhr) xhr:release() end,
     function(xhr) return xhr.response end,
     "...invalid 'self' in function 'lua_get_XMLHttpRequest_response'\n",
     function(r) return r == "body" end},
    {"XMLHttpRequest.response as bytes",
     function() return doneRequest(1) end,
     function(xhr) xhr:release() end,
     function(xhr) return xhr.response end,
     "...invalid 'self' in function 'lua_get_XMLHttpRequest_response'\n",
     function(r) return type(r) == "table" and #r == 4 and r[1] == 98 and r[4] == 121 end},
    {"GLProgram:getUniform",
     function() return linkedProgram(), "u_colour_of_a_long_name" end,
     function(program) program:release() end,
     function(program, name) return program:getUniform(name) end,
     "...invalid 'cobj' in function 'lua_mg_GLProgram_getUniform'",
     function(r) return type(r) == "table" and r.name == "u_colour_of_a_long_name" end},
    {"GLProgram:getVertexAttrib",
     function() return linkedProgram(), "a_position_of_a_long_name" end,
     function(program) program:release() end,
     function(program, name) return program:getVertexAttrib(name) end,
     "...invalid 'cobj' in function 'lua_mg_GLProgram_getVertexAttrib'",
     function(r) return type(r) == "table" and r.name == "a_position_of_a_long_name" end},
    {"AudioProfile.name written with a number",
     function() return mgexp.AudioProfile:new(), 5 end,
     function(profile) mgexp.AudioProfile[".collector"](profile) end,
     function(profile, n) profile.name = n return 0 end,
     "...invalid 'self' in function 'lua_set_AudioProfile_name'\n",
     function(r) return r == 0 end},
    {"AudioProfile.name read",
     function()
         local profile = mgexp.AudioProfile:new()
         profile.name = "a name longer than a short string's"
         return profile
     end,
     function(profile) mgexp.AudioProfile[".collector"](profile) end,
     function(profile) return profile.name end,
     "...invalid 'self' in function 'lua_get_AudioProfile_name'\n",
     function(r) return r == "a name longer than a short string's" end},
    {"AABB:set",
     function() return mg.AABB:new(), v(1, 2, 3), v(4, 5, 6) end,
     function(box) mg.AABB[".collector"](box) end,
     function(box, a, b) return select("#", box:set(a, b)) end,
     "...invalid 'cobj' in function 'lua_mg_3d_AABB_set'",
     function(count) return count == 0 end},
    {"AABB:containPoint",
     function() return mg.AABB:new(v(0, 0, 0), v(2, 2, 2)), v(1, 1, 1) end,
     function(box) mg.AABB[".collector"](box) end,
     function(box, p) return box:containPoint(p) end,
     "...invalid 'cobj' in function 'lua_mg_3d_AABB_containPoint'",
     function(r) return r == true end},
    {"AABB._min written",
     function() return mg.AABB:new(), v(1, 2, 3) end,
     function(box) mg.AABB[".collector"](box) end,
     function(box, t) box._min = t return 0 end,
     "...invalid 'self' in function 'lua_mg_3d_set_AABB_min'\n",
     function(r) return r == 0 end},
    {"OBB:set",
     function() return mg.OBB:new(), v(0, 0, 0), v(1, 0, 0), v(0, 1, 0), v(0, 0, 1), v(1, 1, 1) end,
     function(obb) mg.OBB[".collector"](obb) end,
     function(obb, ...) return select("#", obb:set(...)) end,
     "...invalid 'cobj' in function 'lua_mg_3d_OBB_set'",
     function(count) return count == 0 end},
    {"OBB:getCorners",
     function()
         local corners = {}
         for i = 1, 8 do corners[i] = v(i, i, i) end
         return mg.OBB:new(mg.AABB:new(v(0, 0, 0), v(1, 1, 1))), corners
     end,
     function(obb) mg.OBB[".collector"](obb) end,
     function(obb, t) return obb:getCorners(t) end,
     "...invalid 'cobj' in function 'lua_mg_3d_OBB_getCorners'",
     function(r) return type(r) == "table" and #r == 8 and same(r[7], v(0, 0, 0)) end},
    {"Ray.origin written",
     function() return mg.Ray:new(), v(1, 2, 3) end,
     function(ray) mg.Ray[".collector"](ray) end,
     function(ray, t) ray._origin = t return 0 end,
     "...invalid 'self' in function 'lua_mg_3d_set_Ray_origin'\n",
     function(r) return r == 0 end},
}

for _, case in ipairs(cases) do
    local what, make, let, call, gone, whole = unpack(case)
    local n = 1
    while true do
        assert(n <= 500, what .. ": the call never ends its allocations")
        local made = {make()}
        local object = made[1]
        local state = armAt(n, function() let(object) end)
        local answers = {pcall(call, unpack(made))}
        local fired = state.fired
        state.armed = false
        mgtest.settleCollector()
        if answers[1] then
            assert(whole(unpack(answers, 2)), ("%s, step %d: answers %s"):format(what, n, tostring(answers[2])))
        else
            assert(gone and mgtest.isMessage(answers[2], gone),
                   ("%s, step %d: %s"):format(what, n, tostring(answers[2])))
        end
        if not fired then
            let(object)  -- what the call left
            break
        end
        -- The object the finalizer let go.
        assert(tolua.isnull(object), what)
        n = n + 1
    end
    assert(n > 1, what .. ": no allocation within the call")
end

-- A vector table whose first read lets the value go: the value is not
-- written, and the call is refused.
local acted = {
    {mg.AABB, "...invalid 'cobj' in function 'lua_mg_3d_AABB_set'",
     function(box, t) box:set(t, v(4, 5, 6)) end},
    {mg.AABB, "...invalid 'self' in function 'lua_mg_3d_set_AABB_max'\n",
     function(box, t) box._max = t end},
    {mg.OBB, "...invalid 'cobj' in function 'lua_mg_3d_OBB_getCorners'",
     function(obb, t)
         local corners = {}
         for i = 1, 7 do corners[i] = v(i, i, i) end
         corners[8] = t
         obb:getCorners(corners)
     end},
}
for _, case in ipairs(acted) do
    local class, gone, call = unpack(case)
    local value = class:new()
    mgtest.fails(gone, call, value, mgtest.acting(v(1, 2, 3), nil, function() class[".collector"](value) end))
    assert(tolua.isnull(value))
end
