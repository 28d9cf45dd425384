#include "engine/runtime/Director.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/LevelGuard.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/base/ScriptSupport.h"
#include "engine/math/Vec3.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLContext.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/DirectorActions.h"
#include "engine/runtime/DirectorScenes.h"
#include "engine/runtime/DirectorTransitions.h"
#include "engine/runtime/DirectorView.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"

namespace mg {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

namespace {

// The lower layers reach the director through these: textures and GL
// programs as their host, the task pool for the main thread's queue.
[[maybe_unused]] const bool g_provided =
    (Provided<RendererHost>::set([]() -> RendererHost* { return Director::getInstance(); }),
     Provided<MainThreadQueue>::set([]() -> MainThreadQueue* { return Director::getInstance()->getScheduler(); }), true);

// Set wherever an action manager can exist: the node layer provides it.
const DirectorActions* actions() { return Provided<DirectorActions>::get(); }

Ref* actionsRef(ActionManager* manager) { return actions()->asRef(manager); }

// Set wherever a node can exist: the node layer provides it.
const DirectorScenes& scenes() { return *Provided<DirectorScenes>::get(); }

Ref* nodeRef(Node* node) { return scenes().asRef(node); }

Ref* sceneRef(Scene* scene) { return nodeRef(scenes().asNode(scene)); }

// The scene the transition shows leaving, or coming; null while no
// transition can exist or the scene is none.
Scene* outSceneOf(Scene* scene) {
    const DirectorTransitions* transitions = Provided<DirectorTransitions>::get();
    return transitions && scene ? transitions->getOutScene(scene) : nullptr;
}

Scene* inSceneOf(Scene* scene) {
    const DirectorTransitions* transitions = Provided<DirectorTransitions>::get();
    return transitions && scene ? transitions->getInScene(scene) : nullptr;
}

// Set wherever a view exists: the view layer provides it.
const DirectorView& views() { return *Provided<DirectorView>::get(); }

Ref* viewRef(GLView* view) { return views().asRef(view); }

// The director lets go of a scene (of the stack, or the running one) and of
// its notification node through the autorelease pool: engine work that
// replaced or popped it may go on using it until the end of the frame. This
// puts next (retained) in the slot.
void letGo(Scene*& slot, Scene* next) {
    if (next) sceneRef(next)->retain();
    if (slot) sceneRef(slot)->autorelease();
    slot = next;
}

// A frame run inside engine work that called a script back would free and
// purge what that work goes on using: such a frame is refused.
// Frames open inside one another (a drawScene inside a mainLoop).
int g_frameLevels = 0;

bool insideCallback() {
    ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine();
    return engine && engine->isRunningCallback();
}

}  // namespace

Director::Director()
    : _scheduler(new Scheduler()),
      _eventDispatcher(new EventDispatcher()),
      _actionManager(actions() ? actions()->create() : nullptr),
      _renderer(new Renderer()) {
    driveActions(true);
    resetMatrixStack();
}

Director::~Director() {
    dropScenes();
    delete _renderer;
    if (_notificationNode) nodeRef(_notificationNode)->release();
    MG_SAFE_RELEASE(_textureCache);
    MG_SAFE_RELEASE(_console);
    if (_actionManager) actionsRef(_actionManager)->release();
    MG_SAFE_RELEASE(_scheduler);
    MG_SAFE_RELEASE(_eventDispatcher);
    if (_openGLView) viewRef(_openGLView)->release();
}

bool Director::init() {
    setDefaultValues();
    _paused = false;
    _nextDeltaTimeZero = false;
    return true;
}

void Director::setDefaultValues() {
    _animationInterval = 1.0 / 60;
    _oldAnimationInterval = _animationInterval;
    _displayStats = false;
    _projection = Projection::DEFAULT;
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
}

void Director::setGLDefaultValues() {
    setAlphaBlending(true);
    setDepthTest(false);
    setProjection(_projection);
}

// ---------------------------------------------------------------- owned objects

void Director::setActionManager(ActionManager* actionManager) {
    MG_ASSERT_RETURN(actionManager != nullptr, "action manager must be non-nil");
    if (actionManager == _actionManager) return;
    driveActions(false);
    replaceRetained(_actionManager, actionManager, actionsRef);
    driveActions(true);
}

void Director::setScheduler(Scheduler* scheduler) {
    MG_ASSERT_RETURN(scheduler != nullptr, "scheduler must be non-nil");
    if (scheduler == _scheduler) return;
    driveActions(false);
    replaceRetained(_scheduler, scheduler);
    driveActions(true);
}

void Director::driveActions(bool on) {
    if (!_actionManager) return;
    if (!on) {
        _scheduler->unscheduleUpdate(_actionManager);
        return;
    }
    ActionManager* manager = _actionManager;
    const DirectorActions* driver = actions();
    _scheduler->schedulePerFrame([manager, driver](float dt) { driver->update(manager, dt); }, manager,
                                 Scheduler::PRIORITY_SYSTEM, false);
}

void Director::setEventDispatcher(EventDispatcher* dispatcher) {
    MG_ASSERT_RETURN(dispatcher != nullptr, "event dispatcher must be non-nil");
    replaceRetained(_eventDispatcher, dispatcher);
}

void Director::setOpenGLView(GLView* openGLView) {
    MG_ASSERT_RETURN(openGLView != nullptr, "opengl view should not be null");
    if (openGLView == _openGLView) return;
    replaceRetained(_openGLView, openGLView, viewRef);
    setGLDefaultValues();
}

Console* Director::getConsole() {
    if (!_console) _console = new Console();
    return _console;
}

TextureCache* Director::getTextureCache() {
    if (!_textureCache) _textureCache = new TextureCache();
    return _textureCache;
}

void Director::purgeCachedData() {
    if (_textureCache) _textureCache->removeUnusedTextures();
    FileUtils::getInstance()->purgeCachedEntries();
}

void Director::setNotificationNode(Node* node) {
    if (node == _notificationNode) return;
    // The new node is in place before the old one leaves: scripts that run
    // while it leaves (its exit handlers) see the new one, and may replace it.
    const DirectorScenes& nodes = scenes();
    if (node) nodeRef(node)->retain();
    Node* old = _notificationNode;
    _notificationNode = node;
    if (old) {
        if (nodes.isRunning(old)) {
            nodes.onExitTransitionDidStart(old);
            nodes.onExit(old);
        }
        nodes.cleanup(old);
        nodeRef(old)->autorelease();
    }
    if (!node || node != _notificationNode) return;
    RefHold hold(nodeRef(node));  // its enter handlers may replace it
    nodes.onEnter(node);
    if (node == _notificationNode) nodes.onEnterTransitionDidFinish(node);
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr, "This command can only be used to start the Director. There is already a scene present.");
    MG_ASSERT_RETURN(_runningScene == nullptr && _scenesStack.empty(), "_runningScene should be null");
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr, "the scene should not be null");
    _sendCleanupToScene = false;
    sceneRef(scene)->retain();
    _scenesStack.push_back(scene);
    _nextScene = scene;
}

void Director::replaceScene(Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr, "the scene should not be null");
    if (_scenesStack.empty()) {
        if (!_runningScene) runWithScene(scene);
        return;
    }
    if (scene == _nextScene) return;
    if (Scene* pendingScene = _nextScene; pendingScene && pendingScene != _runningScene) {  // a pending scene that never ran
        // Its exit and cleanup handlers may drive the director: both scenes
        // stay alive through them, and the replace starts over on what they left.
        RefHold holdPending(sceneRef(pendingScene)), holdScene(sceneRef(scene));
        Node* pending = scenes().asNode(pendingScene);
        if (scenes().isRunning(pending)) scenes().onExit(pending);
        scenes().cleanup(pending);
        if (_nextScene != pendingScene || _scenesStack.empty()) return replaceScene(scene);
    }
    _sendCleanupToScene = true;
    sceneRef(scene)->retain();
    sceneRef(_scenesStack.back())->autorelease();
    _scenesStack.back() = scene;
    _nextScene = scene;
}

void Director::popScene() {
    MG_ASSERT_RETURN(!_scenesStack.empty(), "running scene should not null");
    Scene* top = _scenesStack.back();
    _scenesStack.pop_back();
    if (top != _runningScene) scenes().cleanup(scenes().asNode(top));  // pushed, never ran
    sceneRef(top)->autorelease();
    if (_scenesStack.empty()) {
        _nextScene = nullptr;
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _scenesStack.back();
}

void Director::popToSceneStackLevel(int level) {
    MG_ASSERT_RETURN(!_scenesStack.empty(), "A running Scene is needed");
    if (level == 0) {
        end();
        return;
    }
    if (level < 0 || static_cast<size_t>(level) >= _scenesStack.size()) return;
    while (_scenesStack.size() > static_cast<size_t>(level)) {
        Scene* scene = _scenesStack.back();
        _scenesStack.pop_back();
        if (scene == _nextScene) _nextScene = nullptr;  // popped, no longer pending
        // The running scene exits when the next one takes over; the others never ran.
        if (scene != _runningScene) scenes().cleanup(scenes().asNode(scene));
        sceneRef(scene)->autorelease();
    }
    if (_scenesStack.empty()) {  // cleanup handlers popped the rest, ending the director
        _nextScene = nullptr;
        return;
    }
    _nextScene = _scenesStack.back();
    _sendCleanupToScene = true;
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    if (next == _runningScene) {
        _nextScene = nullptr;
        return;
    }
    const DirectorScenes& nodes = scenes();
    const bool takenOver = _runningScene && outSceneOf(next) == _runningScene;
    const bool handedOver = next && inSceneOf(_runningScene) == next && nodes.isRunning(nodes.asNode(next));
    if (_runningScene && !takenOver) {
        // The next scene stays pending while the running one exits: its exit
        // handlers may replace, push or pop it, and the switch goes on to
        // the scene they leave on top.
        Node* running = nodes.asNode(_runningScene);
        RefHold holdNext(next ? sceneRef(next) : nullptr);
        nodes.onExitTransitionDidStart(running);
        nodes.onExit(running);
        if (!isInSceneStack(_runningScene)) nodes.cleanup(running);
        if (_nextScene != next) return switchTo(_nextScene, false);
    }
    switchTo(next, handedOver);
}

void Director::switchTo(Scene* next, bool entered) {
    _nextScene = nullptr;
    letGo(_runningScene, next);
    scenes().markSceneGraphChanged();
    if (!next || entered) return;
    Node* incoming = scenes().asNode(next);
    scenes().onEnter(incoming);
    scenes().onEnterTransitionDidFinish(incoming);
}

bool Director::isInSceneStack(const Scene* scene) const {
    return std::find(_scenesStack.begin(), _scenesStack.end(), scene) != _scenesStack.end();
}

void Director::dropScenes() {
    // The running scene's exit and cleanup handlers may push scenes again:
    // those go too.
    while (_runningScene || !_scenesStack.empty()) {
        // The stack empties first, so a running transition exits its incoming scene too.
        std::vector<Scene*> stack;
        stack.swap(_scenesStack);
        if (_runningScene) {
            Node* running = scenes().asNode(_runningScene);
            scenes().onExitTransitionDidStart(running);
            scenes().onExit(running);
            scenes().cleanup(running);
            letGo(_runningScene, nullptr);
        }
        for (Scene* scene : stack) sceneRef(scene)->autorelease();
    }
    _nextScene = nullptr;
}

// ---------------------------------------------------------------- frames

void Director::pause() {
    if (_paused) return;
    _oldAnimationInterval = _animationInterval;
    _animationInterval = 1.0 / 4;
    _paused = true;
}

void Director::resume() {
    if (!_paused) return;
    _animationInterval = _oldAnimationInterval;
    _paused = false;
    _nextDeltaTimeZero = true;
}

void Director::calculateDeltaTime() {
    if (_nextDeltaTimeZero) {
        _deltaTime = 0;
        _nextDeltaTimeZero = false;
    } else {
        _deltaTime = static_cast<float>(_animationInterval);
    }
}

void Director::drawScene() {
    MG_ASSERT_RETURN(!insideCallback(), "Director:drawScene can't run a frame inside a callback");
    if (_renderer->isRendering()) return;
    LevelGuard frame(g_frameLevels, INT_MAX);
    LoggedAssertions logged;  // no script error may break off the frame's work
    calculateDeltaTime();
    if (!_paused) _scheduler->update(_deltaTime);
    if (_runningScene && !_paused) scenes().stepPhysics(_runningScene, _deltaTime);
    if (_nextScene) setNextScene();
    if (_runningScene || _notificationNode) scenes().visit(_runningScene, _notificationNode, _renderer);
    render();
    std::vector<std::function<void()>> afterDraw;
    afterDraw.swap(_afterDraw);
    for (const auto& function : afterDraw) function();
    ++_totalFrames;
    _secondsPerFrame = _deltaTime;
    _frameRate = _deltaTime > 0 ? 1.0f / _deltaTime : 0.0f;
    // What the frame's work let go of goes at the end of the outermost frame.
    if (g_frameLevels == 1) PoolManager::getInstance()->getCurrentPool()->clear();
}

bool Director::makeGLContextCurrent() { return _openGLView && views().makeContextCurrent(_openGLView); }

void Director::render() {
    // An off-screen view makes its context only once there is something to draw.
    GLView* view = _openGLView;
    if (!view || !(views().hasGLContext(view) || _renderer->getCommandCount() > 0) ||
        !views().makeContextCurrent(view)) {
        _renderer->clean();
        return;
    }
    // The view port is in frame pixels; the drawing may be larger (a zoomed window).
    const Size drawing = views().getDrawingSize(view);
    const Size frame = views().getFrameSize(view);
    Rect viewport = views().getViewPortRect(view);
    if (frame.width > 0 && frame.height > 0) {
        const float sx = drawing.width / frame.width;
        const float sy = drawing.height / frame.height;
        viewport = Rect(viewport.origin.x * sx, viewport.origin.y * sy, viewport.size.width * sx,
                        viewport.size.height * sy);
    }
    _renderer->beginFrame(viewport, _clearColor, _alphaBlending, _depthTest);
    _renderer->render();
}

void Director::mainLoop() {
    MG_ASSERT_RETURN(!insideCallback(), "Director:mainLoop can't run a frame inside a callback");
    if (_renderer->isRendering()) return;
    LevelGuard frame(g_frameLevels, INT_MAX);
    LoggedAssertions logged;  // no script error may break off the frame's work
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (_ended) return;
    if (_console) _console->poll();
    if (_restartDirectorInNextLoop) {
        _restartDirectorInNextLoop = false;
        restartDirector();
        return;
    }
    if (_invalid) return;
    drawScene();
    if (g_frameLevels == 1) PoolManager::getInstance()->getCurrentPool()->clear();
}

void Director::purgeDirector() {
    dropScenes();
    setNotificationNode(nullptr);
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    if (_textureCache) _textureCache->removeAllTextures();
    PoolManager::getInstance()->getCurrentPool()->clear();
    stopAnimation();
    if (_openGLView) {
        views().end(_openGLView);
        replaceRetained(_openGLView, nullptr, viewRef);
    }
    _ended = true;
}

void Director::restartDirector() {
    dropScenes();
    setNotificationNode(nullptr);
    _scheduler->unscheduleAll();
    driveActions(true);
    _eventDispatcher->removeAllEventListeners();
    if (_textureCache) _textureCache->removeAllTextures();
    resetMatrixStack();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (_paused) resume();
    startAnimation();
}

// ---------------------------------------------------------------- geometry

Size Director::getWinSize() const {
    return _openGLView ? views().getDesignResolutionSize(_openGLView) : _winSizeInPoints;
}

Size Director::getVisibleSize() const {
    return _openGLView ? views().getVisibleSize(_openGLView) : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return _openGLView ? views().getVisibleOrigin(_openGLView) : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    return Vec2(viewPoint.x, getWinSize().height - viewPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const { return Vec2(glPoint.x, getWinSize().height - glPoint.y); }

float Director::getZEye() const {
    // The eye sees the window's height under a field of view of 60 degrees.
    return getWinSize().height / (2.0f * std::tan(30.0f * 3.14159265358979f / 180.0f));
}

void Director::setViewport() {
    if (!_openGLView) return;
    const Size size = getWinSize();
    views().setViewPortInPoints(_openGLView, 0, 0, size.width, size.height);
}

void Director::setProjection(Projection projection) {
    _projection = projection;
    const Size size = getWinSize();
    if (projection == Projection::CUSTOM || size.width <= 0 || size.height <= 0) return;
    Mat4 matrix;
    if (projection == Projection::_2D) {
        Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1024, 1024, &matrix);
    } else {
        const float zEye = getZEye();
        Mat4 perspective, lookAt;
        Mat4::createPerspective(60, size.width / size.height, 10, zEye + size.height / 2, &perspective);
        const Vec3 eye(size.width / 2, size.height / 2, zEye), center(size.width / 2, size.height / 2, 0);
        Mat4::createLookAt(eye, center, Vec3(0, 1, 0), &lookAt);
        matrix = perspective * lookAt;
    }
    loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, matrix);
    loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

// ---------------------------------------------------------------- matrix stacks

std::vector<Mat4>* Director::stackOf(MATRIX_STACK_TYPE type) {
    const auto index = static_cast<size_t>(type);
    MG_ASSERT_RETURN(index < 3, "unknown matrix stack type", nullptr);
    return &_matrixStacks[index];
}

void Director::pushMatrix(MATRIX_STACK_TYPE type) {
    if (auto* stack = stackOf(type)) stack->push_back(stack->back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type) {
    auto* stack = stackOf(type);
    if (!stack) return;
    MG_ASSERT_RETURN(stack->size() > 1, "the matrix stack holds only its base");
    stack->pop_back();
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) {
    if (auto* stack = stackOf(type)) stack->back() = Mat4::IDENTITY;
}

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
    if (auto* stack = stackOf(type)) stack->back() = mat;
}

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
    if (auto* stack = stackOf(type)) stack->back() *= mat;
}

Mat4 Director::getMatrix(MATRIX_STACK_TYPE type) const {
    auto* stack = const_cast<Director*>(this)->stackOf(type);
    return stack ? stack->back() : Mat4::IDENTITY;
}

void Director::resetMatrixStack() {
    for (auto& stack : _matrixStacks) stack.assign(1, Mat4::IDENTITY);
}

}  // namespace mg
