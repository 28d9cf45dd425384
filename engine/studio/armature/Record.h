#pragma once
#include "engine/base/AutoreleasedIf.h"

namespace mgstudio {

// The create function of a record: a new default record, autoreleased.
template <class T>
T* createRecord() {
    return mg::autoreleasedIf(new T(), true);
}

}  // namespace mgstudio
