/*
 * Runs the single director. It creates and owns its scheduler, event dispatcher and action
 * manager, and releases them when destroyed. Scene changes are staged in _nextScene and applied
 * inside mainLoop after the scheduler update. end() only sets a flag, and the following mainLoop
 * purges scenes, listeners and the view instead of running a frame.
 */
#include "engine/base/Director.h"

#include "engine/2d/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Console.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Macros.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLView.h"

namespace mg {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()), _eventDispatcher(new EventDispatcher()), _actionManager(new ActionManager()) {
    // System priority puts the action manager's update ahead of the other scheduled updates every
    // frame.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director() {
    MG_SAFE_RELEASE(_runningScene);
    // The stack and the running scene each hold their own reference to a scene, so both are
    // released.
    for (Scene* scene : _scenesStack) scene->release();
    MG_SAFE_RELEASE(_console);
    MG_SAFE_RELEASE(_actionManager);
    MG_SAFE_RELEASE(_scheduler);
    MG_SAFE_RELEASE(_eventDispatcher);
    MG_SAFE_RELEASE(_openGLView);
}

void Director::setOpenGLView(GLView* openGLView) {
    if (openGLView == _openGLView) return;
    // Retaining the new view before releasing the old one keeps the count right whichever order
    // the views are freed in.
    MG_SAFE_RETAIN(openGLView);
    MG_SAFE_RELEASE(_openGLView);
    _openGLView = openGLView;
}

void Director::setActionManager(ActionManager* actionManager) {
    MG_ASSERT_RETURN(actionManager != nullptr, "action manager must be non-nil");
    if (actionManager == _actionManager) return;
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

Console* Director::getConsole() {
    // The count from new is the director's own reference, released in the destructor.
    if (!_console) _console = new Console();
    return _console;
}

void Director::runWithScene(Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr, "This command can only be used to start the Director. There is already a scene present.");
    MG_ASSERT_RETURN(_runningScene == nullptr && _scenesStack.empty(), "_runningScene should be null");
    // The first scene is never cleaned up on exit. Only a scene replaced later gets cleanup().
    _sendCleanupToScene = false;
    scene->retain();
    _scenesStack.push_back(scene);
    _nextScene = scene;
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr, "the scene should not be null");
    // Before anything has run, replacing behaves as runWithScene.
    if (_scenesStack.empty() && !_runningScene && !_nextScene) {
        runWithScene(scene);
        return;
    }
    if (scene == _nextScene) return;
    _sendCleanupToScene = true;
    scene->retain();
    // The stack's top entry is swapped rather than pushed, so the stack keeps one reference per
    // entry and does not grow.
    _scenesStack.back()->release();
    _scenesStack.back() = scene;
    _nextScene = scene;
}

void Director::setNextScene() {
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        // The outgoing scene exits in this order: transition start, onExit, cleanup when it was
        // replaced, then release of the running reference.
        if (_sendCleanupToScene) _runningScene->cleanup();
        _runningScene->release();
    }
    _runningScene = _nextScene;
    _nextScene = nullptr;
    // The running scene takes a reference of its own, apart from the stack's.
    _runningScene->retain();
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::setScheduler(Scheduler* scheduler) {
    if (scheduler == _scheduler) return;
    if (scheduler) scheduler->retain();
    if (_scheduler) _scheduler->release();
    _scheduler = scheduler;
}

void Director::setEventDispatcher(EventDispatcher* dispatcher) {
    if (dispatcher == _eventDispatcher) return;
    if (dispatcher) dispatcher->retain();
    if (_eventDispatcher) _eventDispatcher->release();
    _eventDispatcher = dispatcher;
}

void Director::pause() {
    if (_paused) return;
    _oldAnimationInterval = _animationInterval;
    // Example: an interval of 0.25 s gives 4 frames per second. The old interval is restored by
    // resume.
    _animationInterval = 1.0 / 4;  // a paused director idles at 4 frames a second
    _paused = true;
}

void Director::resume() {
    if (!_paused) return;
    _animationInterval = _oldAnimationInterval;
    _paused = false;
    // The delta stays zero until the next frame sets it from the interval.
    _deltaTime = 0;
}

void Director::mainLoop() {
    // The purge runs first and ends the call, so the frame that follows end() does no update.
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (_invalid || _ended) return;
    // The delta always equals the interval, for example about 0.0167 s at 1/60.
    _deltaTime = static_cast<float>(_animationInterval);
    // While paused the scheduler is skipped, but scene switching and pool clearing still happen.
    if (!_paused) _scheduler->update(_deltaTime);
    if (_nextScene) setNextScene();
    ++_totalFrames;
    // Cleared last, so objects autoreleased during updates or the scene switch survive until the
    // frame's work is done.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

void Director::purgeDirector() {
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _nextScene = nullptr;
    for (Scene* scene : _scenesStack) scene->release();
    _scenesStack.clear();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (_openGLView) {
        _openGLView->end();
        MG_SAFE_RELEASE_NULL(_openGLView);
    }
    // From here on mainLoop returns at once.
    _ended = true;
}

}  // namespace mg
