#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsShape.h"

struct cpBody;
struct cpSpace;

namespace mg {
class Node;
class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;

// The rigid body of a node: mass, moment, velocity, damping, forces and the
// shapes it collides with. A body joins the world of the physics scene its
// node runs in; after each step the node follows the body, and a node moved
// by a script moves its body. Positions are in the scene's space, rotations
// in degrees clockwise like a node's.
class PhysicsBody : public Ref {
public:
    static constexpr float MASS_DEFAULT = 1.0f;
    static constexpr float MOMENT_DEFAULT = 200.0f;

    static PhysicsBody* create();
    static PhysicsBody* create(float mass);
    static PhysicsBody* create(float mass, float moment);
    // The creators answer null when the shape cannot be made.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                     const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                  const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createPolygon(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);
    // Edge bodies are static.
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                          float border = 1);
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      float border = 1, const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createEdgePolygon(const Vec2* points, int count,
                                          const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                          float border = 1);
    static PhysicsBody* createEdgeChain(const Vec2* points, int count,
                                        const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                        float border = 1);

    ~PhysicsBody() override;

    // Shapes. addShape answers the shape added (null when it was refused: it
    // is on another body); with addMassAndMoment the shape's mass and moment
    // are added to the body's.
    PhysicsShape* addShape(PhysicsShape* shape, bool addMassAndMoment = true);
    void removeShape(PhysicsShape* shape, bool reduceMassAndMoment = true);
    void removeShape(int tag, bool reduceMassAndMoment = true);
    void removeAllShapes(bool reduceMassAndMoment = true);
    const Vector<PhysicsShape*>& getShapes() const { return _shapes; }
    PhysicsShape* getFirstShape() const { return _shapes.empty() ? nullptr : _shapes.front(); }
    PhysicsShape* getShape(int tag) const;
    // The joints this body takes part in.
    const std::vector<PhysicsJoint*>& getJoints() const { return _joints; }

    // Forces, impulses and velocities (scene units per second).
    void applyForce(const Vec2& force, const Vec2& offset = Vec2::ZERO);
    void resetForces();
    void applyImpulse(const Vec2& impulse, const Vec2& offset = Vec2::ZERO);
    void applyTorque(float torque);
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    void setAngularVelocity(float velocity);
    float getAngularVelocity() const;
    void setVelocityLimit(float limit);
    float getVelocityLimit() const { return _velocityLimit; }
    void setAngularVelocityLimit(float limit);
    float getAngularVelocityLimit() const { return _angularVelocityLimit; }
    Vec2 getVelocityAtLocalPoint(const Vec2& point) const;
    Vec2 getVelocityAtWorldPoint(const Vec2& point) const;
    void setLinearDamping(float damping);
    float getLinearDamping() const { return _linearDamping; }
    void setAngularDamping(float damping);
    float getAngularDamping() const { return _angularDamping; }

    // Mass and moment. Positive values, or PHYSICS_INFINITY for immovable.
    void setMass(float mass);
    float getMass() const { return _mass; }
    // Adds to the mass; when the mass would drop to 0 or below it falls back to MASS_DEFAULT.
    void addMass(float mass);
    void setMoment(float moment);
    float getMoment() const { return _moment; }
    void addMoment(float moment);

    // State.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setEnable(bool enable);
    bool isEnabled() const { return _enabled; }
    void setGravityEnable(bool enable) { _gravityEnabled = enable; }
    bool isGravityEnabled() const { return _gravityEnabled; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }
    // A resting body keeps still until it is moved or pushed again.
    void setResting(bool rest);
    bool isResting() const { return _resting; }

    // Place.
    Vec2 getPosition() const;
    float getRotation() const;
    void setPositionOffset(const Vec2& offset);
    const Vec2& getPositionOffset() const { return _positionOffset; }
    void setRotationOffset(float rotation);
    float getRotationOffset() const { return _rotationOffset; }
    Vec2 local2World(const Vec2& point) const;
    Vec2 world2Local(const Vec2& point) const;

    // Tag, group and the bitmasks, which the body sets on all its shapes.
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    void setGroup(int group);
    int getGroup() const { return _group; }
    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setContactTestBitmask(int bitmask);
    int getContactTestBitmask() const { return _contactTestBitmask; }

    Node* getNode() const { return _node; }
    PhysicsWorld* getWorld() const { return _world; }
    void removeFromWorld();
    cpBody* getCPBody() const { return _solverBody; }

    // For the node and the world.
    cpBody* solverBody() const { return _solverBody; }
    void setNode(Node* node) { _node = node; }
    void setWorld(PhysicsWorld* world) { _world = world; }
    // The solver space the body is in (a world's, or its old world's until
    // that one catches up); null for none.
    cpSpace* space() const;
    bool inSpace() const { return space() != nullptr; }
    // Places the body where its node is (scene space plus the offsets).
    void followNode();
    // Places the node where the body is.
    void moveNode();
    void addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);
    // The solver body's type, mass and moment from the body's state; for a
    // body in a space, through its world.
    void updateSolverMass();
    bool hasSolverType() const;
    void applySolverType();
    // Velocities and forces back in range (the solver stops the process on
    // values out of it).
    void sanitize();

protected:
    PhysicsBody() = default;
    bool init(float mass, float moment);
    static PhysicsBody* withShape(PhysicsShape* shape, bool dynamic);
    int solverType() const;
    // Tells the world that the solver needs to catch up with the body.
    void changed();

    cpBody* _solverBody = nullptr;
    Vector<PhysicsShape*> _shapes;
    std::vector<PhysicsJoint*> _joints;
    Node* _node = nullptr;           // weak: the node clears it
    PhysicsWorld* _world = nullptr;  // weak: the world clears it
    float _mass = MASS_DEFAULT;
    float _moment = MOMENT_DEFAULT;
    bool _massDefault = true;
    bool _momentDefault = true;
    bool _dynamic = true;
    bool _enabled = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    bool _resting = false;
    bool _movingNode = false;
    float _velocityLimit = PHYSICS_INFINITY;
    float _angularVelocityLimit = PHYSICS_INFINITY;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.0f;
    Vec2 _positionOffset;
    float _rotationOffset = 0.0f;
    int _tag = 0;
    int _group = 0;
    int _categoryBitmask = -1;
    int _collisionBitmask = -1;
    int _contactTestBitmask = 0;
};

}  // namespace mg
