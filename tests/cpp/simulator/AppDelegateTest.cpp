/*
 * Tests the simulator's application delegate: how its launch result depends on the project's entry
 * script, and how suspend, resume and teardown act on the director and the audio engine. Each
 * launch case runs in a child process with its own temporary project, so singletons set up by one
 * case never reach the next.
 */
#include <gtest/gtest.h>

#include "tests/cpp/support/ChildProcess.h"
#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/support/TempDir.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/view/GLView.h"
#include "simulator/app/AppDelegate.h"
#include "tests/runner/SoundWriter.h"
#include "scripting/core/LuaEngine.h"

namespace {

TEST(AppDelegate, LaunchAnswersByTheEntryScriptsResult) {
    const std::pair<const char*, bool> cases[] = {
        {nullptr, true},           {"", true},           {"return", true},      {"return 0", true},
        {"return false", true},    {"error('x')", true}, {"syntax error (", true}, {"return 1", false},
        {"return true", false},    {"return '2'", false},
    };
    // Launch succeeds when src/main.lua is missing, empty, fails to load or run, or returns
    // nothing, false or 0; it fails when the script returns 1, true or '2'.
    for (const auto& [main, answer] : cases) {
        SCOPED_TRACE(main ? main : "no src/main.lua");
        TempDir project;
        if (main) project.write("src/main.lua", main);
        runInChild([&] {
            LogCapture log;
            mg::FileUtils::getInstance()->setDefaultResourceRootPath(project.path());
            // A value other than 1/60, so the check after launch shows that launching sets the
            // interval.
            mg::Director::getInstance()->setAnimationInterval(0.5);
            AppDelegate app;
            EXPECT_EQ(mg::Application::getInstance(), &app);
            EXPECT_EQ(app.onLaunchComplete(), answer);
            EXPECT_DOUBLE_EQ(mg::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
            EXPECT_EQ(mg::ScriptEngineManager::getInstance()->getScriptEngine(), mg::LuaEngine::getInstance());
        });
    }
}

TEST(AppDelegate, SuspendPausesFramesAndMusicUntilResumed) {
    auto* app = new AppDelegate();
    auto* director = mg::Director::getInstance();
    auto* audio = MgSound::SimpleAudioEngine::getInstance();
    TempDir sounds;
    const std::string theme = sounds.path() + "theme.ogg";
    ASSERT_TRUE(mgtest::SoundWriter::writeOgg(theme, 0.2, 22050, 1));
    audio->playBackgroundMusic(theme, true);

    app->onSuspend();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    app->onResume();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    app->applyGLContextAttributes();
    const mg::GLContextAttrs attrs = mg::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    delete app;  // ends the audio engine
    EXPECT_EQ(mg::Application::getInstance(), nullptr);
    // The music started above must not outlive the delegate; end() is called afterwards to shut
    // the engine down.
    EXPECT_FALSE(MgSound::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
    MgSound::SimpleAudioEngine::end();
}

}  // namespace
