#pragma once
#include "engine/actions/ExtraAction.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Macros.h"
#include "engine/base/Vector.h"

namespace mg {

// The create of a list for an action of two (Sequence, Spawn): the list
// becomes nested pairs made by T::createWithTwoActions, ((a, b), c) and so
// on; a single action pairs with an ExtraAction. An empty list fails an
// assertion with emptyMessage; null then, or when a pair cannot be made.
template <class T>
T* chainOfPairs(const Vector<FiniteTimeAction*>& actions, const char* emptyMessage) {
    MG_ASSERT_RETURN(!actions.empty(), emptyMessage, nullptr);
    FiniteTimeAction* chain = actions.at(0);
    if (actions.size() == 1) return T::createWithTwoActions(chain, ExtraAction::create());
    for (ssize_t i = 1; i < actions.size(); ++i) {
        chain = T::createWithTwoActions(chain, actions.at(i));
        if (!chain) return nullptr;
    }
    return static_cast<T*>(chain);
}

}  // namespace mg
