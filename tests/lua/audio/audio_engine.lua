-- mgexp.AudioEngine and mgexp.AudioProfile: sounds played by audio id, their
-- states, limits and finish callbacks, from WAV and Ogg Vorbis files written here.
local S = mgtest.SELF
local E, P = mgexp.AudioEngine, mgexp.AudioProfile
local PLAYING, PAUSED, ERROR = 1, 2, -1
local dir = mgtest.tmpdir()
local long, short, tune = dir .. "/long.wav", dir .. "/short.wav", dir .. "/tune.ogg"
assert(mgtest.writeSound(long, "wav", 2, 44100, 2))
assert(mgtest.writeSound(short, "wav", 0.05))
assert(mgtest.writeSound(tune, "ogg", 0.3))
local function functions() return mgtest.registryCount("toluafix_refid_function_mapping") end
local handlers = functions()

local registry = debug.getregistry()
assert(registry["mgexp.AudioEngine"] == E and registry["mgexp.AudioProfile"] == P)
assert(E.lazyInit(E) == true)

-- Profiles made by scripts, and their three variables.
local profile = P:new()
assert(tolua.type(profile) == "mgexp.AudioProfile")
assert(profile.name == "" and profile.maxInstances == 0 and profile.minDelay == 0)
profile.name, profile.maxInstances, profile.minDelay = "ui", 4, 0.25
assert(profile.name == "ui" and profile.maxInstances == 4 and profile.minDelay == 0.25)
for _, case in ipairs({{-1, 4294967295}, {4294967296 + 7, 7}, {2.9, 2}, {0 / 0, 0}}) do
    profile.maxInstances = case[1]
    assert(profile.maxInstances == case[2], tostring(case[1]))
end
profile.name = 12
assert(profile.name == "12")
profile.name = nil
assert(profile.name == "")
-- A setter called with other than one value sets nothing.
profile.name = "kept"
P[".set"].name(profile)
P[".set"].name(profile, "a", "b")
assert(profile.name == "kept")
profile.name = nil
for _, case in ipairs({
    {function() profile.name = {} end, "error in function 'lua_set_AudioProfile_name'."},
    {function() profile.minDelay = "soon" end, "error in function 'lua_set_AudioProfile_minDelay'."},
    {function() return P.name end, "error in function 'lua_get_AudioProfile_name'."},
}) do
    local ok, err = pcall(case[1])
    assert(not ok and err:find(case[2], 1, true), tostring(err))
end
assert(E:getDefaultProfile().name == "default")

-- A sound's life: playing, paused, resumed, its volume, loop and time, stopped.
local id = E:play2d(long, true, 0.5)
assert(id >= 0 and E:getState(id) == PLAYING)
assert(E:isLoop(id) and E:getVolume(id) == 0.5)
assert(math.abs(E:getDuration(id) - 2) < 1e-3 and E:getCurrentTime(id) >= 0)
-- A number given to getProfile is a profile name: no profile is named "0".
assert(E:getProfile(id) == nil and E:getProfile("default") == E:getDefaultProfile())
assert(E:pause(id) == E and E:getState(id) == PAUSED)
E:resume(id)
assert(E:getState(id) == PLAYING)
E:pauseAll()
assert(E:getState(id) == PAUSED)
E:resumeAll()
E:setVolume(id, 2)
assert(E:getVolume(id) == 1)
E:setLoop(id, false)
assert(not E:isLoop(id))
assert(E:setCurrentTime(id, 1) and E:getCurrentTime(id) >= 1)
assert(not E:setCurrentTime(id, 5) and not E:setCurrentTime(id, -1) and not E:setCurrentTime(id, 0 / 0))
E:stop(id)
assert(E:getState(id) == ERROR and E:getDuration(id) == -1 and E:getCurrentTime(id) == -1)
assert(not E:isLoop(id) and E:getVolume(id) == 0)

-- An Ogg Vorbis file plays with its own length; ids keep rising.
local oggId = E:play2d(tune)
assert(oggId == id + 1 and math.abs(E:getDuration(oggId) - 0.3) < 0.01)
E:stop(oggId)

-- A sound that ends by itself calls its finish callback once, with its id
-- and file, then the function is released.
local finished = {}
id = E:play2d(short)
E:setFinishCallback(id, function(...) finished[#finished + 1] = {...} end)
assert(functions() == handlers + 1)
assert(mgtest.stepUntil(function() return #finished > 0 end, 5))
mgtest.step(3)
assert(#finished == 1 and finished[1][1] == id and finished[1][2] == short)
assert(E:getState(id) == ERROR and functions() == handlers)
-- Given from a coroutine that has ended, the callback runs on the main state.
local fromCoroutine
coroutine.wrap(function()
    local played = E:play2d(short)
    E:setFinishCallback(played, function(finishedId, path) fromCoroutine = {finishedId, path, played} end)
end)()
collectgarbage()
assert(mgtest.stepUntil(function() return fromCoroutine ~= nil end, 5))
assert(fromCoroutine[1] == fromCoroutine[3] and fromCoroutine[2] == short and functions() == handlers)

-- A looping sound does not finish; stopping it releases its callback unused,
-- and so does a callback given another.
id = E:play2d(short, true)
E:setFinishCallback(id, function() finished[#finished + 1] = "replaced" end)
E:setFinishCallback(id, function() finished[#finished + 1] = "looped" end)
assert(functions() == handlers + 1)
assert(not mgtest.stepUntil(function() return #finished > 1 end, 0.3))
assert(E:getState(id) == PLAYING)
E:stop(id)
assert(functions() == handlers and #finished == 1)
-- A callback for an id that plays nothing is released at once.
E:setFinishCallback(12345, function() end)
assert(functions() == handlers)

-- A callback may stop other sounds and play new ones.
local other = E:play2d(long, true)
local again
id = E:play2d(short)
E:setFinishCallback(id, function()
    E:stop(other)
    again = E:play2d(short)
end)
assert(mgtest.stepUntil(function() return again ~= nil end, 5))
assert(E:getState(other) == ERROR and E:getState(again) == PLAYING)
E:stopAll()
assert(E:getState(again) == ERROR)

-- Profiles: copied into the engine's profile of their name at play time, with
-- the most instances and the least delay between plays.
profile.name, profile.maxInstances, profile.minDelay = "ui", 1, 0
id = E:play2d(long, false, 1, profile)
assert(id >= 0)
local engines = E:getProfile("ui")
profile.maxInstances = 9
assert(engines.maxInstances == 1 and engines ~= profile)
mgtest.clearLog()
local limited = mgexp.AudioProfile:new()
limited.name, limited.maxInstances = "ui", 1
assert(E:play2d(long, false, 1, limited) == -1)
assert(mgtest.hasLine('Audio: cannot play "' .. long .. '": its profile plays as many sounds as it may'))
local slow = P:new()
slow.name, slow.minDelay = "3", 60
assert(E:play2d(short, false, 1, slow) >= 0 and E:play2d(short, false, 1, slow) == -1)
assert(mgtest.hasLine('Audio: cannot play "' .. short .. '": its profile\'s delay between plays has not passed'))
assert(E:getProfile(3) == E:getProfile("3") and E:getProfile("3").minDelay == 60)
assert(E:getProfile("nobody") == nil)
E:stopAll()

-- The most sounds at once.
assert(E:getMaxAudioInstance() == 32)
assert(not E:setMaxAudioInstance(0) and not E:setMaxAudioInstance(33) and E:setMaxAudioInstance(2))
assert(E:play2d(long) >= 0 and E:play2d(long) >= 0 and E:play2d(long) == -1)
assert(mgtest.hasLine('Audio: cannot play "' .. long .. '": too many sounds are playing'))
E:stopAll()
E:setMaxAudioInstance(32)

-- Uncaching a file stops its sounds.
id = E:play2d(long, true)
other = E:play2d(tune, true)
E:uncache(long)
assert(E:getState(id) == ERROR and E:getState(other) == PLAYING)
E:uncacheAll()
assert(E:getState(other) == ERROR)

-- Files that cannot be played.
mgtest.writeFile(dir .. "/cut.ogg", "OggS" .. string.rep("\0", 60))
mgtest.writeFile(dir .. "/float.wav", "RIFF\36\0\0\0WAVEfmt \16\0\0\0\3\0\1\0\68\172\0\0\16\177\2\0\4\0\32\0data\0\0\0\0")
for _, case in ipairs({
    {dir .. "/missing.wav", "the file is missing or empty"},
    {dir .. "/cut.ogg", "the Ogg file holds no Vorbis stream"},
    {dir .. "/float.wav", "the WAV file is not PCM"},
    {"", "the file is missing or empty"},
}) do
    mgtest.clearLog()
    assert(E:play2d(case[1]) == -1)
    assert(mgtest.hasLine('Audio: cannot play "' .. case[1] .. '": ' .. case[2]), case[1])
end

-- "end" stops everything; profiles the engine gave out stay readable, and
-- the engine plays again afterwards.
id = E:play2d(long, true)
E:setFinishCallback(id, function() end)
assert(E["end"](E) == E)
assert(E:getState(id) == ERROR and functions() == handlers)
assert(engines.name == "ui" and E:getDefaultProfile().name == "default")
id = E:play2d(short)
assert(E:getState(id) == PLAYING)
E["end"](E)

-- Messages.
for _, case in ipairs({
    {function() E:play2d(short, false, 1, nil, 1) end,
     "mgexp.AudioEngine:play2d has wrong number of arguments: 5, was expecting 1\n "},
    {function() E:setFinishCallback(1) end,
     "mgexp.AudioEngine:setFinishCallback has wrong number of arguments: 1, was expecting 2\n "},
    {function() E:setFinishCallback(1, "f") end,
     "error in function 'lua_mg_audioengine_AudioEngine_setFinishCallback'."},
    {function() E.setFinishCallback(1, 1, function() end) end,
     "error in function 'lua_mg_audioengine_AudioEngine_setFinishCallback'."},
    {function() E:getProfile() end, "mgexp.AudioEngine:getProfile has wrong number of arguments: 0, was expecting 1"},
    {function() P:new(1) end, "mgexp.AudioProfile:AudioProfile has wrong number of arguments: 1, was expecting 0 \n"},
    {function() E:play2d(short, false, 1, E) end, "invalid arguments in function 'lua_mg_audioengine_AudioEngine_play2d'"},
}) do
    local ok, err = pcall(case[1])
    assert(not ok and err:find(case[2], 1, true), tostring(err))
end
-- An audio id that cannot be read registers nothing.
mgtest.clearLog()
assert(select("#", E:setFinishCallback({}, function() end)) == 0 and functions() == handlers)

-- Every function once.
mgtest.callEach(E, "mgexp.AudioEngine", {
    {"lazyInit", result = true, kind = "static"},
    {"setCurrentTime", args = {0, 0}, result = false, kind = "static"},
    {"getVolume", args = {0}, result = 0, kind = "static"},
    {"uncache", args = {short}, result = S, kind = "static"},
    {"resumeAll", result = S, kind = "static"},
    {"stopAll", result = S, kind = "static"},
    {"pause", args = {0}, result = S, kind = "static"},
    {"end", result = S, kind = "static"},
    {"getMaxAudioInstance", result = 32, kind = "static"},
    {"getCurrentTime", args = {0}, result = -1, kind = "static"},
    {"setMaxAudioInstance", args = {32}, result = true, kind = "static"},
    {"isLoop", args = {0}, result = false, kind = "static"},
    {"pauseAll", result = S, kind = "static"},
    {"uncacheAll", result = S, kind = "static"},
    {"setVolume", args = {0, 1}, result = S, kind = "static"},
    {"play2d", args = {long, true, 0.5, profile}, result = function(r) return r >= 0 end, kind = "static",
     expects = 1},
    {"getState", args = {0}, result = ERROR, kind = "static"},
    {"resume", args = {0}, result = S, kind = "static"},
    {"stop", args = {0}, result = S, kind = "static"},
    {"getDuration", args = {0}, result = -1, kind = "static"},
    {"setLoop", args = {0, true}, result = S, kind = "static"},
    {"getDefaultProfile", result = function(r) return tolua.type(r) == "mgexp.AudioProfile" end, kind = "static"},
    {"getProfile", args = {"ui"}, result = engines, kind = "overloaded"},
    {"setFinishCallback", args = {0, function() end}, result = nil, kind = "static"},
})
E["end"](E)
assert(functions() == handlers)
