/*
 * An instant action whose update flips the target's visibility; clone and reverse both give a
 * fresh toggle, as a second toggle restores the first state.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/2d/nodes/Node.h"

namespace mg {

ToggleVisibility* ToggleVisibility::create() { return autoreleasedIf(new ToggleVisibility(), true); }

void ToggleVisibility::update(float time) {
    ActionInstant::update(time);
    if (_target) _target->setVisible(!_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

}  // namespace mg
