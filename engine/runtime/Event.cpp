#include "engine/runtime/Event.h"

#include "engine/base/Provided.h"
#include "engine/runtime/SceneGraph.h"

namespace mg {

Node* Event::getCurrentTarget() const { return _currentTargetRef ? _currentTarget : nullptr; }

void Event::setCurrentTarget(Node* target) {
    // Nodes come from the node layer, which provides the scene graph.
    const SceneGraph* graph = target ? Provided<SceneGraph>::get() : nullptr;
    setCurrentTarget(target, graph ? graph->asRef(target) : nullptr);
}

void Event::setCurrentTarget(Node* target, Ref* targetRef) {
    _currentTargetRef = targetRef;
    _currentTarget = targetRef ? target : nullptr;
}

}  // namespace mg
