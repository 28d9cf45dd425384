-- The custom glyphs of a TrueType configuration stay with what uses them. A
-- label keeps the text it was given, whatever gave it (a string, a number, a
-- text made for the read alone, an __index's answer), through the generated
-- setter and the hand-written constructor alike; and the texts of the
-- configurations read are not kept after the call: the C heap stays flat over
-- many distinct ones, whether a label is made or not.
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writeFile(dir .. "/font.ttf", "not read: only its presence counts")

-- A text of about size bytes that no other value keeps, distinct for each i.
local function made(i, size)
    return string.rep("g", (size or 300) - 8) .. ("%08d"):format(i)
end

-- What the script's table gives: each case makes the table for i and names
-- the glyphs the label must answer.
local cases = {
    {"a string", function() return {customGlyphs = "xyz"} end, function() return "xyz" end},
    {"a number", function() return {customGlyphs = 12345} end, function() return "12345" end},
    {"a text made for the read", function(i) return {customGlyphs = made(i)} end, made},
    {"an __index's answer", function(i)
        return setmetatable({}, {__index = function(_, key)
            if key == "customGlyphs" then return made(i) end
        end})
    end, made},
    {"none", function() return {} end, function() return "" end},
}

-- The configuration of a case with the font and size it lacks.
local function config(make, i)
    local t = make(i)
    rawset(t, "fontFilePath", "font.ttf")
    rawset(t, "fontSize", 12)
    return t
end

local scene = mgtest.runningScene()
local label = mg.Label:create()
scene:addChild(label)
for i, case in ipairs(cases) do
    local name, make, expected = case[1], case[2], case[3]
    assert(label:setTTFConfig(config(make, i)), name)
    local built = mg.Label:createWithTTF(config(make, i), "hi")
    assert(built, name)
    -- The strings read are collected and their memory used again.
    collectgarbage("collect")
    for _ = 1, 100 do local _ = made(i + 1000, 400) .. "" end
    collectgarbage("collect")
    for way, target in pairs({setTTFConfig = label, createWithTTF = built}) do
        local glyphs = target:getTTFConfig().customGlyphs
        assert(glyphs == expected(i), ("%s through %s: %q"):format(name, way, glyphs:sub(1, 40)))
    end
end

-- Many distinct configurations read: what the heap holds afterwards is no
-- more than a fraction of their texts.
local SIZE, COUNT = 64 * 1024, 200
local ways = {
    {"no label made by createWithTTF", function(t)
        t.fontFilePath = "missing.ttf"
        assert(mg.Label:createWithTTF(t, "x") == nil)
    end},
    {"a refused setTTFConfig", function(t)
        t.fontFilePath = "missing.ttf"
        assert(label:setTTFConfig(t) == false)
    end},
    {"setTTFConfig", function(t) assert(label:setTTFConfig(t)) end},
    {"createWithTTF", function(t) assert(mg.Label:createWithTTF(t, "x")) end},
}
local function settled()
    mgtest.step()
    mgtest.clearLog()
    collectgarbage("collect")
    return mgtest.heapBytes()
end
for n, way in ipairs(ways) do
    local name, read = way[1], way[2]
    for i = 1, 10 do read({fontFilePath = "font.ttf", fontSize = 12, customGlyphs = made(-i, SIZE)}) end
    local before = settled()
    for i = 1, COUNT do
        read({fontFilePath = "font.ttf", fontSize = 12, customGlyphs = made(n * COUNT + i, SIZE)})
        if i % 20 == 0 then mgtest.step() end
    end
    local growth = settled() - before
    assert(growth < SIZE * COUNT / 4, ("%s: the heap grew by %d bytes over %d texts of %d"):format(name, growth, COUNT, SIZE))
end
