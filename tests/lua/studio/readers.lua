-- Widget layouts and scenes read back with their widgets, components and
-- action objects; a widget class defined in Lua; the components' own values.
local dir = mgtest.tmpdir()
local scene = mgtest.runningScene()

-- A widget class of the script, with its custom properties as compact JSON.
local made, properties = 0, {}
local reader = mgs.CustomGUIReader:create("Badge", function()
    made = made + 1
    return mgui.Text:create()
end, function(...)
    properties[#properties + 1] = {select("#", ...), ...}
end)
assert(tolua.type(reader) == "mgs.CustomGUIReader")
-- A create function answering no engine object gives no widget.
mgs.CustomGUIReader:create("Broken", function() return {} end, function() error("never") end)

mgtest.writeFile(dir .. "/ui.json", [[
{"version": "1.2.3.4",
 "widget": {"class": "Layout", "name": "root", "width": 480, "height": 320, "children": [
   {"class": "Button", "name": "ok", "tag": 5, "actionTag": 11, "x": 10, "y": 20},
   {"class": "Badge", "name": "badge", "customProperty": {"level": 3, "tags": ["a", {"b": null}]}},
   {"class": "Broken", "name": "broken"},
   {"class": "Nothing", "name": "nothing"}]},
 "animation": {"actions": [{"name": "slide", "unitTime": 0.05, "nodes": [
   {"actionTag": 11, "frames": [{"index": 0, "x": 10, "y": 20}, {"index": 4, "x": 110, "y": 20}]}]}]}}
]])
local gui = mgs.GUIReader:getInstance()
gui:setFilePath(dir .. "/")
assert(gui:getFilePath() == dir .. "/")
local root = gui:widgetFromJsonFile("ui.json")
assert(tolua.type(root) == "mgui.Layout" and root:getName() == "root" and root:getContentSize().width == 480)
local ok = root:getChildByName("ok")
assert(tolua.type(ok) == "mgui.Button" and ok:getTag() == 5 and ok:getActionTag() == 11 and ok:getPositionX() == 10)
local badge = root:getChildByName("badge")
assert(tolua.type(badge) == "mgui.Text" and made == 1)
assert(root:getChildByName("broken") == nil and root:getChildByName("nothing") == nil)
assert(#properties == 1 and properties[1][1] == 3, #properties)
assert(properties[1][2] == "Badge" and properties[1][3] == badge, tostring(properties[1][3]))
assert(properties[1][4] == '{"level":3,"tags":["a",{"b":null}]}', properties[1][4])
assert(gui:getVersionInteger("1.2.3.4") == 1234 and gui:getVersionInteger("2.x") == 2000)
assert(gui:widgetFromJsonFile("missing.json") == nil and gui:widgetFromBinaryFile("ui.csb") == nil)

-- A second reader for the class takes over its properties.
local second = {}
mgs.CustomGUIReader:create("Badge", function() return mgui.Text:create() end,
    function(name) second[#second + 1] = name end)
gui:widgetFromJsonFile("ui.json")
assert(#properties == 1 and #second == 1 and second[1] == "Badge", #second)

-- The layout's action object moves the button.
scene:addChild(root)
local manager = mgs.ActionManagerEx:getInstance()
local action = manager:getActionByName(dir .. "/ui.json", "slide") or manager:getActionByName("ui.json", "slide")
assert(tolua.type(action) == "mgs.ActionObject" and action:getName() == "slide")
assert(math.abs(action:getTotalTime() - 0.2) < 1e-6)
local finished = 0
manager:playActionByName("ui.json", "slide", mg.CallFunc:create(function() finished = finished + 1 end))
mgtest.step(16)
assert(math.abs(ok:getPositionX() - 110) < 1e-3 and finished == 1, ok:getPositionX() .. " " .. finished)
action:updateToFrameByTime(0.1)
assert(math.abs(ok:getPositionX() - 60) < 1e-3, ok:getPositionX())

-- A scene with components.
mgtest.writeFile(dir .. "/stats.json", '{"hp": 7, "speed": 1.5, "alive": true, "name": "hero"}')
mgtest.writeFile(dir .. "/scene.json", [[
{"name": "scene", "tag": 1, "components": [{"class": "ComAttribute", "name": "stats", "file": "]] .. dir .. [[/stats.json"},
   {"class": "ComAudio", "name": "music", "file": "theme.ogg", "loop": true}, {"class": "ComRender"},
   {"class": "Unknown"}],
 "children": [{"name": "hero", "tag": 2, "x": 10, "components": [{"class": "ComController"}]}]}
]])
local sceneReader = mgs.SceneReader:getInstance()
assert(sceneReader == mgs.SceneReader:getInstance() and mgs.SceneReader:sceneReaderVersion() == "1.0.0.0")
local world = sceneReader:createNodeWithSceneFile(dir .. "/scene.json")
assert(world:getName() == "scene" and sceneReader:getAttachComponentType() == 0)
assert(sceneReader:getNodeByTag(2):getName() == "hero" and sceneReader:getNodeByTag(9) == nil)
local stats = world:getComponent("stats")
assert(tolua.type(stats) == "mgs.ComAttribute")
assert(stats:getInt("hp") == 7 and stats:getFloat("speed") == 1.5 and stats:getBool("alive") and stats:getString("name") == "hero")
assert(stats:getInt("missing") == 0 and stats:getInt("missing", 7) == 7 and stats:getString("missing", "x") == "x")
local music = world:getComponent("music")
assert(tolua.type(music) == "mgs.ComAudio" and music:getFile() == "theme.ogg" and music:isLoop())
local render = world:getComponent("ComRender")
assert(tolua.type(render) == "mgs.ComRender" and render:getNode():getParent() == world)
assert(tolua.type(sceneReader:getNodeByTag(2):getComponent("ComController")) == "mgs.ComController")
assert(sceneReader:createNodeWithSceneFile(dir .. "/scene.json", 1) and sceneReader:getAttachComponentType() == 1)
assert(sceneReader:setTarget(function() error("never called") end) == sceneReader)
sceneReader:createNodeWithSceneFile(dir .. "/scene.json")
assert(mgs.SceneReader:destroyInstance() == mgs.SceneReader and sceneReader:getNodeByTag(2) == nil)

-- Components made by scripts.
local attribute = mgs.ComAttribute:create()
attribute:setInt("a", 3):setFloat("b", 0.5):setBool("c", true):setString("d", "text")
assert(attribute:getInt("a") == 3 and attribute:getFloat("b") == 0.5 and attribute:getBool("c"))
assert(attribute:getString("d") == "text" and not attribute:parse(dir .. "/none.json"))
assert(tolua.type(mgs.ComAttribute:createInstance()) == "mgs.ComAttribute")
local node = mg.Node:create()
local holder = mgs.ComRender:create(node, "holder")
assert(holder:getNode() == node and mgs.ComRender:create():getNode() == nil)
assert(tolua.type(mgs.ComController:new()) == "mgs.ComController")
local audio = mgs.ComAudio:create()
audio:setFile("none.ogg"):setLoop(false):setEffectsVolume(0.5):setBackgroundMusicVolume(0.25)
assert(audio:getFile() == "none.ogg" and math.abs(audio:getEffectsVolume() - 0.5) < 1e-6)
assert(math.abs(audio:getBackgroundMusicVolume() - 0.25) < 1e-6 and not audio:isBackgroundMusicPlaying())
assert(audio["end"](audio) == audio)

-- Reports.
mgtest.fails("mgs.CustomGUIReader:create has wrong number of arguments: 2, was expecting 3", mgs.CustomGUIReader.create,
    mgs.CustomGUIReader, "a", function() end)
mgtest.fails("mgs.CustomGUIReader:create has wrong number of arguments: 4, was expecting 3", mgs.CustomGUIReader.create,
    mgs.CustomGUIReader, "a", function() end, function() end, 1)
mgtest.fails("...error in function 'lua_mg_CustomGUIReader_create'....", mgs.CustomGUIReader.create, mgs.CustomGUIReader,
    "a", 1, 2)
mgtest.fails("...mgs.ComAudio:playEffect has wrong number of arguments: 2, was expecting 0...", audio.playEffect, audio, "a", 1)
mgtest.fails("mgs.ComRender:create has wrong number of arguments: 1, was expecting 0", mgs.ComRender.create,
    mgs.ComRender, node)
mgtest.fails("...mgs.SceneReader:setTarget has wrong number of arguments: 0, was expecting 1...", sceneReader.setTarget,
    sceneReader)
mgtest.fails("...mgs.ComAudio:stopBackgroundMusic has wrong number of arguments: 1, was expecting 1...",
    audio.stopBackgroundMusic, audio, "x")
