-- Spline actions hold times before 0 at the first point and from 1 on at
-- the last, and ignore NaN, whether a script passes the time or an ease
-- makes it in a frame.
local points = {{x = 0, y = 0}, {x = 10, y = 0}, {x = 10, y = 10}, {x = 0, y = 10}}
local splines = {
    function() return mg.CardinalSplineBy:create(1, points, 0.5) end,
    function() return mg.CatmullRomTo:create(1, points) end,
    function() return mg.CatmullRomBy:create(1, points) end,
}
local function at(node, x, y)
    local px, py = node:getPosition()
    return math.abs(px - x) < 1e-3 and math.abs(py - y) < 1e-3
end
local function where(node) return ("(%s, %s)"):format(node:getPosition()) end

-- Each time given to update, and where it leaves the node: nil keeps the
-- place the time before gave.
local times = {
    {0, 0, 0}, {1, 0, 10}, {0 / 0}, {1e30, 0, 10}, {math.huge, 0, 10}, {0 / 0}, {-1e30, 0, 0},
    {-math.huge, 0, 0}, {2, 0, 10}, {-0.5, 0, 0}, {1e9, 0, 10}, {-1e9, 0, 0},
}
for i, make in ipairs(splines) do
    local action = make()
    local node = mg.Node:create()
    action:startWithTarget(node)
    local x, y = 0, 0
    for _, case in ipairs(times) do
        action:update(case[1])
        if case[2] then x, y = case[2], case[3] end
        assert(at(node, x, y), ("spline %d at time %s: %s"):format(i, case[1], where(node)))
    end
end

-- Given its target without a start, a spline still takes its times from its
-- points: 0 at the first, 1 at the last.
for i, make in ipairs(splines) do
    local action = make()
    local node = mg.Node:create()
    action:setTarget(node)
    for _, case in ipairs({{0, 0, 0}, {1, 0, 10}, {-1, 0, 0}, {0.5, 10.625, 5}}) do
        action:update(case[1])
        assert(at(node, case[2], case[3]), ("unstarted spline %d at time %s: %s"):format(i, case[1], where(node)))
    end
end

-- Through eases in ordinary frames: a rate of -1 gives an infinite time at
-- the start, a NaN rate NaN times throughout.
local scene = mgtest.runningScene()
for i, make in ipairs(splines) do
    for _, rate in ipairs({-1, 0 / 0}) do
        local node = mg.Node:create()
        scene:addChild(node)
        node:runAction(mg.EaseIn:create(make(), rate))
        for _ = 1, 70 do
            mgtest.step()
            local x, y = node:getPosition()
            assert(x == x and y == y and math.abs(x) <= 10 and math.abs(y) <= 10,
                ("spline %d eased at rate %s: %s"):format(i, rate, where(node)))
        end
        assert(node:getNumberOfRunningActions() == 0)
    end
end
