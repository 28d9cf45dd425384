-- The sample game examples/drift, run headless a few frames at a time:
-- screen captures show its drawing, and how it answers a touch, keys, a
-- picked menu entry and its own ticks.
local root = debug.getinfo(1, "S").source:match("^@?(.*)/tests/lua/")
assert(root, "the source tree is not found from " .. debug.getinfo(1, "S").source)
local W, H = 960, 640
mgtest.openGLView(W, H)
dofile(root .. "/examples/drift/src/main.lua")

local dir = mgtest.tmpdir()
local shots = 0
-- A screen capture; answers pixel(x, y) for design points (y up) as "r g b".
local function capture()
    shots = shots + 1
    local file, captured = ("%s/shot%d.png"):format(dir, shots), nil
    -- The game waits while the picture is written, however long that takes.
    local scheduler = mg.Director:getInstance():getScheduler()
    scheduler:setTimeScale(0)
    mg.utils:captureScreen(function(ok) captured = ok end, file)
    assert(mgtest.stepUntil(function() return captured ~= nil end) and captured, "no capture")
    scheduler:setTimeScale(1)
    local image = mg.Image:new()
    assert(image:initWithImageFile(file) and image:getWidth() == W and image:getHeight() == H)
    local bytes = mgtest.inspect(image).pixels
    local stride = math.floor(#bytes / (W * H))
    return function(x, y)
        local i = ((H - 1 - y) * W + x) * stride
        return ("%d %d %d"):format(bytes:byte(i + 1, i + 3))
    end, function(colour)  -- how many pixels have the colour
        local count = 0
        for i = 1, #bytes, stride do
            if ("%d %d %d"):format(bytes:byte(i, i + 2)) == colour then count = count + 1 end
        end
        return count
    end
end

local SKY1, SKY2 = "10 15 41", "46 13 31"
local HULL1, HULL2 = "255 191 51", "76 217 255"
local GRID, WHITE = "51 64 115", "255 255 255"
-- A touch at design point (x, y): frame pixels run down from the top.
local function tap(x, y)
    mgtest.touch("began", 1, x, H - y)
    mgtest.touch("ended", 1, x, H - y)
end

-- Drawn: the sky, the grid's 13 columns and the ship in the middle.
mgtest.step(3)
local pixel, count = capture()
assert(pixel(5, 5) == SKY1, pixel(5, 5))
assert(pixel(480, 325) == HULL1, pixel(480, 325))
local gridRow = 0
for x = 0, W - 1 do if pixel(x, 41) == GRID then gridRow = gridRow + 1 end end
assert(gridRow >= 12 and gridRow <= 16, gridRow)
assert(count(WHITE) == 0)

-- A touch flies the ship there.
tap(200, 150)
mgtest.step(45)
pixel = capture()
assert(pixel(200, 155) == HULL1, pixel(200, 155))
assert(pixel(480, 325) == SKY1, pixel(480, 325))

-- Space repaints it; an arrow nudges it 40 points to the right.
mgtest.key(48, true)
mgtest.key(48, false)
mgtest.key(27, true)
mgtest.step(20)
pixel = capture()
assert(pixel(240, 155) == HULL2, pixel(240, 155))
assert(pixel(200, 155) == SKY1, pixel(200, 155))

-- A picked menu entry changes the sky.
mgtest.dispatchCustom("APP.EVENT")
mgtest.step()
pixel = capture()
assert(pixel(5, 5) == SKY2, pixel(5, 5))
assert(mgtest.hasLine("[LUA-print] A menu entry was picked: the sky changes."))

-- A spark a second: more white after each tick, up to six.
local before
pixel, count = capture()
before = count(WHITE)
assert(before > 0)
mgtest.step(60)
pixel, count = capture()
assert(count(WHITE) > before, count(WHITE) .. " " .. before)
mgtest.step(60 * 6)
pixel, count = capture()
local six = count(WHITE)
mgtest.step(60 * 2)
pixel, count = capture()
assert(count(WHITE) == six)

-- Flying onto a spark collects it: a pip top left and a line in the log.
local sparkX, sparkY
for y = 40, H - 80 do
    for x = 40, W - 40 do
        if pixel(x, y) == WHITE then sparkX, sparkY = x, y + 5 break end
    end
    if sparkX then break end
end
assert(sparkX and pixel(16, H - 20) ~= WHITE)
tap(sparkX, sparkY)
mgtest.step(45)
pixel, count = capture()
assert(pixel(16, H - 20) == WHITE, pixel(16, H - 20))
assert(mgtest.hasLine("[LUA-print] Spark collected: 1 so far."))
