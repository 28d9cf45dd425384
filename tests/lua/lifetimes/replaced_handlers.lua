-- A handler that replaces another releases it: widget listeners set again, a
-- console command added again under its name, a custom reader made again for
-- its class. The function replaced is collected, the newest one runs, and
-- Lua's heap stays flat over many sets with no failed check logged.
local socket = require("socket")
mgtest.openView(480, 320)
local scene = mgtest.runningScene()
local png = mgtest.writePng(mgtest.tmpdir() .. "/w.png", 40, 20)
local dir = mgtest.tmpdir()
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local function heap()
    collectgarbage("collect")
    collectgarbage("collect")
    return collectgarbage("count")
end
-- Touches in GL coordinates (the view counts y down from the top).
local function press(x, y)
    mgtest.touch("began", 1, x, 320 - y)
    mgtest.touch("ended", 1, x, 320 - y)
end

local button = mgui.Button:create(png)
button:setPosition(100, 100)
scene:addChild(button)
local box = mgui.CheckBox:create(png, png)
box:setPosition(300, 100)
scene:addChild(box)
local slider, field, page, list, scroll =
    mgui.Slider:create(), mgui.TextField:create(), mgui.PageView:create(), mgui.ListView:create(), mgui.ScrollView:create()
for _, widget in ipairs({slider, field, page, list, scroll}) do widget:retain() end

local console = mg.Director:getInstance():getConsole()
assert(console:listenOnTCP(0))
local client = assert(socket.connect("127.0.0.1", assert(mgtest.consolePort(console))))
client:settimeout(5)
local function answer()
    assert(mgtest.stepUntil(function() return #socket.select({client}, nil, 0) > 0 end), "no answer came")
    return assert(client:receive("*l"))
end

local gui = mgs.GUIReader:getInstance()
gui:setFilePath(dir .. "/")
mgtest.writeFile(dir .. "/ui.json", [[
{"version": "1.2.3.4", "widget": {"class": "Layout", "name": "root", "children": [{"class": "Badge", "name": "badge"}]}}
]])

-- Each case: its setter, a maker of a function that records tag into the
-- table given when it runs, and how to make the newest one run (nil: not
-- run here; those setters share the install of one that is).
local cases = {
    {"Widget:addTouchEventListener", function(f) button:addTouchEventListener(f) end,
        function(tag, seen) return function(_, event) seen[#seen + 1] = tag .. ":" .. event end end,
        function() press(100, 100) end, "new:0 new:2"},
    {"Widget:addClickEventListener", function(f) button:addClickEventListener(f) end,
        function(tag, seen) return function() seen[#seen + 1] = tag end end,
        function() press(100, 100) end, "new"},
    {"CheckBox:addEventListener", function(f) box:addEventListener(f) end,
        function(tag, seen) return function(_, event) seen[#seen + 1] = tag .. ":" .. event end end,
        function() press(300, 100) end, "new:0"},
    {"Slider:addEventListener", function(f) slider:addEventListener(f) end},
    {"TextField:addEventListener", function(f) field:addEventListener(f) end},
    {"PageView:addEventListener", function(f) page:addEventListener(f) end},
    {"ListView:addEventListener", function(f) list:addEventListener(f) end},
    {"ListView:addScrollViewEventListener", function(f) list:addScrollViewEventListener(f) end},
    {"ScrollView:addEventListener", function(f) scroll:addEventListener(f) end},
    {"Console:addCommand", function(f) console:addCommand({name = "again"}, f) end,
        function(tag, seen) return function(fd) seen[#seen + 1] = tag; console:send(fd, tag .. "\n") end end,
        function() client:send("again\n"); assert(answer() == "new") end, "new"},
    {"CustomGUIReader:create", function(f) mgs.CustomGUIReader:create("Badge", f, function() end) end,
        function(tag, seen) return function() seen[#seen + 1] = tag; return mgui.Text:create() end end,
        function() assert(gui:widgetFromJsonFile("ui.json"):getChildByName("badge")) end, "new"},
}

-- Sets an old function (weakly probed) and then a new one; answers the probe
-- and what they record. Made here, so that no slot of the caller keeps them.
local function replace(set, make)
    local probe, seen = setmetatable({}, {__mode = "k"}), {}
    local old = make and make("old", seen) or function() end
    probe[old] = true
    set(old)
    set(make and make("new", seen) or function() end)
    return probe, seen
end

for _, case in ipairs(cases) do
    local name, set, make, run, expected = case[1], case[2], case[3], case[4], case[5]
    mgtest.clearLog()
    local probe, seen = replace(set, make)
    mgtest.step()  -- a reader replaced goes at the end of the frame
    heap()
    assert(next(probe) == nil, name .. ": the function replaced is kept")
    if run then
        run()
        assert(table.concat(seen, " ") == expected, name .. ": heard " .. table.concat(seen, " "))
    end

    -- Many sets, a frame after every hundred: the heap and the function
    -- table stay as they were.
    local count, before = functions(), heap()
    for i = 1, 20000 do
        set(function() end)
        if i % 100 == 0 then mgtest.step() end
    end
    local growth = heap() - before
    assert(growth < 64, name .. ": Lua's heap grew by " .. growth .. " Kbytes")
    assert(functions() == count, name .. ": " .. functions() - count .. " more functions")
    assert(mgtest.count("^Check failed", true) == 0, name .. ": " .. tostring(mgtest.lines()[1]))
end
client:close()
