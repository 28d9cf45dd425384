-- Images: PNG files read and inspected, saved as RGB or RGBA and read back,
-- damaged files refused; every generated function called once.
local S = mgtest.SELF
local PNG = 1
local RGBA8888, RGB888 = 2, 3
local dir = mgtest.tmpdir()
mgtest.writePng(dir .. "/rgb.png", 6, 4)
mgtest.writePng(dir .. "/rgba.png", 3, 5, true)
mgtest.addSearchPath(dir)

local function load(path)
    local image = mg.Image:new()
    return image, image:initWithImageFile(path)
end

-- Found through the search paths; format, size and depth as the file has them.
local rgb, ok = load("rgb.png")
assert(ok)
assert(rgb:getWidth() == 6 and rgb:getHeight() == 4)
assert(rgb:getFileType() == PNG and rgb:getRenderFormat() == RGB888)
assert(rgb:getBitPerPixel() == 24 and not rgb:hasAlpha())
local rgba = select(1, load("rgba.png"))
assert(rgba:getRenderFormat() == RGBA8888 and rgba:hasAlpha() and rgba:getBitPerPixel() == 32)

-- Saved and read back: RGBA only when asked and the picture has alpha.
for _, case in ipairs({
    {rgba, "keep.png", false, RGBA8888, 3, 5},
    {rgba, "flat.png", true, RGB888, 3, 5},
    {rgb, "rgb-again.PNG", false, RGB888, 6, 4},
}) do
    local image, name, toRGB, format, w, h = unpack(case)
    assert(image:saveToFile(dir .. "/" .. name, toRGB), name)
    local back, loaded = load(dir .. "/" .. name)
    assert(loaded and back:getRenderFormat() == format, name)
    assert(back:getWidth() == w and back:getHeight() == h, name)
end
-- Other kinds of file, and unwritable places, are refused.
assert(rgb:saveToFile(dir .. "/picture.jpg") == false)
assert(rgb:saveToFile(dir .. "/no/such/folder/x.png") == false)
assert(mg.Image:new():saveToFile(dir .. "/empty.png") == false)

-- Damaged, empty, missing and foreign files fail cleanly and leave the image empty.
local f = io.open(dir .. "/rgb.png", "rb")
local bytes = f:read("*a")
f:close()
mgtest.writeFile(dir .. "/truncated.png", bytes:sub(1, #bytes - 20))
mgtest.writeFile(dir .. "/corrupt.png", bytes:sub(1, 40) .. string.rep("\0", 64) .. bytes:sub(105))
mgtest.writeFile(dir .. "/empty.png", "")
mgtest.writeFile(dir .. "/text.png", "not a picture")
for _, name in ipairs({"truncated.png", "corrupt.png", "empty.png", "text.png", "missing.png"}) do
    local image, loaded = load(dir .. "/" .. name)
    assert(loaded == false, name)
    assert(image:getWidth() == 0 and image:getBitPerPixel() == 0, name)
end

local image = mg.Image:new()
mgtest.callEach(image, "mg.Image", {
    {"new", on = mg.Image, result = function(r) return tolua.type(r) == "mg.Image" and r ~= image end, label = "Image"},
    {"initWithImageFile", args = {"rgba.png"}, result = true},
    {"hasPremultipliedAlpha", result = false},
    {"saveToFile", args = {dir .. "/rows.png"}, result = true, expects = 1},
    {"hasAlpha", result = true},
    {"isCompressed", result = false},
    {"getHeight", result = 5},
    {"getWidth", result = 3},
    {"getBitPerPixel", result = 32},
    {"getFileType", result = PNG},
    {"getNumberOfMipmaps", result = 1},
    {"getRenderFormat", result = RGBA8888},
    {"setPVRImagesHavePremultipliedAlpha", on = mg.Image, kind = "static", args = {true}, result = S},
})
