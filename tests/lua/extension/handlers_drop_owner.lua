-- Views and controls whose last owner lets them go in a handler they call
-- while they are still at work: the work ends, and the object goes once it
-- is over.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()

local owned, on, leaves = mgtest.lastOwnedByParent, mgtest.onNodeEvent, mgtest.removerOnce

-- A table view of thirty cells, ten in view, whose handler of the kind
-- removes it from its parent (once), then answers as the others do.
local COUNT, SIZE, CELL, RECYCLE, SCROLL = 8, 6, 7, 5, 0
for _, case in ipairs({
    {"reloadData", SIZE},
    {"reloadData", COUNT},
    {"reloadData", CELL},
    {"updateCellAtIndex", CELL, 1},
    {"updateCellAtIndex", RECYCLE, 1},
    {"insertCellAtIndex", COUNT, 1},
    {"insertCellAtIndex", CELL, 1},
    {"removeCellAtIndex", RECYCLE, 1},
    {"removeCellAtIndex", SIZE, 1},
    {"scrollViewDidScroll", SCROLL, "self"},
    {"scrollViewDidScroll", CELL, "self", moved = true},
    {"_updateContentSize", SCROLL},
}) do
    local name, kind = case[1], case[2]
    local tv = mg.TableView:create({width = 100, height = 100})
    if case[3] == "self" then case[3] = tv end
    tv:setDelegate()
    tv:setVerticalFillOrder(0)  -- the first cells in view
    local answers = {
        [COUNT] = function() return 30 end,
        [SIZE] = function() return 10, 10 end,
        [CELL] = function(t) return t:dequeueCell() or mg.TableViewCell:new() end,
        [RECYCLE] = function() end,
        [SCROLL] = function() end,
    }
    for k, answer in pairs(answers) do tv:registerScriptHandler(answer, k) end
    tv:reloadData()
    assert(tv:cellAtIndex(1) ~= nil, name)
    owned(tv)
    local removed = false
    tv:registerScriptHandler(function(t, ...)
        if not removed then
            removed = true
            t:removeFromParent()
        end
        return answers[kind](t, ...)
    end, kind)
    if name == "_updateContentSize" then tv:setDirection(0) end  -- the offset starts again
    if case.moved then tv:getContainer():setPosition(0, 0) end  -- other cells come into view
    tv[name](tv, unpack(case, 3))
    assert(removed and tolua.isnull(tv), name .. " " .. kind)
end

-- A cell whose enter handler gives the table a new container, letting go of
-- the one the cell is being added to: the cell is not placed, the next ones
-- go into the new container.
do
    local tv = mg.TableView:create({width = 100, height = 100})
    tv:setVerticalFillOrder(0)
    scene:addChild(tv)
    mgtest.step()  -- the container out of the autorelease pool
    local old, swapped = tv:getContainer(), false
    tv:registerScriptHandler(function() return 3 end, COUNT)
    tv:registerScriptHandler(function() return 10, 10 end, SIZE)
    tv:registerScriptHandler(function()
        local cell = mg.TableViewCell:new()
        cell:registerScriptHandler(function(event)
            if event ~= "enter" or swapped then return end
            swapped = true
            tv:setContainer(mg.Layer:create())
        end)
        return cell
    end, CELL)
    tv:reloadData()
    assert(swapped and tolua.isnull(old) and tv:cellAtIndex(0) == nil)
    assert(tv:cellAtIndex(1):getParent() == tv:getContainer())
    tv:removeFromParent()
end

local function sprite() return mg.Sprite:create() end

-- A button whose background for its state leaves it (a new state shows
-- another) and lets it go from its exit handler.
local HIGHLIGHTED, DISABLED = 2, 4
for _, case in ipairs({
    {"setHighlighted", true, HIGHLIGHTED},
    {"setEnabled", false, DISABLED},
}) do
    local button = mg.ControlButton:create()
    button:setBackgroundSpriteForState(mgui.Scale9Sprite:create(), case[3])
    owned(button)
    on(button:getBackgroundSprite(), "exit", leaves(button))
    button[case[1]](button, case[2])
    assert(tolua.isnull(button), case[1])
end

-- The background leaving runs a handler that gives the new state another
-- background: the button shows that one, not the one it replaced.
do
    local button = mg.ControlButton:create()
    local replaced, newer = mgui.Scale9Sprite:create(), mgui.Scale9Sprite:create()
    button:setBackgroundSpriteForState(replaced, HIGHLIGHTED)
    scene:addChild(button)
    local once = false
    on(button:getBackgroundSprite(), "exit", function()
        if once then return end
        once = true
        button:setBackgroundSpriteForState(newer, HIGHLIGHTED)
    end)
    button:setHighlighted(true)
    assert(once and newer:getParent() == button and replaced:getParent() == nil)
    button:removeFromParent()
end

-- Controls set up again, or given a new part: the part they had leaves and
-- lets them go from its exit handler.
for _, case in ipairs({
    {"slider", function() return mg.ControlSlider:create(sprite(), sprite(), sprite()) end,
        function(c) return c:getBackgroundSprite() end, function(c) c:initWithSprites(sprite(), sprite(), sprite()) end},
    {"stepper", function() return mg.ControlStepper:create(sprite(), sprite()) end,
        function(c) return c:getMinusSprite() end, function(c) c:initWithMinusSpriteAndPlusSprite(sprite(), sprite()) end},
    {"switch", function() return mg.ControlSwitch:create(sprite(), sprite(), sprite(), sprite()) end,
        function(c) return c:getChildren()[1] end,
        function(c) c:initWithMaskSprite(sprite(), sprite(), sprite(), sprite()) end},
    {"potentiometer", function()
        local knob = mg.ControlPotentiometer:new()
        knob:initWithTrackSprite_ProgressTimer_ThumbSprite(sprite(), mg.ProgressTimer:create(sprite()), sprite())
        return knob
    end, function(c) return c:getThumbSprite() end, function(c)
        c:initWithTrackSprite_ProgressTimer_ThumbSprite(sprite(), mg.ProgressTimer:create(sprite()), sprite())
    end},
    {"colour picker", function() return mg.ControlColourPicker:create() end,
        function(c) return c:getBackground() end, function(c) c:init() end},
    {"colour picker setHuePicker", function() return mg.ControlColourPicker:create() end,
        function(c) return c:getHuePicker() end, function(c) c:setHuePicker(mg.ControlHuePicker:new()) end},
}) do
    local name, make, part, act = case[1], case[2], case[3], case[4]
    local control = owned(make())
    on(part(control), "exit", leaves(control))
    act(control)
    assert(tolua.isnull(control), name)
end

-- A knob whose value handler lets it go as a move turns it.
do
    local knob = mg.ControlPotentiometer:new()
    knob:initWithTrackSprite_ProgressTimer_ThumbSprite(sprite(), mg.ProgressTimer:create(sprite()), sprite())
    owned(knob)
    knob:registerControlEventHandler(leaves(knob), 256)
    knob:potentiometerBegan({x = 10, y = 0})
    knob:potentiometerMoved({x = 0, y = 10})
    assert(tolua.isnull(knob))
end

-- An assets manager whose listener lets it go on the first of the errors its
-- update tells: the update goes on to tell the second, then it goes.
do
    local dir = mgtest.tmpdir()
    mg.FileUtils:getInstance():setWritablePath(dir .. "/w/")
    local server = mgtest.httpServer()
    local remote = string.format('{"version": "2", "packageUrl": "%s", "assets": {"../a": {"sha256": "0"}, "../b": {"sha256": "0"}}}',
        server:url("/files/"))
    server:route("/project.manifest", "HTTP/1.1 200 OK\r\nContent-Length: " .. #remote .. "\r\nConnection: close\r\n\r\n" .. remote)
    local path = dir .. "/local.manifest"
    mgtest.writeFile(path, string.format('{"version": "1", "remoteManifestUrl": "%s"}', server:url("/project.manifest")))
    local m = mg.AssetsManagerEx:create(path, "store")
    m:retain()
    local NEED_UPDATE, ERROR_UPDATING = 7, 7
    local errors = 0
    local listener = mg.EventListenerAssetsManagerEx:create(m, function(event)
        if event:getEventCode() ~= ERROR_UPDATING then return end
        errors = errors + 1
        if errors == 1 then m:release() end
    end)
    local dispatcher = mg.Director:getInstance():getEventDispatcher()
    dispatcher:addEventListenerWithFixedPriority(listener, 1)
    m:checkUpdate()
    assert(mgtest.stepUntil(function() return m:getState() == NEED_UPDATE end))
    m:update()
    assert(errors == 2 and tolua.isnull(m))
    dispatcher:removeEventListener(listener)
end
