-- A toggle is never among its own sub-items, however deep: selecting it,
-- directly or through toggles it holds, comes back.
local belowItself = "ASSERT FAILED ON LUA EXECUTE: a node can't be added below itself"

local function item() return mg.MenuItemSprite:create(mg.Sprite:create(), mg.Sprite:create()) end

local first = item()
local toggle = mg.MenuItemToggle:create(first)
mgtest.fails(belowItself, toggle.addSubItem, toggle, toggle)
mgtest.fails(belowItself, toggle.setSubItems, toggle, {item(), toggle})
local above = item()  -- an item the toggle is shown in
above:addChild(toggle)
mgtest.fails(belowItself, toggle.addSubItem, toggle, above)
above:removeChild(toggle)
local outer = mg.MenuItemToggle:create(toggle)  -- holds the toggle
mgtest.fails(belowItself, toggle.addSubItem, toggle, outer)
local outmost = mg.MenuItemToggle:create(item(), outer)
mgtest.fails(belowItself, toggle.setSubItems, toggle, {item(), outmost})

-- The refused calls changed nothing: one sub-item, the first.
assert(toggle:getSelectedItem() == first)
toggle:activate()
assert(toggle:getSelectedIndex() == 0 and toggle:getSelectedItem() == first)

-- The chain still selects and unselects through every level.
outmost:setSelectedIndex(1)
outmost:selected()
assert(first:isSelected())
outmost:unselected()
assert(not first:isSelected())
