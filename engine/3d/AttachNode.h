#pragma once
#include "engine/2d/Node.h"

namespace mg {

// A node that follows a bone of a 3D sprite. Models of the OBJ subset have
// no bones, so sprites make none.
class AttachNode : public Node {
protected:
    AttachNode() = default;
};

}  // namespace mg
