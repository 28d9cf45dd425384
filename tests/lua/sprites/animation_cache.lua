-- The animation cache: animations by name, from animation lists in both
-- formats (loading their sprite sheets first) and from value maps; used by
-- sprites and actions; the engine's cache and separate ones; every
-- generated function called once.
local S = mgtest.SELF
local dir = mgtest.tmpdir()
mgtest.writePng(dir .. "/heroes.png", 16, 8)
mgtest.mkdir(dir .. "/lists")
mgtest.addSearchPath(dir)

local function plist(body)
    return '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' .. body .. '</dict></plist>\n'
end
local function dict(entries) return "<dict>" .. table.concat(entries) .. "</dict>" end
local function array(items) return "<array>" .. table.concat(items) .. "</array>" end
local function key(k, v) return "<key>" .. k .. "</key>" .. v end
local function str(s) return "<string>" .. s .. "</string>" end
local function frame(rect) return dict({key("frame", str(rect)), key("offset", str("{0,0}")),
    key("sourceSize", str("{4,8}"))}) end
mgtest.writeFile(dir .. "/heroes.plist", plist(key("frames", dict({
    key("hero_1.png", frame("{{0,0},{4,8}}")), key("hero_2.png", frame("{{4,0},{4,8}}")),
    key("hero_3.png", frame("{{8,0},{4,8}}")),
})) .. key("metadata", dict({key("format", "<integer>2</integer>")}))))
-- Format 2, its sheet named relative to the list, one animation with a frame missing.
mgtest.writeFile(dir .. "/lists/walk.plist", plist(
    key("animations", dict({
        key("walk", dict({
            key("frames", array({
                dict({key("spriteframe", str("hero_1.png")), key("delayUnits", "<real>2</real>"),
                    key("notification", dict({key("step", str("left"))}))}),
                dict({key("spriteframe", str("hero_2.png")), key("delayUnits", "<real>1</real>")}),
                dict({key("spriteframe", str("hero_9.png")), key("delayUnits", "<real>1</real>")}),
            })),
            key("delayPerUnit", "<real>0.25</real>"), key("loops", "<integer>3</integer>"),
            key("restoreOriginalFrame", "<true/>"),
        })),
        key("ghost", dict({key("frames", array({dict({key("spriteframe", str("nobody.png"))})}))})),
    })) ..
    key("properties", dict({key("format", "<integer>2</integer>"),
        key("spritesheets", array({str("../heroes.plist")}))}))))

local cache = mg.AnimationCache:getInstance()
assert(rawequal(mg.AnimationCache:getInstance(), cache))
mgtest.clearLog()
cache:addAnimations("lists/walk.plist")
assert(mgtest.count("hero_9.png", true) == 1 and mgtest.count("ghost", true) >= 1)
assert(cache:getAnimation("ghost") == nil)
local walk = cache:getAnimation("walk")
assert(tolua.type(walk) == "mg.Animation")
assert(walk:getDelayPerUnit() == 0.25 and walk:getLoops() == 3 and walk:getRestoreOriginalFrame())
assert(walk:getTotalDelayUnits() == 3 and walk:getDuration() == 0.75)
local frames = walk:getFrames()
assert(#frames == 2 and frames[1]:getDelayUnits() == 2 and frames[1]:getUserInfo().step == "left")
local sheets = mg.SpriteFrameCache:getInstance()
assert(rawequal(frames[1]:getSpriteFrame(), sheets:getSpriteFrame("hero_1.png")))
assert(rawequal(frames[2]:getSpriteFrame(), sheets:getSpriteFrame("hero_2.png")))

-- Format 1 from a value map: frame names and one delay; no properties is format 1.
cache:addAnimationsWithDictionary({animations = {run = {frames = {"hero_3.png", "hero_1.png"}, delay = 0.5}}},
    "unused.plist")
local run = cache:getAnimation("run")
assert(#run:getFrames() == 2 and run:getDelayPerUnit() == 0.5 and run:getLoops() == 1)
assert(rawequal(run:getFrames()[1]:getSpriteFrame(), sheets:getSpriteFrame("hero_3.png")))
-- Unknown formats, lists without animations and missing files add nothing.
mgtest.clearLog()
cache:addAnimationsWithDictionary({animations = {bad = {frames = {"hero_1.png"}}}, properties = {format = 3}}, "")
cache:addAnimationsWithDictionary({}, "empty.plist")
cache:addAnimations("missing.plist")
assert(cache:getAnimation("bad") == nil and #mgtest.lines() == 3)

-- A sprite shows the animation's frames, by name or through an action.
local scene = mgtest.runningScene()
local sprite = mg.Sprite:create()
sprite:setDisplayFrameWithAnimationName("walk", 1)
assert(rawequal(sprite:getSpriteFrame(), sheets:getSpriteFrame("hero_2.png")))
scene:addChild(sprite)
sprite:runAction(mg.Animate:create(run))
mgtest.step()
assert(rawequal(sprite:getSpriteFrame(), sheets:getSpriteFrame("hero_3.png")))

-- A separate cache shares nothing with the engine's.
local own = mg.AnimationCache:new()
assert(tolua.type(own) == "mg.AnimationCache" and not rawequal(own, cache))
assert(own:getAnimation("walk") == nil)
own:addAnimation(run, "mine")
assert(rawequal(own:getAnimation("mine"), run) and cache:getAnimation("mine") == nil)
cache:removeAnimation("walk")
assert(cache:getAnimation("walk") == nil and rawequal(cache:getAnimation("run"), run))

mgtest.failures({
    {"mg.AnimationCache:addAnimationsWithFile has wrong number of arguments: 0, was expecting 1 \n",
     cache.addAnimations, cache},
    {"mg.AnimationCache:AnimationCache has wrong number of arguments: 1, was expecting 0 \n",
     mg.AnimationCache.new, mg.AnimationCache, 1},
    {"ASSERT FAILED ON LUA EXECUTE: animation should not be nil", cache.addAnimation, cache, nil, "x", log = 2},
})

local ok, err = pcall(cache.getInstance, cache)
assert(not ok and err:find("error in function 'lua_mg_AnimationCache_getInstance'.\n", 1, true) == 1, err)

local anim = mg.Animation:create()
mgtest.callEach(own, "mg.AnimationCache", {
    {"new", on = mg.AnimationCache, result = mgtest.typed("mg.AnimationCache"), label = "AnimationCache"},
    {"addAnimation", args = {anim, "a"}, result = S},
    {"getAnimation", args = {"a"}, result = function(r) return rawequal(r, anim) end},
    {"init", result = true},
    {"addAnimationsWithDictionary", args = {{animations = {b = {frames = {"hero_1.png"}, delay = 1}}}, "x.plist"},
     result = function(r) return rawequal(r, own) and own:getAnimation("b") ~= nil end},
    {"removeAnimation", args = {"a"}, result = function(r) return rawequal(r, own) and own:getAnimation("a") == nil end},
    {"addAnimations", args = {"lists/walk.plist"}, result = function(r) return own:getAnimation("walk") ~= nil end,
     label = "addAnimationsWithFile"},
    {"getInstance", on = mg.AnimationCache, kind = "static", result = function(r) return rawequal(r, cache) end},
    {"destroyInstance", on = mg.AnimationCache, kind = "static", result = S},
})
assert(tolua.isnull(cache) and not tolua.isnull(own))
assert(not rawequal(mg.AnimationCache:getInstance(), cache))
