/*
 * Tests the scene graph of mg::Node: children with tags, names and z-order, name-pattern search,
 * space conversions, colour and opacity cascades, lifecycle events, event listeners, actions,
 * timers, components and managers. TEST_F cases use EngineFixture, whose engine records asserts,
 * lifecycle events, scheduled handlers, deltas and released handlers, and whose run starts a
 * scene. Plain TEST cases open only an AutoreleasePool for the nodes they create. Frames are
 * driven with Director::mainLoop, and several tests retain an object across a frame because that
 * frame drains the autorelease pool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/nodes/ActionManager.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/2d/nodes/Component.h"
#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/Touch.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using mg::Node;
using mg::Vec2;
using nodetest::EngineFixture;

// A created node given a name, so the tests can check order and lookups by name.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Names of the nodes in their current order.
std::vector<std::string> namesOf(const mg::Vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->getName());
    return out;
}

// Compares both coordinates to within 1e-4, which absorbs float error from matrix products.
void expectNear(const Vec2& got, float x, float y) {
    EXPECT_NEAR(got.x, x, 1e-4f);
    EXPECT_NEAR(got.y, y, 1e-4f);
}

using NodeTree = EngineFixture;

TEST_F(NodeTree, ChildrenTagsNamesAndOrder) {
    Node* parent = named("p");
    Node *a = named("a"), *b = named("b"), *c = named("c"), *d = named("d");
    a->setTag(9);
    parent->addChild(a);               // keeps its tag and name
    parent->addChild(b, -1, 7);        // sets the tag
    parent->addChild(c, 2, "renamed"); // sets the name
    parent->addChild(d, -1);
    EXPECT_EQ(parent->getChildByTag(9), a);
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(parent->getChildByName("renamed"), c);
    EXPECT_EQ(parent->getChildByName("c"), nullptr);
    EXPECT_EQ(b->getParent(), parent);
    EXPECT_EQ(parent->getChildrenCount(), 4);

    parent->sortAllChildren();  // z-order first, then order of arrival
    // a (z 0), b (z -1, second), c (z 2), d (z -1, fourth): the two at -1 keep their arrival
    // order, then a, then c.
    EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"b", "d", "a", "renamed"}));
    // Reordering counts as a new arrival, so b now goes after d within z -1.
    parent->reorderChild(b, -1);  // a later arrival at the same z-order goes after
    parent->sortAllChildren();
    EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"d", "b", "a", "renamed"}));
    a->setLocalZOrder(5);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren().back(), a);

    // Taken before removal so a outlives it and its reference count can be read.
    a->retain();
    parent->removeChildByTag(9);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);  // ours and the pending autorelease
    a->release();
    parent->removeChildByName("renamed");
    d->removeFromParent();
    EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"b"}));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST_F(NodeTree, RefusedChildrenAssertInsteadOfBreakingTheTree) {
    Node *a = named("a"), *b = named("b"), *other = named("o");
    a->addChild(b);
    b->addChild(a);      // would make a cycle
    other->addChild(b);  // already has a parent
    a->addChild(nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0);
    EXPECT_EQ(other->getChildrenCount(), 0);
    EXPECT_EQ(b->getParent(), a);
    // Adding a to b, b to other and null each record one assert, and the tree stays as it was: b
    // keeps a as parent.
    EXPECT_EQ(engine->asserts.size(), 3u);
}

TEST_F(NodeTree, EnumerateChildrenByNamePattern) {
    Node* root = named("root");
    Node* abby = named("Abby");
    Node* ann = named("Ann");
    Node* bob = named("Bob");
    Node* deep = named("Abby");
    root->addChild(abby);
    root->addChild(ann);
    root->addChild(bob);
    bob->addChild(deep);
    // Collects matches in visiting order; the callback returns true to stop, which happens only
    // once stopAfter matches are found, and never when stopAfter is 0.
    auto found = [&](const std::string& pattern, int stopAfter = 0) {
        std::vector<Node*> nodes;
        root->enumerateChildren(pattern, [&](Node* n) {
            nodes.push_back(n);
            return stopAfter > 0 && static_cast<int>(nodes.size()) == stopAfter;
        });
        return nodes;
    };
    // A plain pattern matches only direct children, so the nested Abby is not found.
    EXPECT_EQ(found("Abby"), (std::vector<Node*>{abby}));
    EXPECT_EQ(found("A.*"), (std::vector<Node*>{abby, ann}));
    EXPECT_EQ(found("A.*", 1), (std::vector<Node*>{abby}));
    // "//" searches the whole subtree, a slash-separated path descends by name, and ".." steps up
    // to the parent.
    EXPECT_EQ(found("//Abby"), (std::vector<Node*>{abby, deep}));
    EXPECT_EQ(found("Bob/Abby"), (std::vector<Node*>{deep}));
    EXPECT_EQ(found("Bob/Abby/.."), (std::vector<Node*>{bob}));
    EXPECT_TRUE(found("Nobody").empty());
    // A malformed pattern matches nothing.
    EXPECT_TRUE(found("[unclosed").empty());
    // A name too long to be matched, instead of running out of stack.
    ann->setName(std::string(100000, 'A'));
    EXPECT_EQ(found("A.*"), (std::vector<Node*>{abby}));
    // The over-long name yields a single assert and no match.
    EXPECT_EQ(engine->asserts, (std::vector<std::string>{"Invalid name"}));
}

TEST(NodeTransform, SpaceConversions) {
    mg::AutoreleasePool pool;
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(Vec2(10, 10));
    parent->addChild(child);
    // The parent scales by 2 and sits at (100, 50), so the child's origin at (10, 10) lands at 100
    // + 2×10 and 50 + 2×10.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), 120, 70);
    expectNear(child->convertToNodeSpace(Vec2(120, 70)), 0, 0);
    // (1, 1) scaled by 2 plus (100, 50) gives (102, 52).
    expectNear(parent->convertToWorldSpace(Vec2(1, 1)), 102, 52);

    // The anchor point moves the content; AR conversions are relative to it.
    child->setContentSize(mg::Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Anchor (0.5, 0.5) of a 20×10 content is (10, 5) in points.
    expectNear(child->getAnchorPointInPoints(), 10, 5);
    // The anchor point now sits at the node's position, so content point (10, 5) maps to the old
    // origin.
    expectNear(child->convertToWorldSpace(Vec2(10, 5)), 120, 70);
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), 120, 70);
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 70)), 0, 0);
    // The box is in parent space: origin = position minus anchor = (10 - 10, 10 - 5) = (0, 5).
    mg::Rect box = child->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 0);
    EXPECT_FLOAT_EQ(box.origin.y, 5);
    EXPECT_FLOAT_EQ(box.size.width, 20);
    // Ignoring the anchor puts the content origin back at the position.
    child->ignoreAnchorPointForPosition(true);
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), 120, 70);

    // Rotation is clockwise in degrees.
    Node* turned = Node::create();
    turned->setRotation(90);
    // 90 degrees clockwise takes (1, 0) to (0, -1).
    expectNear(turned->convertToWorldSpace(Vec2(1, 0)), 0, -1);
    // Zeroing both rotation skews undoes the 90-degree rotation, so only the x skew of 45 acts:
    // (0, 1) moves right by tan 45 to (1, 1).
    turned->setRotationSkewX(0);
    turned->setRotationSkewY(0);
    turned->setSkewX(45);
    expectNear(turned->convertToWorldSpace(Vec2(0, 1)), 1, 1);

    // Affine forms agree with the matrices, and the inverses undo them.
    mg::AffineTransform a = parent->getNodeToParentAffineTransform();
    EXPECT_FLOAT_EQ(a.a, 2);
    EXPECT_FLOAT_EQ(a.tx, 100);
    mg::AffineTransform inv = parent->getParentToNodeAffineTransform();
    EXPECT_FLOAT_EQ(inv.a, 0.5f);
    // The inverse scales by 0.5, so the translation becomes -100 × 0.5 = -50.
    EXPECT_FLOAT_EQ(inv.tx, -50);
    mg::Mat4 world = child->getNodeToWorldTransform() * child->getWorldToNodeTransform();
    // Only the first element is checked against float error from multiplying the two matrices.
    EXPECT_TRUE(world == mg::Mat4::IDENTITY || world.m[0] > 0.9999f);

    // An explicit transform holds until a setter changes the node again.
    mg::Mat4 shift;
    mg::Mat4::createTranslation(5, 6, 0, &shift);
    // The explicit matrix replaces the transform built from position, rotation and skew.
    turned->setNodeToParentTransform(shift);
    expectNear(turned->convertToWorldSpace(Vec2(0, 0)), 5, 6);
    mg::AffineTransform extra{1, 0, 0, 1, 3, 0};
    // A setter call drops the explicit matrix; the additional transform then adds a shift of 3 in
    // x.
    turned->setSkewX(0);
    turned->setAdditionalTransform(extra);
    expectNear(turned->convertToWorldSpace(Vec2(0, 0)), 3, 0);
    // Null removes the additional transform, leaving the node at its own origin.
    turned->setAdditionalTransform(nullptr);
    expectNear(turned->convertToWorldSpace(Vec2(0, 0)), 0, 0);

    mg::Touch touch;  // in view coordinates: y counts down from the top of the window
    const mg::Size window = mg::Director::getInstance()->getWinSize();
    // Flipped against the window height, this is world point (120, 70).
    touch.setTouchInfo(1, 120, window.height - 70);
    child->ignoreAnchorPointForPosition(false);
    // With the anchor used again, the touch lands on the child's anchor point, (0, 0) in AR space.
    expectNear(child->convertTouchToNodeSpaceAR(&touch), 0, 0);
}

TEST(NodeTransform, NormalizedPositionFollowsTheParentSize) {
    mg::AutoreleasePool pool;
    Node* parent = Node::create();
    parent->setContentSize(mg::Size(200, 100));
    Node* child = Node::create();
    child->setNormalizedPosition(Vec2(0.5f, 0.25f));
    parent->addChild(child);
    // 0.5 × 200 and 0.25 × 100 give (100, 25).
    expectNear(child->getPosition(), 100, 25);
    parent->setContentSize(mg::Size(400, 100));
    parent->visit();
    // The new parent size is picked up when the tree is visited: 0.5 × 400 = 200.
    expectNear(child->getPosition(), 200, 25);
    child->setPosition(1, 2);
    parent->visit();
    // An explicit position replaces the normalized one at later visits.
    expectNear(child->getPosition(), 1, 2);
}

TEST(NodeColour, CascadeOpacityAndColour) {
    mg::AutoreleasePool pool;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);  // no cascade yet
    parent->setCascadeOpacityEnabled(true);
    // Integer blend: 200 × 128 / 255 = 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
    Node* late = Node::create();
    parent->addChild(late);
    // A child added later gets the cascade at once: 255 × 128 / 255 = 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setCascadeColorEnabled(true);
    parent->setColor(mg::Color3B(255, 0, 128));
    child->setColor(mg::Color3B(100, 100, 255));
    // Channels multiply and divide by 255: (100×255, 100×0, 255×128) / 255 = (100, 0, 128).
    EXPECT_EQ(child->getDisplayedColor(), mg::Color3B(100, 0, 128));
    EXPECT_EQ(child->getColor(), mg::Color3B(100, 100, 255));
    // Passing white as the parent colour leaves the displayed colour equal to the node's own.
    child->updateDisplayedColor(mg::Color3B::WHITE);
    EXPECT_EQ(child->getDisplayedColor(), child->getColor());

    parent->setCameraMask(4);
    EXPECT_EQ(child->getCameraMask(), 4);
    // With false, the mask is set on the parent alone and the child keeps 4.
    parent->setCameraMask(2, false);
    EXPECT_EQ(child->getCameraMask(), 4);
}

using NodeLifeCycle = EngineFixture;

TEST_F(NodeLifeCycle, EventsReachTheScriptEngineInOrder) {
    auto* scene = mg::Scene::create();
    scene->setName("scene");
    Node* a = named("a");
    scene->addChild(a);
    int callbacks = 0;
    a->setOnEnterCallback([&] { ++callbacks; });
    run(scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(callbacks, 1);
    // Children hear enter before their parent, then the transition finish in the same order.
    EXPECT_EQ(engine->events, (std::vector<std::string>{"a:enter", "scene:enter", "a:enterTransitionFinish",
                                                        "scene:enterTransitionFinish"}));
    engine->events.clear();
    Node* b = named("b");
    a->addChild(b);  // a running parent brings the child in at once
    EXPECT_TRUE(b->isRunning());
    b->removeFromParent();
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(engine->events, (std::vector<std::string>{"b:enter", "b:enterTransitionFinish", "b:exitTransitionStart",
                                                        "b:exit", "b:cleanup"}));
    engine->events.clear();
    // Keeps a alive once the old scene is released, so isRunning can still be read.
    a->retain();
    run(mg::Scene::create());  // the old scene exits and is cleaned up
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(engine->events, (std::vector<std::string>{"a:exitTransitionStart", "scene:exitTransitionStart", "a:exit",
                                                        "scene:exit", "scene:cleanup", "a:cleanup"}));
    a->release();
}

// The dispatcher reaches the nodes from below: a node's listeners wait until
// the node runs, hear in reverse drawing order (kept until the graph changes),
// pause with the node's subtree, and see their node as the event's target,
// which reads null once that node is destroyed.
TEST_F(NodeLifeCycle, ListenersOfNodesFollowTheSceneGraph) {
    auto* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    std::vector<std::string> heard;
    // A node gets a scene-graph-priority listener; with no node, a fixed-priority listener at
    // priority 1 is added.
    auto listen = [&](Node* node, std::function<void()> also = nullptr) {
        auto* listener = mg::EventListenerCustom::create("graph", [&heard, also](mg::EventCustom* event) {
            if (also) also();
            Node* target = event->getCurrentTarget();
            // "none" stands for a listener with no node, or for one whose node was destroyed.
            heard.push_back(target ? target->getName() : "none");
        });
        if (node)
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        else
            dispatcher->addEventListenerWithFixedPriority(listener, 1);
        return listener;
    };
    auto dispatch = [&] {
        heard.clear();
        dispatcher->dispatchCustomEvent("graph");
        return heard;
    };
    using Names = std::vector<std::string>;

    auto* scene = mg::Scene::create();
    Node* back = named("back");
    Node* front = named("front");
    Node* inner = named("inner");
    Node* doomed = named("doomed");
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    front->addChild(inner, -1);
    scene->addChild(doomed, -1);
    for (Node* node : {back, front, inner}) listen(node);
    listen(nullptr);
    // Its listener destroys the node before reading the target.
    auto* doomedListener = listen(doomed, [doomed] { doomed->removeFromParent(); });
    // Retained so isRegistered can be read after the listener's node is destroyed.
    doomedListener->retain();

    EXPECT_EQ(dispatch(), (Names{"none"}));  // the nodes do not run yet
    run(scene);
    mg::PoolManager::getInstance()->getCurrentPool()->clear();  // the scene holds the nodes alone
    // front (z 1) is heard first, then its child inner, then back; the fixed listener follows;
    // doomed (z -1) comes last and reads "none" after removing its node.
    EXPECT_EQ(dispatch(), (Names{"front", "inner", "back", "none", "none"}));
    // Destroying the node unregistered its listener.
    EXPECT_FALSE(doomedListener->isRegistered());
    doomedListener->release();

    back->setLocalZOrder(2);
    // With z 2, back is now drawn in front and heard first.
    EXPECT_EQ(dispatch(), (Names{"back", "front", "inner", "none"}));
    dispatcher->pauseEventListenersForTarget(front, true);
    // Pausing front with recursion also silences inner.
    EXPECT_EQ(dispatch(), (Names{"back", "none"}));
    dispatcher->resumeEventListenersForTarget(front, true);
    dispatcher->removeEventListenersForTarget(scene, true);
    // Recursive removal from the scene removes every node listener; only the fixed one remains.
    EXPECT_EQ(dispatch(), (Names{"none"}));
    // Removes the fixed-priority listener so it does not outlast the test.
    dispatcher->removeCustomEventListeners("graph");
}

TEST_F(NodeLifeCycle, SceneGetSceneAndCamera) {
    auto* scene = mg::Scene::createWithSize(mg::Size(30, 40));
    EXPECT_EQ(scene->getContentSize(), mg::Size(30, 40));
    ASSERT_NE(scene->getDefaultCamera(), nullptr);
    // The default camera is a child of the scene.
    EXPECT_EQ(scene->getDefaultCamera()->getParent(), scene);
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    a->addChild(b);
    EXPECT_EQ(b->getScene(), scene);
    EXPECT_EQ(scene->getScene(), scene);
    // A node outside any scene has no scene.
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeLifeCycle, ActionsRunOnlyWhileTheNodeRuns) {
    auto* scene = mg::Scene::create();
    Node* a = Node::create();
    scene->addChild(a);
    auto* move = nodetest::TestMoveBy::create(0.5f, Vec2(30, 0));
    move->setTag(3);
    a->runAction(move);
    scene->retain();  // over the frame that drains the autorelease pool
    mg::Director::getInstance()->mainLoop();
    // The frame before run takes no step.
    EXPECT_EQ(move->steps, 0);  // the node does not run yet
    run(scene);
    scene->release();
    for (int i = 0; i < 16; ++i) mg::Director::getInstance()->mainLoop();
    // Sixteen steps were taken, but the expected distance counts 15 frames of 1/60 s: 30 × 0.25 /
    // 0.5 = 15, so the first step is expected at time zero.
    EXPECT_NEAR(a->getPositionX(), 30 * (15 / 60.0f) / 0.5f, 0.01f);
    EXPECT_EQ(a->getActionByTag(3), move);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1);
    a->pause();
    mg::Director::getInstance()->mainLoop();
    // The frame while paused takes no step.
    EXPECT_EQ(move->steps, 16);
    a->resume();
    for (int i = 0; i < 30; ++i) mg::Director::getInstance()->mainLoop();
    // Thirty more frames run past 0.5 s, and the move ends exactly at 30.
    EXPECT_FLOAT_EQ(a->getPositionX(), 30);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0);  // done, so removed
    a->runAction(nodetest::TestMoveBy::create(1, Vec2(1, 1)))->setTag(4);
    a->stopActionByTag(4);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0);
}

TEST_F(NodeLifeCycle, SchedulingThroughTheNode) {
    auto* scene = mg::Scene::create();
    Node* a = Node::create();
    scene->addChild(a);
    int calls = 0;
    a->schedule([&](float) { ++calls; }, "tick");
    // The fixture's engine is expected to record handler 42 and the 1/60 s delta of each frame.
    a->scheduleUpdateWithPriorityLua(42, 0);
    EXPECT_TRUE(a->isScheduled("tick"));
    scene->retain();
    mg::Director::getInstance()->mainLoop();
    EXPECT_EQ(calls, 0);  // paused until the node enters
    run(scene);
    scene->release();
    for (int i = 0; i < 3; ++i) mg::Director::getInstance()->mainLoop();
    EXPECT_GT(calls, 0);
    ASSERT_FALSE(engine->scheduled.empty());
    EXPECT_EQ(engine->scheduled[0], 42);
    EXPECT_FLOAT_EQ(engine->deltas[0], 1 / 60.0f);
    a->unscheduleUpdate();
    // Unscheduling the update releases handler 42 once.
    EXPECT_EQ(engine->released, (std::vector<int>{42}));
    a->cleanup();
    EXPECT_FALSE(a->isScheduled("tick"));
}

// Timers a node lets go of (one unscheduled, the others with its cleanup)
// live to the end of the frame, and so do their functions with what they
// captured: engine work that unschedules and goes on finds them alive.
TEST_F(NodeLifeCycle, TimersLetGoLiveToTheEndOfTheFrame) {
    Node* node = Node::create();
    // Keeps the node past the frame that drains the pool.
    node->retain();
    std::vector<std::weak_ptr<int>> captured;
    for (const char* key : {"one", "two", "three"}) {
        auto state = std::make_shared<int>(0);
        captured.push_back(state);
        // Each function owns a shared_ptr; the weak_ptr in captured expires only when that
        // function is destroyed.
        node->schedule([state](float) { ++*state; }, key);
    }
    mg::Director::getInstance()->mainLoop();  // the pool lets go of the node's creation
    auto alive = [&] {
        size_t n = 0;
        for (const auto& c : captured) n += !c.expired();
        return n;
    };
    ASSERT_EQ(alive(), 3u);
    node->unschedule("one");
    EXPECT_EQ(alive(), 3u);
    node->cleanup();
    EXPECT_FALSE(node->isScheduled("two"));
    EXPECT_EQ(alive(), 3u);
    // The next frame ends the frame-held timers, destroying all three functions.
    mg::Director::getInstance()->mainLoop();
    EXPECT_EQ(alive(), 0u);
    node->release();
}

// A component that counts its updates; make names it and autoreleases it, like the engine's create
// functions.
class CountingComponent : public mg::Component {
public:
    static CountingComponent* make(const std::string& name) {
        auto* c = new CountingComponent();
        c->setName(name);
        c->autorelease();
        return c;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST_F(NodeLifeCycle, ComponentsAreUpdatedWhileTheNodeRuns) {
    auto* scene = mg::Scene::create();
    Node* a = Node::create();
    scene->addChild(a);
    auto* c = CountingComponent::make("c");
    EXPECT_TRUE(a->addComponent(c));
    // The same component again, another with the same name, and null are all refused.
    EXPECT_FALSE(a->addComponent(c));
    EXPECT_FALSE(a->addComponent(CountingComponent::make("c")));
    EXPECT_FALSE(a->addComponent(nullptr));
    EXPECT_EQ(a->getComponent("c"), c);
    EXPECT_EQ(c->getOwner(), a);
    run(scene);
    mg::Director::getInstance()->mainLoop();
    EXPECT_GT(c->updates, 0);
    // Keeps c alive through removal so its owner can still be read.
    c->retain();
    EXPECT_TRUE(a->removeComponent("c"));
    EXPECT_FALSE(a->removeComponent("c"));
    EXPECT_FALSE(a->removeComponent(static_cast<mg::Component*>(nullptr)));
    EXPECT_EQ(c->getOwner(), nullptr);
    c->release();
    a->addComponent(CountingComponent::make("x"));
    a->removeAllComponents();
    EXPECT_EQ(a->getComponent("x"), nullptr);
}

TEST_F(NodeLifeCycle, ManagersUserObjectAndProgram) {
    Node* a = Node::create();
    auto* other = new mg::ActionManager();
    a->runAction(nodetest::TestMoveBy::create(1, Vec2(1, 1)));
    a->setActionManager(other);  // a new manager stops the old actions
    EXPECT_EQ(a->getNumberOfRunningActions(), 0);
    EXPECT_EQ(a->getActionManager(), other);
    a->setActionManager(nullptr);
    // Null is ignored and the current manager stays.
    EXPECT_EQ(a->getActionManager(), other);
    other->release();

    auto* holder = new mg::GLProgram();
    a->setUserObject(holder);
    // The node retains the user object: ours plus the node's makes 2.
    EXPECT_EQ(holder->getReferenceCount(), 2u);
    a->setUserObject(nullptr);
    EXPECT_EQ(holder->getReferenceCount(), 1u);
    holder->release();

    auto* program = new mg::GLProgram();
    a->setGLProgram(program);
    EXPECT_EQ(a->getGLProgram(), program);
    ASSERT_NE(a->getGLProgramState(), nullptr);
    EXPECT_EQ(a->getGLProgramState()->getGLProgram(), program);
    a->setGLProgram(nullptr);
    // Clearing the program clears its program state too.
    EXPECT_EQ(a->getGLProgramState(), nullptr);
    program->release();
}

}  // namespace
