-- Views and controls whose last owner lets them go in a handler they call
-- while they are still at work: the work ends, and the object goes once it
-- is over.
mgtest.openView(480, 320)
local scene = mgtest.runningScene()

-- An object whose only owner is a parent in the running scene.
local function owned(object)
    local parent = mg.Node:create()
    scene:addChild(parent)
    parent:addChild(object)
    mgtest.step()  -- out of the autorelease pool
    assert(object:getReferenceCount() == 1)
    return object
end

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
