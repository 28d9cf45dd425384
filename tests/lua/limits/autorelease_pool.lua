-- One release too many while the object is still in the frame's pool is
-- refused: the object lives until the pool lets it go.
local node = mg.Node:create()
local ok, err = pcall(node.release, node)
assert(not ok and err == "ASSERT FAILED ON LUA EXECUTE: release refused: the object is still in an autorelease pool", err)
assert(node:getReferenceCount() == 1)
mgtest.step()
assert(tolua.isnull(node))

-- The script's own releases work as before.
local kept = mg.Node:create()
kept:retain()
kept:release()
assert(kept:getReferenceCount() == 1)
kept:retain()
mgtest.step()
assert(kept:getReferenceCount() == 1)
kept:release()
assert(tolua.isnull(kept))
