-- Components: name, enabled state, owner (weak, typed by its own class) and
-- the task pool's statics; every generated function called once.
local S = mgtest.SELF
local typed = mgtest.typed
local scene = mgtest.runningScene()

local c = mg.Component:create()
mgtest.callEach(c, "mg.Component", {
    {"setName", args = {"mover"}, result = S},
    {"getName", result = "mover"},
    {"setEnabled", args = {n = 1}, result = S},
    {"isEnabled", result = false},
    {"update", args = {0.016}, result = S},
    {"init", result = true},
    {"getOwner", result = function(r) return r == nil end},
    {"setOwner", args = {scene}, result = S},
    {"create", on = mg.Component, kind = "static", result = typed("mg.Component")},
})
assert(c:getOwner() == scene and tolua.type(c:getOwner()) == "mg.Scene")
mgtest.clearLog()
mgtest.fails("invalid arguments in function 'lua_mg_Component_setEnabled'", c.setEnabled, c, 1)
assert(mgtest.count("argument #2 is 'number'; 'boolean' expected.", true) == 1)
mgtest.fails("mg.Component:create has wrong number of arguments: 1, was expecting 0\n ",
    mg.Component.create, mg.Component, 1)

-- The owner is weak: a node that goes leaves the component without one.
local held = mg.Component:create()
scene:addComponent(held)
assert(held:getOwner() == scene)
held:setOwner(mg.Node:create())
mgtest.step()  -- the new node was only autoreleased
assert(held:getOwner() == nil)

-- mg.AsyncTaskPool: the shared pool as a plain typed userdata.
local pool = mg.AsyncTaskPool:getInstance()
mgtest.callEach(pool, "mg.AsyncTaskPool", {
    {"stopTasks", args = {0}, result = S},
    {"getInstance", on = mg.AsyncTaskPool, kind = "static", result = typed("mg.AsyncTaskPool")},
    {"destoryInstance", on = mg.AsyncTaskPool, kind = "static", result = S},
})
assert(mg.AsyncTaskPool.destroyInstance == nil)
-- The pool a script holds stays usable after destoryInstance.
assert(pool:stopTasks(1) == pool and mg.AsyncTaskPool:getInstance() == pool)
pool:stopTasks(99)  -- no such kind: nothing happens
mgtest.fails("invalid arguments in function 'lua_mg_AsyncTaskPool_stopTasks'", pool.stopTasks, pool, "io")
mgtest.fails("mg.AsyncTaskPool:stopTasks has wrong number of arguments: 0, was expecting 1 \n", pool.stopTasks, pool)
local ok, err = pcall(pool.stopTasks, mg.AsyncTaskPool, 0)
assert(not ok and err:find("error in function 'lua_mg_AsyncTaskPool_stopTasks'.", 1, true), err)
