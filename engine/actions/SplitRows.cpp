#include "engine/actions/SplitRows.h"

#include "engine/base/Director.h"
#include "engine/base/InitAutoreleased.h"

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
        const Vec2 pos(0, static_cast<float>(j));
        Quad3 coords = getOriginalTile(pos);
        const float dx = (j % 2 == 0 ? -1.0f : 1.0f) * width * time;
        coords.bl.x += dx;
        coords.br.x += dx;
        coords.tl.x += dx;
        coords.tr.x += dx;
        setTile(pos, coords);
    }
}

}  // namespace mg
