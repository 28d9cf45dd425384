#pragma once
#include <vector>

struct cpBody;
struct cpConstraint;
struct cpSpace;

namespace mg {
class PhysicsBody;
class PhysicsWorld;

// Base of the joints between two bodies. A joint is made by its kind's
// construct, belongs to its two bodies (it goes when either goes) and acts
// once it is added to the world that both bodies are in. Not reference
// counted: scripts that hold a joint lose it when it is destroyed.
class PhysicsJoint {
public:
    virtual ~PhysicsJoint();

    PhysicsBody* getBodyA() const { return _bodyA; }
    PhysicsBody* getBodyB() const { return _bodyB; }
    // Null once the joint was removed to be destroyed.
    PhysicsWorld* getWorld() const { return _dying ? nullptr : _world; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    bool isEnabled() const { return _enabled; }
    void setEnable(bool enable);
    bool isCollisionEnabled() const { return _collisionEnabled; }
    // Whether the two bodies still collide with each other.
    void setCollisionEnable(bool enable);
    float getMaxForce() const { return _maxForce; }
    void setMaxForce(float force);
    // Takes the joint out of its world, keeping it.
    void removeFormWorld();
    // Makes the joint's solver constraints; true when it has them.
    virtual bool createConstraints() = 0;
    // Whether the joint acts on turning, so that a body must be free to turn.
    virtual bool needsTurningBody() const { return false; }

    // For the world.
    const std::vector<cpConstraint*>& solverConstraints() const { return _constraints; }
    cpSpace* space() const { return _space; }
    void setSpace(cpSpace* space) { _space = space; }
    void setWorld(PhysicsWorld* world) { _world = world; }
    // Removed from its world, which deletes it when it catches up; it stays
    // known to that world until then, should a body delete it first.
    void setDying() { _dying = true; }
    bool isDying() const { return _dying; }

protected:
    PhysicsJoint() = default;
    // False for missing or equal bodies.
    bool init(PhysicsBody* a, PhysicsBody* b);
    void addConstraint(cpConstraint* constraint);
    cpBody* solverA() const;
    cpBody* solverB() const;
    // Makes a joint of kind T, or null when init or its constraints fail.
    template <class T, class Init>
    static T* make(Init init) {
        auto* joint = new T();
        if (init(joint) && joint->createConstraints()) return joint;
        delete joint;
        return nullptr;
    }

    PhysicsBody* _bodyA = nullptr;
    PhysicsBody* _bodyB = nullptr;
    PhysicsWorld* _world = nullptr;
    std::vector<cpConstraint*> _constraints;
    cpSpace* _space = nullptr;
    int _tag = 0;
    bool _enabled = true;
    bool _dying = false;
    bool _collisionEnabled = true;
    float _maxForce = 0.0f;
};

}  // namespace mg
