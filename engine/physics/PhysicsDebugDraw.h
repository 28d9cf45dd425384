#pragma once

namespace mg {

// The drawing of a world's shapes, joints and contacts for debugging, as its
// debug-draw mask asks; the stand-in draws nothing.
class PhysicsDebugDraw {};

}  // namespace mg
