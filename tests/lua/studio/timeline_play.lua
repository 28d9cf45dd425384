-- A layout file with an action timeline, played on its tree in a running
-- scene: the node moves, fades and hides frame by frame (60 frames a second),
-- once, in a loop, by animation name and at another time speed.
local dir = mgtest.tmpdir()
local file = dir .. "/walk.json"
mgtest.writeFile(file, [[
{"name": "root", "children": [
  {"name": "hero", "actionTag": 10, "position": {"x": 0, "y": 0}},
  {"name": "other", "actionTag": 11, "position": {"x": 5, "y": 5}}],
 "timeline": {"duration": 20, "animations": [{"name": "first half", "startIndex": 0, "endIndex": 10}],
  "timelines": [
   {"actionTag": 10, "frames": [
     {"type": "Position", "frameIndex": 0, "x": 0, "y": 0},
     {"type": "Position", "frameIndex": 10, "x": 100, "y": 50, "tween": false},
     {"type": "Position", "frameIndex": 16, "x": -20, "y": 0}]},
   {"actionTag": 10, "frames": [
     {"type": "Alpha", "frameIndex": 0, "alpha": 255},
     {"type": "Alpha", "frameIndex": 20, "alpha": 55}]},
   {"actionTag": 10, "frames": [
     {"type": "Visible", "frameIndex": 0, "visible": true},
     {"type": "Visible", "frameIndex": 15, "visible": false}]}]}}
]])

local scene = mgtest.runningScene()

local root = mg.CSLoader:createNode(file)
local hero = root:getChildByName("hero")
scene:addChild(root)
local action = mg.CSLoader:createTimeline(file)
assert(tolua.type(action) == "mgs.ActionTimeline" and action:getDuration() == 20)
assert(#action:getTimelines() == 3 and not action:isPlaying())
root:runAction(action)

local function state()
    return ("%g,%g a%d %s"):format(hero:getPositionX(), hero:getPositionY(), hero:getOpacity(),
                                    hero:isVisible() and "shown" or "hidden")
end

-- Once through: read at chosen frames.
action:gotoFrameAndPlay(0, false)
assert(action:isPlaying() and action:getStartFrame() == 0 and action:getEndFrame() == 20)
local seen = {[0] = state()}
for frame = 1, 22 do
    mgtest.step()
    assert(action:getCurrentFrame() == math.min(frame, 20), frame .. ": " .. action:getCurrentFrame())
    seen[frame] = state()
end
local expected = {
    [0] = "0,0 a255 shown", [5] = "50,25 a205 shown", [9] = "90,45 a165 shown", [10] = "100,50 a155 shown",
    [15] = "100,50 a105 hidden", [16] = "-20,0 a95 hidden", [20] = "-20,0 a55 hidden", [22] = "-20,0 a55 hidden",
}
for frame, text in pairs(expected) do assert(seen[frame] == text, frame .. ": " .. seen[frame]) end
assert(not action:isPlaying(), "a timeline played once stops on its last frame")
assert(root:getChildByName("other"):getPositionX() == 5, "a node without timelines keeps its place")

-- In a loop the frame after the last is the first again.
action:gotoFrameAndPlay(0, true)
mgtest.step(21)
assert(action:getCurrentFrame() == 0 and state() == expected[0], state())
mgtest.step(5)
assert(action:getCurrentFrame() == 5 and state() == expected[5])

-- A named range, and the time speed.
assert(action:IsAnimationInfoExists("first half") and action.isAnimationInfoExists == nil)
local info = action:getAnimationInfo("first half")
assert(info.name == "first half" and info.startIndex == 0 and info.endIndex == 10)
action:play("first half", true)
mgtest.step(11)
assert(action:getCurrentFrame() == 0)
action:gotoFrameAndPlay(0, false)
action:setTimeSpeed(2)
mgtest.step(5)
assert(action:getCurrentFrame() == 10 and state() == expected[10], state())
action:setTimeSpeed(1)

-- Paused on a frame; the playing resumes from there.
action:gotoFrameAndPause(15)
assert(not action:isPlaying() and state() == expected[15])
mgtest.step(3)
assert(action:getCurrentFrame() == 15)
action:resume()
mgtest.step()
assert(action:getCurrentFrame() == 16 and state() == expected[16])

-- An action timeline runs until it is stopped.
assert(not action:isDone() and root:getNumberOfRunningActions() == 1)
root:stopAction(action)
assert(root:getNumberOfRunningActions() == 0)
