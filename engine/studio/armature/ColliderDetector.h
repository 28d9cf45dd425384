#pragma once
#include "engine/base/Ref.h"

namespace mgstudio {

// The collision shapes of a bone. Bones here carry none.
class ColliderDetector : public mg::Ref {};

}  // namespace mgstudio
