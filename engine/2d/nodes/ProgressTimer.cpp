/*
 * Holds a progress timer's settings and its retained sprite: the factories build an autoreleased
 * timer, and the setters clamp the percentage and midpoint into range and give the timer the
 * sprite's content size.
 */
#include "engine/2d/nodes/ProgressTimer.h"

#include <algorithm>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/ReplaceRetained.h"

namespace mg {

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

ProgressTimer* ProgressTimer::create() {
    return initAutoreleased(new ProgressTimer(), [](ProgressTimer* timer) { return timer->init(); });
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer::create: no sprite");
        return nullptr;
    }
    ProgressTimer* timer = create();
    timer->setSprite(sprite);
    return timer;
}

// For example, 130 becomes 100 and -5 becomes 0; NaN also ends at 0, because std::max returns its
// first argument when the comparison fails.
void ProgressTimer::setPercentage(float percentage) { _percentage = std::min(100.0f, std::max(0.0f, percentage)); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == _sprite) return;
    setContentSize(sprite->getContentSize());
    replaceRetained(_sprite, sprite);  // last: the old sprite may be the timer's last owner
}

void ProgressTimer::setMidpoint(const Vec2& point) {
    // Each axis is clamped on its own: (1.5, -0.2) becomes (1, 0).
    _midpoint = Vec2(std::min(1.0f, std::max(0.0f, point.x)), std::min(1.0f, std::max(0.0f, point.y)));
}

}  // namespace mg
