/*
 * Builds a grid of cols by 1 tiles and, on each update, shifts every column's original corners
 * vertically by the window height times the elapsed fraction, so at time 1 each column has moved a
 * full screen height.
 */
#include "engine/actions/SplitCols.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/runtime/Director.h"

namespace mg {

SplitCols* SplitCols::create(float duration, unsigned int cols) {
    return initAutoreleased(new SplitCols(), [&](auto* action) { return action->initWithDuration(duration, cols); });
}

bool SplitCols::initWithDuration(float duration, unsigned int cols) {
    _cols = cols;
    return GridAction::initWithDuration(duration, Size(static_cast<float>(cols), 1));
}

SplitCols* SplitCols::clone() const { return create(_duration, _cols); }

void SplitCols::update(float time) {
    const float height = Director::getInstance()->getWinSize().height;
    for (unsigned int i = 0; i < _cols; ++i) {
        // Even columns go down and odd ones up: with a height of 600 and time 0.5, column 0 moves
        // by -300 and column 1 by +300.
        const float dy = (i % 2 == 0 ? -1.0f : 1.0f) * height * time;
        moveCorners(Vec2(static_cast<float>(i), 0), [dy](Vec3& corner) { corner.y += dy; });
    }
}

}  // namespace mg
