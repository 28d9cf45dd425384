-- The loader reads node trees from layout files: classes, names, tags,
-- positions and children; bad files give nil and say why in the log.

local dir = mgtest.tmpdir()
local function layout(name, text)
    mgtest.writeFile(dir .. "/" .. name, text)
    return dir .. "/" .. name
end
local tree = layout("ui/tree.json", [[
{"name": "root", "tag": 1, "position": {"x": 10},
 "children": [
   {"class": "Sprite", "name": "hero", "tag": 2, "position": {"x": 40, "y": 20}},
   {"name": "panel", "tag": 3, "children": [{"name": "button", "tag": 4, "position": {"y": -5.5}}]}],
 "unknownMember": [1, 2, 3]}
]])

local root = mg.CSLoader:createNode(tree)
assert(tolua.type(root) == "mg.Node" and root:getName() == "root" and root:getTag() == 1)
assert(root:getPositionX() == 10 and root:getPositionY() == 0 and root:getChildrenCount() == 2)
local hero = root:getChildByName("hero")
assert(hero:getTag() == 2 and hero:getPositionX() == 40 and hero:getPositionY() == 20)
assert(root:getChildByTag(2) == hero)
local button = root:getChildByName("panel"):getChildByTag(4)
assert(button:getName() == "button" and button:getPositionY() == -5.5 and button:getParent():getTag() == 3)

-- The shared loader records the folder of the file it read; its own loaders too.
local loader = mg.CSLoader:getInstance()
assert(tolua.type(loader) == "mg.CSLoader" and loader == mg.CSLoader:getInstance())
assert(loader:isRecordJsonPath() and loader:getJsonPath() == dir .. "/ui/")
loader:setRecordJsonPath(false)
assert(loader:createNodeFromJson(tree):getName() == "root" and loader:getJsonPath() == "")
loader:setJsonPath("elsewhere/")
assert(loader:getJsonPath() == "elsewhere/")
assert(loader:loadNodeWithFile(tree):getChildByName("panel"):getTag() == 3)
assert(loader:loadNodeWithContent('{"name": "made", "children": [{"tag": 8}]}'):getChildByTag(8))

-- Each new loader is its own, collected with its value; the shared one stays,
-- also after destroyInstance, which resets it.
local own = mg.CSLoader:new()
assert(own ~= loader and mg.CSLoader:new() ~= own and own:isRecordJsonPath())
own:setRecordJsonPath(false)
assert(loader:isRecordJsonPath() == false)
own = nil
collectgarbage()
collectgarbage()
-- The collector deletes only loaders that Lua owns, and their values go null.
local collect, doomed = mg.CSLoader[".collector"], mg.CSLoader:new()
collect(loader)
collect(doomed)
assert(loader:getJsonPath() == "elsewhere/" and tolua.isnull(doomed))
mgtest.fails("invalid 'cobj' in function 'lua_mg_csloader_CSLoader_getJsonPath'", doomed.getJsonPath, doomed)
mg.CSLoader:destroyInstance()
assert(loader:isRecordJsonPath() and loader:getJsonPath() == "" and loader:init() == loader and loader:purge() == loader)
-- The shared loader is the engine's: Lua does not take it, and its
-- collection leaves it.
assert(tolua.takeownership(loader) == false)
collect(loader)
assert(not tolua.isnull(loader) and rawequal(loader, mg.CSLoader:getInstance()))
mg.CSLoader:destroyInstance()
assert(loader:isRecordJsonPath() and loader:getJsonPath() == "")

-- Files that give no tree, each with its line in the log.
local deep = {}
for i = 1, 70 do deep[i] = '{"children": [' end
local cases = {
    {"missing.json", nil, "no such file"},
    {"text.json", "not a layout", "not JSON: Invalid value. (at byte 1)"},
    {"array.json", "[1, 2]", "the layout must be an object"},
    {"class.json", '{"class": "Robot"}', 'no node class "Robot"'},
    {"tag.json", '{"children": [{"tag": "two"}]}', '"tag" must be an integer'},
    {"position.json", '{"position": [1, 2]}', '"position" must be an object'},
    {"child.json", '{"children": [3]}', "a child must be an object"},
    {"deep.json", table.concat(deep) .. "{}" .. ("]}"):rep(70), "nodes nest deeper than 64"},
}
for _, case in ipairs(cases) do
    local path = case[2] and layout(case[1], case[2]) or dir .. "/" .. case[1]
    mgtest.clearLog()
    assert(mg.CSLoader:createNode(path) == nil, case[1])
    assert(mgtest.count("studio layout " .. path .. ": " .. case[3]) == 1, case[1])
end
mgtest.clearLog()
assert(mg.CSLoader:createNode("tree.csb") == nil and loader:createNodeWithFlatBuffersFile(tree) == nil)
assert(loader:createNodeWithFlatBuffersForSimulator(tree) == nil)
assert(mgtest.count("studio layout tree.csb: there is no FlatBuffers reader") == 1)

-- No widget calls callbacks by name: nothing is bound.
assert(loader:bindCallback("onPress", "Click", nil, root) == false)

-- The generated texts.
mgtest.fails("mg.CSLoader:bindCallback has wrong number of arguments: 3, was expecting 4 \n",
            loader.bindCallback, loader, "a", "b", nil)
-- The engine's callback takes no Lua function: that shape is never taken.
mgtest.fails("mg.CSLoader:createNode has wrong number of arguments: 2, was expecting 1",
            mg.CSLoader.createNode, mg.CSLoader, tree, function() end)
mgtest.fails("mg.CSLoader:CSLoader has wrong number of arguments: 1, was expecting 0 \n", mg.CSLoader.new, mg.CSLoader, 1)
mgtest.fails("invalid arguments in function 'lua_mg_csloader_CSLoader_setRecordJsonPath'",
            loader.setRecordJsonPath, loader, "yes")
mgtest.fails("...error in function 'lua_mg_csloader_CSLoader_getInstance'....", mg.CSLoader.getInstance, loader)
