#pragma once
#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

namespace mg {
namespace extension {

// Puts node in the owner's slot: retained, and shown as the owner's child at
// z unless it is shown elsewhere already; the node it replaces is released
// and leaves the owner.
template <class T>
void holdChild(Node* owner, T*& slot, T* node, int z) {
    if (slot == node) return;
    if (node) node->retain();
    if (slot && slot->getParent() == owner) owner->removeChild(slot, true);
    MG_SAFE_RELEASE(slot);
    slot = node;
    if (node && !node->getParent()) owner->addChild(node, z);
}

}  // namespace extension
}  // namespace mg
