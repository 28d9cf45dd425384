-- The letter sprites a label makes for getLetter are its own: they go with
-- the label, also those a script took out of it, unless a script keeps them.
local label = mg.Label:createWithSystemFont("abcd", "Arial", 20)
label:retain()
local letters = {}
for i = 0, 3 do letters[#letters + 1] = label:getLetter(i) end
assert(#letters == 4 and label:getLetter(1) == letters[2])
letters[3]:removeFromParent()
letters[4]:retain()
mgtest.step()
label:release()
assert(tolua.isnull(label))
for i = 1, 3 do assert(tolua.isnull(letters[i]), i) end
assert(letters[4]:getReferenceCount() == 1)
letters[4]:release()
assert(tolua.isnull(letters[4]))

-- Letters made again for a new text let the old ones go; the label's own
-- end lets the new ones go.
label = mg.Label:createWithSystemFont("ab", "Arial", 20)
label:retain()
local old = label:getLetter(0)
label:setString("xy")
local new = label:getLetter(0)
mgtest.step()
assert(tolua.isnull(old) and not tolua.isnull(new) and new:getParent() == label)
label:release()
assert(tolua.isnull(label) and tolua.isnull(new))
