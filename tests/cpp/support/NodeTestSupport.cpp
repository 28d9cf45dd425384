/*
 * Implements the node-test helpers: RecordingEngine turns node and schedule events into lists the
 * tests check, EngineFixture installs it around each test and runs frames by replacing the scene,
 * and TestMoveBy moves its target linearly.
 */
#include "tests/cpp/support/NodeTestSupport.h"

#include "engine/2d/nodes/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/runtime/Director.h"

namespace nodetest {

int RecordingEngine::dispatchScriptEvent(mg::EngineEventRecord* record) {
    // The int a node event carries indexes this table (0 enter through 4 cleanup).
    static const char* const names[] = {"enter", "exit", "enterTransitionFinish", "exitTransitionStart", "cleanup"};
    if (record->kind == static_cast<int>(mg::EngineEventKind::Node)) {
        auto* data = static_cast<mg::ObjectValueRecord*>(record->data);
        auto* node = static_cast<mg::Node*>(data->object);
        // Unnamed nodes are skipped, which keeps scenes and helper nodes out of the events.
        if (!node->getName().empty())
            events.push_back(node->getName() + ":" + names[*static_cast<int*>(data->value)]);
    } else if (record->kind == static_cast<int>(mg::EngineEventKind::Schedule)) {
        auto* data = static_cast<mg::ScheduleEventRecord*>(record->data);
        scheduled.push_back(data->handler);
        deltas.push_back(data->elapse);
    }
    return 0;
}

void EngineFixture::SetUp() {
    engine = new RecordingEngine();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
}

void EngineFixture::TearDown() {
    // Leave an empty running scene behind, so the next test starts clean.
    run(mg::Scene::create());
    // Drains the autorelease pool so the test's objects are released before the script engine is
    // removed.
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::ScriptEngineManager::getInstance()->removeScriptEngine();
}

void EngineFixture::run(mg::Node* scene) {
    mg::Director::getInstance()->replaceScene(static_cast<mg::Scene*>(scene));
    mg::Director::getInstance()->mainLoop();
}

TestMoveBy* TestMoveBy::create(float duration, const mg::Vec2& delta) {
    auto* action = new TestMoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->autorelease();
    return action;
}

void TestMoveBy::startWithTarget(mg::Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept so update places the target at start + delta * time: start (10,0), delta (4,2), time
    // 0.5 gives (12,1).
    _start = target->getPosition();
}

void TestMoveBy::update(float time) {
    ++steps;
    _target->setPosition(_start + _delta * time);
}

}  // namespace nodetest
