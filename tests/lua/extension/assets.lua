-- Assets managers against a local HTTP server: a manifest-based update that
-- writes, extracts and searches only what matches its hashes, a mismatch and
-- paths that would leave the storage refused, the old manager's version
-- file and package with its Lua delegate, and one call of each function.
local T = mgtest.typed
local H = mgtest.sha256
local dir = mgtest.tmpdir()
local files = mg.FileUtils:getInstance()
local root = dir .. "/w/"
files:setWritablePath(root)
local server = mgtest.httpServer()
local function ok(body)
    return "HTTP/1.1 200 OK\r\nContent-Length: " .. #body .. "\r\nConnection: close\r\n\r\n" .. body
end
local function read(path)
    local f = io.open(path, "rb")
    if not f then return nil end
    local data = f:read("*a")
    f:close()
    return data
end
local function requested(target)
    for _, request in ipairs(server:requests()) do
        if request.target == target then return true end
    end
    return false
end
local NEW_VERSION_FOUND, ALREADY_UP_TO_DATE, ASSET_UPDATED, ERROR_UPDATING, UPDATE_FINISHED, UPDATE_FAILED,
      ERROR_DECOMPRESS = 3, 4, 6, 7, 8, 9, 10
local UP_TO_DATE, FAIL_TO_UPDATE = 9, 10

-- A manager with its events, logged as "code:asset:message" (progress as "%:percent").
local managers = {}
local function manager(localManifest, storage)
    local path = dir .. "/local" .. #managers .. ".manifest"
    mgtest.writeFile(path, localManifest)
    local m = mg.AssetsManagerEx:create(path, storage)
    m:retain()
    managers[#managers + 1] = m
    local events = {}
    local listener = mg.EventListenerAssetsManagerEx:create(m, function(event)
        assert(event:getAssetsManagerEx() == m)
        local code = event:getEventCode()
        events[#events + 1] = code == 5 and ("%:" .. event:getPercent())
            or (code .. ":" .. event:getAssetId() .. ":" .. event:getMessage())
    end)
    mg.Director:getInstance():getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
    return m, events
end
local function settle(m)
    assert(mgtest.stepUntil(function()
        local state = m:getState()
        return state == UP_TO_DATE or state == FAIL_TO_UPDATE or state == 0
    end))
end
local function has(events, entry)
    for _, e in ipairs(events) do if e == entry then return true end end
    return false
end

-- A full update: changed assets fetched, the unchanged one not, a compressed
-- one extracted; the manifest saved and the folders searched first.
local pack = mgtest.zip({{"c.txt", "gamma"}, {"deep/d.txt", "delta", true}})
local manifestOf = function(version, assets, extra)
    local list = {}
    for name, a in pairs(assets) do
        list[#list + 1] = string.format('"%s": {"sha256": "%s"%s}', name, a[1], a[2] and ', "compressed": true' or "")
    end
    return string.format('{"version": "%s", "packageUrl": "%s", "remoteManifestUrl": "%s", %s "assets": {%s}, "searchPaths": ["res"]}',
        version, server:url("/files/"), server:url("/project.manifest"), extra or "", table.concat(list, ", "))
end
local remote = manifestOf("2", {["a.txt"] = {H("alpha")}, ["res/b.txt"] = {H("beta")}, ["pack.zip"] = {H(pack), true},
    ["same.txt"] = {H("same")}})
server:route("/project.manifest", ok(remote))
server:route("/version.manifest", ok('{"version": "2"}'))
for name, body in pairs({["a.txt"] = "alpha", ["res/b.txt"] = "beta", ["pack.zip"] = pack, ["same.txt"] = "same"}) do
    server:route("/files/" .. name, ok(body))
end
local m, events = manager(manifestOf("1", {["same.txt"] = {H("same")}},
    string.format('"remoteVersionUrl": "%s",', server:url("/version.manifest"))), "upd")
assert(m:getState() == 0 and m:getLocalManifest():getVersion() == "1" and m:getRemoteManifest() == nil)
m:update()
settle(m)
local store = root .. "upd/"
assert(m:getState() == UP_TO_DATE and m:getStoragePath() == store, table.concat(events, " "))
assert(has(events, NEW_VERSION_FOUND .. "::") and has(events, UPDATE_FINISHED .. "::") and has(events, "%:100"))
for _, name in ipairs({"a.txt", "res/b.txt", "pack.zip"}) do assert(has(events, ASSET_UPDATED .. ":" .. name .. ":"), name) end
assert(read(store .. "a.txt") == "alpha" and read(store .. "res/b.txt") == "beta")
assert(read(store .. "c.txt") == "gamma" and read(store .. "deep/d.txt") == "delta" and read(store .. "pack.zip") == nil)
assert(read(store .. "project.manifest") == remote and read(store .. "same.txt") == nil)
assert(not requested("/files/same.txt"))
local paths = files:getSearchPaths()
assert(paths[1] == store and paths[2] == store .. "res/", paths[1])
assert(files:fullPathForFilename("b.txt") == store .. "res/b.txt")
assert(m:getLocalManifest():getVersion() == "2" and m:getLocalManifest() == m:getRemoteManifest())
-- Checked again: the remote manifest has the same version.
m:checkUpdate()
assert(m:getState() ~= UP_TO_DATE)
settle(m)
assert(events[#events] == ALREADY_UP_TO_DATE .. "::")
-- A new manager over the same storage starts from the saved manifest.
assert(mg.AssetsManagerEx:create(dir .. "/none.manifest", "upd"):getLocalManifest():getVersion() == "2")

-- A hash that differs: nothing written, nothing searched; fetched again
-- once the server serves the right bytes.
server:route("/project.manifest", ok(manifestOf("3", {["x.txt"] = {H("good")}, ["y.txt"] = {H("fine")}})))
server:route("/files/x.txt", ok("evil"))
server:route("/files/y.txt", ok("fine"))
local bad, badEvents = manager(manifestOf("1", {}), "bad")
local before = #files:getSearchPaths()
bad:update()
settle(bad)
assert(bad:getState() == FAIL_TO_UPDATE and has(badEvents, ERROR_UPDATING .. ":x.txt:hash mismatch"))
assert(badEvents[#badEvents] == UPDATE_FAILED .. "::" and has(badEvents, ASSET_UPDATED .. ":y.txt:"))
assert(read(root .. "bad/x.txt") == nil and read(root .. "bad/y.txt") == nil and #files:getSearchPaths() == before)
assert(bad:getLocalManifest():getVersion() == "1")
server:route("/files/x.txt", ok("good"))
bad:downloadFailedAssets()
settle(bad)
assert(bad:getState() == UP_TO_DATE and read(root .. "bad/x.txt") == "good" and read(root .. "bad/y.txt") == "fine")

-- Paths that would leave the storage: the storage itself, an asset's name,
-- archive entries (absolute, "..", a link); other schemes are not fetched.
local escape, escapeEvents = manager(manifestOf("1", {}), "../escape")
escape:update()
settle(escape)
assert(escape:getStoragePath() == "" and escape:getState() == FAIL_TO_UPDATE)
assert(escapeEvents[#escapeEvents] == UPDATE_FAILED .. "::storage outside the writable path")
server:route("/project.manifest", ok(manifestOf("4", {["../evil.txt"] = {H("evil")}})))
local named, namedEvents = manager(manifestOf("1", {}), "named")
named:update()
settle(named)
assert(has(namedEvents, ERROR_UPDATING .. ":../evil.txt:path outside the storage") and not requested("/files/../evil.txt"))
assert(read(root .. "evil.txt") == nil and named:getState() == FAIL_TO_UPDATE)
-- The fourth archive is damaged: its entry's bytes no longer match their CRC.
for i, entries in ipairs({{{"ok.txt", "x"}, {"../up.txt", "x"}}, {{"/abs.txt", "x"}}, {{"link", "/etc/passwd", false, true}},
                          {{"ok.txt", "whole"}}}) do
    local zip = mgtest.zip(entries)
    if i == 4 then zip = zip:gsub("whole", "wholE", 1) end
    server:route("/project.manifest", ok(manifestOf("5", {["z" .. i .. ".zip"] = {H(zip), true}})))
    server:route("/files/z" .. i .. ".zip", ok(zip))
    local z, zEvents = manager(manifestOf("1", {}), "zip" .. i)
    z:update()
    settle(z)
    assert(has(zEvents, ERROR_DECOMPRESS .. ":z" .. i .. ".zip:not written") and z:getState() == FAIL_TO_UPDATE, i)
    assert(read(root .. "zip" .. i .. "/ok.txt") == nil and read(root .. "up.txt") == nil and read(root .. "zip" .. i .. "/link") == nil)
end
local schemes, schemeEvents = manager('{"version": "1", "remoteManifestUrl": "file:///etc/passwd"}', "scheme")
schemes:checkUpdate()
settle(schemes)
assert(schemeEvents[1] == "1::", schemeEvents[1])
local none, noneEvents = manager("not json", "none")
none:update()
assert(noneEvents[1] == "0::" and none:getLocalManifest() == nil)

-- The old manager: a version file (version, then the package's SHA-256) and
-- a package, reported to its Lua delegate.
local old = mg.AssetsManager:new(server:url("/old.zip"), server:url("/old.version"), "old")
old:retain()
local seen, took = mgtest.recorder()
old:setDelegate(function(percent) seen[#seen + 1] = "progress:" .. percent end, 0)
old:setDelegate(function(...) seen[#seen + 1] = "success:" .. select("#", ...) end, 1)
old:setDelegate(function(code) seen[#seen + 1] = "error:" .. code end, 2)
old:setDelegate(function() error("not filed") end, 3)
local oldPack = mgtest.zip({{"o.txt", "omega"}})
server:route("/old.zip", ok(oldPack))
server:route("/old.version", ok("5\n" .. H(oldPack) .. "\n"))
old:deleteVersion()
assert(old:checkUpdate() and old:getVersion() == "")
old:update()
assert(mgtest.stepUntil(function() return #seen == 2 end))
took("progress:100 success:0")
assert(old:getVersion() == "5" and read(root .. "old/o.txt") == "omega" and files:getSearchPaths()[1] == root .. "old/")
assert(not old:checkUpdate())
old:update()
assert(mgtest.stepUntil(function() return #seen == 1 end))
took("error:2")
server:route("/old.version", ok("6\n" .. H("other") .. "\n"))
old:update()
assert(mgtest.stepUntil(function() return #seen == 2 end))
took("progress:100 error:3")
assert(old:getVersion() == "5")
old:setStoragePath("/etc")
old:update()
took("error:0")
old:setVersionFileUrl("file:///etc/passwd")
assert(not old:checkUpdate())
old:setStoragePath("old")
old:update()
took("error:1")
local plain = mg.AssetsManager:new()
plain:retain()
assert(plain:getPackageUrl() == "" and plain:getVersionFileUrl() == "" and plain:getStoragePath() == "")
assert(mg.AssetsManager:new("p", "v"):getVersionFileUrl() == "v")
mgtest.failures({
    {"mg.AssetsManager:AssetsManager has wrong number of arguments: 4, was expecting 0 \n", mg.AssetsManager.new,
     mg.AssetsManager, "a", "b", "c", "d"},
    {"mg.AssetsManager:create has wrong number of arguments: 5, was expecting 6\n ", mg.AssetsManager.create,
     mg.AssetsManager, "a", "b", "c", 1, 2},
    {"invalid arguments in function 'lua_mg_extension_AssetsManager_create'", mg.AssetsManager.create,
     mg.AssetsManager, "a", "b", "c", print, print, print},
    {"mg.AssetsManager:setDelegate has wrong number of arguments: 1, was expecting 2\n", old.setDelegate, old, print},
    {"create has wrong number of arguments: 3, was expecting 2 \n", mg.EventListenerAssetsManagerEx.create,
     mg.EventListenerAssetsManagerEx, m, print, 1},
})
for _, case in ipairs({{old.setDelegate, old, 1, 0}, {old.setDelegate, old, print, "x"},
                       {mg.EventListenerAssetsManagerEx.create, mg.EventListenerAssetsManagerEx, old, print}}) do
    local okCall, err = pcall(unpack(case))
    assert(not okCall and err:find("error in function", 1, true), err)
end

-- A listener's function is released with the listener.
local functions = mgtest.registryCount("toluafix_refid_function_mapping")
local unused = mg.EventListenerAssetsManagerEx:create(m, function() end)
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions + 1)
mgtest.step()
assert(tolua.isnull(unused))
assert(mgtest.registryCount("toluafix_refid_function_mapping") == functions)

-- One call of each function.
server:route("/project.manifest", ok(manifestOf("2", {})))
mgtest.callEach(m, "mg.AssetsManagerEx", {
    {"getState", result = UP_TO_DATE}, {"checkUpdate", result = mgtest.SELF}, {"getStoragePath", result = store},
    {"update", result = mgtest.SELF}, {"getLocalManifest", result = T("mg.Manifest")},
    {"getRemoteManifest", result = T("mg.Manifest")}, {"downloadFailedAssets", result = mgtest.SELF},
    {"create", on = mg.AssetsManagerEx, args = {"none", "c"}, kind = "static", result = T("mg.AssetsManagerEx")},
})
settle(m)
mgtest.callEach(m:getLocalManifest(), "mg.Manifest", {
    {"getManifestFileUrl", result = server:url("/project.manifest")}, {"isVersionLoaded", result = true},
    {"isLoaded", result = true}, {"getPackageUrl", result = server:url("/files/")}, {"getVersion", result = "2"},
    {"getVersionFileUrl", result = ""},
    {"getSearchPaths", result = function(p) return #p == 1 and p[1] == "res" end},
})
local checked = false
local listener = mg.EventListenerAssetsManagerEx:create(m, function(event)
    if checked then return end
    checked = true
    mgtest.callEach(event, "mg.EventAssetsManagerEx", {
        {"getAssetsManagerEx", result = function(x) return x == m end}, {"getAssetId", result = ""},
        {"getCURLECode", result = 0}, {"getMessage", result = ""}, {"getCURLMCode", result = 0},
        {"getPercentByFile", result = 0}, {"getEventCode", result = ALREADY_UP_TO_DATE}, {"getPercent", result = 0},
    })
end)
assert(tolua.type(listener) == "mg.EventListenerAssetsManagerEx")
mg.Director:getInstance():getEventDispatcher():addEventListenerWithFixedPriority(listener, 2)
m:update()
assert(checked)
mgtest.callEach(plain, "mg.AssetsManager", {
    {"new", on = mg.AssetsManager, args = {}, label = "AssetsManager", expects = 0, result = T("mg.AssetsManager")},
    {"setStoragePath", args = {"s"}, result = mgtest.SELF}, {"setPackageUrl", args = {"p"}, result = mgtest.SELF},
    {"checkUpdate", result = false}, {"getStoragePath", result = "s"}, {"update", result = mgtest.SELF},
    {"setConnectionTimeout", args = {3}, result = mgtest.SELF}, {"setVersionFileUrl", args = {"v"}, result = mgtest.SELF},
    {"getPackageUrl", result = "p"}, {"getConnectionTimeout", result = 3}, {"getVersion", result = "5"},
    {"getVersionFileUrl", result = "v"}, {"deleteVersion", result = mgtest.SELF},
})
for _, made in ipairs(managers) do made:release() end
old:release()
plain:release()
