-- Every generated function of mg.FileUtils and mg.UserDefault called once.
local S = mgtest.SELF
local root = mgtest.tmpdir()
mgtest.writeFile(root .. "/a.txt", "text")
local fu = mg.FileUtils:getInstance()
local function list(r) return type(r) == "table" and #r >= 1 end
mgtest.callEach(fu, "mg.FileUtils", {
    {"getInstance", on = mg.FileUtils, kind = "static", result = function(r) return r == fu end},
    {"setDefaultResourceRootPath", args = {root}, result = S},
    {"setSearchPaths", args = {{root}}, result = S},
    {"addSearchPath", args = {root .. "/sub"}, result = S, expects = 1},
    {"getSearchPaths", result = list},
    {"setSearchResolutionsOrder", args = {{"hd"}}, result = S},
    {"addSearchResolutionsOrder", args = {"sd", true}, result = S, expects = 1},
    {"getSearchResolutionsOrder", result = function(r) return r[1] == "sd/" end},
    {"setFilenameLookupDictionary", args = {{b = "a.txt"}}, result = S},
    {"fullPathForFilename", args = {"b"}, result = root .. "/a.txt"},
    {"fullPathFromRelativeFile", args = {"c.txt", root .. "/a.txt"}, result = root .. "/c.txt"},
    {"isFileExist", args = {"a.txt"}, result = true},
    {"getFileSize", args = {"a.txt"}, result = 4},
    {"isAbsolutePath", args = {root}, result = true},
    {"writeToFile", args = {{k = "v"}, root .. "/d.plist"}, result = true},
    {"getValueMapFromFile", args = {"d.plist"}, result = function(r) return r.k == "v" end},
    {"getValueVectorFromFile", args = {"d.plist"}, result = function(r) return next(r) == nil end},
    {"getValueMapFromData", args = {"<plist><dict/></plist>", 22}, result = function(r) return next(r) == nil end},
    {"loadFilenameLookup", args = {"d.plist"}, label = "loadFilenameLookupDictionaryFromFile", result = S},
    {"createDirectory", args = {root .. "/e/f"}, result = true},
    {"isDirectoryExist", args = {root .. "/e/f"}, result = true},
    {"removeDirectory", args = {root .. "/e"}, result = true},
    {"renameFile", args = {root, "a.txt", "g.txt"}, result = true},
    {"removeFile", args = {root .. "/g.txt"}, result = true},
    {"setWritablePath", args = {root}, result = S},
    {"getWritablePath", result = root .. "/"},
    {"setPopupNotify", args = {false}, result = S},
    {"isPopupNotify", result = false},
    {"purgeCachedEntries", result = S},
    {"destroyInstance", on = mg.FileUtils, kind = "static", result = S},
})
fu = mg.FileUtils:getInstance()
fu:setWritablePath(root)

local ud = mg.UserDefault:getInstance()
mgtest.callEach(ud, "mg.UserDefault", {
    {"getXMLFilePath", on = mg.UserDefault, kind = "static", result = root .. "/UserDefault.xml"},
    {"setIntegerForKey", args = {"i", 3}, result = S},
    {"getIntegerForKey", args = {"i", 0}, result = 3, expects = 1},
    {"setFloatForKey", args = {"f", 0.5}, result = S},
    {"getFloatForKey", args = {"f"}, result = 0.5},
    {"setDoubleForKey", args = {"d", 0.1}, result = S},
    {"getDoubleForKey", args = {"d"}, result = 0.1},
    {"setBoolForKey", args = {"b", true}, result = S},
    {"getBoolForKey", args = {"b", false}, result = true, expects = 1},
    {"setStringForKey", args = {"s", "x"}, result = S},
    {"getStringForKey", args = {"s"}, result = "x"},
    {"flush", result = S},
    {"isXMLFileExist", on = mg.UserDefault, kind = "static", result = true},
    {"destroyInstance", on = mg.UserDefault, kind = "static", result = S},
})
