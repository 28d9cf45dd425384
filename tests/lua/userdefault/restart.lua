-- User defaults live in "UserDefault.xml" in the writable path: a second run
-- of the runner, a new process, reads what the first run wrote.
local secondRun = os.getenv("MG_USERDEFAULT_DIR")
local dir = secondRun or mgtest.tmpdir()
mg.FileUtils:getInstance():setWritablePath(dir)

-- Floats that take nine significant digits to come back the same (each
-- is a float exactly).
local floats = {1000 + 2 ^ -14, 1 + 2 ^ -23, -16777215, (2 - 2 ^ -23) * 2 ^ 127, 2 ^ -149, 0.5}
local function floatsCameBack(ud)
    for i, value in ipairs(floats) do
        local got = ud:getFloatForKey("float" .. i)
        assert(got == value, ("float %d: %.17g, expected %.17g"):format(i, got, value))
    end
end

if not secondRun then
    assert(mg.UserDefault:getXMLFilePath() == dir .. "/UserDefault.xml")
    assert(mg.UserDefault:isXMLFileExist() == false)
    local ud = mg.UserDefault:getInstance()
    assert(tolua.type(ud) == "mg.UserDefault" and mg.UserDefault:getInstance() == ud)
    assert(ud:setIntegerForKey("count", 2.9) == ud)  -- truncated to 2
    ud:setFloatForKey("ratio", 0.5)
    ud:setDoubleForKey("precise", 1 / 3)
    for i, value in ipairs(floats) do ud:setFloatForKey("float" .. i, value) end
    floatsCameBack(ud)
    ud:setBoolForKey("sound", true)
    ud:setStringForKey("name", "Ann <&> \"Bo\"")
    ud:setStringForKey(5, "five")  -- a number key is its text
    ud:setStringForKey("my key", "spaced")
    assert(mg.UserDefault:isXMLFileExist())

    -- Reads in the same run, with and without defaults.
    assert(ud:getIntegerForKey("count") == 2 and ud:getIntegerForKey("none", 7) == 7)
    assert(ud:getBoolForKey("none", nil) == false and ud:getBoolForKey("none", true) == true)
    assert(ud:getStringForKey("none", 42) == "42" and ud:getStringForKey("5") == "five")
    assert(ud:getFloatForKey("none") == 0 and ud:getDoubleForKey("none", 2.5) == 2.5)

    -- Conversions: setters refuse bad values, getters name the wrong count.
    mgtest.clearLog()
    mgtest.fails("mg.UserDefault:getIntegerForKey has wrong number of arguments: 2, was expecting 1 \n",
        ud.getIntegerForKey, ud, "count", "x")
    assert(#mgtest.lines() == 1)
    mgtest.fails("mg.UserDefault:getFloatForKey has wrong number of arguments: 0, was expecting 1 \n",
        ud.getFloatForKey, ud)
    mgtest.fails("invalid arguments in function 'lua_mg_UserDefault_setBoolForKey'", ud.setBoolForKey, ud, "sound", 1)
    assert(ud:getBoolForKey("sound") == true)
    mgtest.fails("mg.UserDefault:getInstance has wrong number of arguments: 1, was expecting 0\n",
        mg.UserDefault.getInstance, mg.UserDefault, 1)
    local ok, err = pcall(mg.UserDefault.getXMLFilePath)
    assert(not ok and err:find("^error in function 'lua_mg_UserDefault_getXMLFilePath'%."), err)

    -- The second run.
    local me = debug.getinfo(1, "S").source:gsub("^@", "")
    local run = io.popen(("MG_USERDEFAULT_DIR='%s' '%s' '%s' 2>&1"):format(dir, mgtest.runner, me))
    local output = run:read("*a")
    run:close()
    assert(output:find("1 passed, 0 failed", 1, true), output)
else
    local ud = mg.UserDefault:getInstance()
    assert(ud:getIntegerForKey("count") == 2)
    assert(ud:getFloatForKey("ratio") == 0.5 and ud:getDoubleForKey("precise") == 1 / 3)
    floatsCameBack(ud)
    assert(ud:getBoolForKey("sound") == true and ud:getBoolForKey("none") == false)
    assert(ud:getStringForKey("name") == "Ann <&> \"Bo\"")
    assert(ud:getStringForKey(5) == "five" and ud:getStringForKey("my key") == "spaced")

    -- A store fetched before destroyInstance no longer reaches the engine.
    assert(mg.UserDefault:destroyInstance() == mg.UserDefault)
    mgtest.fails("invalid 'cobj' in function 'lua_mg_UserDefault_getIntegerForKey'", ud.getIntegerForKey, ud, "count")
    local again = mg.UserDefault:getInstance()
    assert(again:getIntegerForKey("count") == 2)

    local fu = mg.FileUtils:getInstance()
    mg.FileUtils:destroyInstance()
    mgtest.fails("invalid 'cobj' in function 'lua_mg_FileUtils_getWritablePath'", fu.getWritablePath, fu)
    assert(mg.FileUtils:getInstance():isAbsolutePath("/x"))
end
