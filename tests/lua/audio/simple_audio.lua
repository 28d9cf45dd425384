-- mg.SimpleAudioEngine: background music and effects played through the
-- sound device, from WAV and Ogg Vorbis files written here.
local S = mgtest.SELF
local A = mg.SimpleAudioEngine
local dir = mgtest.tmpdir()
local long, short, tune = dir .. "/long.wav", dir .. "/short.wav", dir .. "/tune.ogg"
assert(mgtest.writeSound(long, "wav", 2))
assert(mgtest.writeSound(short, "wav", 0.05, 8000, 2, 8))
assert(mgtest.writeSound(tune, "ogg", 0.3, 22050, 2))

local audio = A:getInstance()
assert(tolua.type(audio) == "mg.SimpleAudioEngine" and A:getInstance() == audio)
assert(debug.getregistry()["mg.SimpleAudioEngine"] == A)

-- Music: preloaded, played, paused, resumed, stopped.
assert(not audio:isMusicPlaying() and not audio:willPlayMusic())
assert(audio:preloadMusic(tune) == audio and audio:willPlayMusic() and not audio:isMusicPlaying())
audio:playMusic(tune, true)
assert(audio:isMusicPlaying() and not audio:willPlayMusic())
audio:pauseMusic()
assert(not audio:isMusicPlaying() and audio:willPlayMusic())
audio:resumeMusic()
assert(audio:isMusicPlaying())
mgtest.step(3)
assert(audio:isMusicPlaying())
for _, case in ipairs({{0.25, 0.25}, {3, 1}, {-1, 0}, {0 / 0, 0}, {"0.5", 0.5}}) do
    audio:setMusicVolume(case[1])
    assert(audio:getMusicVolume() == case[2], tostring(case[1]))
end
audio:stopMusic()
assert(not audio:isMusicPlaying() and audio:willPlayMusic())
audio:stopMusic(true)
assert(not audio:willPlayMusic())

-- Music that does not loop ends by itself; rewinding plays it again.
audio:playMusic(short)
assert(audio:isMusicPlaying())
assert(mgtest.stepUntil(function() return not audio:isMusicPlaying() end, 5))
audio:rewindMusic()
assert(audio:isMusicPlaying())
audio:stopMusic(true)

-- Effects: ids rising from 1, each addressed on its own.
local first = audio:playEffect(long, true)
local second = audio:playEffect(tune, false, 1.5, -0.5, 0.5)
assert(first >= 1 and second == first + 1)
audio:setEffectsVolume(0.5)
assert(audio:getEffectsVolume() == 0.5)
audio:pauseEffect(first)
audio:resumeEffect(first)
audio:pauseAllEffects()
audio:resumeAllEffects()
audio:stopEffect(first)
audio:stopEffect(first)  -- an id that is gone, and ones never given, do nothing
audio:pauseEffect(12345)
-- Odd pitches and pans are brought into range.
assert(audio:playEffect(short, false, 0 / 0, 7, -3) == second + 1)
audio:stopAllEffects()
audio:preloadEffect(short)
audio:unloadEffect(short)
assert(audio:playEffect(short) == second + 2)

-- Files that cannot be played: an id of 0, a log line, nothing playing.
mgtest.writeFile(dir .. "/broken.wav", "RIFF\36\0\0\0WAVEfmt \16\0\0\0\1\0")
mgtest.writeFile(dir .. "/text.ogg", "not a sound at all")
for _, case in ipairs({
    {dir .. "/missing.wav", "the file is missing or empty"},
    {dir .. "/broken.wav", "the WAV file has no format or no data"},
    {dir .. "/text.ogg", "not a WAV or Ogg Vorbis file"},
}) do
    mgtest.clearLog()
    assert(audio:playEffect(case[1]) == 0)
    assert(mgtest.hasLine('Audio: cannot play "' .. case[1] .. '": ' .. case[2]), case[1])
    audio:playMusic(case[1])
    assert(not audio:isMusicPlaying() and not audio:willPlayMusic())
end
-- A number is a path too.
mgtest.clearLog()
audio:preloadMusic(3)
assert(mgtest.hasLine('Audio: cannot play "3": the file is missing or empty'))

-- destroyInstance stops everything; the value scripts hold stays usable.
audio:playMusic(long, true)
audio:setEffectsVolume(0.2)
assert(A:destroyInstance() == A)
assert(not audio:isMusicPlaying() and not audio:willPlayMusic() and audio:getEffectsVolume() == 1)
assert(A:getInstance() == audio)
assert(audio:playEffect(short) == 1)
audio:stopAllEffects()

-- The count messages name the engine's functions.
for _, case in ipairs({
    {function() audio:playEffect(short, false, 1, 0, 1, 1) end,
     "mg.SimpleAudioEngine:playEffect has wrong number of arguments: 6, was expecting 1 \n"},
    {function() audio:stopMusic(true, 1) end,
     "mg.SimpleAudioEngine:stopBackgroundMusic has wrong number of arguments: 2, was expecting 0 \n"},
    {function() audio:preloadMusic() end,
     "mg.SimpleAudioEngine:preloadBackgroundMusic has wrong number of arguments: 0, was expecting 1 \n"},
    {function() A:getInstance(1) end,
     "mg.SimpleAudioEngine:getInstance has wrong number of arguments: 1, was expecting 0\n "},
    {function() A:destroyInstance(1) end,
     "mg.SimpleAudioEngine:end has wrong number of arguments: 1, was expecting 0\n "},
    {function() A.isMusicPlaying({}) end, "error in function 'lua_mg_mgsound_SimpleAudioEngine_isBackgroundMusicPlaying'."},
    {function() audio:pauseEffect({}) end,
     "invalid arguments in function 'lua_mg_mgsound_SimpleAudioEngine_pauseEffect'"},
}) do
    local ok, err = pcall(case[1])
    assert(not ok and err:find(case[2], 1, true), tostring(err))
end

-- Every function once.
mgtest.callEach(audio, "mg.SimpleAudioEngine", {
    {"preloadMusic", args = {tune}, result = S, label = "preloadBackgroundMusic"},
    {"stopMusic", result = S, label = "stopBackgroundMusic"},
    {"stopAllEffects", result = S},
    {"getMusicVolume", result = 1, label = "getBackgroundMusicVolume"},
    {"resumeMusic", result = S, label = "resumeBackgroundMusic"},
    {"setMusicVolume", args = {0.5}, result = S, label = "setBackgroundMusicVolume"},
    {"preloadEffect", args = {short}, result = S},
    {"isMusicPlaying", result = false, label = "isBackgroundMusicPlaying"},
    {"getEffectsVolume", result = 1},
    {"willPlayMusic", result = true, label = "willPlayBackgroundMusic"},
    {"pauseEffect", args = {1}, result = S},
    {"playEffect", args = {short}, result = 2, expects = 1},
    {"rewindMusic", result = S, label = "rewindBackgroundMusic"},
    {"playMusic", args = {tune, true}, result = S, label = "playBackgroundMusic", expects = 1},
    {"resumeAllEffects", result = S},
    {"setEffectsVolume", args = {0.75}, result = S},
    {"stopEffect", args = {2}, result = S},
    {"pauseMusic", result = S, label = "pauseBackgroundMusic"},
    {"pauseAllEffects", result = S},
    {"unloadEffect", args = {short}, result = S},
    {"resumeEffect", args = {2}, result = S},
    {"destroyInstance", on = A, result = S, kind = "static", label = "end"},
    {"getInstance", on = A, result = audio, kind = "static"},
})
