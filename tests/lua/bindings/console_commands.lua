-- Console commands: each line a client sends runs its command's function on
-- the main state with the client's descriptor and the argument text; replies
-- go back through console:send.
local socket = require("socket")
local console = mg.Director:getInstance():getConsole()
assert(console:listenOnTCP(0))
local port = assert(mgtest.consolePort(console))

local client = assert(socket.connect("127.0.0.1", port))
client:settimeout(5)
-- Frames run until the client has bytes to read, then reads one line.
local function answer()
    assert(mgtest.stepUntil(function() return #socket.select({client}, nil, 0) > 0 end), "no answer came")
    return assert(client:receive("*l"))
end

local heard = {}
assert(console:addCommand({name = "echo", help = "says the text back"}, function(fd, args)
    heard[#heard + 1] = {fd = fd, args = args}
    console:send(fd, "echo:" .. args .. "\n")
    return "not used"
end) == console)
client:send("echo   hello there \t\r\necho\n  \n")
assert(answer() == "echo:hello there")
assert(answer() == "echo:")
mgtest.step(3)
assert(#heard == 2, #heard)
assert(type(heard[1].fd) == "number" and heard[1].fd == heard[2].fd and heard[2].args == "")

client:send("nope 1 2\n")
assert(answer() == "unknown command: nope")

-- A second command of the same name replaces the first.
console:addCommand({name = "echo"}, function(fd, args) console:send(fd, "new:" .. args .. "\n") end)
client:send("echo x\n")
assert(answer() == "new:x" and #heard == 2)

-- An error in a command goes to the error handler; the console serves on.
local ran = false
console:addCommand({name = "boom"}, function()
    ran = true
    error("boom failed")
end)
mgtest.expectError("boom failed", function()
    client:send("boom\n")
    assert(mgtest.stepUntil(function() return ran end))
end)
client:send("echo after\n")
assert(answer() == "new:after")
client:close()

-- A console's functions are filed under it and let go when it is freed;
-- one whose table is not a table files nothing.
local before = mgtest.handlerObjects()
local held = setmetatable({}, {__mode = "v"})
do
    local fresh = mgtest.newObject("Console", true)
    mgtest.clearLog()
    local f = function() end
    assert(fresh:addCommand(5, f) == fresh and #mgtest.lines() == 1)
    assert(mgtest.handlerObjects() == before)
    held[1] = function() end
    assert(fresh:addCommand({name = "x"}, held[1]) == fresh)
    assert(mgtest.handlerObjects() == before + 1)
end
mgtest.step(1)
collectgarbage()
assert(mgtest.handlerObjects() == before and held[1] == nil)

mgtest.failures({
    {"mg.Console:addCommand has wrong number of arguments: 1, was expecting 2", console.addCommand, console, {}},
    {"mg.Console:addCommand has wrong number of arguments: 3, was expecting 2", console.addCommand, console, {},
     print, 1},
    {"error in function 'lua_mg_Console_addCommand'.\n     argument #3 is 'number'; '[not function]' expected.\n",
     console.addCommand, console, {name = "n"}, 5},
    {"error in function 'lua_mg_Console_addCommand'.\n     argument #1 is 'mg.Node'; 'mg.Console' expected.\n",
     console.addCommand, mg.Node:create(), {}, print},
    {"invalid 'cobj' in function 'lua_mg_Console_addCommand'", console.addCommand, nil, {}, print},
})
console:stop()
