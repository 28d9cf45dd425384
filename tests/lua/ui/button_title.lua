-- A button's title is a label of the button, in its middle over the
-- pictures: the title setters change the label, and the title getters read
-- it, so a script may style the title through either.
local dir = mgtest.tmpdir()
local normal = mgtest.writePng(dir .. "/normal.png", 40, 20)
local function same(c, r, g, b) return c.r == r and c.g == g and c.b == b end

local button = mgui.Button:create(normal)
button:retain()
local title = button:getTitleRenderer()
assert(tolua.type(title) == "mg.Label" and button:getTitleRenderer() == title and title:getParent() == button)
-- As before the title had a label: no text, no font name, size 14, white.
assert(button:getTitleText() == "" and button:getTitleFontName() == "" and button:getTitleFontSize() == 14)
assert(same(button:getTitleColor(), 255, 255, 255) and title:getString() == "")
local x, y = title:getPosition()
assert(x == 20 and y == 10 and title:getLocalZOrder() > button:getVirtualRenderer():getLocalZOrder())

-- The setters change the label.
button:setTitleText("Play"):setTitleFontName("Arial"):setTitleFontSize(30):setTitleColor({r = 1, g = 2, b = 3})
assert(title:getString() == "Play" and title:getSystemFontName() == "Arial" and title:getSystemFontSize() == 30)
assert(same(title:getColor(), 1, 2, 3) and title:getContentSize().width == 60)
-- The getters read it.
title:setString("Stop")
title:setSystemFontSize(12)
title:setColor({r = 9, g = 8, b = 7})
assert(button:getTitleText() == "Stop" and button:getTitleFontSize() == 12 and same(button:getTitleColor(), 9, 8, 7))

-- A new size puts the title in the new middle.
button:ignoreContentAdaptWithSize(false)
button:setContentSize({width = 100, height = 50})
x, y = title:getPosition()
assert(x == 50 and y == 25)

-- A clone has a title of its own with the same text, font and colour.
local copy = button:clone()
local copied = copy:getTitleRenderer()
assert(copied ~= title and copied:getParent() == copy and copy:getTitleText() == "Stop")
assert(copy:getTitleFontName() == "Arial" and copy:getTitleFontSize() == 12 and same(copy:getTitleColor(), 9, 8, 7))

-- Taken out of the button by a script, the label is still the button's title;
-- it goes with the button.
title:removeFromParent()
mgtest.step()
assert(not tolua.isnull(title) and button:setTitleText("Back"):getTitleText() == "Back" and title:getString() == "Back")
button:release()
assert(tolua.isnull(button) and tolua.isnull(title))
