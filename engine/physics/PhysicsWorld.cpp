/*
 * Keeps a chipmunk space in step with one scene's bodies, shapes and joints, runs its steps and
 * queries, and turns its collision callbacks into contact events. Changes are queued in the
 * changed lists and made by flush, which waits while the world is locked. Inside any batch, flush
 * also waits until the outermost batch of all worlds closes. A Lock raises the lock depth around
 * each solver step, contact dispatch and query callback, and the last one to go flushes, so
 * handlers' changes reach the solver only after it is done. Shapes and joints record their space
 * through setSpace, and the sync methods compare each object's space() with this world's.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <climits>
#include <typeinfo>
#include <utility>

#include "engine/2d/nodes/Scene.h"
#include "engine/base/LevelGuard.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsHelper.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/runtime/EventDispatcher.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

namespace {

// The y component of the gravity a new world starts with, pointing down.
constexpr float kDefaultGravity = -98.0f;
// Upper bound that setSubsteps accepts.
constexpr int kMaxSubsteps = 1000;
// Rounds of catching up after a lock; changes made later wait for the next one.
constexpr int kMaxFlushRounds = 64;

// Linear search keeps the list free of duplicates, so a repeated change is made once.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Erase-remove of every occurrence; a missing item leaves the list as it was.
template <class T>
void eraseAll(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
void addOnce(Vector<T*>& list, T* item) {
    if (!list.contains(item)) list.pushBack(item);
}

// What the world caught up with and no longer holds (a body out of it, a
// shape off its body) goes to the autorelease pool: the method whose change
// it was may still use it.
template <class T, class Held>
void letGo(const Vector<T*>& list, Held held) {
    // held decides per item; an item still held elsewhere, such as a body still in a world, is
    // left alone.
    for (T* item : list)
        if (!held(item)) {
            item->retain();
            item->autorelease();
        }
}

// The user data of every solver shape here is read as its engine shape.
PhysicsShape* shapeOf(cpShape* shape) { return static_cast<PhysicsShape*>(cpShapeGetUserData(shape)); }

// Each engine shape once, in the order the solver found them.
void collectShape(cpShape* shape, void* out) { addOnce(*static_cast<Vector<PhysicsShape*>*>(out), shapeOf(shape)); }

// Open batches, and the worlds whose catching up waits for the last to close.
int g_batchDepth = 0;
// Each world appears at most once, since flush uses addOnce, and the destructor takes itself out.
std::vector<PhysicsWorld*> g_waiting;

}  // namespace

// Holds the world locked: changes wait, and are made when the last lock goes.
// The scene, and with it the world, is held until then: a handler may let it go.
class PhysicsWorld::Lock {
public:
    // _hold is declared first, so the scene is held before the depth rises.
    explicit Lock(PhysicsWorld& world) : _hold(&world._scene), _world(world) { ++_world._lockDepth; }
    ~Lock() {
        LoggedAssertions logged;  // no script error may leave a destructor
        // Only the outermost lock flushes; with the depth back at 0, flush no longer returns
        // early.
        if (--_world._lockDepth == 0) _world.flush();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    RefHold _hold;  // released last, after the flush
    PhysicsWorld& _world;
};

// Batches nest through g_batchDepth. Any world's flush inside a batch only queues that world in
// g_waiting, and when the outermost batch closes, each waiting world flushes once.
void PhysicsWorld::batch(const std::function<void()>& change) {
    {
        // Closed also when a script error unwinds the change; the waiting
        // worlds then catch up on their next change or step.
        LevelGuard open(g_batchDepth, INT_MAX);
        change();
    }
    // An inner batch leaves the catching up to the outer one.
    if (g_batchDepth > 0) return;
    // The list is read again on each pass, so worlds queued by nested batches during a flush are
    // still handled.
    while (!g_waiting.empty()) {
        PhysicsWorld* world = g_waiting.back();
        g_waiting.pop_back();
        world->flush();  // a world deleted meanwhile has left the list
    }
}

// Recovers the world from the space's user data set in the constructor, and returns null for a
// null space.
PhysicsWorld* PhysicsWorld::owning(cpSpace* space) {
    return space ? static_cast<PhysicsWorld*>(cpSpaceGetUserData(space)) : nullptr;
}

// The default handler receives every colliding pair, and its userData lets the static callbacks
// reach this world.
PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene), _space(cpSpaceNew()), _gravity(0.0f, kDefaultGravity) {
    cpSpaceSetUserData(_space, this);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    handler->beginFunc = contactBegin;
    handler->preSolveFunc = contactPreSolve;
    handler->postSolveFunc = contactPostSolve;
    handler->separateFunc = contactSeparate;
    handler->userData = this;
}

// Joints leave the space before bodies and shapes, contacts are released, and the space is freed
// last since every removal needs it. The raised lock depth makes flush return at once, so no
// queued change reaches the freed space.
PhysicsWorld::~PhysicsWorld() {
    _destroying = true;  // no more reports
    ++_lockDepth;        // and no more catching up
    eraseAll(g_waiting, this);
    // Copies are iterated, so edits to the member lists during the loop do not disturb it.
    std::vector<PhysicsJoint*> joints = _joints;
    joints.insert(joints.end(), _changedJoints.begin(), _changedJoints.end());
    for (PhysicsJoint* joint : joints) {
        removeFromSpace(joint);
        // Only a joint still pointing at this world is detached.
        if (joint->getWorld() == this) joint->setWorld(nullptr);
    }
    for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(_dyingJoints)) {
        removeFromSpace(joint);
        delete joint;
    }
    Vector<PhysicsBody*> bodies = _bodies;
    bodies.pushBack(_changedBodies);
    for (PhysicsBody* body : bodies) {
        for (PhysicsShape* shape : body->getShapes()) removeFromSpace(shape);
        // A body queued here may still sit in another world's space, which this space cannot
        // remove.
        if (body->space() == _space) cpSpaceRemoveBody(_space, body->solverBody());
        if (body->getWorld() == this) body->setWorld(nullptr);
    }
    for (PhysicsShape* shape : _changedShapes) removeFromSpace(shape);
    for (PhysicsContact* contact : _contacts) contact->release();
    _contacts.clear();
    _bodies.clear();
    _changedBodies.clear();
    _movedBodies.clear();
    _changedShapes.clear();
    cpSpaceFree(_space);
    physics::dropFromScripts(this, typeid(PhysicsWorld));
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::setGravity(const Vec2& gravity) {
    // The gravity reaches the solver at the start of each simulate call.
    MG_ASSERT_RETURN(finite(gravity), "PhysicsWorld::setGravity: non-finite gravity");
    _gravity = gravity;
}

void PhysicsWorld::setSpeed(float speed) {
    // Zero is allowed: update then finds a step of 0 and takes none.
    MG_ASSERT_RETURN(physics::nonNegative(speed), "PhysicsWorld::setSpeed: the speed must be finite and not negative");
    _speed = speed;
}

// Sets how many update calls make one step; the count and time restart so no partial gathering
// carries over.
void PhysicsWorld::setUpdateRate(int rate) {
    MG_ASSERT_RETURN(rate > 0, "PhysicsWorld::setUpdateRate: the rate must be positive");
    _updateRate = rate;
    _updateRateCount = 0;
    _updateTime = 0.0;
}

void PhysicsWorld::setSubsteps(int steps) {
    MG_ASSERT_RETURN(steps > 0 && steps <= kMaxSubsteps, "PhysicsWorld::setSubsteps: substeps out of range");
    _substeps = steps;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::step(float delta) {
    // Unlike update, an explicit step runs regardless of autoStep. Inside the world's own step or
    // query it is only logged.
    MG_ASSERT_RETURN(physics::positive(delta), "PhysicsWorld::step: the time must be positive and finite");
    if (isLocked())
        log("PhysicsWorld::step: the world is inside its own step or query; the step is not taken");
    else
        simulate(delta);
}

void PhysicsWorld::update(float delta) {
    // While locked, or for a negative or non-finite delta, the time is not gathered at all.
    if (!_autoStep || isLocked() || !physics::nonNegative(delta)) return;
    _updateTime += delta;
    if (++_updateRateCount < _updateRate) return;
    // The settings handlers change meanwhile act from the next update.
    const int substeps = _substeps;
    // Rate 2, two updates of 0.016, speed 1 and 4 substeps give _updateTime 0.032 and four steps
    // of 0.008.
    const double dt = _updateTime * _speed / substeps;
    _updateRateCount = 0;
    _updateTime = 0.0;
    // Counters are already reset, so zero speed drops this time for good.
    if (dt <= 0.0) return;
    RefHold hold(&_scene);  // through the substeps, which may let the scene go
    for (int i = 0; i < substeps; ++i) simulate(dt);
}

// Queued changes are flushed and the solver step runs under a lock. Releasing the lock applies
// what handlers changed, and only then do nodes follow their bodies.
void PhysicsWorld::simulate(double delta) {
    RefHold hold(&_scene);  // until the nodes have followed their bodies
    flush();                // what is still waiting reaches the solver first
    {
        Lock lock(*this);
        LoggedAssertions logged;  // no script error may break off the solver's step
        cpSpaceSetGravity(_space, toCp(_gravity));
        cpSpaceStep(_space, delta);
        // Only bodies that are in this space are sanitized.
        for (PhysicsBody* body : _bodies)
            if (body->space() == _space) body->sanitize();
    }
    // The nodes follow their bodies.
    for (PhysicsBody* body : Vector<PhysicsBody*>(_bodies))
        if (body->getWorld() == this && body->isDynamic()) body->moveNode();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::addBody(PhysicsBody* body) {
    // Inside one batch, leaving the old world and joining this one are both caught up once the
    // batch closes.
    if (!body || body->getWorld() == this) return;
    batch([&] {
        if (PhysicsWorld* other = body->getWorld()) other->removeBody(body);
        body->setWorld(this);
        _bodies.pushBack(body);
        body->followNode();
        bodyChanged(body);
    });
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    // Queued in _changedBodies so syncBody can take it out of the space, and letGo hands it to the
    // autorelease pool afterwards.
    if (!body || body->getWorld() != this) return;
    addOnce(_changedBodies, body);  // holds it until the solver lets go
    body->setWorld(nullptr);
    _bodies.eraseObject(body);
    flush();
}

// Takes the first body with the tag; no match gives null, which removeBody ignores.
void PhysicsWorld::removeBody(int tag) { removeBody(getBody(tag)); }

void PhysicsWorld::removeAllBodies() {
    batch([&] {
        // Iterates a copy, since removeBody erases from _bodies.
        for (PhysicsBody* body : Vector<PhysicsBody*>(_bodies)) removeBody(body);
    });
}

// Linear scan; with duplicate tags the first in list order wins.
PhysicsBody* PhysicsWorld::getBody(int tag) const {
    for (PhysicsBody* body : _bodies)
        if (body->getTag() == tag) return body;
    return nullptr;
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::addJoint(PhysicsJoint* joint) {
    // A joint marked dying can never be added again.
    if (!joint || joint->getWorld() == this || joint->isDying()) return;
    batch([&] {
        // false leaves the joint alive to join this world.
        if (PhysicsWorld* other = joint->getWorld()) other->removeJoint(joint, false);
        joint->setWorld(this);
        _joints.push_back(joint);
        jointChanged(joint);
    });
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint, bool destroy) {
    if (!joint || joint->getWorld() != this) return;
    eraseAll(_joints, joint);
    // A destroyed joint leaves the changed list so it is never synced again; flush removes it from
    // the space, then deletes it. Otherwise it is detached and synced, which takes it out of the
    // space.
    if (destroy) {
        joint->setDying();
        eraseAll(_changedJoints, joint);
        addOnce(_dyingJoints, joint);
        flush();
    } else {
        joint->setWorld(nullptr);
        jointChanged(joint);
    }
}

void PhysicsWorld::removeAllJoints(bool destroy) {
    batch([&] {
        for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(_joints)) removeJoint(joint, destroy);
    });
}

// Drops every reference to the joint. The solver removal is skipped while the space is locked,
// since chipmunk refuses removals during its step.
void PhysicsWorld::forgetJoint(PhysicsJoint* joint) {
    eraseAll(_joints, joint);
    eraseAll(_changedJoints, joint);
    eraseAll(_dyingJoints, joint);
    if (!cpSpaceIsLocked(_space)) removeFromSpace(joint);
}

// ---------------------------------------------------------------- catching up with the solver

void PhysicsWorld::bodyChanged(PhysicsBody* body) {
    // flush returns at once while locked or inside a batch, so the change waits in the queue.
    addOnce(_changedBodies, body);
    flush();
}

void PhysicsWorld::bodyMoved(PhysicsBody* body) {
    // Reindexing reports nothing: it is done at once unless the solver is busy.
    if (isLocked())
        addOnce(_movedBodies, body);
    else if (body->space() == _space)
        cpSpaceReindexShapesForBody(_space, body->solverBody());
}

// Queued and flushed like a body change.
void PhysicsWorld::shapeChanged(PhysicsShape* shape) {
    addOnce(_changedShapes, shape);
    flush();
}

void PhysicsWorld::jointChanged(PhysicsJoint* joint) {
    addOnce(_changedJoints, joint);
    flush();
}

// Works in rounds: each round takes the current lists and leaves fresh empty ones, so changes that
// handlers make during a round land in the next round. Rounds stop when all lists are empty or
// after kMaxFlushRounds, and anything left waits for the next flush.
void PhysicsWorld::flush() {
    if (isLocked()) return;
    if (g_batchDepth > 0) {
        addOnce(g_waiting, this);
        return;
    }
    // Removing shapes reports separations, whose handlers may change more:
    // that waits for the next round. They may also let the scene go.
    RefHold hold(&_scene);
    // The raised depth makes flushes from handlers return at once instead of recursing.
    LevelGuard locked(_lockDepth, INT_MAX);
    for (int round = 0; round < kMaxFlushRounds; ++round) {
        if (_changedJoints.empty() && _dyingJoints.empty() && _changedShapes.empty() && _changedBodies.empty() &&
            _movedBodies.empty())
            break;
        // Joints first: a body may go when it leaves its list below.
        for (PhysicsJoint* joint : std::exchange(_changedJoints, {})) syncJoint(joint);
        // Each dying joint is taken out of the space before it is deleted.
        for (PhysicsJoint* joint : std::exchange(_dyingJoints, {})) {
            removeFromSpace(joint);
            delete joint;
        }
        // Moved from and then cleared, so the member starts empty for changes made in this round.
        Vector<PhysicsShape*> shapes = std::move(_changedShapes);
        _changedShapes.clear();
        for (PhysicsShape* shape : shapes) syncShape(shape);
        letGo(shapes, [](PhysicsShape* shape) { return shape->getBody() != nullptr; });
        Vector<PhysicsBody*> bodies = std::move(_changedBodies);
        _changedBodies.clear();
        for (PhysicsBody* body : bodies) syncBody(body);
        auto inAWorld = [](PhysicsBody* body) { return body->getWorld() != nullptr; };
        // A body that has left every world is given up to the autorelease pool.
        letGo(bodies, inAWorld);
        Vector<PhysicsBody*> moved = std::move(_movedBodies);
        _movedBodies.clear();
        for (PhysicsBody* body : moved)
            if (body->space() == _space) cpSpaceReindexShapesForBody(_space, body->solverBody());
        letGo(moved, inAWorld);
    }
}

// Being in this world is not enough; a disabled body does not belong.
bool PhysicsWorld::belongs(const PhysicsBody* body) const {
    return body && body->getWorld() == this && body->isEnabled();
}

void PhysicsWorld::syncBody(PhysicsBody* body) {
    // Shapes leave before the body so their contacts get separation reports. A body that only lost
    // its solver type keeps its own place in the space.
    if (body->space() == _space && (!belongs(body) || !body->hasSolverType())) {
        // Out of the space through its shapes, so that their contacts separate.
        for (PhysicsShape* shape : Vector<PhysicsShape*>(body->getShapes())) removeFromSpace(shape);
        if (!belongs(body)) cpSpaceRemoveBody(_space, body->solverBody());
    }
    // Another world's space may hold it until that world catches up.
    if (!body->space() || body->space() == _space) body->applySolverType();
    if (belongs(body)) {  // separation handlers may have taken it away meanwhile
        if (!body->space()) cpSpaceAddBody(_space, body->solverBody());
        if (body->space() == _space)
            for (PhysicsShape* shape : Vector<PhysicsShape*>(body->getShapes())) syncShape(shape);
    } else if (PhysicsWorld* other = body->getWorld(); other && other != this && !body->space()) {
        other->bodyChanged(body);  // out of this space, it can join its new world's
    }
    // Joints are resynced because either end may have come or gone.
    for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(body->getJoints())) syncJoint(joint);
}

// A shape is taken out when it is no longer wanted or its solver shapes sit on another solver
// body, as after moving to a new body. It is then added back if wanted.
void PhysicsWorld::syncShape(PhysicsShape* shape) {
    // Read anew after each report: separation handlers may move the shape on.
    auto wanted = [this, shape] {
        const PhysicsBody* body = shape->getBody();
        return body && body->space() == _space && belongs(body);
    };
    auto onItsBody = [shape] {
        const PhysicsBody* body = shape->getBody();
        return !body || shape->solverShapes().empty() ||
               cpShapeGetBody(shape->solverShapes().front()) == body->solverBody();
    };
    if (shape->space() == _space && (!wanted() || !onItsBody())) {
        removeFromSpace(shape);
        PhysicsBody* body = shape->getBody();
        // A shape now on a body in another world is queued there.
        if (body && body->getWorld() && body->getWorld() != this) body->getWorld()->shapeChanged(shape);
    }
    if (!shape->space() && wanted()) {
        // The solver shapes are attached anew before they enter the space, and onItsBody checks
        // that attachment on later syncs.
        shape->syncSolverBody();
        for (cpShape* solverShape : shape->solverShapes()) cpSpaceAddShape(_space, solverShape);
        shape->setSpace(_space);
    }
}

void PhysicsWorld::syncJoint(PhysicsJoint* joint) {
    // A joint enters only when both bodies are present and one can yield. A joint needing turning
    // between a static body and a dynamic one of infinite moment is kept out.
    auto present = [this](const PhysicsBody* b) { return b && b->space() == _space && belongs(b); };
    // The solver stops the process on a joint that no body can yield to.
    auto yields = [joint](const PhysicsBody* b) {
        cpBody* solverBody = b->solverBody();
        return cpBodyGetType(solverBody) == CP_BODY_TYPE_DYNAMIC &&
               (!joint->needsTurningBody() || cpBodyGetMoment(solverBody) < INFINITY);
    };
    PhysicsBody* a = joint->getBodyA();
    PhysicsBody* b = joint->getBodyB();
    const bool want =
        joint->getWorld() == this && joint->isEnabled() && present(a) && present(b) && (yields(a) || yields(b));
    if (!want) {
        removeFromSpace(joint);
    } else if (!joint->space()) {
        for (cpConstraint* constraint : joint->solverConstraints()) cpSpaceAddConstraint(_space, constraint);
        joint->setSpace(_space);
    }
}

void PhysicsWorld::removeFromSpace(PhysicsShape* shape) {
    if (shape->space() != _space) return;
    // Each solver shape is checked, so one already gone is not removed twice.
    for (cpShape* solverShape : shape->solverShapes())
        if (cpSpaceContainsShape(_space, solverShape)) cpSpaceRemoveShape(_space, solverShape);
    shape->setSpace(nullptr);
    shape->syncSolverBody();
}

void PhysicsWorld::removeFromSpace(PhysicsJoint* joint) {
    if (joint->space() != _space) return;
    for (cpConstraint* constraint : joint->solverConstraints())
        if (cpSpaceContainsConstraint(_space, constraint)) cpSpaceRemoveConstraint(_space, constraint);
    joint->setSpace(nullptr);
}

// ---------------------------------------------------------------- contacts

// The solver calls these from inside its step and from removing a shape:
// its frames cannot be unwound, so no assertion may raise a script error here
// (a listener's own errors stay inside its protected call).

unsigned char PhysicsWorld::contactBegin(cpArbiter* arbiter, cpSpace*, void* world) {
    LoggedAssertions logged;
    return static_cast<PhysicsWorld*>(world)->begin(arbiter);
}

// With the same nonzero group, a positive group always collides and a negative one never does.
// Otherwise the masks must match both ways: A category 0x1, collision 0x2 and B category 0x2,
// collision 0x1 collide.
bool PhysicsWorld::begin(cpArbiter* arbiter) {
    CP_ARBITER_GET_SHAPES(arbiter, a, b);
    PhysicsShape* shapeA = shapeOf(a);
    PhysicsShape* shapeB = shapeOf(b);
    bool collide;
    if (shapeA->getGroup() != 0 && shapeA->getGroup() == shapeB->getGroup())
        collide = shapeA->getGroup() > 0;
    else
        collide = (shapeA->getCategoryBitmask() & shapeB->getCollisionBitmask()) != 0 &&
                  (shapeB->getCategoryBitmask() & shapeA->getCollisionBitmask()) != 0;
    const bool report = (shapeA->getCategoryBitmask() & shapeB->getContactTestBitmask()) != 0 ||
                        (shapeB->getCategoryBitmask() & shapeA->getContactTestBitmask()) != 0;
    // Without a report no contact is made, and the later callbacks find null user data and pass
    // through.
    if (!report || _destroying) return collide;
    PhysicsContact* contact = PhysicsContact::construct(shapeA, shapeB);
    _contacts.push_back(contact);
    cpArbiterSetUserData(arbiter, contact);
    contact->readData(arbiter);
    // A listener can cancel the collision but never create one.
    const bool answer = dispatch(contact, PhysicsContact::EventCode::BEGIN);
    return collide && answer;
}

unsigned char PhysicsWorld::contactPreSolve(cpArbiter* arbiter, cpSpace*, void* world) {
    LoggedAssertions logged;
    auto* self = static_cast<PhysicsWorld*>(world);
    auto* contact = static_cast<PhysicsContact*>(cpArbiterGetUserData(arbiter));
    if (!contact) return cpTrue;
    contact->readData(arbiter);
    // The arbiter is exposed only for the dispatch. A false answer has the solver ignore the
    // contact for this step.
    contact->preSolve().setArbiter(arbiter);
    const bool answer = self->dispatch(contact, PhysicsContact::EventCode::PRESOLVE);
    contact->preSolve().setArbiter(nullptr);
    return answer;
}

void PhysicsWorld::contactPostSolve(cpArbiter* arbiter, cpSpace*, void* world) {
    LoggedAssertions logged;
    auto* contact = static_cast<PhysicsContact*>(cpArbiterGetUserData(arbiter));
    if (!contact) return;
    contact->postSolve().setArbiter(arbiter);
    static_cast<PhysicsWorld*>(world)->dispatch(contact, PhysicsContact::EventCode::POSTSOLVE);
    contact->postSolve().setArbiter(nullptr);
}

void PhysicsWorld::contactSeparate(cpArbiter* arbiter, cpSpace*, void* world) {
    LoggedAssertions logged;
    auto* self = static_cast<PhysicsWorld*>(world);
    auto* contact = static_cast<PhysicsContact*>(cpArbiterGetUserData(arbiter));
    if (!contact) return;
    // Cleared before dispatch, so no later callback finds this contact on the arbiter.
    cpArbiterSetUserData(arbiter, nullptr);
    self->dispatch(contact, PhysicsContact::EventCode::SEPARATE);
    eraseAll(self->_contacts, contact);
    contact->release();
}

// Without a dispatcher, or while destroying, every event answers true. Retain and release keep the
// contact alive through listeners, and the result is reset before each event.
bool PhysicsWorld::dispatch(PhysicsContact* contact, PhysicsContact::EventCode code) {
    if (_destroying) return true;
    EventDispatcher* dispatcher = _scene.getEventDispatcher();
    if (!dispatcher) return true;
    // Whatever the listeners change waits until the solver is done.
    Lock lock(*this);
    contact->retain();
    contact->setEventCode(code);
    contact->resetResult();
    dispatcher->dispatchEvent(contact);
    const bool answer = contact->result();
    contact->release();
    return answer;
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::rayCast(PhysicsQueryRayCastCallbackFunc func, const Vec2& start, const Vec2& end, void* data) {
    // Hits are gathered first and sorted by fraction along the ray, nearest first; the stable sort
    // keeps the solver's order for ties. The callback runs until it returns false, and equal
    // endpoints query nothing.
    MG_ASSERT_RETURN(finite(start) && finite(end), "PhysicsWorld::rayCast: non-finite points");
    if (!func || start == end) return;
    struct Hit {
        PhysicsShape* shape;
        cpVect point;
        cpVect normal;
        double alpha;
    };
    std::vector<Hit> hits;
    cpSpaceSegmentQuery(
        _space, toCp(start), toCp(end), 0.0, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect point, cpVect normal, cpFloat alpha, void* out) {
            static_cast<std::vector<Hit>*>(out)->push_back({shapeOf(shape), point, normal, alpha});
        },
        &hits);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.alpha < y.alpha; });
    Vector<PhysicsShape*> keep;  // the handler may take shapes away
    for (const Hit& hit : hits) keep.pushBack(hit.shape);
    // Changes made by the callback wait until the loop ends.
    Lock lock(*this);
    for (const Hit& hit : hits) {
        PhysicsRayCastInfo info;
        info.shape = hit.shape;
        info.start = start;
        info.end = end;
        info.contact = toVec2(hit.point);
        info.normal = toVec2(hit.normal);
        info.fraction = static_cast<float>(hit.alpha);
        info.data = data;
        if (!func(*this, info, data)) break;
    }
}

void PhysicsWorld::queryRect(PhysicsQueryRectCallbackFunc func, const Rect& rect, void* data) {
    MG_ASSERT_RETURN(finite(rect.origin) && finite(rect.size.width) && finite(rect.size.height),
                     "PhysicsWorld::queryRect: non-finite rectangle");
    if (!func) return;
    // std::min and std::max order the edges, so a rectangle with a negative width or height still
    // gives a valid box.
    const double x1 = rect.getMinX(), x2 = rect.getMaxX(), y1 = rect.getMinY(), y2 = rect.getMaxY();
    Vector<PhysicsShape*> shapes;
    cpSpaceBBQuery(
        _space, cpBBNew(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)), CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, void* out) { collectShape(shape, out); }, &shapes);
    Lock lock(*this);
    for (PhysicsShape* shape : shapes)
        if (!func(*this, *shape, data)) break;
}

void PhysicsWorld::queryPoint(PhysicsQueryPointCallbackFunc func, const Vec2& point, void* data) {
    MG_ASSERT_RETURN(finite(point), "PhysicsWorld::queryPoint: non-finite point");
    if (!func) return;
    // Shapes are collected before the lock, each engine shape once even if several of its solver
    // shapes match.
    Vector<PhysicsShape*> shapes = shapesAt(point);
    Lock lock(*this);
    for (PhysicsShape* shape : shapes)
        if (!func(*this, *shape, data)) break;
}

Vector<PhysicsShape*> PhysicsWorld::shapesAt(const Vec2& point) const {
    Vector<PhysicsShape*> shapes;
    if (!finite(point)) return shapes;
    // A distance of 0 keeps only shapes that contain the point.
    cpSpacePointQuery(
        _space, toCp(point), 0.0, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect, cpFloat, cpVect, void* out) { collectShape(shape, out); }, &shapes);
    return shapes;
}

PhysicsShape* PhysicsWorld::getShape(const Vec2& point) const {
    if (!finite(point)) return nullptr;
    // Only a shape containing the point is found; otherwise the result is null.
    cpShape* shape = cpSpacePointQueryNearest(_space, toCp(point), 0.0, CP_SHAPE_FILTER_ALL, nullptr);
    return shape ? shapeOf(shape) : nullptr;
}

}  // namespace mg
