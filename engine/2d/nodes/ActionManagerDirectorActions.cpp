/*
 * Implements the director's action-manager interface. It creates plain ActionManager objects,
 * exposes them as Ref, and forwards each frame's delta to ActionManager::update.
 */
#include "engine/2d/nodes/ActionManagerDirectorActions.h"

#include "engine/2d/nodes/ActionManager.h"

namespace mg {

ActionManager* ActionManagerDirectorActions::create() const { return new ActionManager(); }

Ref* ActionManagerDirectorActions::asRef(ActionManager* manager) const { return manager; }

void ActionManagerDirectorActions::update(ActionManager* manager, float dt) const { manager->update(dt); }

}  // namespace mg
