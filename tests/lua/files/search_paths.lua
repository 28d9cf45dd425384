-- Files through search paths on the real file system: resolution order,
-- the lookup dictionary, property lists written and read back, folders.
local fu = mg.FileUtils:getInstance()
assert(tolua.type(fu) == "mg.FileUtils")
assert(mg.FileUtils:getInstance() == fu)

local root = mgtest.tmpdir()
mgtest.writeFile(root .. "/low/a.txt", "low a")
mgtest.writeFile(root .. "/high/a.txt", "high a")
mgtest.writeFile(root .. "/high/hd/b.txt", "high hd b")
mgtest.writeFile(root .. "/low/b.txt", "low b")
mgtest.writeFile(root .. "/low/hd/a.txt", "low hd a")

-- Search paths in order, each with the resolution folders in order.
assert(fu:setSearchPaths({root .. "/low", root .. "/high"}) == fu)
assert(fu:fullPathForFilename("a.txt") == root .. "/low/a.txt")
fu:addSearchPath(root .. "/high", true)
assert(fu:getSearchPaths()[1] == root .. "/high/")
assert(fu:fullPathForFilename("a.txt") == root .. "/high/a.txt")
assert(fu:fullPathForFilename("b.txt") == root .. "/low/b.txt")
fu:setSearchResolutionsOrder({"hd"})
assert(fu:fullPathForFilename("b.txt") == root .. "/high/hd/b.txt")
-- A file in an earlier path wins over one in a later path's resolution folder.
assert(fu:fullPathForFilename("a.txt") == root .. "/high/a.txt")
local order = fu:getSearchResolutionsOrder()
assert(order[1] == "hd/" and order[#order] == "")
fu:setSearchResolutionsOrder({})
fu:addSearchResolutionsOrder("hd", true)
assert(fu:getSearchResolutionsOrder()[1] == "hd/")
assert(fu:isFileExist("b.txt") and not fu:isFileExist("c.txt"))
assert(fu:isFileExist(nil) == false)  -- nil reads as the empty path
assert(fu:isDirectoryExist("hd") and fu:isAbsolutePath(root) and not fu:isAbsolutePath("a.txt"))
assert(fu:getFileSize("a.txt") == #"high a" and fu:getFileSize("missing.txt") == -1)
assert(fu:fullPathFromRelativeFile("c.png", root .. "/low/a.txt") == root .. "/low/c.png")

-- The lookup dictionary maps names before the search, from a table or a file.
fu:setFilenameLookupDictionary({["alias.txt"] = "a.txt"})
assert(fu:fullPathForFilename("alias.txt") == root .. "/high/a.txt")
assert(fu:writeToFile({metadata = {version = 1}, filenames = {["other.txt"] = "b.txt"}}, root .. "/low/lookup.plist"))
assert(fu:loadFilenameLookup("lookup.plist") == fu)
assert(fu:fullPathForFilename("other.txt") == root .. "/high/hd/b.txt")
assert(fu:fullPathForFilename("alias.txt") == "alias.txt")  -- replaced, not merged
mgtest.clearLog()
fu:writeToFile({metadata = {version = 2}, filenames = {}}, root .. "/low/v2.plist")
fu:loadFilenameLookup("v2.plist")
assert(mgtest.hasLine("ERROR: Invalid filenameLookup dictionary version: 2. Filename: v2.plist"))
assert(fu:fullPathForFilename("other.txt") == root .. "/high/hd/b.txt")
fu:setFilenameLookupDictionary({})

-- A value map round trip, found through the search paths.
local data = {
    name = "hero", level = 7, ratio = 0.25, alive = true, dead = false,
    items = {"sword", "shield", 3},
    stats = {hp = 10, mp = {cur = 1, max = 2}},
    empty = {},
    [5] = "five",
}
assert(fu:writeToFile(data, root .. "/low/save.plist"))
local back = fu:getValueMapFromFile("save.plist")
assert(back.name == "hero" and back.level == 7 and back.ratio == 0.25)
assert(back.alive == true and back.dead == false and back["5"] == "five")
assert(#back.items == 3 and back.items[1] == "sword" and back.items[3] == 3)
assert(back.stats.hp == 10 and back.stats.mp.max == 2)
assert(type(back.empty) == "table" and next(back.empty) == nil)
assert(next(fu:getValueMapFromFile("missing.plist")) == nil)

-- A property list whose root is an array.
mgtest.writeFile(root .. "/low/list.plist",
    '<?xml version="1.0"?><plist version="1.0"><array><string>x</string><integer>4</integer>' ..
    '<true/><dict><key>k</key><real>1.5</real></dict></array></plist>')
local list = fu:getValueVectorFromFile("list.plist")
assert(#list == 4 and list[1] == "x" and list[2] == 4 and list[3] == true and list[4].k == 1.5)
assert(next(fu:getValueVectorFromFile("save.plist")) == nil)  -- its root is a dictionary

-- Property-list text in memory; the size must lie within the text.
local text = '<plist version="1.0"><dict><key>a</key><integer>1</integer></dict></plist>'
assert(fu:getValueMapFromData(text, #text).a == 1)
assert(next(fu:getValueMapFromData(text, 20)) == nil)  -- cut short: no list
for _, size in ipairs({#text + 1, -1}) do
    local ok, err = pcall(fu.getValueMapFromData, fu, text, size)
    assert(not ok and err:find("ASSERT FAILED ON LUA EXECUTE: data size out of range"), err)
end

-- Folders, renames and removals.
local deep = root .. "/made/one/two"
assert(fu:createDirectory(deep) and fu:isDirectoryExist(deep))
mgtest.writeFile(deep .. "/f.txt", "x")
assert(fu:renameFile(deep, "f.txt", "g.txt"))
assert(fu:isFileExist(deep .. "/g.txt") and not fu:isFileExist(deep .. "/f.txt"))
assert(not fu:renameFile(deep, "f.txt", "h.txt"))
-- A rename the system refuses (into a folder that is not there) answers false.
assert(not fu:renameFile(deep, "g.txt", "no/such/h.txt") and fu:isFileExist(deep .. "/g.txt"))
assert(fu:removeFile(deep .. "/g.txt") and not fu:removeFile(deep .. "/g.txt"))
assert(not fu:removeFile(deep))  -- a folder is no file
mgtest.writeFile(deep .. "/k.txt", "x")
assert(fu:removeDirectory(root .. "/made") and not fu:isDirectoryExist(root .. "/made"))
assert(not fu:removeDirectory(root .. "/made"))

-- The writable path: under the user's data directory until set.
local writable = fu:getWritablePath()
assert(writable:sub(-1) == "/" and writable:find("/morrowgate/$"), writable)
assert(fu:setWritablePath(root) == fu and fu:getWritablePath() == root .. "/")

-- State and chaining.
assert(fu:setPopupNotify(false) == fu and fu:isPopupNotify() == false)
assert(fu:purgeCachedEntries() == fu)

-- Conversions.
local ok, err = pcall(fu.addSearchPath, fu, root, 1)
assert(not ok and err == "invalid arguments in function 'lua_mg_FileUtils_addSearchPath'", err)
ok, err = pcall(fu.loadFilenameLookup, fu)
assert(not ok and err == "mg.FileUtils:loadFilenameLookupDictionaryFromFile has wrong number of arguments: 0, was expecting 1 \n", err)
local before = fu:getSearchPaths()
ok, err = pcall(fu.setSearchPaths, fu, {"x", print})
assert(not ok and err:find("ASSERT FAILED ON LUA EXECUTE: string type is needed"), err)
assert(#fu:getSearchPaths() == #before)
fu:setSearchPaths({7})
assert(fu:getSearchPaths()[1]:find("7/$"))
ok, err = pcall(fu.writeToFile, fu, {f = print}, root .. "/bad.plist")
assert(not ok and err:find("not supported type"), err)
assert(not fu:isFileExist(root .. "/bad.plist"))
assert(mg.FileUtils:destroyInstance() == mg.FileUtils)
