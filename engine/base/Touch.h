#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace mg {

// One finger on the screen: its id and its points. Points are kept in view
// coordinates (origin top left, as the platform reports them); the locations
// without "InView" are GL coordinates (origin bottom left).
class Touch : public Ref {
public:
    Touch() = default;

    void setTouchInfo(int id, float x, float y);
    int getID() const { return _id; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }

private:
    int _id = 0;
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
};

}  // namespace mg
