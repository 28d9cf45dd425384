#include "engine/actions/RemoveSelf.h"

#include "engine/2d/Node.h"

namespace mg {

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
    auto* action = new RemoveSelf();
    action->autorelease();  // released also when init raises a script error
    return action->init(isNeedCleanUp) ? action : nullptr;
}

bool RemoveSelf::init(bool isNeedCleanUp) {
    _isNeedCleanUp = isNeedCleanUp;
    return true;
}

void RemoveSelf::update(float time) {
    ActionInstant::update(time);
    if (_target) _target->removeFromParentAndCleanup(_isNeedCleanUp);
}

RemoveSelf* RemoveSelf::clone() const { return create(_isNeedCleanUp); }

RemoveSelf* RemoveSelf::reverse() const { return create(_isNeedCleanUp); }

}  // namespace mg
