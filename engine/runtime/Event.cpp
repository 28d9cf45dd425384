#include "engine/runtime/Event.h"

#include "engine/2d/nodes/Node.h"

namespace mg {

Node* Event::getCurrentTarget() const { return _currentTarget.get(); }

void Event::setCurrentTarget(Node* target) { _currentTarget = target; }

}  // namespace mg
