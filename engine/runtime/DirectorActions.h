#pragma once

namespace mg {
class ActionManager;
class Ref;

// What the director takes from action managers, whose class lives in a layer
// above (the node layer provides it through Provided<DirectorActions>).
// Action managers are only named here, never reached into.
class DirectorActions {
public:
    // A new action manager that the caller owns (its one reference).
    virtual ActionManager* create() const = 0;
    // The manager as the reference-counted object it is.
    virtual Ref* asRef(ActionManager* manager) const = 0;
    // Steps the manager's actions by dt.
    virtual void update(ActionManager* manager, float dt) const = 0;

protected:
    ~DirectorActions() = default;
};

}  // namespace mg
