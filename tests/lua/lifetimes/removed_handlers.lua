-- A handler removed from an object whose listener the engine keeps is silent
-- from then on, and a handler registered after it is heard. Removed three
-- ways: with all the object's handlers (ScriptHandlerMgr's
-- removeObjectAllHandlers), by the class's own unregistering, or replaced by
-- another. A removed handler that still spoke would log "[LUA ERROR] function
-- refid ... does not reference a Lua function" at each event, which fails
-- this file.
local socket = require("socket")
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local scene = mg.Scene:createWithPhysics()
local world = scene:getPhysicsWorld()
world:setAutoStep(false)
d:runWithScene(scene)
mgtest.step()
local handlers = ScriptHandlerMgr:getInstance()
local dir = mgtest.tmpdir()

-- What the handlers heard: "tag:what" once each, sorted.
local heard = {}
local function hear(tag, what, answer)
    return function()
        heard[tag .. ":" .. what] = true
        return answer
    end
end
local function took()
    local list = {}
    for line in pairs(heard) do list[#list + 1] = line end
    table.sort(list)
    heard = {}
    return table.concat(list, " ")
end

-- A node added to the scene (where it lies), and taken out of it.
local function placed(node, x, y)
    if x then node:setPosition(x, y) end
    scene:addChild(node)
    return node
end
local function takenOut(node) node:removeFromParent() end

-- A skeleton whose animation starts, fires an event, completes and ends.
local skeletonFile, atlasFile = dir .. "/hero.json", dir .. "/hero.atlas"
mgtest.writeFile(skeletonFile, [[
{"bones": [{"name": "root"}], "events": {"step": {}},
 "animations": {"walk": {"duration": 0.5, "events": [{"time": 0.25, "name": "step"}]}}}
]])
mgtest.writeFile(atlasFile, "hero.png\nsize: 64,64\n")
local spineTypes = {[0] = "start", "end", "complete", "event"}

-- A button pressed and released where it lies (the view counts y down).
local png = mgtest.writePng(dir .. "/button.png", 40, 20)
local function press(x, y)
    mgtest.touch("began", 1, x, 320 - y)
    mgtest.touch("ended", 1, x, 320 - y)
end

-- A ball dropped on an edge until it rests, then taken out of the world:
-- every contact phase runs. A handler answers true, and one not called lets
-- the shapes collide too: the ball rests on the edge.
local ground = mg.Node:create()
ground:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = 0, y = 200}, {x = 480, y = 200}))
scene:addChild(ground)
local contactKinds = {[53] = "begin", [54] = "preSolve", [55] = "postSolve", [56] = "separate"}
local function dropBall()
    local body = mg.PhysicsBody:createCircle(10)
    body:setContactTestBitmask(-1)
    local ball = mg.Node:create()
    ball:setPhysicsBody(body)
    placed(ball, 240, 230)
    for _ = 1, 60 do world:step(1 / 60) end
    assert(ball:getPositionY() > 205, "the ball fell through the edge")
    ball:removeFromParent()
end

-- The console's commands, sent by a client; the reply to an unknown command
-- tells that the lines before it were served.
local console = d:getConsole()
assert(console:listenOnTCP(0))
local client = assert(socket.connect("127.0.0.1", assert(mgtest.consolePort(console))))
client:settimeout(5)
local function served(line)
    client:send(line .. "\nnone\n")
    assert(mgtest.stepUntil(function() return #socket.select({client}, nil, 0) > 0 end), "no answer came")
    assert(client:receive("*l") == "unknown command: none")
end

-- Each object: make() answers it; register(object, tag) registers handlers
-- that hear tag; fire(object) makes the engine call them; heard is what
-- register's handlers hear, with TAG for the tag. Besides the two ways every
-- object has, removals are its own ways of removing them (function(object)),
-- and after is what one of them leaves heard. target(object) is what the
-- handlers are filed under when that is not the object; done(object) takes it
-- out of the scene or the dispatcher.
local objects = {
    {"sp.SkeletonAnimation",
        make = function() return placed(sp.SkeletonAnimation:create(skeletonFile, atlasFile)) end,
        done = takenOut,
        register = function(node, tag)
            for type, name in pairs(spineTypes) do node:registerSpineEventHandler(hear(tag, name), type) end
        end,
        fire = function(node)
            node:setAnimation(0, "walk", false)
            node:update(0.6)
            node:setAnimation(0, "walk", false)
            node:update(0.01)
        end,
        heard = "TAG:complete TAG:end TAG:event TAG:start",
        removals = {
            unregister = function(node) for type = 0, 3 do node:unregisterSpineEventHandler(type) end end,
            ["unregister one"] = function(node) node:unregisterSpineEventHandler(3) end,
        },
        after = {["unregister one"] = "TAG:complete TAG:end TAG:start"},
    },
    {"mgui.Button",
        make = function() return placed(mgui.Button:create(png), 100, 100) end,
        done = takenOut,
        register = function(button, tag)
            button:addTouchEventListener(function(_, event) heard[tag .. ":touch" .. event] = true end)
            button:addClickEventListener(hear(tag, "click"))
        end,
        fire = function(button)
            press(button:getPositionX(), button:getPositionY())
        end,
        heard = "TAG:click TAG:touch0 TAG:touch2",
    },
    {"mgui.CheckBox",
        make = function() return placed(mgui.CheckBox:create(png, png), 300, 100) end,
        done = takenOut,
        register = function(box, tag)
            box:addEventListener(function(_, event) heard[tag .. ":" .. event] = true end)
        end,
        fire = function(box)
            box:setSelected(false)
            press(box:getPositionX(), box:getPositionY())
        end,
        heard = "TAG:0",
    },
    {"mg.EventListenerPhysicsContact",
        make = function()
            local listener = mg.EventListenerPhysicsContact:create()
            scene:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
            return listener
        end,
        done = function(listener) scene:getEventDispatcher():removeEventListener(listener) end,
        register = function(listener, tag)
            for kind, name in pairs(contactKinds) do listener:registerScriptHandler(hear(tag, name, true), kind) end
        end,
        fire = dropBall,
        heard = "TAG:begin TAG:postSolve TAG:preSolve TAG:separate",
        removals = {
            unregister = function(listener)
                for kind in pairs(contactKinds) do handlers:unregisterScriptHandler(listener, kind) end
            end,
        },
    },
    {"mg.EventListenerFocus",
        make = function()
            local a, b = placed(mgui.Button:create()), placed(mgui.Button:create())
            return {listener = mg.EventListenerFocus:create(), a = a, b = b}
        end,
        done = function(o)
            scene:getEventDispatcher():removeEventListener(o.listener)
            takenOut(o.a)
            takenOut(o.b)
        end,
        register = function(o, tag)
            o.listener:registerScriptHandler(hear(tag, "focus"))
            -- The dispatcher takes a focus listener only once it has a function.
            if not o.added then scene:getEventDispatcher():addEventListenerWithFixedPriority(o.listener, 1) end
            o.added = true
        end,
        fire = function(o)
            o.a:requestFocus()
            o.b:requestFocus()
        end,
        heard = "TAG:focus",
        target = function(o) return o.listener end,
        removals = {
            unregister = function(o) handlers:unregisterScriptHandler(o.listener, 57) end,
        },
    },
    {"mg.Console",
        make = function() return console end,
        register = function(_, tag) console:addCommand({name = "cmd"}, hear(tag, "cmd")) end,
        fire = function() served("cmd") end,
        heard = "TAG:cmd",
    },
    {"mg.Control",
        make = function() return placed(mg.Control:create()) end,
        done = takenOut,
        register = function(control, tag)
            control:registerControlEventHandler(hear(tag, "down"), 1)
            control:registerControlEventHandler(hear(tag, "changed"), 256)
        end,
        fire = function(control) control:sendActionsForControlEvents(1 + 256) end,
        heard = "TAG:changed TAG:down",
        removals = {
            unregister = function(control) control:unregisterControlEventHandler(1 + 256) end,
        },
    },
}

-- What the old handlers are heard as once removed: nothing, or the
-- replacement, or what the object's removal leaves.
local function left(object, removal)
    local after = object.after and object.after[removal]
    if after then return after:gsub("TAG", "old") end
    return removal == "replaced" and object.heard:gsub("TAG", "other") or ""
end

for _, object in ipairs(objects) do
    local removals = {
        removeObjectAllHandlers = function(o)
            handlers:removeObjectAllHandlers(object.target and object.target(o) or o)
        end,
        replaced = function(o) object.register(o, "other") end,
    }
    for name, remove in pairs(object.removals or {}) do removals[name] = remove end
    for removal, remove in pairs(removals) do
        local case = object[1] .. ", " .. removal
        local o = object.make()
        local function check(expected, when)
            object.fire(o)
            local now = took()
            assert(now == expected, ("%s: %s, heard %q"):format(case, when, now))
        end
        object.register(o, "old")
        check(object.heard:gsub("TAG", "old"), "registered")
        mgtest.clearLog()
        remove(o)
        check(left(object, removal), "removed")
        assert(mgtest.count("^%[LUA ERROR%]", true) == 0, case .. ": " .. tostring(mgtest.lines()[1]))
        object.register(o, "new")
        check(object.heard:gsub("TAG", "new"), "registered again")
        if object.done then object.done(o) end
    end
end
client:close()
