#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec3.h"

namespace mg {

// Looks at the target through a camera: eye, centre and up vectors give the
// target an additional look-at transform around its anchor point.
class ActionCamera : public ActionInterval {
public:
    ActionCamera();

    void setEye(const Vec3& eye);
    void setEye(float x, float y, float z);
    const Vec3& getEye() const { return _eye; }
    void setCenter(const Vec3& center);
    const Vec3& getCenter() const { return _center; }
    void setUp(const Vec3& up);
    const Vec3& getUp() const { return _up; }

    void startWithTarget(Node* target) override;
    ActionCamera* clone() const override;
    // The camera run backwards in time.
    ActionInterval* reverse() const override;

protected:
    // Gives the target the look-at transform of the current vectors.
    void updateTransform();

    Vec3 _center;
    Vec3 _eye;
    Vec3 _up;
};

}  // namespace mg
