#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace mg {

// One finger on the screen: its id and its points, in the coordinates given
// to setTouchInfo.
class Touch : public Ref {
public:
    Touch() = default;

    void setTouchInfo(int id, float x, float y);
    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    // The point in the view's coordinates (origin top left).
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocation() const { return _prevPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _prevPoint; }

private:
    int _id = 0;
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
};

}  // namespace mg
