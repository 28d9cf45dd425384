#pragma once
// Helpers for the node and action tests: a script engine that records the
// events it gets, and a small interval action.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ScriptSupport.h"

namespace nodetest {

// Records the node events of named nodes as "<name>:<event>", and schedule
// events by handler.
class RecordingEngine : public mg::ScriptEngineProtocol {
public:
    int getScriptKind() override { return 1; }
    void dropScriptObject(mg::Ref*) override {}
    void releaseHandler(int handler) override { released.push_back(handler); }
    int rebindHandler(int handler) override { return handler; }
    int runScriptText(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeNamedGlobal(const char*) override { return 0; }
    int dispatchScriptEvent(mg::EngineEventRecord* record) override;
    // With raiseAsserts, an assertion leaves by an exception, as a script
    // engine's error unwinds.
    bool reportAssert(const char* message) override {
        asserts.push_back(message);
        if (raiseAsserts) throw std::runtime_error(message);
        return true;
    }
    bool forwardConfigToScript(int, const std::string&) override { return false; }

    std::vector<std::string> events;
    std::vector<int> scheduled;
    std::vector<float> deltas;
    std::vector<int> released;
    std::vector<std::string> asserts;
    bool raiseAsserts = false;
};

// Installs a RecordingEngine for the test's lifetime.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes scene the running scene and runs one frame.
    void run(mg::Node* scene);

    RecordingEngine* engine = nullptr;
};

// Moves its target by a distance over its duration.
class TestMoveBy : public mg::ActionInterval {
public:
    static TestMoveBy* create(float duration, const mg::Vec2& delta);
    void startWithTarget(mg::Node* target) override;
    void update(float time) override;
    TestMoveBy* clone() const override { return create(_duration, _delta); }
    TestMoveBy* reverse() const override { return create(_duration, -_delta); }

    int steps = 0;

private:
    mg::Vec2 _delta;
    mg::Vec2 _start;
};

}  // namespace nodetest
