-- Hand-written functions that make a text of a string argument refuse nil,
-- which tolua++'s string check lets through, with their own argument error
-- (a text made of no string would end the call or the process).
local f = function() end
local function expected(fn, index)
    return ("error in function '%s'.\n     argument #%d is 'nil'; 'string' expected.\n"):format(fn, index)
end
local xhr = mg.XMLHttpRequest:new()
local armatures = mgs.ArmatureDataManager:getInstance()
local textures = mg.Director:getInstance():getTextureCache()
mgtest.failures({
    {expected("lua_mg_XMLHttpRequest_open", 2), xhr.open, xhr, nil, "http://127.0.0.1/", n = 3},
    {expected("lua_mg_XMLHttpRequest_open", 3), xhr.open, xhr, "GET", nil, n = 3},
    {expected("lua_mg_XMLHttpRequest_open", 3), xhr.open, xhr, "GET", nil, true, n = 4},
    {expected("createWithFile", 2), sp.SkeletonAnimation.create, sp.SkeletonAnimation, nil, nil, n = 3},
    {expected("createWithFile", 3), sp.SkeletonAnimation.create, sp.SkeletonAnimation, "a.json", nil, 1, n = 4},
    {expected("addArmatureFileInfoAsync", 2), armatures.addArmatureFileInfoAsync, armatures, nil, f, n = 3},
    {expected("addArmatureFileInfoAsync", 3), armatures.addArmatureFileInfoAsync, armatures, "a.png", nil, "c", f, n = 5},
    {expected("addArmatureFileInfoAsync", 4), armatures.addArmatureFileInfoAsync, armatures, "a.png", "b", nil, f, n = 5},
    {expected("lua_mg_TextureCache_addImageAsync", 2), textures.addImageAsync, textures, nil, f, n = 3},
    {expected("tolua_mg_utils_findChildren", 3), mg.utils.findChildren, mg.utils, mg.Node:create(), nil, n = 3},
})
-- The font-file form of Label:createWithTTF hands a call it refuses to the
-- configuration form, which wants a table first.
local ok, err = pcall(mg.Label.createWithTTF, mg.Label, nil, "font.ttf", 12)
assert(not ok and err:find("error in function 'lua_mg_Label_createWithTTF'.\n     argument #2 is 'nil'; 'table'", 1,
                            true), err)

-- Strings and numbers still pass.
local node = mg.Node:create()
local child = mg.Node:create()
child:setName("7")
node:addChild(child)
local found = mg.utils:findChildren(node, 7)
assert(#found == 1 and found[1] == child)
xhr:open("GET", "http://127.0.0.1:1/")
assert(xhr.readyState == 1)
