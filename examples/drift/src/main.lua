-- Drift: a small game for the Morrowgate simulator.
--
-- A ship bobs over a grid. Click (or touch) to fly it there, or hold the
-- button and drag; sparks appear every second, and the ship collects those it
-- reaches (one pip each, top left). Space repaints the ship, the arrow keys
-- nudge it, and every entry picked in the window's menus changes the sky.
-- The window's title says how to play: config.json's "name" follows
-- "Morrowgate - " there.
--
-- Everything on screen is drawn with OpenGL by GL nodes (mg.GLNode draw
-- handlers calling mg.DrawPrimitives); actions move and pulse the nodes.

local WIDTH, HEIGHT = 960, 640
local SHOW_ALL = 2  -- resolution policy: the whole design, with borders if need be
local KEY = {SPACE = 48, LEFT = 26, RIGHT = 27, UP = 28, DOWN = 29}  -- engine key codes
-- Listener kinds that registerScriptHandler takes.
local TOUCH_BEGAN, TOUCH_MOVED, KEY_PRESSED = 40, 41, 38

local SKIES = {{r = 0.04, g = 0.06, b = 0.16, a = 1}, {r = 0.18, g = 0.05, b = 0.12, a = 1}}
local HULLS = {
    {r = 1, g = 0.75, b = 0.2, a = 1},
    {r = 0.3, g = 0.85, b = 1, a = 1},
    {r = 1, g = 0.35, b = 0.45, a = 1},
    {r = 0.55, g = 1, b = 0.4, a = 1},
}
local FLAME = {r = 1, g = 0.45, b = 0.1, a = 1}
local GRID = {0.2, 0.25, 0.45, 1}
local SPARK = {r = 1, g = 1, b = 1, a = 1}
local MAX_SPARKS, REACH, PIP = 6, 40, 18

local director = mg.Director:getInstance()
local dispatcher = director:getEventDispatcher()
director:getOpenGLView():setDesignResolutionSize(WIDTH, HEIGHT, SHOW_ALL)

local sky, hull, score = 1, 1, 0
local sparks = {}
director:setClearColor(SKIES[sky])

local scene = mg.Scene:create()

-- The field, in scene coordinates: the grid, the sparks and the score.
local field = mg.GLNode:create()
field:registerScriptDrawHandler(function()
    local draw = mg.DrawPrimitives
    draw.drawColor4F(GRID[1], GRID[2], GRID[3], GRID[4])
    for x = 0, WIDTH, 80 do draw.drawLine({x = x, y = 0}, {x = x, y = HEIGHT}) end
    for y = 0, HEIGHT, 80 do draw.drawLine({x = 0, y = y}, {x = WIDTH, y = y}) end
    draw.drawColor4F(SPARK.r, SPARK.g, SPARK.b, SPARK.a)
    for _, spark in ipairs(sparks) do draw.drawSolidCircle(spark, 10, 0, 16) end
    for i = 1, math.min(score, math.floor((WIDTH - 20) / PIP)) do
        local x = 10 + (i - 1) * PIP
        draw.drawSolidRect({x = x, y = HEIGHT - 28}, {x = x + PIP - 4, y = HEIGHT - 12}, SPARK)
    end
end)
scene:addChild(field)

-- The ship: a node that flies, carrying the hull that bobs and is drawn in
-- the ship's own coordinates (the draw handler gets the node's transform).
local ship = mg.Node:create()
ship:setPosition(WIDTH / 2, HEIGHT / 2)
scene:addChild(ship)
local hullNode = mg.GLNode:create()
hullNode:registerScriptDrawHandler(function(transform)
    director:pushMatrix(0)  -- the model-view matrix
    director:loadMatrix(0, transform)
    mg.DrawPrimitives.drawSolidPoly({{x = -30, y = -24}, {x = 30, y = -24}, {x = 0, y = 40}}, 3, HULLS[hull])
    mg.DrawPrimitives.drawSolidPoly({{x = -12, y = -24}, {x = 12, y = -24}, {x = 0, y = -40}}, 3, FLAME)
    director:popMatrix(0)
end)
ship:addChild(hullNode)
local bob = mg.MoveBy:create(1, {x = 0, y = 6})
hullNode:runAction(mg.RepeatForever:create(mg.Sequence:create(mg.EaseSineInOut:create(bob),
    mg.EaseSineInOut:create(bob:reverse()))))

local FLIGHT = 1  -- the tag of the ship's flight
local function flyTo(x, y)
    ship:stopActionByTag(FLIGHT)
    local flight = mg.EaseOut:create(mg.MoveTo:create(0.5, {x = x, y = y}), 2)
    flight:setTag(FLIGHT)
    ship:runAction(flight)
end

-- Touches (the left mouse button in the window): fly where the finger is.
local touches = mg.EventListenerTouchOneByOne:create()
touches:registerScriptHandler(function(touch)
    local point = touch:getLocation()
    flyTo(point.x, point.y)
    return true  -- claims the touch: its moves come here too
end, TOUCH_BEGAN)
touches:registerScriptHandler(function(touch)
    local point = touch:getLocation()
    flyTo(point.x, point.y)
end, TOUCH_MOVED)
dispatcher:addEventListenerWithSceneGraphPriority(touches, scene)

-- Keys: Space repaints the ship, the arrows nudge it.
local nudges = {[KEY.LEFT] = {x = -40, y = 0}, [KEY.RIGHT] = {x = 40, y = 0},
                [KEY.UP] = {x = 0, y = 40}, [KEY.DOWN] = {x = 0, y = -40}}
local keys = mg.EventListenerKeyboard:create()
keys:registerScriptHandler(function(code)
    if code == KEY.SPACE then
        hull = hull % #HULLS + 1
    elseif nudges[code] then
        ship:stopActionByTag(FLIGHT)
        ship:runAction(mg.MoveBy:create(0.15, nudges[code]))
    end
end, KEY_PRESSED)
dispatcher:addEventListenerWithSceneGraphPriority(keys, scene)

-- The window's menus: every picked entry reaches "APP.EVENT" listeners.
local menus = mg.EventListenerCustom:create("APP.EVENT", function()
    sky = 3 - sky
    director:setClearColor(SKIES[sky])
    print("A menu entry was picked: the sky changes.")
end)
dispatcher:addEventListenerWithFixedPriority(menus, 1)

-- Every second a spark appears, while there are fewer than MAX_SPARKS.
local scheduler = director:getScheduler()
scheduler:scheduleScriptFunc(function()
    if #sparks < MAX_SPARKS then
        sparks[#sparks + 1] = {x = math.random(40, WIDTH - 40), y = math.random(40, HEIGHT - 80)}
    end
end, 1, false)

-- Every frame the ship collects the sparks it reaches, and pulses.
scheduler:scheduleScriptFunc(function()
    local x, y = ship:getPosition()
    for i = #sparks, 1, -1 do
        local dx, dy = sparks[i].x - x, sparks[i].y - y
        if dx * dx + dy * dy <= REACH * REACH then
            table.remove(sparks, i)
            score = score + 1
            ship:runAction(mg.Sequence:create(mg.ScaleTo:create(0.1, 1.3), mg.ScaleTo:create(0.1, 1)))
            print(("Spark collected: %d so far."):format(score))
        end
    end
end, 0, false)

director:runWithScene(scene)
print("Drift: click to fly the ship, Space repaints it, the arrows nudge it; collect the sparks.")
