-- Every generated function of mg.Node, mg.Scene, mg.Ref and mg.Console,
-- called once with a valid shape; where the engine has a getter, the effect
-- is checked through it. Then each kind of failed call once.
assert(jit)

local function point(p, x, y) return mgtest.near(p.x, x) and mgtest.near(p.y, y) end
local function new() return mg.Node:create() end
local function placed(x, y, scale)
    local n = new()
    n:setPosition(x, y)
    if scale then n:setScale(scale) end
    return n
end
local function withChildren(...)
    local n = new()
    for _, c in ipairs({...}) do n:addChild(c) end
    return n
end

local Node = {
    addChild = function(n)
        local a, b, c, d, e = new(), new(), new(), new(), new()
        assert(n:addChild(a, 3) == n and a:getParent() == n and a:getLocalZOrder() == 3)
        n:addChild(b)
        n:addChild(c, 1, 7)
        n:addChild(d, 1, "four")
        n:addChild(e, 1, "8") -- a numeric string takes the tag shape
        assert(n:getChildByTag(7) == c and n:getChildByName("four") == d and n:getChildByTag(8) == e)
    end,
    removeComponent = function(n)
        local comp = mgtest.newObject("Component", "x")
        n:addComponent(comp)
        assert(n:removeComponent("x") == true and n:getComponent("x") == nil)
        n:addComponent(comp)
        assert(n:removeComponent(comp) == true)
        assert(n:removeComponent(nil) == false)
    end,
    getDescription = function(n) assert(n:getDescription() == "<Node | Tag = -1>") end,
    setRotationSkewY = function(n) assert(n:setRotationSkewY(30) == n and n:getRotationSkewY() == 30) end,
    setOpacityModifyRGB = function(n) n:setOpacityModifyRGB(true); assert(n:isOpacityModifyRGB()) end,
    setCascadeOpacityEnabled = function(n) n:setCascadeOpacityEnabled(true); assert(n:isCascadeOpacityEnabled()) end,
    getChildren = function(n)
        assert(#n:getChildren() == 0)
        local a, b = new(), mg.Scene:create()
        n:addChild(a); n:addChild(b)
        local children = n:getChildren()
        assert(#children == 2 and children[1] == a and children[2] == b)
        assert(tolua.type(children[2]) == "mg.Scene") -- typed by its own class
    end,
    setOnExitCallback = function(n)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setOnExitCallback'", n.setOnExitCallback, n, print)
    end,
    pause = function(n) assert(n:pause() == n) end,
    convertToWorldSpaceAR = function()
        assert(point(placed(10, 20):convertToWorldSpaceAR({x = 1, y = 2}), 11, 22))
    end,
    isIgnoreAnchorPointForPosition = function(n)
        assert(n:isIgnoreAnchorPointForPosition() == false)
        n:ignoreAnchorPointForPosition(true)
        assert(n:isIgnoreAnchorPointForPosition() == true)
    end,
    getChildByName = function(n)
        local a = new()
        a:setName("a")
        n:addChild(a)
        assert(n:getChildByName("a") == a and n:getChildByName("b") == nil)
    end,
    updateDisplayedOpacity = function(n) n:updateDisplayedOpacity(300); assert(n:getDisplayedOpacity() == 44) end,
    getCameraMask = function(n) assert(n:getCameraMask() == 1) end,
    setRotation = function(n) n:setRotation(90); assert(n:getRotation() == 90) end,
    setScaleZ = function(n) n:setScaleZ(3); assert(n:getScaleZ() == 3) end,
    setScaleY = function(n) n:setScaleY(2); assert(n:getScaleY() == 2) end,
    setScaleX = function(n) n:setScaleX(0.5); assert(n:getScaleX() == 0.5) end,
    setRotationSkewX = function(n) n:setRotationSkewX(15); assert(n:getRotationSkewX() == 15) end,
    setonEnterTransitionDidFinishCallback = function(n)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setonEnterTransitionDidFinishCallback'",
                    n.setonEnterTransitionDidFinishCallback, n, print)
    end,
    removeAllComponents = function(n)
        n:addComponent(mgtest.newObject("Component", "x"))
        assert(n:removeAllComponents() == n and n:getComponent("x") == nil)
    end,
    getOpacity = function(n) assert(n:getOpacity() == 255) end,
    setCameraMask = function(n)
        local c = new()
        n:addChild(c)
        n:setCameraMask(4)
        assert(n:getCameraMask() == 4 and c:getCameraMask() == 4)
        n:setCameraMask(2, false)
        assert(n:getCameraMask() == 2 and c:getCameraMask() == 4)
    end,
    getTag = function(n) assert(n:getTag() == -1) end,
    getGLProgram = function(n) assert(n:getGLProgram() == nil) end,
    getNodeToWorldTransform = function()
        local parent, child = placed(10, 0), placed(5, 0)
        parent:addChild(child)
        local m = child:getNodeToWorldTransform()
        assert(#m == 16 and m[13] == 15 and m[1] == 1)
    end,
    getPosition3D = function(n)
        n:setPosition3D({x = 1, y = 2, z = 3})
        local p = n:getPosition3D()
        assert(p.x == 1 and p.y == 2 and p.z == 3)
    end,
    removeChild = function(n)
        local a, b = new(), new()
        n:addChild(a); n:addChild(b)
        n:removeChild(a)
        n:removeChild(b, false)
        assert(a:getParent() == nil and b:getParent() == nil and n:getChildrenCount() == 0)
    end,
    convertToWorldSpace = function() assert(point(placed(10, 20, 2):convertToWorldSpace({x = 1, y = 1}), 12, 22)) end,
    getScene = function(n)
        assert(n:getScene() == nil)
        local scene = mg.Scene:create()
        scene:addChild(n)
        assert(n:getScene() == scene)
    end,
    getEventDispatcher = function(n) assert(tolua.type(n:getEventDispatcher()) == "mg.EventDispatcher") end,
    setSkewX = function(n) n:setSkewX(10); assert(n:getSkewX() == 10) end,
    setGLProgramState = function(n)
        local state = mgtest.newObject("GLProgramState")
        n:setGLProgramState(state)
        assert(n:getGLProgramState() == state)
    end,
    setOnEnterCallback = function(n)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setOnEnterCallback'", n.setOnEnterCallback, n, print)
    end,
    setNormalizedPosition = function(n)
        n:setNormalizedPosition({x = 0.5, y = 0.25})
        assert(point(n:getNormalizedPosition(), 0.5, 0.25))
    end,
    setonExitTransitionDidStartCallback = function(n)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setonExitTransitionDidStartCallback'",
                    n.setonExitTransitionDidStartCallback, n, print)
    end,
    convertTouchToNodeSpace = function()
        -- a touch is given in view coordinates: y counts down from the window's top
        local top = mg.Director:getInstance():getWinSize().height
        assert(point(placed(10, 20):convertTouchToNodeSpace(mgtest.newObject("Touch", 1, 15, top - 25)), 5, 5))
    end,
    removeAllChildren = function(n)
        n:addChild(new())
        assert(n:removeAllChildren(true) == n and n:getChildrenCount() == 0)
        n:addChild(new())
        assert(n:removeAllChildren() == n and n:getChildrenCount() == 0)
    end,
    getNodeToParentAffineTransform = function()
        local t = placed(10, 20):getNodeToParentAffineTransform()
        assert(t.a == 1 and t.b == 0 and t.c == 0 and t.d == 1 and t.tx == 10 and t.ty == 20)
    end,
    isCascadeOpacityEnabled = function(n) assert(n:isCascadeOpacityEnabled() == false) end,
    setParent = function(n)
        local p = new()
        n:setParent(p)
        assert(n:getParent() == p and p:getChildrenCount() == 0)
        n:setParent(nil)
    end,
    getName = function(n) assert(n:getName() == "") end,
    resume = function(n) assert(n:resume() == n) end,
    getRotation3D = function(n)
        n:setRotation3D({x = 10, y = 20, z = 30})
        local r = n:getRotation3D()
        assert(r.x == 10 and r.y == 20 and r.z == 30)
    end,
    getNodeToParentTransform = function() assert(placed(3, 4):getNodeToParentTransform()[14] == 4) end,
    convertTouchToNodeSpaceAR = function()
        -- a touch is given in view coordinates: y counts down from the window's top
        local top = mg.Director:getInstance():getWinSize().height
        assert(point(placed(10, 20):convertTouchToNodeSpaceAR(mgtest.newObject("Touch", 1, 15, top - 25)), 5, 5))
    end,
    convertToNodeSpace = function() assert(point(placed(10, 20, 2):convertToNodeSpace({x = 12, y = 22}), 1, 1)) end,
    setPosition = function(n)
        n:setPosition(3, 4)
        assert(n:getPositionX() == 3 and n:getPositionY() == 4)
        n:setPosition({x = 5, y = 6})
        assert(n:getPositionX() == 5 and n:getPositionY() == 6)
    end,
    stopActionByTag = function(n)
        n:runAction(mgtest.newObject("Action", 1, 4))
        n:stopActionByTag(4)
        assert(n:getNumberOfRunningActions() == 0)
    end,
    reorderChild = function(n)
        local a, b = new(), new()
        n:addChild(a); n:addChild(b)
        n:reorderChild(a, 5)
        assert(a:getLocalZOrder() == 5)
        n:sortAllChildren()
        assert(n:getChildren()[2] == a)
    end,
    ignoreAnchorPointForPosition = function(n) assert(n:ignoreAnchorPointForPosition(true) == n) end,
    setSkewY = function(n) n:setSkewY(20); assert(n:getSkewY() == 20) end,
    setPositionZ = function(n) n:setPositionZ(7); assert(n:getPositionZ() == 7) end,
    setRotation3D = function(n) n:setRotation3D({x = 1, y = 2, z = 3}); assert(n:getRotation3D().y == 2) end,
    setPositionX = function(n) n:setPositionX(9); assert(n:getPositionX() == 9) end,
    setNodeToParentTransform = function(n)
        local m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1}
        n:setNodeToParentTransform(m)
        assert(n:getNodeToParentTransform()[13] == 5)
        table.remove(m)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setNodeToParentTransform'",
                    n.setNodeToParentTransform, n, m)
    end,
    getAnchorPoint = function(n) assert(point(n:getAnchorPoint(), 0, 0)) end,
    getNumberOfRunningActions = function(n)
        assert(n:getNumberOfRunningActions() == 0)
        n:runAction(mgtest.newObject("Action"))
        assert(n:getNumberOfRunningActions() == 1)
    end,
    updateTransform = function(n) assert(n:updateTransform() == n) end,
    isVisible = function(n) assert(n:isVisible() == true) end,
    getChildrenCount = function(n) n:addChild(new()); assert(n:getChildrenCount() == 1) end,
    convertToNodeSpaceAR = function() assert(point(placed(10, 20):convertToNodeSpaceAR({x = 11, y = 22}), 1, 2)) end,
    addComponent = function(n)
        local comp = mgtest.newObject("Component", "c")
        assert(n:addComponent(comp) == true and n:addComponent(comp) == false and n:getComponent("c") == comp)
    end,
    runAction = function(n)
        local action = mgtest.newObject("Action")
        assert(n:runAction(action) == action and n:getNumberOfRunningActions() == 1)
    end,
    visit = function(n)
        local a, b = new(), new()
        n:addChild(a); n:addChild(b)
        n:reorderChild(a, 1)
        assert(n:getChildren()[1] == a)
        assert(n:visit() == n)
        assert(n:getChildren()[1] == b) -- visiting sorts the children
        assert(n:visit(nil, n:getNodeToWorldTransform(), 0) == n)
    end,
    isOpacityModifyRGB = function(n) assert(n:isOpacityModifyRGB() == false) end,
    getRotation = function(n) assert(n:getRotation() == 0) end,
    getAnchorPointInPoints = function(n) assert(point(n:getAnchorPointInPoints(), 0, 0)) end,
    removeChildByName = function(n)
        local a, b = new(), new()
        n:addChild(a, 0, "a"); n:addChild(b, 0, "b")
        n:removeChildByName("a")
        n:removeChildByName("b", false)
        assert(n:getChildrenCount() == 0)
    end,
    getGLProgramState = function(n) assert(n:getGLProgramState() == nil) end,
    setScheduler = function(n)
        local s = mgtest.newObject("Scheduler")
        n:setScheduler(s)
        assert(n:getScheduler() == s)
    end,
    stopAllActions = function(n)
        n:runAction(mgtest.newObject("Action"))
        n:stopAllActions()
        assert(n:getNumberOfRunningActions() == 0)
    end,
    getSkewX = function(n) assert(n:getSkewX() == 0) end,
    getSkewY = function(n) assert(n:getSkewY() == 0) end,
    getDisplayedColor = function()
        local child = new()
        local parent = withChildren(child)
        parent:setCascadeColorEnabled(true)
        parent:setColor({r = 128, g = 255, b = 0})
        local c = child:getDisplayedColor()
        assert(c.r == 128 and c.g == 255 and c.b == 0)
    end,
    getActionByTag = function(n)
        local action = mgtest.newObject("Action", 1, 3)
        n:runAction(action)
        assert(n:getActionByTag(3) == action and n:getActionByTag(9) == nil)
    end,
    setName = function(n) n:setName(12); assert(n:getName() == "12") end,
    getDisplayedOpacity = function(n) assert(n:getDisplayedOpacity() == 255) end,
    getLocalZOrder = function(n) assert(n:getLocalZOrder() == 0) end,
    getScheduler = function(n) assert(tolua.type(n:getScheduler()) == "mg.Scheduler") end,
    getParentToNodeAffineTransform = function()
        local t = placed(10, 20):getParentToNodeAffineTransform()
        assert(t.tx == -10 and t.ty == -20)
    end,
    getOrderOfArrival = function(n) assert(type(n:getOrderOfArrival()) == "number") end,
    setActionManager = function(n)
        local am = mgtest.newObject("ActionManager")
        n:setActionManager(am)
        assert(n:getActionManager() == am)
    end,
    setColor = function(n)
        n:setColor({r = 1, g = 2, b = 3})
        local c = n:getColor()
        assert(c.r == 1 and c.g == 2 and c.b == 3)
    end,
    isRunning = function(n)
        assert(n:isRunning() == false)
        local scene = mg.Scene:create()
        scene:addChild(n)
        mg.Director:getInstance():runWithScene(scene)
        mgtest.step()
        assert(n:isRunning() == true and scene:isRunning() == true)
    end,
    getParent = function(n)
        assert(n:getParent() == nil)
        local p = withChildren(n)
        assert(n:getParent() == p)
    end,
    getPositionZ = function(n) assert(n:getPositionZ() == 0) end,
    getPositionY = function() assert(placed(1, 2):getPositionY() == 2) end,
    getPositionX = function() assert(placed(1, 2):getPositionX() == 1) end,
    removeChildByTag = function(n)
        local a, b = new(), new()
        n:addChild(a, 0, 5); n:addChild(b, 0, 6)
        n:removeChildByTag(5)
        n:removeChildByTag(6, false)
        assert(n:getChildrenCount() == 0)
    end,
    setPositionY = function(n) n:setPositionY(8); assert(n:getPositionY() == 8) end,
    getNodeToWorldAffineTransform = function()
        local child = placed(1, 1)
        local parent = withChildren(child)
        parent:setPosition(10, 10)
        local t = child:getNodeToWorldAffineTransform()
        assert(t.tx == 11 and t.ty == 11)
    end,
    updateDisplayedColor = function(n)
        n:updateDisplayedColor({r = 128, g = 0, b = 255})
        local c = n:getDisplayedColor()
        assert(c.r == 128 and c.g == 0 and c.b == 255)
    end,
    setVisible = function(n)
        n:setVisible(false)
        assert(n:isVisible() == false)
        n:setVisible(true)
        n:setVisible(nil) -- nil passes and hides
        assert(n:isVisible() == false)
    end,
    getParentToNodeTransform = function() assert(placed(10, 20):getParentToNodeTransform()[13] == -10) end,
    isScheduled = function(n) assert(n:isScheduled("k") == false) end,
    setGlobalZOrder = function(n) n:setGlobalZOrder(2.5); assert(n:getGlobalZOrder() == 2.5) end,
    setScale = function(n)
        n:setScale(2, 3)
        assert(n:getScaleX() == 2 and n:getScaleY() == 3)
        n:setScale(4)
        assert(n:getScale() == 4 and n:getScaleY() == 4)
    end,
    getChildByTag = function(n)
        local a = new()
        n:addChild(a, 0, 2)
        assert(n:getChildByTag(2) == a and n:getChildByTag(3) == nil)
    end,
    setOrderOfArrival = function(n) n:setOrderOfArrival(42); assert(n:getOrderOfArrival() == 42) end,
    getScaleZ = function(n) assert(n:getScaleZ() == 1) end,
    getScaleY = function(n) assert(n:getScaleY() == 1) end,
    getScaleX = function(n) assert(n:getScaleX() == 1) end,
    setLocalZOrder = function(n) n:setLocalZOrder(3); assert(n:getLocalZOrder() == 3) end,
    getWorldToNodeAffineTransform = function()
        local t = placed(10, 20, 2):getWorldToNodeAffineTransform()
        assert(t.a == 0.5 and t.tx == -5)
    end,
    setCascadeColorEnabled = function(n) n:setCascadeColorEnabled(true); assert(n:isCascadeColorEnabled()) end,
    setOpacity = function(n) n:setOpacity(300); assert(n:getOpacity() == 44) end,
    cleanup = function(n)
        n:runAction(mgtest.newObject("Action"))
        assert(n:cleanup() == n and n:getNumberOfRunningActions() == 0)
    end,
    getComponent = function(n)
        local comp = mgtest.newObject("Component", "c")
        n:addComponent(comp)
        assert(n:getComponent("c") == comp and n:getComponent("d") == nil)
    end,
    getContentSize = function(n)
        local s = n:getContentSize()
        assert(s.width == 0 and s.height == 0)
    end,
    stopAllActionsByTag = function(n)
        n:runAction(mgtest.newObject("Action", 1, 2))
        n:runAction(mgtest.newObject("Action", 1, 2))
        n:stopAllActionsByTag(2)
        assert(n:getNumberOfRunningActions() == 0)
    end,
    getColor = function(n)
        local c = n:getColor()
        assert(c.r == 255 and c.g == 255 and c.b == 255)
    end,
    getBoundingBox = function()
        local r = placed(10, 20):getBoundingBox()
        assert(r.x == 10 and r.y == 20 and r.width == 0 and r.height == 0)
    end,
    setEventDispatcher = function(n)
        local d = mgtest.newObject("EventDispatcher")
        n:setEventDispatcher(d)
        assert(n:getEventDispatcher() == d)
    end,
    getGlobalZOrder = function(n) assert(n:getGlobalZOrder() == 0) end,
    draw = function(n) assert(n:draw() == n and n:draw(nil, n:getNodeToWorldTransform(), 0) == n) end,
    setUserObject = function(n)
        local object = mgtest.newObject("Component")
        local before = object:getReferenceCount()
        n:setUserObject(object)
        assert(object:getReferenceCount() == before + 1)
        n:setUserObject(nil)
        assert(object:getReferenceCount() == before)
        -- The director's class has no Lua base, so it is no "mg.Ref" to Lua.
        local director = mgtest.newObject("Director")
        assert(director.retain == nil)
        mgtest.fails("invalid arguments in function 'lua_mg_Node_setUserObject'", n.setUserObject, n, director)
    end,
    removeFromParent = function(n)
        local p = withChildren(n)
        assert(n:removeFromParent() == n and n:getParent() == nil)
        p:addChild(n)
        assert(n:removeFromParent(false) == n and p:getChildrenCount() == 0)
    end,
    setPosition3D = function(n) n:setPosition3D({x = 4, y = 5, z = 6}); assert(n:getPositionZ() == 6) end,
    update = function(n) assert(n:update(0.1) == n) end,
    sortAllChildren = function(n)
        local a, b = new(), new()
        n:addChild(a, 2); n:addChild(b, 1)
        n:sortAllChildren()
        assert(n:getChildren()[1] == b)
    end,
    getWorldToNodeTransform = function() assert(placed(10, 20):getWorldToNodeTransform()[14] == -20) end,
    setGLProgram = function(n)
        local program = mgtest.newObject("GLProgram")
        n:setGLProgram(program)
        assert(n:getGLProgram() == program and n:getGLProgramState() ~= nil)
    end,
    getScale = function(n) assert(n:getScale() == 1) end,
    getNormalizedPosition = function(n) assert(point(n:getNormalizedPosition(), 0, 0)) end,
    getRotationSkewX = function(n) assert(n:getRotationSkewX() == 0) end,
    getRotationSkewY = function(n) assert(n:getRotationSkewY() == 0) end,
    setTag = function(n) n:setTag(5); assert(n:getTag() == 5) end,
    isCascadeColorEnabled = function(n) assert(n:isCascadeColorEnabled() == false) end,
    stopAction = function(n)
        local action = mgtest.newObject("Action")
        n:runAction(action)
        n:stopAction(action)
        assert(n:getNumberOfRunningActions() == 0)
    end,
    getActionManager = function(n) assert(tolua.type(n:getActionManager()) == "mg.ActionManager") end,
    create = function() assert(tolua.type(mg.Node:create()) == "mg.Node") end,
}

local Scene = {
    render = function(s) assert(s:render(nil) == s) end,
    getDefaultCamera = function(s)
        local camera = s:getDefaultCamera()
        assert(tolua.type(camera) == "mg.Camera" and camera:getParent() == s)
    end,
    createWithSize = function()
        local size = mg.Scene:createWithSize({width = 30, height = 40}):getContentSize()
        assert(size.width == 30 and size.height == 40)
    end,
    create = function()
        local s = mg.Scene:create()
        assert(tolua.type(s) == "mg.Scene" and s:addChild(new()) == s) -- a scene is a node
    end,
}

local Ref = {
    retain = function(n)
        assert(n:retain() == n and n:getReferenceCount() == 2)
        n:release()
    end,
    release = function(n)
        n:retain()
        assert(n:release() == n and n:getReferenceCount() == 1)
    end,
    getReferenceCount = function(n) assert(n:getReferenceCount() == 1) end,
}

local Console = {
    listenOnTCP = function(c) assert(c:listenOnTCP(0) == true and c:listenOnTCP(0) == false) end,
    log = function(c)
        assert(c:log(5) == c)
        local lines = mgtest.consoleLog()
        assert(lines[#lines] == "5")
    end,
    setBindAddress = function(c) assert(c:setBindAddress("127.0.0.1") == c) end,
    stop = function(c) assert(c:stop() == c and c:listenOnTCP(0) == true and c:stop() == c) end,
    listenOnFileDescriptor = function(c) assert(c:listenOnFileDescriptor(-1) == false) end,
    -- By hand; tests/lua/bindings/extras.lua sends over a socket.
    wait = function(c) assert(c:wait(0) == nil) end,
    send = function(c) assert(c:send(-1, "x") == nil) end,
    -- By hand; tests/lua/bindings/console_commands.lua runs commands from a client.
    addCommand = function(c) assert(c:addCommand({name = "x"}, function() end) == c) end,
}

-- Every registered function has its case, and every case runs on a fresh
-- object; the hand-written functions are tested in node_handlers.lua.
local handWritten = {}
for _, name in ipairs({"registerScriptHandler", "unregisterScriptHandler", "scheduleUpdateWithPriorityLua",
        "unscheduleUpdate", "getPosition", "setContentSize", "setAnchorPoint", "enumerateChildren",
        "setAdditionalTransform", "setRotationQuat", "setPhysicsBody", "removeFromPhysicsWorld", "getPhysicsBody",
        "getPhysicsWorld", "createWithPhysics"}) do
    handWritten[name] = true
end
local function runAll(classTable, cases, make)
    local seen = 0
    for name, f in pairs(classTable) do
        if type(f) == "function" and not name:find("^__") and not handWritten[name] then
            assert(cases[name], "no case for " .. name)
            seen = seen + 1
        end
    end
    local total = 0
    for name, case in pairs(cases) do
        local ok, e = pcall(case, make())
        assert(ok, name .. ": " .. tostring(e))
        total = total + 1
    end
    assert(seen == total, ("%d functions, %d cases"):format(seen, total))
end
runAll(mg.Node, Node, new)
runAll(mg.Scene, Scene, function() return mg.Scene:create() end)
runAll(mg.Ref, Ref, new)
runAll(mg.Console, Console, function() return mgtest.newObject("Console") end)

-- Each kind of failed call once.
local n = new()
mgtest.fails("error in function 'lua_mg_Node_getTag'.\n     argument #1 is 'number'; 'mg.Node' expected.\n",
            mg.Node.getTag, 5)
mgtest.fails("invalid 'cobj' in function 'lua_mg_Node_getTag'", mg.Node.getTag, nil)
mgtest.fails("invalid arguments in function 'lua_mg_Node_setTag'", n.setTag, n, "x")
mgtest.fails("mg.Node:getTag has wrong number of arguments: 1, was expecting 0 \n", n.getTag, n, 1)
mgtest.fails("mg.Node:addChild has wrong number of arguments: 2, was expecting 3 \n", n.addChild, n, new(), "x")
mgtest.fails("mg.Node:create has wrong number of arguments: 1, was expecting 0\n ", mg.Node.create, mg.Node, 1)
mgtest.fails("error in function 'lua_mg_Node_create'.\n     argument #1 is 'mg.Node'; 'mg.Node' expected.\n",
            mg.Node.create, n)
mgtest.fails("invalid arguments in function 'lua_mg_Scene_createWithSize'", mg.Scene.createWithSize, mg.Scene, 5)
assert(not pcall(n.addChild, n, nil)) -- the engine's assertion becomes a Lua error
assert(n:getChildrenCount() == 0)
assert(n:setVisible(true):setPosition(1, 2) == n) -- void results chain

-- A destroyed object keeps its userdata, whose calls then fail.
local gone = new()
mgtest.step()
mgtest.fails("invalid 'cobj' in function 'lua_mg_Ref_getReferenceCount'", gone.getReferenceCount, gone)
