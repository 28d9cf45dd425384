-- Layouts place three children by their parameters: the positions of each
-- layout type as a table of cases; layout on the next visit after a change;
-- clipping; background image files that exist and that do not.
mgtest.openView(480, 320)
local d = mg.Director:getInstance()
local scene = mg.Scene:create()
d:runWithScene(scene)
mgtest.step()
local png = mgtest.writePng(mgtest.tmpdir() .. "/child.png", 40, 20)
local ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE = 0, 1, 2, 3

-- Each child: a 40x20 image (anchor in its middle) with its parameter.
local cases = {
    {VERTICAL, {
        {gravity = 0, margin = {left = 5, top = 10}, at = {25, 180}},
        {gravity = 3, margin = {right = 10}, at = {170, 160}},      -- right
        {gravity = 6, margin = {top = 5}, at = {100, 135}},         -- centre horizontal
    }},
    {HORIZONTAL, {
        {gravity = 0, margin = {left = 5, top = 10}, at = {25, 180}},
        {gravity = 4, margin = {left = 10, bottom = 5}, at = {75, 15}},  -- bottom
        {gravity = 5, margin = {}, at = {115, 100}},                     -- centre vertical
    }},
    -- The margin after a child (bottom, right) stands before the next one.
    {VERTICAL, {
        {gravity = 0, margin = {bottom = 6}, at = {20, 190}},
        {gravity = 0, margin = {top = 2, bottom = 3}, at = {20, 162}},
        {gravity = 0, margin = {}, at = {20, 139}},
    }},
    {HORIZONTAL, {
        {gravity = 0, margin = {right = 7}, at = {20, 190}},
        {gravity = 0, margin = {left = 3, right = 4}, at = {70, 190}},
        {gravity = 0, margin = {}, at = {114, 190}},
    }},
    {RELATIVE, {
        -- Added before the sibling it is placed beside.
        {align = 17, to = "b", margin = {left = 6}, at = {71, 156}},               -- right of, centre
        {align = 19, to = "a", name = "b", margin = {top = 4}, at = {25, 156}},    -- below, left aligned
        {align = 1, name = "a", margin = {left = 5, top = 10}, at = {25, 180}},    -- parent top left
    }},
    {RELATIVE, {
        {align = 5, at = {100, 100}},                                              -- centre in parent
        {align = 9, margin = {right = 2, bottom = 3}, at = {178, 13}},             -- parent right bottom
        {align = 10, to = "missing", at = {7, 9}},                                 -- stays where it was
    }},
    {ABSOLUTE, {
        {at = {7, 9}}, {at = {70, 90}}, {at = {170, 190}},
    }},
}

for i, case in ipairs(cases) do
    local layoutType, children = case[1], case[2]
    local layout = mgui.Layout:create()
    layout:setContentSize({width = 200, height = 200})
    layout:setLayoutType(layoutType)
    local widgets = {}
    for j, c in ipairs(children) do
        local child = mgui.ImageView:create(png)
        child:setPosition(7, 9)
        if c.gravity then
            local p = mgui.LinearLayoutParameter:create():setGravity(c.gravity)
            p:setMargin(c.margin)
            child:setLayoutParameter(p)
        elseif c.align then
            local p = mgui.RelativeLayoutParameter:create():setAlign(c.align)
            p:setRelativeName(c.name or ""):setRelativeToWidgetName(c.to or "")
            p:setMargin(c.margin or {})
            child:setLayoutParameter(p)
        else
            child:setPosition(c.at[1], c.at[2])
        end
        layout:addChild(child)
        widgets[j] = child
    end
    assert(layout:forceDoLayout() == layout)
    for j, c in ipairs(children) do
        local x, y = widgets[j]:getPositionX(), widgets[j]:getPositionY()
        assert(x == c.at[1] and y == c.at[2], string.format("case %d child %d at %g,%g", i, j, x, y))
    end
end

-- A widget added to a linear layout without a parameter gets one of its kind.
local column = mgui.Layout:create()
column:setContentSize({width = 100, height = 100})
column:setLayoutType(VERTICAL)
local a, b = mgui.ImageView:create(png), mgui.ImageView:create(png)
column:addChild(a)
column:addChild(b)
assert(tolua.type(a:getLayoutParameter()) == "mgui.LinearLayoutParameter")
-- Placed on the next visit after a change, not before.
scene:addChild(column)
assert(a:getPositionY() == 0)
mgtest.step()
assert(a:getPositionY() == 90 and b:getPositionY() == 70)
b:getLayoutParameter():setMargin({top = 10})
mgtest.step()
assert(b:getPositionY() == 70)
column:requestDoLayout()
mgtest.step()
assert(b:getPositionY() == 60)
-- A new size lays the children out again on the next visit.
column:setContentSize({width = 100, height = 150})
assert(a:getPositionY() == 90)
mgtest.step()
assert(a:getPositionY() == 140 and b:getPositionY() == 110)
column:setContentSize({width = 100, height = 100})
mgtest.step()
assert(a:getPositionY() == 90 and b:getPositionY() == 60)
-- A relative layout gives its children relative parameters.
column:setLayoutType(RELATIVE)
assert(tolua.type(a:getLayoutParameter()) == "mgui.RelativeLayoutParameter")
mgtest.step()
assert(a:getPositionX() == 20 and a:getPositionY() == 90 and b:getPositionX() == 20 and b:getPositionY() == 90)

-- Touches outside a clipping layout miss the widgets inside it.
local clip = mgui.Layout:create()
clip:setContentSize({width = 50, height = 50})
clip:setClippingEnabled(true)
local wide = mgui.Button:create(png)
wide:ignoreContentAdaptWithSize(false)
wide:setContentSize({width = 200, height = 50})
wide:setPosition(100, 25)
clip:addChild(wide)
scene:addChild(clip)
local hits = 0
wide:addClickEventListener(function() hits = hits + 1 end)
local function press(x, y) mgtest.touch("began", 1, x, 320 - y) mgtest.touch("ended", 1, x, 320 - y) end
press(40, 25)
press(150, 25)
assert(hits == 1 and wide:isClippingParentContainsPoint({x = 40, y = 25}))
assert(not wide:isClippingParentContainsPoint({x = 150, y = 25}) and wide:hitTest({x = 150, y = 25}))
clip:setClippingEnabled(false)
press(150, 25)
assert(hits == 2)

-- Background images: a file that cannot be read leaves no image, and nothing breaks.
local back = mgui.Layout:create()
back:setBackGroundImage(png)
local t = back:getBackGroundImageTextureSize()
assert(t.width == 40 and t.height == 20)
back:setBackGroundImage("no/such/file.png")
t = back:getBackGroundImageTextureSize()
assert(t.width == 0 and t.height == 0)
back:setBackGroundImage(png, 1)  -- a sprite frame name: there is no such frame
assert(back:getBackGroundImageTextureSize().width == 0)
