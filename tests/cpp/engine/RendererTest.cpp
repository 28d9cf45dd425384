// The renderer's queue of commands, without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/Renderer.h"

namespace {

// The expected order "dbeac" follows from sorting by z with ties kept in queue order: d at -2
// comes first, then b and e at 0 (b was queued first), then a and c at 1.
TEST(Renderer, RunsCommandsInGlobalZOrderThenInQueueOrder) {
    mg::Renderer renderer;
    std::string order;
    mg::CustomCommand commands[5];
    const float z[] = {1, 0, 1, -2, NAN};  // NaN counts as 0
    const char names[] = "abcde";
    for (int i = 0; i < 5; ++i) {
        commands[i].init(z[i]);
        commands[i].func = [&order, c = names[i]] { order += c; };
        renderer.addCommand(&commands[i]);
    }
    EXPECT_EQ(renderer.getCommandCount(), 5u);
    renderer.render();
    EXPECT_EQ(order, "dbeac");
    EXPECT_EQ(renderer.getCommandCount(), 0u);
    // The first render emptied the queue, so a second render runs nothing and the recorded order
    // stays the same.
    renderer.render();
    EXPECT_EQ(order, "dbeac");
}

TEST(Renderer, KeepsOwnersAliveUntilTheirCommandsRan) {
    mg::Node* owner = mg::Node::create();
    owner->retain();
    // Draining the pool leaves the test's own retain as the node's only reference, so its count is
    // 1 before the renderer takes any.
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::Renderer renderer;
    mg::CustomCommand first, second;
    int ran = 0;
    // The first command lets the last outside reference go: the second's owner lives on.
    first.func = [&] {
        owner->release();
        ++ran;
    };
    second.func = [&] {
        EXPECT_EQ(owner->getReferenceCount(), 1u);
        ++ran;
    };
    renderer.addCommand(&first);
    renderer.addCommand(&second, owner);
    // Queuing a command with an owner retains that owner once, which raises its count from 1 to 2.
    EXPECT_EQ(owner->getReferenceCount(), 2u);
    renderer.render();  // the owner is destroyed after its command
    EXPECT_EQ(ran, 2);
}

TEST(Renderer, DropsCommandsAndTheirOwnersOnClean) {
    mg::Node* owner = mg::Node::create();
    owner->retain();
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::Renderer renderer;
    mg::CustomCommand command;
    bool ran = false;
    command.func = [&] { ran = true; };
    renderer.addCommand(&command, owner);
    // The same command queued twice retains its owner twice, so the count becomes 1 + 2 = 3.
    renderer.addCommand(&command, owner);
    EXPECT_EQ(owner->getReferenceCount(), 3u);
    // Each retain taken by addCommand is released here and the queue is emptied, so the next
    // render runs nothing.
    renderer.clean();
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    renderer.render();
    EXPECT_FALSE(ran);
    owner->release();
}

TEST(Renderer, TakesNoCommandsWhileItRuns) {
    mg::Renderer renderer;
    mg::CustomCommand outer, inner;
    int innerRuns = 0;
    inner.func = [&] { ++innerRuns; };
    outer.func = [&] {
        EXPECT_TRUE(renderer.isRendering());
        // The test expects neither this add nor the nested render to run inner: after the outer
        // render the queue is empty and innerRuns is still 0.
        renderer.addCommand(&inner);
        renderer.render();
    };
    renderer.addCommand(&outer);
    renderer.render();
    EXPECT_FALSE(renderer.isRendering());
    EXPECT_EQ(renderer.getCommandCount(), 0u);
    EXPECT_EQ(innerRuns, 0);
}

}  // namespace
