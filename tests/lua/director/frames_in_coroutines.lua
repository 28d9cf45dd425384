-- Frames asked for from coroutines: refused where engine work waits below
-- the asking code in the running coroutine or in any thread that resumed
-- it (a binding converting its arguments, a handler's call), run where only
-- the script's own code does. The refusal is raised in the coroutine that
-- asked, where its pcall takes it.
local d = mg.Director:getInstance()
local scene = mgtest.runningScene()

local function askFrames()
    local answers, frames = {}, d:getTotalFrames()
    for _, call in ipairs({"mainLoop", "drawScene"}) do
        local ok, message = pcall(d[call], d)
        local refusal = "ASSERT FAILED ON LUA EXECUTE: Director:" .. call .. " can't run a frame inside a callback"
        answers[#answers + 1] = ok and "ran" or message == refusal and "refused" or message
    end
    if d:getTotalFrames() ~= frames then answers[#answers + 1] = "a frame ran" end
    return table.concat(answers, " ")
end

-- A table argument whose field read asks, given to a binding.
local function askingPoint(answers)
    return setmetatable({}, {__index = function(_, key)
        if key == "x" then answers[#answers + 1] = askFrames() end
        return 5
    end})
end

local ran, refused = "ran ran a frame ran", "refused refused"
local cases = {
    {"own code in a wrapped coroutine", ran, function(answers)
        coroutine.wrap(function() answers[1] = askFrames() end)()
    end},
    {"own code in a resumed coroutine", ran, function(answers)
        assert(coroutine.resume(coroutine.create(function() answers[1] = askFrames() end)))
    end},
    {"coroutines three deep", ran, function(answers)
        coroutine.wrap(function()
            assert(coroutine.resume(coroutine.create(function()
                coroutine.wrap(function() answers[1] = askFrames() end)()
            end)))
        end)()
    end},
    {"binding's argument in a wrapped coroutine", refused, function(answers)
        -- The node's only owner is the autorelease pool, which a frame clears.
        local node = mg.Node:create()
        coroutine.wrap(function() node:setPosition(askingPoint(answers)) end)()
        assert(node:getPositionX() == 5)
    end},
    {"binding's argument in a resumed coroutine", refused, function(answers)
        local node = mg.Node:create()
        assert(coroutine.resume(coroutine.create(function() node:setPosition(askingPoint(answers)) end)))
    end},
    {"binding's argument below the resuming thread", refused, function(answers)
        local node = mg.Node:create()
        local co = coroutine.create(function() answers[1] = askFrames() end)
        node:setPosition(setmetatable({}, {__index = function() if coroutine.status(co) == "suspended" then assert(coroutine.resume(co)) end return 5 end}))
    end},
    {"coroutine resumed in a node event", refused, function(answers)
        local co = coroutine.create(function()
            coroutine.yield()
            answers[1] = askFrames()
        end)
        assert(coroutine.resume(co))
        local node = mg.Node:create()
        node:registerScriptHandler(function(event) if event == "enter" then assert(coroutine.resume(co)) end end)
        scene:addChild(node)
        node:removeFromParent()
    end},
    {"coroutine yielding across a handler's call", refused, function(answers)
        -- Made in a timer, resumed from the top level: the timer's call has
        -- returned, so the asking code is the script's own again.
        local scheduler = d:getScheduler()
        local co, id
        id = scheduler:scheduleScriptFunc(function()
            scheduler:unscheduleScriptEntry(id)
            co = coroutine.create(function()
                answers[1] = askFrames()
                coroutine.yield()
                answers[2] = askFrames()
            end)
            assert(coroutine.resume(co))
        end, 0, false)
        mgtest.step(2)
        assert(coroutine.resume(co))
        assert(answers[2] == ran, "resumed from the top level: " .. tostring(answers[2]))
        answers[2] = nil
    end},
}
for _, case in ipairs(cases) do
    local name, expected, run = case[1], case[2], case[3]
    local answers = {}
    run(answers)
    assert(#answers == 1 and answers[1] == expected, name .. ": " .. tostring(answers[1]) .. " (" .. #answers .. ")")
end

-- Errors leave a wrapped coroutine with the position of the call, as the
-- library's own wrap gives them; its results and arguments pass through.
local ok, message = pcall(coroutine.wrap(function() error("inner", 0) end))
assert(not ok and message:find("inner$"), message)
local gen = coroutine.wrap(function(a) local b = coroutine.yield(a + 1) return b * 2 end)
assert(gen(1) == 2 and gen(5) == 10)
assert(not pcall(coroutine.wrap, 1) and not pcall(coroutine.resume, 1))
local dead = coroutine.create(function() end)
assert(coroutine.resume(dead))
local ok2, why = coroutine.resume(dead)
assert(not ok2 and why:find("dead"), why)
