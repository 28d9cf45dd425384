-- Bindings that answer from an engine object's own memory (a text, a matrix,
-- a record, a list or a map it keeps) or walk one of its lists while they
-- push. A finalizer run at the Nth allocation of the call, for every N the
-- call reaches, lets the object go or replaces what it keeps: the call
-- answers what the object held when it was called (or refuses an object that
-- went before the engine was asked), and reads no freed memory.
local director = mg.Director:getInstance()
local dir = mgtest.tmpdir()
local png = mgtest.writePng(dir .. "/tile.png", 4, 4)
local font = dir .. "/font.ttf"
mgtest.writeFile(font, "font")
local long = string.rep("a text longer than any short-string buffer ", 3)

-- Functions the finalizers call, looked up beforehand: a lookup may allocate.
local release = mg.Ref.release
local setSearchPaths = mg.FileUtils.setSearchPaths
local setUserInfo = mg.AnimationFrame.setUserInfo
local removeAllChildren = mg.Node.removeAllChildren
local removeAllJoints = mg.PhysicsWorld.removeAllJoints
local openView = mgtest.openView

-- An object whose only owner, once the frame's autorelease goes, is a
-- reference the test took: a finalizer's release is its last. The test lets
-- go of those left after each call.
local keptObjects = {}
local function kept(object)
    object:retain()
    keptObjects[#keptObjects + 1] = object
    return object
end
local function releaseKept()
    for i, object in ipairs(keptObjects) do
        if not tolua.isnull(object) then object:release() end
        keptObjects[i] = nil
    end
end

local function same(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for k, v in pairs(a) do if not same(v, b[k]) then return false end end
    for k in pairs(b) do if a[k] == nil then return false end end
    return true
end

-- A check of a list of at most count objects (exactly count when exact).
local function objectsOf(luaType, count, exact)
    return function(list)
        if #list > count or (exact and #list ~= count) then return false end
        for i = 1, #list do
            if tolua.type(list[i]) ~= luaType then return false end
        end
        return true
    end
end

local physicsScene = mg.Scene:createWithPhysics()
local world = physicsScene:getPhysicsWorld()
world:setAutoStep(false)
director:runWithScene(physicsScene)
local function bodyAt(x)
    local node = mg.Node:create()
    node:setPosition(x, 0)
    node:setPhysicsBody(mg.PhysicsBody:createCircle(5))
    physicsScene:addChild(node)
    return node:getPhysicsBody()
end

local fileUtils = mg.FileUtils:getInstance()
local searchPaths = fileUtils:getSearchPaths()

local defaultProfile = mgexp.AudioEngine:getDefaultProfile()
local defaultName = defaultProfile.name
local longer = long

-- A request whose exchange is done, kept by the test.
local server = mgtest.httpServer()
server:route("/long", "HTTP/1.1 200 " .. long .. "\r\nContent-Length: " .. #long .. "\r\nConnection: close\r\n\r\n"
    .. long)
local function doneRequest(responseType)
    local xhr = kept(mg.XMLHttpRequest:new())
    local done = false
    xhr:registerScriptHandler(function() done = true end)
    xhr.responseType = responseType
    xhr:open("GET", server:url("/long"))
    xhr:send()
    assert(mgtest.stepUntil(function() return done end), "no answer")
    return xhr
end
local function field(name) return function(object) return object[name] end end

local uniform = "u_a_uniform_with_a_long_name"
mgtest.writeFile(dir .. "/p.vsh", "attribute vec4 a_position;\nuniform vec4 " .. uniform ..
    ";\nvoid main() { gl_Position = a_position + " .. uniform .. "; }\n")
mgtest.writeFile(dir .. "/p.fsh", "void main() { gl_FragColor = vec4(1.0); }\n")

-- {name, make}: make answers the function, its arguments, what the
-- finalizer does, and the answer expected (a value, or a check of it).
local cases = {
    {"Node:getName", function()
        local node = kept(mg.Node:create())
        node:setName(long)
        return mg.Node.getName, {node}, function() release(node) end, long
    end},
    {"Node:getNodeToParentTransform", function()
        local function make()
            local node = mg.Node:create()
            node:setPosition(3, 4)
            node:setRotation(30)
            node:setScale(2)
            return node
        end
        local node = kept(make())
        return mg.Node.getNodeToParentTransform, {node}, function() release(node) end,
            make():getNodeToParentTransform()
    end},
    {"Label:getTTFConfig", function()
        local config = {fontFilePath = font, fontSize = 16, customGlyphs = long, outlineSize = 1}
        local label = kept(mg.Label:create())
        assert(label:setTTFConfig(config))
        return mg.Label.getTTFConfig, {label}, function() release(label) end, label:getTTFConfig()
    end},
    {"FileUtils:getSearchPaths", function()
        local paths = {}
        for i = 1, 6 do paths[i] = dir .. "/" .. long:gsub(" ", "-") .. i end
        fileUtils:setSearchPaths(paths)
        return fileUtils.getSearchPaths, {fileUtils}, function() setSearchPaths(fileUtils, {dir .. "/other"}) end,
            fileUtils:getSearchPaths()
    end},
    {"AnimationFrame:getUserInfo", function()
        local info = {name = long, list = {long, long .. "2", {deep = long}}, count = 3}
        local sprite = mg.SpriteFrame:create(png, {x = 0, y = 0, width = 4, height = 4})
        local frame = kept(mg.AnimationFrame:create(sprite, 1, info))
        return frame.getUserInfo, {frame}, function() setUserInfo(frame, {other = long}) end, info
    end},
    {"TMXObjectGroup:getObjects", function()
        local objects = {{name = long, x = 1}, {name = long .. "2", points = {long}}}
        local group = kept(mg.TMXObjectGroup:new())
        group:setObjects(objects)
        return group.getObjects, {group}, function() release(group) end, group:getObjects()
    end},
    {"PhysicsBody:getJoints", function()
        local anchor = bodyAt(0)
        for i = 1, 3 do
            world:addJoint(mg.PhysicsJointDistance:construct(anchor, bodyAt(i * 20), {x = 0, y = 0}, {x = 0, y = 0}))
        end
        -- the joints the finalizer left when they were reached
        return anchor.getJoints, {anchor}, function() removeAllJoints(world, true) end,
            objectsOf("mg.PhysicsJointDistance", 3)
    end},
    {"SpriteBatchNode:getDescendants", function()
        local batch = kept(mg.SpriteBatchNode:create(png))
        for i = 1, 3 do batch:addChild(mg.Sprite:create(png), 0, i) end
        return batch.getDescendants, {batch}, function() removeAllChildren(batch) end, function(sprites)
            if #sprites ~= 3 then return false end
            local ok = true
            for i, sprite in ipairs(sprites) do  -- each kept once more by the call, let go here
                ok = ok and not tolua.isnull(sprite) and sprite:getTag() == i
                if not tolua.isnull(sprite) then sprite:release() end
            end
            return ok
        end
    end},
    {"ParticlePool:getActiveDataList", function()
        local file = dir .. "/smoke.pu"
        mgtest.writeFile(file, '{"quota": 8, "emissionRate": 10, "lifetime": 1, "material": "smoke"}')
        local system = kept(mg.PUParticleSystem3D:create(file))
        system:startParticleSystem()
        system:forceUpdate(0.5)
        local pool = system:getParticlePool()
        local count = #pool:getActiveDataList()
        assert(count > 1)
        return pool.getActiveDataList, {pool}, function() release(system) end, function(list)
            if #list ~= count then return false end
            for _, particle in ipairs(list) do
                if type(particle.position.x) ~= "number" or type(particle.timeToLive) ~= "number" then return false end
            end
            return true
        end
    end},
    {"GLView:getAllTouches", function()
        openView(480, 320)
        mgtest.touch("began", 1, 10, 10, 2, 20, 20, 3, 30, 30)
        local view = director:getOpenGLView()
        -- a new view lets the old one go, and its touches with it
        return view.getAllTouches, {view}, function() openView(480, 320) end, objectsOf("mg.Touch", 3, true)
    end},
    {"GLProgram:getUniform", function()
        local program = kept(mg.GLProgram:create(dir .. "/p.vsh", dir .. "/p.fsh"))
        assert(program:link())
        return program.getUniform, {program, uniform}, function() release(program) end, program:getUniform(uniform)
    end},
    {"AudioProfile.name of the engine's profile", function()
        defaultProfile.name = long
        -- the lookup of the variable allocates too: the name before or after
        longer = longer .. long  -- longer than any name before: the name's storage moves
        local other = longer
        return field("name"), {defaultProfile}, function() defaultProfile.name = other end,
            function(name) return name == long or name == other end
    end},
    {"XMLHttpRequest.statusText", function()
        local xhr = doneRequest(0)
        return field("statusText"), {xhr}, function() release(xhr) end, xhr.statusText
    end},
    {"XMLHttpRequest.responseText", function()
        local xhr = doneRequest(0)
        return field("responseText"), {xhr}, function() release(xhr) end, xhr.responseText
    end},
    {"XMLHttpRequest.response as bytes", function()
        local xhr = doneRequest(1)
        return field("response"), {xhr}, function() release(xhr) end, xhr.response
    end},
}

-- Leaves a finalizer that runs act at the nth allocation from now (each
-- run of the chain leaves the next); answers a function that disarms the
-- chain and tells whether act ran.
local function actAt(n, act)
    local left, armed = n, true
    local function gc()
        if not armed then return end
        left = left - 1
        if left > 0 then
            getmetatable(newproxy(true)).__gc = gc
        else
            armed = false
            act()
        end
    end
    local function disarm()
        local ran = left <= 0
        armed = false
        return ran
    end
    mgtest.leaveFinalizers(1, gc)  -- armed last: nothing allocates from here to the call
    return disarm
end

local function call(f, args) return pcall(f, unpack(args)) end

for _, case in ipairs(cases) do
    local name, make = case[1], case[2]
    local n = 0
    repeat
        n = n + 1
        assert(n < 200, name)
        local f, args, act, expected = make()
        mgtest.step()  -- the objects' autorelease goes
        collectgarbage()
        local disarm = actAt(n, act)
        local ok, answer = call(f, args)
        local ran = disarm()
        mgtest.settleCollector()
        releaseKept()
        if ok then
            if type(expected) == "function" then
                assert(expected(answer), name .. " at allocation " .. n)
            else
                assert(same(answer, expected), name .. " at allocation " .. n)
            end
        else
            -- the object went before the engine was asked
            assert(ran and tostring(answer):find("^invalid '%a+' in function"), name .. ": " .. tostring(answer))
        end
    until not ran
    assert(n > 1, name .. ": the finalizer never ran in the call")
end

fileUtils:setSearchPaths(searchPaths)
defaultProfile.name = defaultName
mgtest.step()
