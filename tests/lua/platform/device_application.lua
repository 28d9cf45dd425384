-- Device statics, the application object (no reference count: a plain typed
-- userdata) and the desktop view's creators; every generated function called once.
local S = mgtest.SELF
local typed = mgtest.typed

-- mg.Device: functions of the class table; the DPI is the display's (96 headless).
mgtest.callEach(mg.Device, "mg.Device", {
    {"setAccelerometerEnabled", args = {true}, result = S, kind = "static"},
    {"setKeepScreenOn", args = {n = 1}, result = S, kind = "static"},
    {"setAccelerometerInterval", args = {0.5}, result = S, kind = "static"},
    {"getDPI", result = 96, kind = "static"},
})
local ok, err = pcall(mg.Device.getDPI)
assert(not ok and err:find("error in function 'lua_mg_Device_getDPI'.", 1, true), err)
mgtest.clearLog()
mgtest.fails("invalid arguments in function 'lua_mg_Device_setKeepScreenOn'", mg.Device.setKeepScreenOn, mg.Device, 1)
assert(mgtest.count("mg.Device:setKeepScreenOn argument #2 is 'number'; 'boolean' expected.", true) == 1)

-- mg.Application: the running application, with the language of the
-- environment; the animation interval reaches the director unnarrowed.
local app = mg.Application:getInstance()
assert(tolua.type(app) == "mg.Application")
local code = app:getCurrentLanguageCode()
assert(type(code) == "string" and #code >= 2)
assert(type(app:getCurrentLanguage()) == "number")
if code == "en" then assert(app:getCurrentLanguage() == 0) end
mgtest.callEach(app, "mg.Application", {
    {"getTargetPlatform", result = 1},
    {"getCurrentLanguage", result = app:getCurrentLanguage()},
    {"getCurrentLanguageCode", result = code},
    {"setAnimationInterval", args = {1 / 60}, result = S},
    {"openURL", args = {"file:///etc/passwd"}, result = false},
    {"getInstance", on = mg.Application, kind = "static", result = typed("mg.Application")},
})
assert(mg.Director:getInstance():getAnimationInterval() == 1 / 60)
-- Only web and mail addresses go to the desktop's opener.
mgtest.clearLog()
assert(app:openURL("javascript:alert(1)") == false and app:openURL("no address") == false)
assert(mgtest.hasLine("openURL: not a web or mail address: javascript:alert(1)"))
assert(mgtest.hasLine("openURL: not a web or mail address: no address"))
ok, err = pcall(app.getTargetPlatform, mg.Application)
assert(not ok and err:find("error in function 'lua_mg_Application_getTargetPlatform'.", 1, true), err)

-- mg.GLViewImpl: views of a rectangle (zoom 1 unless given), of 960 x 640,
-- and of the screen (960 x 640 headless).
local function frame(view, w, h, zoom)
    local size = view:getFrameSize()
    return tolua.type(view) == "mg.GLViewImpl" and size.width == w and size.height == h
        and view:getFrameZoomFactor() == zoom and view:getViewName() == "v"
end
local rect = {x = 0, y = 0, width = 200, height = 100}
mgtest.callEach(mg.GLViewImpl, "mg.GLViewImpl", {
    {"createWithRect", args = {"v", rect}, kind = "static", result = function(r) return frame(r, 200, 100, 1) end,
     expects = 2},
    {"create", args = {"v"}, kind = "static", result = function(r) return frame(r, 960, 640, 1) end},
    {"createWithFullScreen", args = {"v"}, kind = "static", result = function(r) return frame(r, 960, 640, 1) end},
})
assert(frame(mg.GLViewImpl:createWithRect("v", rect, 2), 200, 100, 2))
mgtest.fails("invalid arguments in function 'lua_mg_GLViewImpl_createWithRect'",
    mg.GLViewImpl.createWithRect, mg.GLViewImpl, "v", "rect")
mgtest.fails("mg.GLViewImpl:createWithRect has wrong number of arguments: 1, was expecting 2\n ",
    mg.GLViewImpl.createWithRect, mg.GLViewImpl, "v")
mgtest.fails("mg.GLViewImpl:create has wrong number of arguments: 0, was expecting 1\n ",
    mg.GLViewImpl.create, mg.GLViewImpl)
