#pragma once
#include "engine/math/Vec2.h"

namespace mg {

// Where a finger or the cursor started, was and is. Points are kept in view
// coordinates (origin top left, as the platform reports them); the locations
// without "InView" are GL coordinates (origin bottom left).
class PointTrail {
public:
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }

protected:
    // The first move also sets the start and the previous point.
    void moveTo(float x, float y);

private:
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
};

}  // namespace mg
