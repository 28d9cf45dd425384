#pragma once
#include <string>

#include "engine/base/Types.h"
#include "engine/math/Rect.h"

namespace mg {
class Node;
class Sprite;
class Touch;

namespace extension {

// The pickers' sprites: the sprite frame of that name when the frame cache
// has one, else a blank sprite of the given size; anchored at its lower left
// corner at pos and added to the target when there is one.
Sprite* pickerSprite(Node* target, const std::string& frameName, const Vec2& pos, const Size& blankSize);
// The sprite's box, and a touch, in the space of the sprite's parent (or the
// world's when it has none).
Rect pickerBox(const Sprite* sprite);
Vec2 pickerTouch(const Sprite* sprite, Touch* touch);

}  // namespace extension
}  // namespace mg
