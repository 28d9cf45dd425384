#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsRayCastInfo.h"
#include "engine/physics/PhysicsShape.h"

struct cpArbiter;
struct cpSpace;

namespace mg {
class PhysicsBody;
class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;
class Scene;

using PhysicsQueryRayCastCallbackFunc =
    std::function<bool(PhysicsWorld& world, const PhysicsRayCastInfo& info, void* data)>;
using PhysicsQueryRectCallbackFunc = std::function<bool(PhysicsWorld& world, PhysicsShape& shape, void* data)>;
using PhysicsQueryPointCallbackFunc = PhysicsQueryRectCallbackFunc;

// The simulation of a physics scene, which owns it: gravity, speed, update
// rate and substeps, the bodies of the scene's nodes and the joints between
// them. The scene steps it every frame while auto-step is on; step runs it
// by hand. Contacts go to the contact listeners through the scene's event
// dispatcher. Changes made while it steps, queries or reports (from a
// contact or query handler) reach the solver when that ends, and the world
// holds its scene, and so itself, until then.
class PhysicsWorld {
public:
    static const int DEBUGDRAW_NONE = 0;
    static const int DEBUGDRAW_SHAPE = 1;
    static const int DEBUGDRAW_JOINT = 2;
    static const int DEBUGDRAW_CONTACT = 4;
    static const int DEBUGDRAW_ALL = DEBUGDRAW_SHAPE | DEBUGDRAW_JOINT | DEBUGDRAW_CONTACT;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& getScene() const { return _scene; }

    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const { return _gravity; }
    void setSpeed(float speed);
    float getSpeed() const { return _speed; }
    // Steps once every rate frames, with the time of those frames.
    void setUpdateRate(int rate);
    int getUpdateRate() const { return _updateRate; }
    // Steps made of each automatic step.
    void setSubsteps(int steps);
    int getSubsteps() const { return _substeps; }
    void setAutoStep(bool autoStep) { _autoStep = autoStep; }
    bool isAutoStep() const { return _autoStep; }
    void setDebugDrawMask(int mask) { _debugDrawMask = mask; }
    int getDebugDrawMask() const { return _debugDrawMask; }

    // One step of delta seconds, at any auto-step setting; inside a step or
    // query none, with a log line that says so. A gravity set meanwhile acts
    // from the next step.
    void step(float delta);
    // The scene's frame: an automatic step when it is due.
    void update(float delta);

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void removeBody(int tag);
    void removeAllBodies();
    const Vector<PhysicsBody*>& getAllBodies() const { return _bodies; }
    PhysicsBody* getBody(int tag) const;

    void addJoint(PhysicsJoint* joint);
    // With destroy the joint is deleted (once the solver lets go of it).
    void removeJoint(PhysicsJoint* joint, bool destroy = true);
    void removeAllJoints(bool destroy = true);

    // Queries: the callback hears each hit until it answers false. Ray hits
    // come nearest first.
    void rayCast(PhysicsQueryRayCastCallbackFunc func, const Vec2& start, const Vec2& end, void* data);
    void queryRect(PhysicsQueryRectCallbackFunc func, const Rect& rect, void* data);
    void queryPoint(PhysicsQueryPointCallbackFunc func, const Vec2& point, void* data);
    Vector<PhysicsShape*> getShapes(const Vec2& point) const { return shapesAt(point); }
    PhysicsShape* getShape(const Vec2& point) const;

    // For bodies, shapes and joints: the solver catches up with them now, or
    // when the step, query or report under way ends.
    bool isLocked() const { return _lockDepth > 0; }
    // Runs change with every world's catching up, and so the contact handlers
    // it may call, put off until change returns: for changes of several parts
    // that handlers must not see half made.
    static void batch(const std::function<void()>& change);
    // The world whose solver space that is; null for none.
    static PhysicsWorld* owning(cpSpace* space);
    void bodyChanged(PhysicsBody* body);
    void bodyMoved(PhysicsBody* body);
    void shapeChanged(PhysicsShape* shape);
    void jointChanged(PhysicsJoint* joint);
    void forgetJoint(PhysicsJoint* joint);

private:
    class Lock;
    void simulate(double delta);
    void flush();
    bool belongs(const PhysicsBody* body) const;
    void syncBody(PhysicsBody* body);
    void syncShape(PhysicsShape* shape);
    void syncJoint(PhysicsJoint* joint);
    void removeFromSpace(PhysicsShape* shape);
    void removeFromSpace(PhysicsJoint* joint);
    Vector<PhysicsShape*> shapesAt(const Vec2& point) const;

    static unsigned char contactBegin(cpArbiter* arbiter, cpSpace* space, void* world);
    static unsigned char contactPreSolve(cpArbiter* arbiter, cpSpace* space, void* world);
    static void contactPostSolve(cpArbiter* arbiter, cpSpace* space, void* world);
    static void contactSeparate(cpArbiter* arbiter, cpSpace* space, void* world);
    bool begin(cpArbiter* arbiter);
    bool dispatch(PhysicsContact* contact, PhysicsContact::EventCode code);

    Scene& _scene;
    cpSpace* _space;
    Vec2 _gravity;
    float _speed = 1.0f;
    int _updateRate = 1;
    int _updateRateCount = 0;
    double _updateTime = 0.0;
    int _substeps = 1;
    bool _autoStep = true;
    int _debugDrawMask = DEBUGDRAW_NONE;

    Vector<PhysicsBody*> _bodies;
    std::vector<PhysicsJoint*> _joints;
    std::vector<PhysicsContact*> _contacts;  // retained, from begin to separate

    int _lockDepth = 0;
    bool _destroying = false;
    Vector<PhysicsBody*> _changedBodies;
    Vector<PhysicsBody*> _movedBodies;
    Vector<PhysicsShape*> _changedShapes;
    std::vector<PhysicsJoint*> _changedJoints;
    std::vector<PhysicsJoint*> _dyingJoints;
};

}  // namespace mg
