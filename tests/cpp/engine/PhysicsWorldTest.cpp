/*
 * Runs physics inside a live scene. Each test gets a running scene with a physics world whose
 * automatic stepping is off, so only explicit step calls advance it, and a static edge along y = 0
 * as ground. Tests drop circle bodies on nodes, step the world in fixed 1/60 s frames, and check
 * positions, reference counts, world membership and the contact phases reported to listeners.
 * Listeners are added through listen(), so TearDown can remove each of them from the director's
 * dispatcher. Several tests drain the current autorelease pool, so reference counts show only the
 * objects that really hold a body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/2d/nodes/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"
#include "engine/physics/EventListenerPhysicsContactWithGroup.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJointDistance.h"
#include "engine/physics/PhysicsJointFixed.h"
#include "engine/physics/PhysicsJointGear.h"
#include "engine/physics/PhysicsJointGroove.h"
#include "engine/physics/PhysicsJointLimit.h"
#include "engine/physics/PhysicsJointMotor.h"
#include "engine/physics/PhysicsJointPin.h"
#include "engine/physics/PhysicsJointRatchet.h"
#include "engine/physics/PhysicsJointRotaryLimit.h"
#include "engine/physics/PhysicsJointRotarySpring.h"
#include "engine/physics/PhysicsJointSpring.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using namespace mg;

// One 60 Hz frame, the step size used by steps(); 60 steps simulate one second.
constexpr float kFrame = 1.0f / 60;

// A running physics scene with a static ground edge along y = 0 and helpers
// to drop balls on it.
class PhysicsScene : public nodetest::EngineFixture {
protected:
    // The scene must be running before its world is fetched, and auto-step is turned off before
    // any body exists, so director frames never move the bodies. The ground spans x −500..500,
    // which covers every ball the tests drop near x = 0 or 100.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::createWithPhysics();
        run(scene);
        world = scene->getPhysicsWorld();
        world->setAutoStep(false);
        ground = Node::create();
        ground->setPhysicsBody(PhysicsBody::createEdgeSegment(Vec2(-500, 0), Vec2(500, 0)));
        scene->addChild(ground);
    }

    void TearDown() override {
        // Removes each listener registered through listen() before the base fixture tears down.
        for (EventListener* listener : listeners)
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        EngineFixture::TearDown();
    }

    void listen(EventListener* listener) {
        // Fixed priority 1; the listener is also kept so TearDown can remove it.
        scene->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        listeners.push_back(listener);
    }

    Node* ball(const Vec2& at, float radius = 10) {
        // Adding the node to the running scene puts its body in the world at once; with the
        // default radius 10, a ball resting on the ground has its centre at y = 10.
        Node* node = Node::create();
        node->setPosition(at);
        node->setPhysicsBody(PhysicsBody::createCircle(radius));
        scene->addChild(node);
        return node;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step(kFrame);
    }

    // Records the phases of the contacts it hears.
    EventListenerPhysicsContact* recorder(
        EventListenerPhysicsContact* listener = EventListenerPhysicsContact::create()) {
        // Returns beginAnswer, so a test can set it to false and make the solver ignore the next
        // contact.
        listener->onContactBegin = [this](PhysicsContact& c) {
            phases.push_back("begin");
            EXPECT_NE(c.getContactData(), nullptr);
            return beginAnswer;
        };
        listener->onContactPreSolve = [this](PhysicsContact&, PhysicsContactPreSolve&) {
            // Pre-solve and post-solve fire on every step while the shapes touch; repeats are
            // collapsed so phases reads as a sequence of transitions, such as begin, preSolve,
            // postSolve, separate.
            if (phases.empty() || phases.back() != "preSolve") phases.push_back("preSolve");
            return true;
        };
        listener->onContactPostSolve = [this](PhysicsContact&, const PhysicsContactPostSolve&) {
            if (phases.empty() || phases.back() != "postSolve") phases.push_back("postSolve");
        };
        listener->onContactSeparate = [this](PhysicsContact&) { phases.push_back("separate"); };
        listen(listener);
        return listener;
    }

    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    Node* ground = nullptr;
    // Filled by the recorder callbacks, in the order the world reports them.
    std::vector<std::string> phases;
    // Read at each begin call, so changing it affects only contacts that begin afterwards.
    bool beginAnswer = true;
    std::vector<EventListener*> listeners;
};

TEST_F(PhysicsScene, BodiesFallAndLandOnEdges) {
    Node* node = ball(Vec2(0, 100));
    PhysicsBody* body = node->getPhysicsBody();
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_EQ(body->getNode(), node);
    // Two bodies: the ground and the new ball.
    EXPECT_EQ(world->getAllBodies().size(), 2);
    steps(10);
    EXPECT_LT(node->getPositionY(), 100);
    EXPECT_LT(body->getVelocity().y, 0);
    steps(300);
    // A radius-10 ball at rest on the y = 0 edge has its centre near y = 10.
    EXPECT_NEAR(node->getPositionY(), 10, 1.5);  // resting on the ground
    // A node moved by script moves its body.
    node->setPosition(50, 200);
    // Moving the node by script updates its body at once, with no step.
    EXPECT_EQ(body->getPosition(), Vec2(50, 200));
    node->setRotation(90);
    EXPECT_NEAR(body->getRotation(), 90, 1e-3);
    // Leaving the scene takes the body out of the world.
    node->removeFromParent();
    // The body keeps its node but leaves the world, leaving only the ground.
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(world->getAllBodies().size(), 1);
}

// A node holds one body at a time: a body set on a running node joins the
// world at once, one handed to another node leaves the first, a replaced body
// and a destroyed node's body leave the world and their node.
TEST_F(PhysicsScene, ANodeHoldsOneBodyAndHandsItOn) {
    Node* a = Node::create();
    a->setPosition(10, 100);
    scene->addChild(a);
    Node* b = Node::create();
    b->setPosition(-40, 200);
    scene->addChild(b);
    a->setPhysicsBody(PhysicsBody::createCircle(5));
    PhysicsBody* body = a->getPhysicsBody();
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_EQ(body->getPosition(), Vec2(10, 100));
    // Draining the pool drops the autorelease references, so the count shows only real holders.
    PoolManager::getInstance()->getCurrentPool()->clear();
    ASSERT_EQ(body->getReferenceCount(), 2u);  // a and the world hold it alone

    b->setPhysicsBody(body);
    EXPECT_EQ(a->getPhysicsBody(), nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();  // the world let go of it between the nodes
    EXPECT_EQ(body->getReferenceCount(), 2u);
    EXPECT_EQ(body->getNode(), b);
    EXPECT_EQ(body->getWorld(), world);
    // A body handed to another node takes that node's position.
    EXPECT_EQ(body->getPosition(), Vec2(-40, 200));
    EXPECT_EQ(world->getAllBodies().size(), 2);  // the ground and this one

    // Kept alive across the replacement so its state can be checked afterwards.
    body->retain();
    b->setPhysicsBody(PhysicsBody::createBox(Size(4, 4)));
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_EQ(body->getWorld(), nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    // Only the test's own retain is left once the body has lost its node and the world.
    EXPECT_EQ(body->getReferenceCount(), 1u);
    EXPECT_EQ(b->getPhysicsBody()->getWorld(), world);

    // removeFromPhysicsWorld takes out the bodies of the whole branch; the nodes keep them.
    a->setPhysicsBody(body);
    // After the release, node a and the world hold the body.
    body->release();
    // Keeps b alive while it is moved from the scene to be a child of a.
    b->retain();
    b->removeFromParent();
    a->addChild(b);
    b->release();
    // Ground, a's circle and b's box.
    EXPECT_EQ(world->getAllBodies().size(), 3);
    a->removeFromPhysicsWorld();
    // Both a's body and its child b's body leave; only the ground is left.
    EXPECT_EQ(world->getAllBodies().size(), 1);
    EXPECT_EQ(a->getPhysicsBody(), body);
    EXPECT_EQ(body->getNode(), a);
    EXPECT_EQ(b->getPhysicsBody()->getNode(), b);

    // A node that goes lets its body go.
    PoolManager::getInstance()->getCurrentPool()->clear();
    // The scene is a's last holder once the pool is drained, so removing a destroys it; the retain
    // keeps the body for the checks.
    body->retain();
    a->removeFromParent();
    EXPECT_EQ(body->getNode(), nullptr);
    // Only the test's retain remains after a is destroyed.
    EXPECT_EQ(body->getReferenceCount(), 1u);
    body->release();
}

TEST_F(PhysicsScene, AShapeTakenFromABodyLeavesTheWorld) {
    Node* node = ball(Vec2(0, 100));
    PhysicsBody* body = node->getPhysicsBody();
    PhysicsShape* shape = body->getFirstShape();
    // A point query at the ball's centre finds only its circle.
    ASSERT_EQ(world->getShapes(Vec2(0, 100)).size(), 1);
    body->removeShape(shape);
    EXPECT_EQ(shape->getBody(), nullptr);
    EXPECT_TRUE(world->getShapes(Vec2(0, 100)).empty());
    // The world must keep stepping after the removed shape is freed.
    PoolManager::getInstance()->getCurrentPool()->clear();  // the shape goes
    steps(5);
    EXPECT_TRUE(world->getShapes(Vec2(0, 100)).empty());
}

TEST_F(PhysicsScene, AutoStepFollowsTheDirectorsFrames) {
    world->setAutoStep(true);
    Node* node = ball(Vec2(0, 100));
    // With auto-step on, each director frame steps the world.
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop();
    EXPECT_LT(node->getPositionY(), 100);
    world->setAutoStep(false);
    const float y = node->getPositionY();
    Director::getInstance()->mainLoop();
    // With auto-step off again, a frame leaves the ball where it was.
    EXPECT_EQ(node->getPositionY(), y);
}

TEST_F(PhysicsScene, MasksAndGroupsGateCollisions) {
    struct Case {
        int category, collision, group;  // of the ball; the ground keeps group 0 unless noted
        int groundGroup;
        bool lands;
    };
    const Case cases[] = {
        {-1, -1, 0, 0, true},    {1, -1, 0, 0, true},
        {1, 2, 0, 0, false},                            // the ball does not collide with the ground's category
        {2, -1, 0, 0, true},     {-1, -1, 3, 3, true},  // same positive group: always
        {-1, 0, 3, 3, true},                            // even against the masks
        {-1, -1, -3, -3, false},                        // same negative group: never
        {-1, -1, -3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.collision << " " << c.group);
        Node* node = ball(Vec2(0, 30));
        PhysicsBody* body = node->getPhysicsBody();
        body->setCategoryBitmask(c.category);
        body->setCollisionBitmask(c.collision);
        body->setGroup(c.group);
        ground->getPhysicsBody()->setGroup(c.groundGroup);
        // The ground's category is 2 only when the ball's category is 2, and 1 otherwise; so in
        // case {1, 2, ...} the ball's collision mask 2 misses the ground's category 1.
        ground->getPhysicsBody()->setCategoryBitmask(c.category == 2 ? 2 : 1);
        steps(60);
        // Dropped from y = 30 for 60 steps, a ball that lands keeps its centre above 0, while one
        // that passes through ends below it.
        EXPECT_EQ(node->getPositionY() > 0, c.lands);
        // Each ball is removed so the next case starts with only the ground.
        node->removeFromParent();
    }
}

TEST_F(PhysicsScene, ContactsArriveInPhasesAndBeginCanRefuse) {
    recorder();
    Node* node = ball(Vec2(0, 30));
    steps(60);
    EXPECT_TRUE(phases.empty());  // no contact-test bitmask: nothing is reported
    node->getPhysicsBody()->setContactTestBitmask(-1);
    // Lifts the resting ball so that it lands again, now with contact reporting on.
    node->getPhysicsBody()->setVelocity(Vec2(0, 60));  // up, and back down
    steps(180);
    // A landing gives at least begin, one preSolve run and one postSolve run.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(phases.begin(), phases.begin() + 3),
              (std::vector<std::string>{"begin", "preSolve", "postSolve"}));
    node->removeFromParent();  // separation reported when the shapes leave
    EXPECT_EQ(phases.back(), "separate");

    phases.clear();
    beginAnswer = false;
    Node* ghost = ball(Vec2(0, 30));
    ghost->getPhysicsBody()->setContactTestBitmask(-1);
    steps(60);
    // A contact refused at begin is ignored by the solver, so the ball falls through the ground.
    EXPECT_LT(ghost->getPositionY(), -10);  // passed through the ground
    // A refused contact gets no preSolve or postSolve, only its separation.
    EXPECT_EQ(phases, (std::vector<std::string>{"begin", "separate"}));
}

// The solver reports a separation from inside its removal of a shape, whose
// frames are never unwound: an assertion failed by a listener there is
// logged, not raised, even by a script engine that raises assertions. The
// world then still steps and reports, and its scene goes without trouble.
TEST_F(PhysicsScene, AnAssertionInASeparationIsLoggedAndTheWorldGoesOn) {
    auto* failing = EventListenerPhysicsContact::create();
    failing->onContactSeparate = [](PhysicsContact&) { MG_ASSERT(false, "separation refused"); };
    listen(failing);
    // Starting at y = 10, the ball touches the ground from the first step, so the contact is live
    // before removal.
    Node* node = ball(Vec2(0, 10));
    node->getPhysicsBody()->setContactTestBitmask(-1);
    steps(10);
    // With raiseAsserts set, the fixture would raise failed assertions; removing the node reports
    // the separation to the failing listener.
    engine->raiseAsserts = true;
    EXPECT_NO_THROW(node->removeFromParent());
    engine->raiseAsserts = false;
    // The separation's assertion is not recorded in engine->asserts either.
    EXPECT_TRUE(engine->asserts.empty());
    // The world is not left locked after the removal.
    EXPECT_FALSE(world->isLocked());

    recorder();
    Node* next = ball(Vec2(0, 40));
    next->getPhysicsBody()->setContactTestBitmask(-1);
    steps(60);
    EXPECT_LT(next->getPositionY(), 40);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), "begin");
    // Clearing the scene reports the separation of the new ball's live contact.
    scene->removeAllChildren();
    EXPECT_EQ(phases.back(), "separate");
}

TEST_F(PhysicsScene, GroupListenerHearsItsGroupOnly) {
    // Hears only contacts of group 7.
    recorder(EventListenerPhysicsContactWithGroup::create(7));
    Node* node = ball(Vec2(0, 15));
    node->getPhysicsBody()->setContactTestBitmask(-1);
    steps(10);
    // A ball in group 0 touching the ground is not heard.
    EXPECT_TRUE(phases.empty());
    node->getPhysicsBody()->setGroup(7);
    // Lifting the ball makes it fall and touch again, this time in group 7.
    node->setPosition(0, 40);
    steps(60);
    EXPECT_FALSE(phases.empty());
}

TEST_F(PhysicsScene, ChangesFromHandlersWaitForTheStepToEnd) {
    Node* a = ball(Vec2(0, 15));
    Node* b = ball(Vec2(100, 15));
    a->getPhysicsBody()->setContactTestBitmask(-1);
    auto* listener = EventListenerPhysicsContact::create();
    int calls = 0;
    listener->onContactBegin = [&](PhysicsContact&) {
        ++calls;
        // Handlers run during a step, while the world is locked.
        EXPECT_TRUE(world->isLocked());
        // Each of these would stop the process if it reached the solver now.
        a->removeFromParent();
        b->getPhysicsBody()->setDynamic(false);
        world->addJoint(PhysicsJointPin::construct(b->getPhysicsBody(), ground->getPhysicsBody(), Vec2(100, 0)));
        b->getPhysicsBody()->removeAllShapes();
        b->getPhysicsBody()->addShape(PhysicsShapeCircle::create(3));
        world->step(kFrame);  // ignored inside a step
        return true;
    };
    listen(listener);
    steps(30);
    // Only one begin: a is gone after the first contact, and b's contacts are not reported because
    // its contact-test mask is unset.
    EXPECT_EQ(calls, 1);
    // The deferred removal, static switch and joint have all been applied once the step ended.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_FALSE(a->getPhysicsBody()->inSpace());
    EXPECT_FALSE(b->getPhysicsBody()->isDynamic());
    EXPECT_EQ(b->getPhysicsBody()->getJoints().size(), 1u);
    steps(5);  // and the world still steps
    world->removeAllBodies();
    world->removeAllJoints();
    // removeAllBodies takes out the ground too.
    EXPECT_TRUE(world->getAllBodies().empty());
}

TEST_F(PhysicsScene, QueriesCollectHitsInOrder) {
    ball(Vec2(0, 50));
    ball(Vec2(0, 100));
    std::vector<float> fractions;
    auto collect = [&](PhysicsWorld& w, const PhysicsRayCastInfo& info, void* data) {
        EXPECT_EQ(&w, world);
        EXPECT_EQ(data, this);
        EXPECT_NE(info.shape, nullptr);
        fractions.push_back(info.fraction);
        return true;
    };
    // The ray runs from (0,200) to (0,-10), 210 units long.
    world->rayCast(collect, Vec2(0, 200), Vec2(0, -10), this);
    ASSERT_EQ(fractions.size(), 3u);  // two balls and the ground, nearest first
    EXPECT_TRUE(fractions[0] < fractions[1] && fractions[1] < fractions[2]);
    // The upper ball, centred at y = 100 with radius 10, is first hit at y = 110, 90 units along:
    // 90/210 ≈ 0.4286; the others are hit at 140/210 and 200/210.
    EXPECT_NEAR(fractions[0], 90 / 210.0f, 1e-4);

    int calls = 0;
    // The callback returns false on its first call, so the query stops after one hit.
    world->rayCast([&](PhysicsWorld&, const PhysicsRayCastInfo&, void*) { return ++calls < 0; }, Vec2(0, 200),
                   Vec2(0, -10), nullptr);
    EXPECT_EQ(calls, 1);  // false stops the query

    std::vector<PhysicsShape*> shapes;
    auto gather = [&](PhysicsWorld&, PhysicsShape& shape, void*) {
        shapes.push_back(&shape);
        return true;
    };
    // (2,52) lies only inside the lower ball, centred at (0,50).
    world->queryPoint(gather, Vec2(2, 52), nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0], world->getShape(Vec2(2, 52)));
    EXPECT_EQ(world->getShapes(Vec2(2, 52)).size(), 1);
    EXPECT_EQ(world->getShape(Vec2(300, 300)), nullptr);
    shapes.clear();
    // The rectangle spans x −20..20 and y 40..120, which covers both balls but not the ground at y
    // = 0.
    world->queryRect(gather, Rect(-20, 40, 40, 80), nullptr);
    EXPECT_EQ(shapes.size(), 2u);
    shapes.clear();
    // Corner (20,120) with width −40 and height −80 spans the same area as the rectangle above, so
    // it finds the same two balls.
    world->queryRect(gather, Rect(20, 120, -40, -80), nullptr);  // a rectangle with negative sides
    EXPECT_EQ(shapes.size(), 2u);
}

TEST_F(PhysicsScene, JointsHoldAndGoWithTheirBodies) {
    Node* anchor = ball(Vec2(0, 300));
    anchor->getPhysicsBody()->setDynamic(false);
    Node* bob = ball(Vec2(100, 300));
    auto* joint =
        PhysicsJointDistance::construct(anchor->getPhysicsBody(), bob->getPhysicsBody(), Vec2::ZERO, Vec2::ZERO);
    ASSERT_NE(joint, nullptr);
    // With zero anchors, the distance is between the body centres, 100 apart.
    EXPECT_FLOAT_EQ(joint->getDistance(), 100);
    world->addJoint(joint);
    EXPECT_EQ(joint->getWorld(), world);
    steps(60);
    EXPECT_LT(bob->getPositionY(), 290);  // it swings down
    // While swinging, the joint keeps the centres about 100 apart.
    EXPECT_NEAR(bob->getPosition().distance(anchor->getPosition()), 100, 1);

    PhysicsBody* a = anchor->getPhysicsBody();
    PhysicsBody* b = bob->getPhysicsBody();
    std::vector<PhysicsJoint*> kinds = {
        PhysicsJointFixed::construct(a, b, Vec2(50, 300)),
        PhysicsJointLimit::construct(a, b, Vec2::ZERO, Vec2::ZERO),
        PhysicsJointLimit::construct(a, b, Vec2::ZERO, Vec2::ZERO, 10, 20),
        PhysicsJointPin::construct(a, b, Vec2(50, 300)),
        PhysicsJointPin::construct(a, b, Vec2::ZERO, Vec2(1, 1)),
        PhysicsJointSpring::construct(a, b, Vec2::ZERO, Vec2::ZERO, 10, 1),
        PhysicsJointGroove::construct(a, b, Vec2(0, 0), Vec2(10, 0), Vec2::ZERO),
        PhysicsJointRotarySpring::construct(a, b, 10, 1),
        PhysicsJointRotaryLimit::construct(a, b),
        PhysicsJointRotaryLimit::construct(a, b, -1, 1),
        PhysicsJointRatchet::construct(a, b, 0, 0.5f),
        PhysicsJointGear::construct(a, b, 0, 2),
        PhysicsJointMotor::construct(a, b, 1),
    };
    for (PhysicsJoint* j : kinds) {
        ASSERT_NE(j, nullptr);
        // Each joint builds its solver constraints and keeps a as its first body.
        EXPECT_TRUE(j->createConstraints());
        EXPECT_EQ(j->getBodyA(), a);
        world->addJoint(j);
    }
    // The world must step with all these joints attached.
    steps(2);
    const std::vector<PhysicsJoint*> refused = {
        PhysicsJointGear::construct(a, b, 0, 0),
        PhysicsJointRatchet::construct(a, b, 0, 0),
        PhysicsJointMotor::construct(a, a, 1),
        PhysicsJointMotor::construct(nullptr, b, 1),
        PhysicsJointPin::construct(a, b, Vec2(NAN, 0)),
        PhysicsJointSpring::construct(a, b, Vec2::ZERO, Vec2::ZERO, -1, 0),
    };
    // Each of these is refused at construction: zero ratios, one body twice, a null body, a NaN
    // anchor, negative stiffness.
    for (PhysicsJoint* j : refused) EXPECT_EQ(j, nullptr);
    // b holds every joint above plus the distance joint.
    EXPECT_EQ(b->getJoints().size(), kinds.size() + 1);

    // Destroying one through the world, then the rest with a body.
    world->removeJoint(kinds[0]);
    EXPECT_EQ(b->getJoints().size(), kinds.size());
    bob->removeFromParent();
    bob->setPhysicsBody(nullptr);  // the last holder lets go of the body
    PoolManager::getInstance()->getCurrentPool()->clear();
    // Destroying b's body also removes its joints from a.
    EXPECT_TRUE(a->getJoints().empty());
    steps(2);
}

TEST_F(PhysicsScene, NothingFromOutsideStopsTheSolver) {
    Node* node = ball(Vec2(0, 50));
    PhysicsBody* body = node->getPhysicsBody();
    body->setVelocity(Vec2(NAN, 0));
    body->applyForce(Vec2(INFINITY, 0));
    body->applyImpulse(Vec2(0, NAN));
    body->setAngularVelocity(INFINITY);
    world->setGravity(Vec2(0, NAN));
    world->step(-1);
    world->step(NAN);
    world->setSubsteps(0);
    world->setUpdateRate(-5);
    // Nine rejected calls: four body inputs, the gravity, two step sizes, the substep count and
    // the update rate.
    EXPECT_EQ(engine->asserts.size(), 9u);
    // Huge but finite pushes stay within range, step after step.
    body->setMass(1e-20f);
    for (int i = 0; i < 20; ++i) {
        body->applyForce(Vec2(1e15f, 1e15f));
        body->applyImpulse(Vec2(1e15f, -1e15f));
        body->applyTorque(1e15f);
        world->step(1000);
    }
    // The position stays finite after all twenty steps.
    EXPECT_TRUE(std::isfinite(node->getPositionX()) && std::isfinite(node->getPositionY()));
    node->setPosition(0, 50);
    body->setVelocity(Vec2(1, 1));
    world->step(kFrame);
    // Body states the solver refuses outside a step take effect when it allows.
    body->setDynamic(false);
    body->setDynamic(true);
    body->setMass(PHYSICS_INFINITY);
    steps(2);
    body->setMass(2);
    body->setEnable(false);
    // Disabling takes the body out of the solver's space at once, and enabling puts it back.
    EXPECT_FALSE(body->inSpace());
    body->setEnable(true);
    EXPECT_TRUE(body->inSpace());
    steps(2);
}

TEST_F(PhysicsScene, TheSceneTakesItsWorldAlong) {
    Node* node = ball(Vec2(0, 50));
    node->getPhysicsBody()->setContactTestBitmask(-1);
    recorder();
    // After 60 steps, the ball rests on the ground in a contact that is being reported.
    steps(60);  // a live contact with the ground
    PhysicsBody* body = node->getPhysicsBody();
    body->retain();
    // Running another scene replaces the physics scene; draining the pool then frees it.
    run(Scene::create());
    PoolManager::getInstance()->getCurrentPool()->clear();  // the physics scene goes
    // The retained body is left with no world and is out of the solver's space.
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_FALSE(body->inSpace());
    body->release();
}

}  // namespace
