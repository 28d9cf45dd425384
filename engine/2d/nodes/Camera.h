#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace mg {
class AABB;

// The cameras a node is seen by, as bits of its camera mask.
enum class CameraFlag {
    DEFAULT = 1,
    USER1 = 1 << 1,
    USER2 = 1 << 2,
    USER3 = 1 << 3,
    USER4 = 1 << 4,
    USER5 = 1 << 5,
    USER6 = 1 << 6,
    USER7 = 1 << 7,
    USER8 = 1 << 8,
};

// A camera node: a projection, and a view from where the node stands in the
// world. A scene holds one as its default camera.
class Camera : public Node {
public:
    enum class Type { PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

    // After the director's projection: in 3D a 60 degree perspective over the
    // window, standing at the director's eye distance above its centre and
    // looking at it; in 2D an orthographic projection of the window.
    static Camera* create();
    // fieldOfView in degrees.
    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    // Sees x from 0 to zoomX and y from 0 to zoomY.
    static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
    // The running scene's default camera; null without a running scene.
    static Camera* getDefaultCamera();
    // The camera a scene is being drawn for; null outside drawing.
    static const Camera* getVisitingCamera();
    static void setVisitingCamera(Camera* camera);

    Type getType() const { return _type; }
    CameraFlag getCameraFlag() const { return _cameraFlag; }
    void setCameraFlag(CameraFlag flag) { _cameraFlag = flag; }
    int getDepth() const { return _depth; }
    void setDepth(int depth) { _depth = depth; }

    // Turns the camera, where it stands, to face the target with the up
    // vector as near to its up as it can be.
    virtual void lookAt(const Vec3& target, const Vec3& up = Vec3::UNIT_Y);

    const Mat4& getProjectionMatrix() const { return _projection; }
    // The inverse of the camera's node-to-world transform.
    Mat4 getViewMatrix() const;
    Mat4 getViewProjectionMatrix() const;

    // A world point to window coordinates: x from the left, y from the top,
    // in points of the director's window.
    Vec2 project(const Vec3& src) const;
    // The inverse of project, z being the depth from 0 (near) to 1 (far).
    Vec3 unproject(const Vec3& src) const;
    void unproject(const Size& viewport, const Vec3* src, Vec3* dst) const;
    // How far ahead of the camera the translation of the transform lies.
    float getDepthInView(const Mat4& transform) const;
    // False for no box or an empty box, and for a box wholly outside one of
    // the six planes of the view.
    bool isVisibleInFrustum(const AABB* aabb) const;

protected:
    Camera() = default;
    bool initDefault();
    bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    bool initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

    Mat4 _projection;
    Type _type = Type::PERSPECTIVE;
    CameraFlag _cameraFlag = CameraFlag::DEFAULT;
    int _depth = -1;
};

}  // namespace mg
