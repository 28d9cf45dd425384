#include "engine/actions/ExtraAction.h"

namespace mg {

// Makes a stateless instant action; clone and reverse each return a fresh one because there is
// nothing to copy.
ExtraAction* ExtraAction::create() { return autoreleasedIf(new ExtraAction(), true); }

ExtraAction* ExtraAction::clone() const { return create(); }

ExtraAction* ExtraAction::reverse() const { return create(); }

}  // namespace mg
