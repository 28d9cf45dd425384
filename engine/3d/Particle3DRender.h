#pragma once
#include "engine/base/Ref.h"

namespace mg {

// How a 3D particle system would be drawn; nothing is drawn here.
class Particle3DRender : public Ref {};

}  // namespace mg
