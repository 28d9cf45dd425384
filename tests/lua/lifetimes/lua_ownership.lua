-- Objects handed to Lua's collection (tolua.takeownership) and the
-- collectors that class tables hold, which scripts can call with anything.
local parent = mg.Node:create()
parent:retain()

-- An engine object: Lua takes one reference of its own, and gives it back at
-- the end of the frame, so that the script can still hand the object on.
local node = mg.Node:create()
parent:addChild(node)
mgtest.step()
assert(node:getReferenceCount() == 1)
assert(tolua.takeownership(node) == true and node:getReferenceCount() == 2)
assert(tolua.takeownership(node) == false and node:getReferenceCount() == 2)
assert(tolua.releaseownership(node) == true and node:getReferenceCount() == 2)
assert(tolua.releaseownership(node) == false)
mgtest.step()
assert(node:getReferenceCount() == 1 and parent:getChildrenCount() == 1)

-- Owned by Lua alone, it lives until Lua lets go.
local loose = mg.Sprite:create()
tolua.takeownership(loose)
mgtest.step(2)
assert(not tolua.isnull(loose) and loose:getReferenceCount() == 1)
tolua.releaseownership(loose)
mgtest.step()
assert(tolua.isnull(loose))

-- Owned objects that no script reaches any more go with Lua's collection.
local function liveObjects() return mgtest.registryCount("toluafix_refid_ptr_mapping") end
local function collect()
    collectgarbage("collect")
    collectgarbage("collect")
    mgtest.step()
end
collect()
local before = liveObjects()
for _ = 1, 200 do
    local owned = mg.Node:create()
    assert(tolua.takeownership(owned))
end
collect()
assert(liveObjects() == before, ("%d owned objects left"):format(liveObjects() - before))

-- An owned object that the engine still holds outlives its value: pushed
-- again it has its metatable and peer, and can be owned again.
local kept = mg.Sprite:create()
parent:addChild(kept)
tolua.takeownership(kept)
kept.score = 7
assert(rawequal(parent:getChildren()[2], kept))
kept = nil
collect()
kept = parent:getChildren()[2]
assert(tolua.type(kept) == "mg.Sprite" and kept.score == 7 and kept:getReferenceCount() == 1)
assert(rawequal(parent:getChildren()[2], kept))
assert(tolua.takeownership(kept) == true and kept:getReferenceCount() == 2)
kept:removeFromParent()
kept = nil
collect()
assert(parent:getChildrenCount() == 1 and liveObjects() == before)

-- Given up before the collection, the object stays with its value.
local given = mg.Node:create()
parent:addChild(given)
tolua.takeownership(given)
tolua.releaseownership(given)
given.mark = "given"
given = nil
collect()
assert(parent:getChildrenCount() == 2 and parent:getChildren()[2].mark == "given")
parent:getChildren()[2]:removeFromParent()
mgtest.step()

-- The collection of a class (its metatable's __gc), called by a script,
-- releases Lua's reference of an engine object it owns, and nothing of one
-- it does not.
local gc = getmetatable(node).__gc
gc(node)
assert(node:getReferenceCount() == 1)
tolua.takeownership(node)
gc(node)
assert(node:getReferenceCount() == 2)
mgtest.step()  -- the collected reference goes at the end of the frame
assert(node:getReferenceCount() == 1 and parent:getChildrenCount() == 1)
gc(node)
assert(node:getReferenceCount() == 1)

-- An object of a class without a collector stays with the native code
-- that made it.
local files = mg.FileUtils:getInstance()
assert(tolua.takeownership(files) == false)
gc(files)
assert(files:isFileExist("nothing-here.txt") == false)

-- The hand-written collectors of reference-counted classes: given anything
-- but a value Lua owns they do nothing; given one, Lua's reference goes (at
-- the end of the frame).
local xhr = mg.XMLHttpRequest:new()
xhr:retain()
local drawn = mg.GLNode:create()
parent:addChild(drawn)
mgtest.step()
for _, case in ipairs({{mg.GLNode, drawn}, {mg.XMLHttpRequest, xhr}}) do
    local class, object = case[1], case[2]
    local collect = class[".collector"]
    for _, other in ipairs({object, io.stdout, node, files, class, {}, 5, "x", false}) do collect(other) end
    collect()
    assert(object:getReferenceCount() == 1 and node:getReferenceCount() == 1)
    tolua.takeownership(object)
    assert(object:getReferenceCount() == 2)
    collect(object)
    collect(object)
    assert(object:getReferenceCount() == 2)
    mgtest.step()
    assert(object:getReferenceCount() == 1)
end
assert(parent:getChildrenCount() == 2 and drawn:getParent() == parent)
assert(xhr.readyState == 0)
xhr:release()
parent:release()
