// Cost of the node paths that physics touches: moving a node with and
// without a body, a world step that places every body's node, and a frame of
// a tree of plain nodes. Each row prints the best of five runs, in
// nanoseconds of this thread's CPU time per call (per node for the step and
// the frame).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Director.h"

namespace {

double threadNs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

// Best of five runs of `calls` calls of body, in ns per unit (calls * units).
void row(const char* what, long calls, long units, const std::function<void(long)>& body) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = threadNs();
        for (long i = 0; i < calls; ++i) body(i);
        best = std::min(best, (threadNs() - start) / (double(calls) * units));
    }
    std::printf("%-44s %9.1f\n", what, best);
}

void runScene(mg::Scene* scene) {
    mg::Director::getInstance()->replaceScene(scene);
    mg::Director::getInstance()->mainLoop();
}

}  // namespace

int main(int argc, char** argv) {
    const long count = std::max(1000L, argc > 1 ? std::atol(argv[1]) : 1000000L);
    mg::Scene* scene = mg::Scene::createWithPhysics();
    runScene(scene);
    mg::PhysicsWorld* world = scene->getPhysicsWorld();
    world->setAutoStep(false);

    mg::Node* plain = mg::Node::create();
    scene->addChild(plain);
    mg::Node* held = mg::Node::create();
    held->setPhysicsBody(mg::PhysicsBody::createCircle(5));
    scene->addChild(held);

    std::printf("best of 5 runs; ns per call (per node for the step and the frame)\n\n");
    row("setPosition, node without a body", count, 1,
        [&](long i) { plain->setPosition(float(i & 1023), 10.0f); });
    row("setPosition, node with a body in a world", count, 1,
        [&](long i) { held->setPosition(float(i & 1023), 10.0f); });

    // Bodies side by side on a ground: each step places every dynamic body's node.
    mg::Node* ground = mg::Node::create();
    ground->setPhysicsBody(mg::PhysicsBody::createEdgeSegment(mg::Vec2(-10000, 0), mg::Vec2(10000, 0)));
    scene->addChild(ground);
    const int bodies = 200;
    for (int i = 0; i < bodies; ++i) {
        mg::Node* node = mg::Node::create();
        node->setPosition(float(i * 30 - 3000), 20.0f);
        node->setPhysicsBody(mg::PhysicsBody::createCircle(10));
        scene->addChild(node);
    }
    for (int i = 0; i < 120; ++i) world->step(1.0f / 60);
    row("world step, 200 bodies (per body)", std::max(10L, count / 2000), bodies + 1,
        [&](long) { world->step(1.0f / 60); });

    // A frame of a scene of plain nodes: the visit and transform path.
    mg::Scene* flat = mg::Scene::create();
    const int nodes = 1000;
    for (int i = 0; i < nodes; ++i) {
        mg::Node* node = mg::Node::create();
        node->setPosition(float(i), float(i));
        flat->addChild(node);
    }
    runScene(flat);
    row("frame, 1000 plain nodes (per node)", std::max(10L, count / 5000), nodes, [&](long i) {
        flat->getChildren().at(i % nodes)->setPosition(float(i & 1023), 1.0f);
        mg::Director::getInstance()->mainLoop();
    });
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
