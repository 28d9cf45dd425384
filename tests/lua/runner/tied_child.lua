-- The runner runs each file in a child process that ends with the runner: a
-- runner killed while its file hangs (by a test timeout, say) leaves nothing
-- running.
local dir = mgtest.tmpdir()
local started = dir .. "/started"
mgtest.writeFile(dir .. "/hang.lua", ("mgtest.writeFile(%q, 'yes') while true do end"):format(started))

local function pause() os.execute("sleep 0.05") end
local function waitUntil(condition, seconds)
    for _ = 1, seconds * 20 do
        if condition() then return true end
        pause()
    end
    return condition()
end
local function readFile(path)
    local file = io.open(path)
    if not file then return nil end
    local text = file:read("*a")
    file:close()
    return text
end
-- The process's state letter, nil when it is gone.
local function state(pid)
    local stat = readFile(("/proc/%d/stat"):format(pid))
    return stat and stat:match("^%d+ %b() (%a)")
end

local shell = io.popen(("'%s' '%s' >/dev/null 2>&1 & echo $!"):format(mgtest.runner, dir .. "/hang.lua"))
local runner = tonumber(shell:read("*l"))
shell:close()
assert(runner, "the runner did not start")
local ok = waitUntil(function() return readFile(started) end, 30)
local children = readFile(("/proc/%d/task/%d/children"):format(runner, runner)) or ""
local child = tonumber(children:match("%d+"))
os.execute("kill -9 " .. runner)
assert(ok and child, "the hanging file did not start: " .. children)

local ended = waitUntil(function()
    local s = state(child)
    return s == nil or s == "Z" or s == "X"
end, 10)
if not ended then os.execute("kill -9 " .. child) end
assert(ended, ("the child %d still runs (state %s) after its runner was killed"):format(child, tostring(state(child))))
