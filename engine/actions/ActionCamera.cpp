/*
 * ActionCamera stores eye, centre and up vectors, and every setter rebuilds the target's
 * additional transform right away. startWithTarget sets no transform itself, so the transform
 * appears only once a setter is called while there is a target.
 */
#include "engine/actions/ActionCamera.h"

#include <cfloat>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ReverseTime.h"
#include "engine/math/Mat4.h"

namespace mg {
namespace {

// The view matrix of an eye looking at a centre, column-major.
Mat4 lookAt(const Vec3& eye, const Vec3& center, const Vec3& up) {
    // The z axis points from centre to eye; then x = up × z and y = z × x give an orthonormal
    // basis. The rows are those axes, and the last column moves the eye to the origin.
    Vec3 zaxis = eye - center;
    zaxis.normalize();
    Vec3 upv = up;
    upv.normalize();
    Vec3 xaxis = upv.cross(zaxis);
    xaxis.normalize();
    const Vec3 yaxis = zaxis.cross(xaxis);
    return Mat4(xaxis.x, xaxis.y, xaxis.z, -xaxis.dot(eye),  //
                yaxis.x, yaxis.y, yaxis.z, -yaxis.dot(eye),  //
                zaxis.x, zaxis.y, zaxis.z, -zaxis.dot(eye),  //
                0, 0, 0, 1);
}

}  // namespace

// The eye sits FLT_EPSILON along z so that eye − centre is not zero with the defaults.
ActionCamera::ActionCamera() : _center(0, 0, 0), _eye(0, 0, FLT_EPSILON), _up(0, 1, 0) {}

void ActionCamera::setEye(const Vec3& eye) {
    _eye = eye;
    updateTransform();
}

void ActionCamera::setEye(float x, float y, float z) { setEye(Vec3(x, y, z)); }

void ActionCamera::setCenter(const Vec3& center) {
    _center = center;
    updateTransform();
}

void ActionCamera::setUp(const Vec3& up) {
    _up = up;
    updateTransform();
}

void ActionCamera::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

ActionCamera* ActionCamera::clone() const {
    auto* copy = new ActionCamera();
    copy->initWithDuration(_duration);
    copy->_center = _center;
    copy->_eye = _eye;
    copy->_up = _up;
    copy->autorelease();
    return copy;
}

// ReverseTime::create takes a non-const action, hence the cast.
ActionInterval* ActionCamera::reverse() const { return ReverseTime::create(const_cast<ActionCamera*>(this)); }

void ActionCamera::updateTransform() {
    // Without a target the vectors are only stored.
    if (!_target) return;
    const Vec2& anchor = _target->getAnchorPointInPoints();
    Mat4 toAnchor;
    Mat4 fromAnchor;
    Mat4::createTranslation(anchor.x, anchor.y, 0, &toAnchor);
    Mat4::createTranslation(-anchor.x, -anchor.y, 0, &fromAnchor);
    // The rightmost matrix applies first: shift the anchor to the origin, apply the view, shift
    // back, so the view pivots on the anchor.
    Mat4 transform = toAnchor * lookAt(_eye, _center, _up) * fromAnchor;
    _target->setAdditionalTransform(&transform);
}

}  // namespace mg
