-- Scripts enciphered with the host's script key behind the "XXTEA" signature
-- run like plain ones; a chunk that does not decipher is a load error.
local project = mgtest.tmpdir()
mgtest.setResourceRoot(project)
package.path = "src/?.lua"

local function put(name, content) mgtest.writeFile(project .. "/" .. name, content) end

put("src/main.lua", mgtest.encipher([[
local util = require("util")
local compiled = require("compiled")
started = util.greet("world") .. compiled
return 42
]]))
put("src/util.lua", mgtest.encipher("return {greet = function(who) return 'hello ' .. who end}"))
put("src/compiled.luac", mgtest.encipher(string.dump(loadstring("return '!'"))))
assert(mgtest.executeScriptFile("src/main.lua") == 42)
assert(started == "hello world!", started)

-- Failures: each is logged with the chunk's name and nothing of it runs.
local cases = {
    {"wrong key", mgtest.encipher("ran = 'wrong key'", "other1")},
    {"damaged", (mgtest.encipher("ran = 'damaged'"):gsub("^(XXTEA..)(.)", function(a, b)
        return a .. string.char((b:byte() + 1) % 256)
    end))},
    {"truncated", mgtest.encipher("ran = 'truncated'"):sub(1, -2)},
    {"payload of one word", "XXTEAabcd"},
}
for _, case in ipairs(cases) do
    local name, bytes = unpack(case)
    put("src/bad.lua", bytes)
    local seen = mgtest.expectError("decryption failed", function()
        assert(mgtest.executeScriptFile("src/bad.lua") == 0, name)
    end)
    assert(seen[1] == '[LUA ERROR] load "' .. project .. '/src/bad.lua", error: decryption failed.',
        name .. ": " .. seen[1])
    package.loaded.bad = nil
    mgtest.expectError('load "src/bad.lua", error: decryption failed.', function()
        local ok, message = pcall(require, "bad")
        assert(not ok and message:find("cannot decrypt chunk \"src/bad.lua\"", 1, true), message)
    end)
    assert(ran == nil, name .. " ran")
end

-- Without the whole signature a chunk is plain text.
put("src/plain.lua", "XXTE = 5 return XXTE")
assert(mgtest.executeScriptFile("src/plain.lua") == 5)
