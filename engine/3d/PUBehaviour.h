#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A part that a PU particle system holds and nothing here runs.
class PUBehaviour : public Ref {};

}  // namespace mg
