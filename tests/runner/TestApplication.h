#pragma once
#include "engine/view/Application.h"

namespace mgtest {

// The application object a test file runs under, as the host's application
// delegate is for a game: mg.Application:getInstance() answers it. It is never
// run; the runner drives the frames.
class TestApplication : public mg::Application {
public:
    bool onLaunchComplete() override { return true; }
    void onSuspend() override {}
    void onResume() override {}
};

}  // namespace mgtest
