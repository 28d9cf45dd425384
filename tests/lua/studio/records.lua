-- Armature data records: the links between records, copies, the colour and
-- the texture name, and the reports of their bindings.

-- An armature's bones and their displays, found again by name and index.
local armature, bone = mgs.ArmatureData:create(), mgs.BoneData:create()
assert(armature:addBoneData(bone) == armature and armature:getBoneData("") == bone)
assert(armature:getBoneData("arm") == nil)
local image, skeleton = mgs.SpriteDisplayData:create(), mgs.ArmatureDisplayData:new()
bone:addDisplayData(image):addDisplayData(skeleton):addDisplayData(mgs.ParticleDisplayData:create())
assert(bone:getDisplayData(0) == image and bone:getDisplayData(1) == skeleton)
assert(tolua.type(bone:getDisplayData(0)) == "mgs.SpriteDisplayData")
assert(tolua.type(bone:getDisplayData(2)) == "mgs.ParticleDisplayData")
for _, index in ipairs({-1, 3, 2 ^ 40}) do assert(bone:getDisplayData(index) == nil, index) end

-- Movements of an animation, the bones they move and their key frames.
local animation, walk, arm = mgs.AnimationData:create(), mgs.MovementData:create(), mgs.MovementBoneData:new()
assert(animation:getMovementCount() == 0 and animation:getMovement("") == nil)
animation:addMovement(walk):addMovement(walk)
assert(animation:getMovementCount() == 1 and animation:getMovement("") == walk)
walk:addMovementBoneData(arm)
assert(walk:getMovementBoneData("") == arm and walk:getMovementBoneData("leg") == nil)
local frames = {mgs.FrameData:create(), mgs.FrameData:new()}
for _, f in ipairs(frames) do arm:addFrameData(f) end
assert(arm:getFrameData(0) == frames[1] and arm:getFrameData(1) == frames[2] and arm:getFrameData(2) == nil)
assert(arm:init() and rawget(mgs.MovementData, "init") == nil)

-- Outlines of a texture.
local texture, contour = mgs.TextureData:create(), mgs.ContourData:create()
assert(texture:addContourData(contour):getContourData(0) == contour and texture:getContourData(1) == nil)
assert(contour:addVertex({x = 1}) == contour and contour:init() and texture:init())

-- Colours: a missing field reads as 0; getColor answers all four.
local base = mgs.BaseData:create()
local c = base:getColor()
assert(c.r == 255 and c.g == 255 and c.b == 255 and c.a == 255)
base:setColor({r = 10, g = 20, b = 30})
c = base:getColor()
assert(c.r == 10 and c.g == 20 and c.b == 30 and c.a == 0)

-- Copies: a key frame copies any record of BaseData's kind; an image display
-- copies any display.
local frame = mgs.FrameData:create()
assert(frame:copy(bone) == frame)
bone:setColor({r = 1, g = 2, b = 3, a = 4})
frame:copy(bone)
c = frame:getColor()
assert(c.r == 1 and c.g == 2 and c.b == 3 and c.a == 4)
local other = mgs.FrameData:create()
other:copy(frame)
assert(other:getColor().a == 4)
assert(image:copy(skeleton) == image and rawget(mgs.ArmatureDisplayData, "copy") == nil and skeleton.copy == mgs.DisplayData.copy)
assert(frame:copy(nil) == frame and image:copy(nil) == image)

assert(mgs.DisplayData:changeDisplayToTexture("hero/arm.png") == "hero/arm")
assert(mgs.DisplayData:changeDisplayToTexture("arm") == "arm")

-- Reports.
mgtest.fails("mgs.DisplayData:changeDisplayToTexture has wrong number of arguments: 2, was expecting 1\n ",
    mgs.DisplayData.changeDisplayToTexture, mgs.DisplayData, "a", "b")
mgtest.fails("invalid arguments in function 'lua_mg_studio_ContourData_addVertex'", contour.addVertex, contour, 3)
mgtest.fails("...error in function 'lua_mg_studio_BaseData_setColor'....", base.setColor, mg.Node:create(), {})
mgtest.fails("mgs.BoneData:BoneData has wrong number of arguments: -1, was expecting 0 \n", mgs.BoneData.new)
mgtest.fails("mgs.ArmatureData:addBoneData has wrong number of arguments: 0, was expecting 1 \n", armature.addBoneData,
    armature)
mgtest.fails("invalid arguments in function 'lua_mg_studio_ArmatureData_addBoneData'", armature.addBoneData, armature,
    frame)
mgtest.fails("mgs.TextureData:create has wrong number of arguments: 1, was expecting 0\n ", mgs.TextureData.create,
    mgs.TextureData, 1)
