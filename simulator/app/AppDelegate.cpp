#include "simulator/app/AppDelegate.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/view/GLView.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/core/LuaEngine.h"

const char kEntryScript[] = "src/main.lua";

void applyGLContextAttributes() {
    mg::GLContextAttrs attrs = {8, 8, 8, 8, 24, 8};
    mg::GLView::setGLContextAttrs(attrs);
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() { MgSound::SimpleAudioEngine::end(); }

bool AppDelegate::onLaunchComplete() {
    mg::Director::getInstance()->setAnimationInterval(1.0 / 60);
    mg::LuaEngine* engine = startScriptEngine();
    if (engine->executeScriptFile(kEntryScript) == 0) return true;
    mg::log("The entry script %s returned true or a nonzero number: the launch fails and the simulator ends",
            mg::FileUtils::getInstance()->fullPathForFilename(kEntryScript).c_str());
    return false;
}

void AppDelegate::onSuspend() {
    mg::Director::getInstance()->stopAnimation();
    MgSound::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::onResume() {
    mg::Director::getInstance()->startAnimation();
    MgSound::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}

void AppDelegate::applyGLContextAttributes() { ::applyGLContextAttributes(); }
