-- The tolua table's functions check their arguments: a wrong object, peer or
-- table is a Lua error, never a crash.
local node = mg.Node:create()
for _, args in ipairs({{tolua.setpeer, node, 5, n = 3}, {tolua.setpeer, 5, {}, n = 3},
                       {tolua.setpeer, n = 1}, {tolua.inherit, 1, 2, n = 3}, {tolua.inherit, n = 1},
                       {tolua.inherit, {}, n = 2}}) do
    assert(not pcall(unpack(args, 1, args.n)))
end

-- With the right arguments they work as tolua++'s own.
local peer = {}
tolua.setpeer(node, peer)
assert(tolua.getpeer(node) == peer)
tolua.setpeer(node, nil)
assert(tolua.getpeer(node) == nil)
local derived = {}
tolua.inherit(derived, node)
assert(rawget(derived, ".c_instance") == node)
