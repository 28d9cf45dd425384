-- Bindings that answer from an engine object's own memory (a text, a matrix,
-- a record, a list or a map it keeps) or walk one of its lists while they
-- push. A finalizer run at the Nth allocation of the call, for every N the
-- call reaches, lets the object go or replaces what it keeps: the call
-- answers what the object held when it was called (or refuses an object that
-- went before the engine was asked), and reads no freed memory.
local dir = mgtest.tmpdir()
local png = mgtest.writePng(dir .. "/tile.png", 4, 4)
local font = dir .. "/font.ttf"
mgtest.writeFile(font, "font")
local long = string.rep("a text longer than any short-string buffer ", 3)

-- Functions the finalizers call, looked up beforehand: a lookup may allocate.
local release = mg.Ref.release
local setSearchPaths = mg.FileUtils.setSearchPaths
local setUserInfo = mg.AnimationFrame.setUserInfo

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

local fileUtils = mg.FileUtils:getInstance()
local searchPaths = fileUtils:getSearchPaths()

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
mgtest.step()
