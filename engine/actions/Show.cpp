/*
 * An instant action that makes its target visible when updated. Its reverse is a new Hide, and
 * clone creates a fresh Show.
 */
#include "engine/actions/Show.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/Hide.h"

namespace mg {

Show* Show::create() { return autoreleasedIf(new Show(), true); }

void Show::update(float time) {
    ActionInstant::update(time);
    if (_target) _target->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

}  // namespace mg
