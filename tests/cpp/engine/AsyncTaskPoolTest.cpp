/*
 * Checks a singleton task pool that runs each task's work on a worker thread and hands its
 * callback, with its param, back to the main thread, and a texture cache that loads images the
 * same way. No callback runs inside enqueue or addImageAsync for work not yet done; frameUntil and
 * settle step the director's scheduler by hand, with short sleeps, so that finished work gets
 * delivered. The tests also check that stopping tasks, unbinding loads, ending the pool or
 * releasing a cache drops callbacks still owed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AsyncTaskPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "tests/cpp/support/PngBytes.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using mg::AsyncTaskPool;
using TaskType = AsyncTaskPool::TaskType;

// Runs frames of the director's scheduler until done() or two seconds pass.
template <class Done>
bool frameUntil(Done done) {
    // False once the two seconds pass, so an ASSERT on it ends the test rather than hanging.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        mg::Director::getInstance()->getScheduler()->update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Frames enough for every finished task to be handed back.
void settle() {
    for (int i = 0; i < 20; ++i) {
        mg::Director::getInstance()->getScheduler()->update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(AsyncTaskPool, RunsTasksAwayAndCallsBackOnTheMainThreadInOrder) {
    auto* pool = AsyncTaskPool::getInstance();
    const auto main = std::this_thread::get_id();
    std::vector<int> calls;
    std::atomic<bool> awayFromMain{true};
    // Static, so the pointers handed over as params stay valid whenever the callbacks read them.
    static int values[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        pool->enqueue(
            TaskType::TASK_OTHER,
            [&calls, main](void* param) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                calls.push_back(*static_cast<int*>(param));
            },
            &values[i], [&awayFromMain, main] { awayFromMain = awayFromMain && std::this_thread::get_id() != main; });
    }
    EXPECT_TRUE(calls.empty());  // never within enqueue
    ASSERT_TRUE(frameUntil([&] { return calls.size() == 3; }));
    // Callbacks come back in enqueue order.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(awayFromMain);
}

TEST(AsyncTaskPool, StoppedOrEndedTasksCallNothingBack) {
    auto* pool = AsyncTaskPool::getInstance();
    std::atomic<bool> release{false};
    int called = 0;
    auto count = [&called](void*) { ++called; };
    // The first task holds the worker while the others wait behind it.
    pool->enqueue(TaskType::TASK_IO, count, nullptr, [&release] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Waits behind the first; stopping TASK_IO drops the callbacks of the queued task and of the
    // one still running.
    pool->enqueue(TaskType::TASK_IO, count, nullptr, [] {});
    pool->stopTasks(TaskType::TASK_IO);
    // A kind the pool does not have is taken without effect.
    pool->stopTasks(static_cast<TaskType>(42));  // no such kind
    release = true;
    settle();
    EXPECT_EQ(called, 0);

    // The pool takes tasks again, and ending it drops them too.
    pool->enqueue(TaskType::TASK_IO, count, nullptr, [] {});
    ASSERT_TRUE(frameUntil([&] { return called == 1; }));
    // The network task is still held when the pool is ended, so its callback is dropped;
    // getInstance then gives the same pool, and it works again.
    release = false;
    pool->enqueue(TaskType::TASK_NETWORK, count, nullptr, [&release] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    release = true;
    AsyncTaskPool::destoryInstance();
    settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(AsyncTaskPool::getInstance(), pool);
    pool->enqueue(TaskType::TASK_NETWORK, count, nullptr, [] {});
    EXPECT_TRUE(frameUntil([&] { return called == 2; }));
}

TEST(TextureCache, LoadsAsynchronouslyAndCallsBackWithTheCachedTexture) {
    mg::AutoreleasePool autorelease;
    TempDir dir;
    // A 3 by 2 RGBA image; bad.png holds text, so it loads as no texture.
    const std::string hero = dir.write("hero.png", pngBytes(3, 2, PNG_FORMAT_RGBA));
    const std::string bad = dir.write("bad.png", "no picture");
    auto* cache = new mg::TextureCache();
    std::vector<mg::Texture2D*> got;
    auto keep = [&got](mg::Texture2D* texture) { got.push_back(texture); };
    cache->addImageAsync(hero, keep);
    // Three callbacks in all: two for hero, sharing one texture, and a null one for bad; the
    // missing file gives none.
    cache->addImageAsync(hero, keep);  // one read for both
    cache->addImageAsync(bad, keep);
    cache->addImageAsync(dir.path() + "missing.png", keep);  // never called
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(frameUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got[0], cache->getTextureForKey(hero));
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(got[0]->getPixelsWide(), 3);

    // A cached texture comes back at once.
    cache->addImageAsync(hero, keep);
    // The callback for a cached texture runs within addImageAsync.
    EXPECT_EQ(got.size(), 4u);

    // Unbound loads still cache; given-up loads do not; a cache that goes
    // before the load ends gets nothing.
    const std::string second = dir.write("second.png", pngBytes(1, 1, PNG_FORMAT_RGBA));
    const std::string third = dir.write("third.png", pngBytes(1, 1, PNG_FORMAT_RGBA));
    const std::string fourth = dir.write("fourth.png", pngBytes(1, 1, PNG_FORMAT_RGBA));
    cache->addImageAsync(second, keep);
    cache->addImageAsync(fourth, keep);
    // Unbinding drops only second's callback, so the fifth is fourth's, and second is still
    // cached.
    cache->unbindImageAsync(second);
    ASSERT_TRUE(frameUntil([&] { return got.size() == 5; }));
    EXPECT_EQ(got[4], cache->getTextureForKey(fourth));
    EXPECT_NE(cache->getTextureForKey(second), nullptr);
    cache->removeAllTextures();
    cache->addImageAsync(second, keep);
    // Unbinding every callback still lets the load of second end in the cache.
    cache->unbindAllImageAsync();
    ASSERT_TRUE(frameUntil([&] { return cache->getTextureForKey(second) != nullptr; }));
    cache->addImageAsync(third, keep);
    // third, queued before waitForQuit, is never cached and calls nothing back; other is released
    // before its load ends, so it calls nothing back either.
    cache->waitForQuit();
    auto* other = new mg::TextureCache();
    other->addImageAsync(third, keep);
    other->release();
    settle();
    EXPECT_EQ(got.size(), 5u);
    EXPECT_EQ(cache->getTextureForKey(third), nullptr);
    cache->release();
}

}  // namespace
