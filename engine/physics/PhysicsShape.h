#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

struct cpBody;
struct cpShape;
struct cpSpace;

namespace mg {
class PhysicsBody;

// Base of the collision shapes a body carries. A shape has a material, an
// area, and a mass and moment derived from its density unless they are set;
// its group and three bitmasks decide which shapes it collides with and
// which contacts are reported. Its geometry lives in the solver as one or
// more solver shapes, in the body's space while the body is in a world.
class PhysicsShape : public Ref {
public:
    enum class Type { UNKNOWN, CIRCLE, BOX, POLYGON, EDGESEGMENT, EDGEBOX, EDGEPOLYGON, EDGECHAIN };

    ~PhysicsShape() override;

    PhysicsBody* getBody() const { return _body; }
    Type getType() const { return _type; }
    float getArea() const { return _area; }
    float getMass() const { return _mass; }
    // A negative or NaN mass is refused; PHYSICS_INFINITY makes the body immovable.
    void setMass(float mass);
    float getMoment() const { return _moment; }
    void setMoment(float moment);
    float getDensity() const { return _material.density; }
    // Sets the mass to density times area.
    void setDensity(float density);
    float getRestitution() const { return _material.restitution; }
    void setRestitution(float restitution);
    float getFriction() const { return _material.friction; }
    void setFriction(float friction);
    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);

    // The moment of the shape's geometry for its mass, about the body's origin.
    virtual float calculateDefaultMoment() { return 0.0f; }
    virtual Vec2 getOffset() { return _offset; }
    // The offset of a disc; the centroid of the other shapes' points.
    virtual Vec2 getCenter();
    // The points of polygons and edges, in the body's space: getPoints writes getPointsCount() of them.
    int getPointsCount() const { return static_cast<int>(_points.size()); }
    void getPoints(Vec2* outPoints) const;
    // Whether a world point lies inside (for edges: on) the shape.
    bool containsPoint(const Vec2& point) const;

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int getGroup() const { return _group; }
    void setGroup(int group) { _group = group; }
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCategoryBitmask(int bitmask) { _categoryBitmask = bitmask; }
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setCollisionBitmask(int bitmask) { _collisionBitmask = bitmask; }
    int getContactTestBitmask() const { return _contactTestBitmask; }
    void setContactTestBitmask(int bitmask) { _contactTestBitmask = bitmask; }

    // Moves the points so that their centre lies on center.
    static void recenterPoints(Vec2* points, int count, const Vec2& center = Vec2::ZERO);
    // The centroid of a polygon's points (their average when it has no area).
    static Vec2 getPolyonCenter(const Vec2* points, int count);

    // Solver side, for the body and the world.
    const std::vector<cpShape*>& solverShapes() const { return _solverShapes; }
    cpSpace* space() const { return _space; }
    void setSpace(cpSpace* space) { _space = space; }
    void attach(PhysicsBody* body);
    void detach();
    // Hangs the solver shapes on the body's solver body, once they are out of every space.
    void syncSolverBody();

protected:
    PhysicsShape() = default;
    // Takes the solver shapes (made on sharedSolverBody()) and the material.
    bool init(Type type, const PhysicsMaterial& material);
    void addSolverShape(cpShape* shape);
    // Area, mass from density and moment, once the geometry is in place.
    void updateMassFromGeometry(float area);
    // Whether a point of the body's space lies in the shape.
    virtual bool containsLocalPoint(const Vec2& point) const;
    // Edge shapes: one solver segment between each two neighbouring points
    // (and from the last back to the first when closed); zero-length ones
    // are left out. False when no segment is left.
    bool initSegments(const Vec2* points, int count, bool closed, float border);
    bool onSegments(const Vec2& point) const;
    static cpBody* sharedSolverBody();

    PhysicsBody* _body = nullptr;
    std::vector<cpShape*> _solverShapes;
    std::vector<Vec2> _points;  // the geometry's points in the body's space, where it has any
    float _border = 0.0f;
    cpSpace* _space = nullptr;
    Type _type = Type::UNKNOWN;
    PhysicsMaterial _material;
    Vec2 _offset;
    float _area = 0.0f;
    float _mass = 0.0f;
    float _moment = 0.0f;
    int _tag = 0;
    int _group = 0;
    int _categoryBitmask = -1;
    int _collisionBitmask = -1;
    int _contactTestBitmask = 0;
};

}  // namespace mg
