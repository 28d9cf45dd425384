/*
 * Checks how an action manager steps actions on a node: adding an action retains its target, each
 * update advances it by the elapsed time, and a finished action is stopped and dropped. The
 * manager lets go of the target through the autorelease pool rather than at once, so reference
 * counts are checked before and after pool.clear(). A remover action checks removal from inside a
 * step, and the last test covers tags, flags, pausing and resuming.
 */
#include <gtest/gtest.h>

#include "engine/2d/nodes/ActionManager.h"
#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using mg::Vec2;
using nodetest::TestMoveBy;

// Removes an action of its target in its first step.
class Remover : public TestMoveBy {
public:
    // Its update ignores the time and removes every action of its own target, itself included,
    // while the manager is still stepping them.
    explicit Remover(mg::ActionManager* m) : manager(m) { initWithDuration(1); }
    void update(float) override { manager->removeAllActionsFromTarget(getTarget()); }
    mg::ActionManager* manager;
};

struct ActionManagerTest : ::testing::Test {
    mg::AutoreleasePool pool;
    // The fixture owns the manager and releases it in its destructor; the node comes from create()
    // and is held by the pool, so with one action it counts 2.
    mg::ActionManager* manager = new mg::ActionManager();
    mg::Node* node = mg::Node::create();
    ~ActionManagerTest() override { manager->release(); }
};

TEST_F(ActionManagerTest, StepsRemovesDoneActionsAndRetainsTargets) {
    auto* move = TestMoveBy::create(0.2f, Vec2(10, 0));
    manager->addAction(move, node, false);
    EXPECT_EQ(node->getReferenceCount(), 2u);  // held while it has actions
    EXPECT_EQ(move->getTarget(), node);
    // The first 0.1 only starts the clock; after the second, 0.1 of 0.2 s is half of the 10, so x
    // is 5, and the third reaches 10 and ends it.
    manager->update(0.1f);  // starts the clock
    manager->update(0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    manager->update(0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
    EXPECT_EQ(move->getTarget(), nullptr);  // stopped
    EXPECT_EQ(node->getReferenceCount(), 2u);  // the manager let it go through the pool
    // Retained so the node outlives pool.clear(): the pool drops both the create() hold and the
    // manager's deferred release, 3 down to 1.
    node->retain();
    pool.clear();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST_F(ActionManagerTest, RemovalInsideAStepIsSafe) {
    auto* other = TestMoveBy::create(1, Vec2(1, 0));
    // Created with new, so after the release below only the manager holds it; being added first,
    // it steps before other and removes it.
    auto* remover = new Remover(manager);
    manager->addAction(remover, node, false);
    manager->addAction(other, node, false);
    remover->release();
    manager->update(0.1f);
    EXPECT_EQ(other->steps, 0);  // removed before its turn
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
    node->retain();
    pool.clear();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST_F(ActionManagerTest, TagsFlagsAndPausing) {
    auto* a = TestMoveBy::create(1, Vec2(1, 0));
    auto* b = TestMoveBy::create(1, Vec2(1, 0));
    auto* c = TestMoveBy::create(1, Vec2(1, 0));
    a->setTag(1);
    b->setTag(1);
    c->setFlags(4);
    // Added paused, so the first update steps none of them until resumeTarget.
    for (auto* x : {a, b, c}) manager->addAction(x, node, true);
    manager->update(0.1f);
    EXPECT_EQ(a->steps, 0);  // added paused
    manager->resumeTarget(node);
    // getActionByTag gives the earliest added of the tagged actions: a, then b once a is removed;
    // removing flag 4 takes c, leaving only b.
    EXPECT_EQ(manager->getActionByTag(1, node), a);
    manager->removeActionByTag(1, node);
    EXPECT_EQ(manager->getActionByTag(1, node), b);
    manager->removeActionsByFlags(4, node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
    // The returned vector lists the targets it paused, which resumeTargets then restarts so that b
    // steps once.
    mg::Vector<mg::Node*> paused = manager->pauseAllRunningActions();
    EXPECT_EQ(paused.size(), 1);
    EXPECT_TRUE(manager->isTargetPaused(node));
    manager->resumeTargets(paused);
    manager->update(0.1f);
    EXPECT_EQ(b->steps, 1);
    manager->removeAllActionsByTag(1, node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
}

}  // namespace
