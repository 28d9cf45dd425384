/*
 * Hides the target when run. Reverse is a Show, and clone makes a fresh Hide.
 */
#include "engine/actions/Hide.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/Show.h"

namespace mg {

Hide* Hide::create() { return autoreleasedIf(new Hide(), true); }

void Hide::update(float time) {
    ActionInstant::update(time);
    if (_target) _target->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

}  // namespace mg
