// Cost of the event dispatcher's delivery to listeners of nodes: a custom
// event and a touch delivered to a few hundred scene-graph listeners of the
// running scene's nodes, once with the kept hearing order and once with the
// scene graph changed before each dispatch (so the nodes are ranked again).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/Touch.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Nanoseconds per dispatch, the best of five runs of n dispatches.
double measure(long n, const std::function<void()>& dispatch) {
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const double start = cpuSeconds();
        for (long i = 0; i < n; ++i) dispatch();
        best = std::min(best, (cpuSeconds() - start) * 1e9 / static_cast<double>(n));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 20000;
    constexpr int kGroups = 30, kPerGroup = 10;  // 30 + 300 nodes below the scene

    mg::Director* director = mg::Director::getInstance();
    mg::EventDispatcher* dispatcher = director->getEventDispatcher();
    mg::Scene* scene = mg::Scene::create();
    long heard = 0;
    auto addListeners = [&](mg::Node* node) {
        dispatcher->addEventListenerWithSceneGraphPriority(
            mg::EventListenerCustom::create("bench", [&heard](mg::EventCustom*) { ++heard; }), node);
        auto* touch = mg::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [&heard](mg::Touch*, mg::Event*) { return ++heard < 0; };
        dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
    };
    int listeners = 0;
    for (int g = 0; g < kGroups; ++g) {
        mg::Node* group = mg::Node::create();
        group->setLocalZOrder(g % 3 - 1);
        scene->addChild(group);
        for (int i = 0; i < kPerGroup; ++i) {
            mg::Node* node = mg::Node::create();
            node->setLocalZOrder(i % 4 - 2);
            group->addChild(node);
            addListeners(node);
            ++listeners;
        }
    }
    director->runWithScene(scene);
    director->drawScene();  // the scene runs from here on

    mg::Touch touch;
    touch.setTouchInfo(0, 10, 10);
    mg::EventTouch touchEvent;
    touchEvent.setTouches({&touch});

    std::printf("%d scene-graph listeners of each kind, %ld dispatches per run\n\n", listeners, n);
    std::printf("%-36s %12s\n", "dispatch", "ns");
    std::printf("%-36s %12.0f\n", "custom event, kept order",
                measure(n, [&] { dispatcher->dispatchCustomEvent("bench"); }));
    std::printf("%-36s %12.0f\n", "touch, kept order", measure(n, [&] { dispatcher->dispatchEvent(&touchEvent); }));
    std::printf("%-36s %12.0f\n", "custom event, graph changed",
                measure(n / 10, [&] {
                    mg::Node::markSceneGraphChanged();
                    dispatcher->dispatchCustomEvent("bench");
                }));
    std::printf("%-36s %12.0f\n", "touch, graph changed", measure(n / 10, [&] {
                    mg::Node::markSceneGraphChanged();
                    dispatcher->dispatchEvent(&touchEvent);
                }));
    return heard > 0 ? 0 : 1;
}
