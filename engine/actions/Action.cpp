/*
 * Start records the node as both the current and the original target, stop clears only the current
 * one, and step and update do nothing in the base.
 */
#include "engine/actions/Action.h"

#include <cstdio>

namespace mg {

std::string Action::description() const {
    char text[48];
    // The longest text, with an 11-character int, is 28 characters, so it fits the buffer.
    std::snprintf(text, sizeof text, "<Action | Tag = %d>", _tag);
    return text;
}

void Action::startWithTarget(Node* target) {
    _originalTarget = _target = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace mg
