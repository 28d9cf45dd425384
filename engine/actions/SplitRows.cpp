/*
 * Builds a grid of 1 by rows tiles and, on each update, shifts every row's original corners
 * horizontally by the window width times the elapsed fraction, so at time 1 each row has moved a
 * full screen width.
 */
#include "engine/actions/SplitRows.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/runtime/Director.h"

namespace mg {

SplitRows* SplitRows::create(float duration, unsigned int rows) {
    return initAutoreleased(new SplitRows(), [&](auto* action) { return action->initWithDuration(duration, rows); });
}

bool SplitRows::initWithDuration(float duration, unsigned int rows) {
    _rows = rows;
    return GridAction::initWithDuration(duration, Size(1, static_cast<float>(rows)));
}

SplitRows* SplitRows::clone() const { return create(_duration, _rows); }

void SplitRows::update(float time) {
    const float width = Director::getInstance()->getWinSize().width;
    for (unsigned int j = 0; j < _rows; ++j) {
        // Even rows go left and odd ones right: with a width of 800 and time 0.25, row 0 moves by
        // -200 and row 1 by +200.
        const float dx = (j % 2 == 0 ? -1.0f : 1.0f) * width * time;
        moveCorners(Vec2(0, static_cast<float>(j)), [dx](Vec3& corner) { corner.x += dx; });
    }
}

}  // namespace mg
