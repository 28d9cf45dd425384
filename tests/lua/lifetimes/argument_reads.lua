-- Reading an argument can run Lua (a table's __index) that lets go of the
-- object the call is made on, or of an object argument read before it: the
-- call is refused with the function's report for an object that is gone,
-- (or, for an object argument, is read as one gone before the call), and
-- nothing reads the freed object.
local scene = mgtest.runningScene()

local acting = mgtest.acting

-- Calls made on an object whose parent is its last owner, with a table that
-- takes it out of that parent when its key is read.
local onSelf = {
    -- a generated function
    {"invalid 'cobj' in function 'lua_mg_Node_setPosition'", mg.Node, "x",
     function(node, t) node:setPosition(t) end},
    -- hand-written ones: with the generated report, and with a self check
    -- of their own that reports without a line feed
    {"invalid 'cobj' in function 'lua_mg_Node_setRotationQuat'", mg.Node, "w",
     function(node, t) node:setRotationQuat(t) end},
    {"invalid 'self' in function 'lua_mg_DrawNode_drawPoints'", mg.DrawNode, "a",
     function(node, t) node:drawPoints({{x = 1, y = 1}}, 1, t) end},
    -- and with a line feed, the node going while a colour is read
    {"invalid 'self' in function 'tolua_mg_DrawNode_drawPolygon'\n", mg.DrawNode, "r",
     function(node, t) node:drawPolygon({{x = 1, y = 1}, {x = 5, y = 1}, {x = 1, y = 5}}, 3, t, 1, t) end},
}
for _, case in ipairs(onSelf) do
    local expected, class, key, call = case[1], case[2], case[3], case[4]
    local node = mgtest.lastOwnedByParent(class:create())
    local t = acting({x = 5, y = 5, z = 0, w = 1, r = 1, g = 1, b = 1, a = 1}, key,
                     function() node:removeFromParent() end)
    mgtest.fails(expected, call, node, t)
    assert(tolua.isnull(node))
end

-- An object argument read before the table: the first body of a joint goes
-- with its node while the anchor is read.
-- (No world holds the bodies: each node is its body's last owner.)
do
    local function bodyNode(x)
        local node = mg.Node:create()
        node:setPhysicsBody(mg.PhysicsBody:createCircle(10))
        node:setPosition(x, 100)
        return mgtest.lastOwnedByParent(node)
    end
    local a, b = bodyNode(100), bodyNode(200)
    local bodyA, bodyB = a:getPhysicsBody(), b:getPhysicsBody()
    local anchor = acting({x = 150, y = 100}, "x", function() a:removeFromParent() end)
    -- As for a body gone before the call: no joint.
    assert(mg.PhysicsJointPin:construct(bodyA, bodyB, anchor) == nil, "a joint was made on a body that is gone")
    assert(tolua.isnull(a) and tolua.isnull(bodyA))
    -- The same call with both bodies there still makes the joint.
    local c = bodyNode(300)
    assert(tolua.type(mg.PhysicsJointPin:construct(bodyB, c:getPhysicsBody(), acting({x = 250, y = 100}))) ==
           "mg.PhysicsJointPin")
end

-- Object arguments of a hand-written function, each checked in turn: the
-- check of an object of a derived class makes a string, whose allocation runs
-- a finalizer that takes an object read before it out of its parent, its
-- last owner. It is read as one gone before the call.
do
    local create = mg.MenuItemSprite.create
    for gone = 1, 2 do
        -- exact nodes up to the one that goes, then a sprite (a derived class)
        local images = {}
        for i = 1, gone do images[i] = mgtest.lastOwnedByParent(mg.Node:create()) end
        images[gone + 1] = mg.Sprite:create()
        local removeFromParent, target = images[gone].removeFromParent, images[gone]
        local label = "image " .. gone .. " of " .. #images
        mgtest.leaveFinalizers(1, function() removeFromParent(target) end)
        local item = create(mg.MenuItemSprite, unpack(images))
        mgtest.settleCollector()
        assert(tolua.isnull(target), label)
        local got = {item:getNormalImage(), item:getSelectedImage(), item:getDisabledImage()}
        for i = 1, 3 do
            local expected = i ~= gone and images[i] or nil
            assert(got[i] == expected, label .. ": image " .. i .. " is " .. tostring(got[i]))
        end
    end
end

-- A hand-written function with a check of its own, on an object whose last
-- owner is the script's retain, released while the table is read.
do
    local parameter = mgui.LinearLayoutParameter:create()
    parameter:retain()
    mgtest.step()  -- the pool lets go: the script's retain is the last reference
    local margin = acting({left = 1, top = 2}, "top", function() parameter:release() end)
    mgtest.fails("...invalid 'self' in function 'lua_mg_LayoutParameter_setMargin'\n",
                 function() parameter:setMargin(margin) end)
    assert(tolua.isnull(parameter))
end
