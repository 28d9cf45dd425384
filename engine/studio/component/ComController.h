#pragma once
#include "engine/2d/nodes/Component.h"
#include "engine/base/InitAutoreleased.h"

namespace mgstudio {

// A component that a node updates every frame; scripts give it its behaviour.
class ComController : public mg::Component {
public:
    static ComController* create() {
        return mg::initAutoreleased(new ComController(), [](ComController* com) { return com->init(); });
    }
    static mg::Ref* createInstance() { return create(); }
    ComController() { setName("ComController"); }
};

}  // namespace mgstudio
