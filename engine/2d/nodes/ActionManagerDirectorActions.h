#pragma once
#include "engine/runtime/DirectorActions.h"

namespace mg {

// The action managers as the director sees them.
class ActionManagerDirectorActions : public DirectorActions {
public:
    ActionManager* create() const override;
    Ref* asRef(ActionManager* manager) const override;
    void update(ActionManager* manager, float dt) const override;
};

}  // namespace mg
