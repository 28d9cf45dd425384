#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/base/RefHold.h"

namespace mg {

// Puts node in the owner's slot: retained, and shown as the owner's child at
// z unless it is shown elsewhere already; the node it replaces is released
// and leaves the owner. The slot changes first: scripts that run while the
// old node leaves (its exit and cleanup handlers) see the new one. Refuses
// (an assertion, nothing changed) the owner itself or a node above it.
// Answers whether the slot took the node.
template <class T>
bool holdChild(Node* owner, T*& slot, T* node, int z) {
    if (slot == node || !owner->acceptsBelow(node)) return false;
    RefHold hold(owner);  // the old node may be its last owner
    if (node) node->retain();
    T* old = slot;
    slot = node;
    if (old) {
        if (old->getParent() == owner) owner->removeChild(old, true);
        old->release();
    }
    if (node && slot == node && !node->getParent()) owner->addChild(node, z);
    return true;
}

}  // namespace mg
