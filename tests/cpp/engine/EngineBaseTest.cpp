#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/WeakPtr.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/ui/EventFocus.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/ui/EventListenerFocus.h"
#include "engine/runtime/Scheduler.h"

namespace {

struct Probe : mg::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, CountsAndDiesAtZero) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_NE(p->_ID, 0u);
    EXPECT_EQ(p->_luaID, 0);
    p->retain();
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ScriptIdsAreDistinct) {
    int deaths = 0;
    auto* a = new Probe(&deaths);
    auto* b = new Probe(&deaths);
    EXPECT_LT(a->_ID, b->_ID);
    a->release();
    b->release();
}

TEST(WeakPtr, ReadsNullOnceTheObjectIsDestroyed) {
    int deaths = 0;
    auto* a = new Probe(&deaths);
    auto* b = new Probe(&deaths);
    mg::WeakPtr<Probe> first(a), second(a), third;
    third = second;                     // a copy names the same object
    mg::WeakPtr<Probe> moved(first);
    second = b;                         // relinked to another object
    {
        mg::WeakPtr<Probe> scoped(a);   // unlinks itself when it goes
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);  // weak pointers do not retain
    a->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(third.get(), nullptr);
    EXPECT_EQ(moved.get(), nullptr);
    EXPECT_EQ(second.get(), b);
    second = nullptr;
    b->release();
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(second);
}

TEST(AutoreleasePool, ClearReleasesOncePerAutorelease) {
    int deaths = 0;
    mg::AutoreleasePool pool;
    auto* p = new Probe(&deaths);
    p->retain();
    p->autorelease();
    p->autorelease();
    pool.clear();
    EXPECT_EQ(deaths, 1);
}

// An object whose destruction lets it go through the pool (what a container
// does that it leaves, from its destructor) is not put in it: the pool would
// release it freed.
TEST(AutoreleasePool, AnObjectBeingDestroyedStaysOut) {
    struct LetGoWhileDying : Probe {
        using Probe::Probe;
        ~LetGoWhileDying() override {
            retain();
            autorelease();
        }
    };
    int deaths = 0;
    mg::AutoreleasePool pool;
    auto* p = new LetGoWhileDying(&deaths);
    p->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pool.size(), 0u);
    pool.clear();
}

// A release that would leave the pool releasing a freed object is refused
// (outside scripts the assertion is only logged); the pool's releases free it.
TEST(AutoreleasePool, ReleaseBelowThePoolsShareIsRefused) {
    int deaths = 0;
    mg::logsink::setCapture(true);
    mg::logsink::clear();
    mg::AutoreleasePool pool;
    auto* p = new Probe(&deaths);
    p->autorelease();
    p->release();
    EXPECT_EQ(p->getReferenceCount(), 1u);
    ASSERT_EQ(mg::logsink::lines().size(), 1u);
    EXPECT_EQ(mg::logsink::lines()[0], "Assert failed: release refused: the object is still in an autorelease pool");
    p->retain();
    p->release();
    pool.clear();
    EXPECT_EQ(deaths, 1);
    mg::logsink::setCapture(false);
}

TEST(WeakPtr, ExpiredOnceItsObjectIsDestroyed) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    mg::WeakPtr<Probe> weak(p), never;
    EXPECT_FALSE(weak.expired() || never.expired());
    p->release();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.get(), nullptr);
    weak = nullptr;
    EXPECT_FALSE(weak.expired());
}

// A create function's object is in the pool before its init runs: a failed
// init answers null, and an init that raises (as a script error does) leaks
// nothing; the pool frees both.
TEST(AutoreleasePool, InitAutoreleasedPoolsTheObjectBeforeItsInit) {
    int deaths = 0;
    mg::AutoreleasePool pool;
    Probe* made = mg::initAutoreleased(new Probe(&deaths), [](Probe*) { return true; });
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.contains(made));
    EXPECT_EQ(mg::initAutoreleased(new Probe(&deaths), [](Probe*) { return false; }), nullptr);
    EXPECT_THROW(mg::initAutoreleased(new Probe(&deaths), [](Probe*) -> bool { throw std::runtime_error("init"); }),
                 std::runtime_error);
    EXPECT_EQ(pool.size(), 3u);
    pool.clear();
    EXPECT_EQ(deaths, 3);
}

TEST(Scheduler, IntervalRepeatAndDelay) {
    mg::Scheduler scheduler;
    int target = 0;
    std::vector<int> fired, delayed;
    int frame = 0;
    // repeat 2 means three calls; first update only starts the clock.
    scheduler.schedule([&](float) { fired.push_back(frame); }, &target, 0.25f, 2, 0.0f, false, "k");
    // A delay of 0.5 s before the first call, then the interval.
    scheduler.schedule([&](float) { delayed.push_back(frame); }, &target, 0.25f, 1, 0.5f, false, "d");
    for (frame = 1; frame <= 16; ++frame) scheduler.update(0.125f);
    EXPECT_EQ(fired, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(delayed, (std::vector<int>{5, 7}));
    EXPECT_FALSE(scheduler.isScheduled("k", &target));
    EXPECT_FALSE(scheduler.isScheduled("d", &target));
}

TEST(Scheduler, UnscheduleFromInsideCallbackAndPause) {
    mg::Scheduler scheduler;
    int target = 0, calls = 0, perFrame = 0;
    scheduler.schedule([&](float) {
        ++calls;
        scheduler.unschedule("k", &target);
    }, &target, 0.0f, false, "k");
    scheduler.schedulePerFrame([&](float) { ++perFrame; }, &target, 0, false);
    for (int i = 0; i < 5; ++i) scheduler.update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(perFrame, 5);
    scheduler.pauseTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(perFrame, 5);
    scheduler.resumeTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(perFrame, 6);
    scheduler.unscheduleAllForTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(perFrame, 6);
}

// An update run inside another (from C++: scripts are refused frames there)
// leaves the entries and timers the outer one walks alive until it ends.
TEST(Scheduler, NestedUpdateKeepsTheOuterEntries) {
    mg::Scheduler scheduler;
    int a = 0, b = 0, c = 0, nested = 0, laterCalls = 0, timerCalls = 0;
    scheduler.schedulePerFrame([&](float) {
        if (nested++ > 0) return;
        scheduler.unscheduleUpdate(&b);
        scheduler.unschedule("t", &c);
        scheduler.update(0.1f);
    }, &a, 0, false);
    scheduler.schedulePerFrame([&](float) { ++laterCalls; }, &b, 1, false);
    scheduler.schedule([&](float) { ++timerCalls; }, &c, 0.0f, false, "t");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(nested, 3);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(timerCalls, 0);
}

TEST(Scheduler, PerFrameOrderFollowsPriority) {
    mg::Scheduler scheduler;
    int a = 0, b = 0, c = 0;
    std::string order;
    scheduler.schedulePerFrame([&](float) { order += 'b'; }, &b, 5, false);
    scheduler.schedulePerFrame([&](float) { order += 'a'; }, &a, -5, false);
    scheduler.schedulePerFrame([&](float) { order += 'c'; }, &c, 0, false);
    scheduler.update(0.1f);
    EXPECT_EQ(order, "acb");
}

TEST(EventDispatcher, CustomEventsInPriorityOrderWithRemovalDuringDispatch) {
    mg::EventDispatcher dispatcher;
    std::string seen;
    mg::EventListenerCustom* second = nullptr;
    auto* first = mg::EventListenerCustom::create("ping", [&](mg::EventCustom* e) {
        seen += "1:" + std::string(static_cast<const char*>(e->getUserData()));
        dispatcher.removeEventListener(second);
    });
    second = mg::EventListenerCustom::create("ping", [&](mg::EventCustom*) { seen += "2"; });
    dispatcher.addEventListenerWithFixedPriority(second, 2);
    dispatcher.addEventListenerWithFixedPriority(first, 1);
    dispatcher.dispatchCustomEvent("ping", const_cast<char*>("x"));
    EXPECT_EQ(seen, "1:x");
    EXPECT_EQ(dispatcher.listenerCount("ping"), 1u);
    dispatcher.dispatchCustomEvent("other");
    EXPECT_EQ(seen, "1:x");
}

// An error that leaves a listener (a script error unwinds so) closes the
// dispatch: a listener added during it and one added later are filed, and
// one removed during it goes.
TEST(EventDispatcher, AnErrorLeavingAListenerClosesTheDispatch) {
    mg::AutoreleasePool pool;
    mg::EventDispatcher dispatcher;
    std::string seen;
    auto* during = mg::EventListenerCustom::create("ping", [&](mg::EventCustom*) { seen += "d"; });
    auto* removed = mg::EventListenerCustom::create("ping", [&](mg::EventCustom*) { seen += "r"; });
    auto* failing = mg::EventListenerCustom::create("ping", [&](mg::EventCustom*) {
        dispatcher.addEventListenerWithFixedPriority(during, 3);
        dispatcher.removeEventListener(removed);
        throw std::runtime_error("listener failed");
    });
    dispatcher.addEventListenerWithFixedPriority(failing, 1);
    dispatcher.addEventListenerWithFixedPriority(removed, 2);
    EXPECT_THROW(dispatcher.dispatchCustomEvent("ping"), std::runtime_error);
    dispatcher.removeEventListener(failing);
    dispatcher.addCustomEventListener("ping", [&](mg::EventCustom*) { seen += "l"; });
    dispatcher.dispatchCustomEvent("ping");
    EXPECT_EQ(seen, "ld");
    EXPECT_EQ(dispatcher.listenerCount("ping"), 2u);
}

TEST(EventDispatcher, FocusEventsReachFocusListeners) {
    mg::EventDispatcher dispatcher;
    int heard = 0;
    auto* listener = mg::EventListenerFocus::create();
    listener->onFocusChanged = [&](mg::ui::Widget* lost, mg::ui::Widget* gained) {
        EXPECT_EQ(lost, nullptr);
        EXPECT_EQ(gained, nullptr);
        ++heard;
    };
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    mg::EventFocus event(nullptr, nullptr);
    dispatcher.dispatchEvent(&event);
    EXPECT_EQ(heard, 1);
    dispatcher.removeAllEventListeners();
    dispatcher.dispatchEvent(&event);
    EXPECT_EQ(heard, 1);
}

TEST(Log, CaptureKeepsWholeLines) {
    mg::logsink::setCapture(true);
    mg::logsink::clear();
    std::string big(1000, 'x');
    mg::log("[%s] %d", big.c_str(), 7);
    ASSERT_EQ(mg::logsink::lines().size(), 1u);
    EXPECT_EQ(mg::logsink::lines()[0], "[" + big + "] 7");
    mg::logsink::setCapture(false);
}

}  // namespace
