#pragma once
#include "engine/base/Ref.h"
#include "engine/runtime/PointTrail.h"

namespace mg {

// One finger on the screen: its id and its points (see PointTrail).
class Touch : public Ref, public PointTrail {
public:
    Touch() = default;

    void setTouchInfo(int id, float x, float y) {
        _id = id;
        moveTo(x, y);
    }
    int getID() const { return _id; }

private:
    int _id = 0;
};

}  // namespace mg
