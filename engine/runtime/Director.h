#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/RendererHost.h"

namespace mg {
class ActionManager;
class Console;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Runs the scene stack and drives frames. Headless: every frame advances time
// by the animation interval, so runs are deterministic. A frame is drawn on
// the view's GL context (when it has one, or when the visit queued commands
// for an off-screen view, which then makes it): cleared to the clear colour
// with the blending and depth test set, then the renderer runs the commands.
class Director : public Ref, public RendererHost {
public:
    enum class Projection { _2D, _3D, CUSTOM, DEFAULT = _3D };

    static Director* getInstance();

    // Sets the default values again; the owned objects and scenes stay.
    bool init();
    // Animation interval 1/60 s, no statistics, 3D projection, RGBA8888 as
    // the textures' default alpha format.
    void setDefaultValues();
    // Alpha blending on, depth test off, the projection set again.
    void setGLDefaultValues();

    // One frame: unless the director has been stopped, drawScene, then the
    // autorelease pool is cleared. After end() the next call purges the
    // director instead, after restart() it resets it. A frame asked for while
    // the renderer runs the frame's commands is not run. Both refuse (an
    // assertion, no frame) while a script function the engine called back
    // runs (ScriptEngineProtocol::isRunningCallback): the engine work below
    // it goes on with what a frame would free. An engine assertion that
    // fails in the frame's own work is logged, also in a frame a script runs;
    // one in a script called back from the frame is that script's error.
    void mainLoop();
    // The frame's delta time, the scheduler's update (unless paused), the
    // switch to the next scene, the visit of the running scene and the
    // notification node, the drawing, then the functions waiting for it.
    void drawScene();
    // Runs the function once, after the next frame is drawn: the GL context
    // the frame was drawn on, if any, is still current.
    void runAfterNextDraw(std::function<void()> function) { _afterDraw.push_back(std::move(function)); }
    void end() { _purgeDirectorInNextLoop = true; }
    void restart() { _restartDirectorInNextLoop = true; }
    bool isEnded() const { return _ended; }

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation() { _invalid = false; }
    void stopAnimation() { _invalid = true; }
    bool isAnimating() const { return !_invalid; }

    // A paused director keeps drawing at 4 frames a second without updating
    // the scheduler; resume makes the next delta time 0.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    float getDeltaTime() const { return _deltaTime; }
    void setNextDeltaTimeZero(bool nextDeltaTimeZero) { _nextDeltaTimeZero = nextDeltaTimeZero; }
    bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    float getFrameRate() const { return _frameRate; }
    float getSecondsPerFrame() const { return _secondsPerFrame; }
    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }

    // Sizes in points: the view's design resolution, or the size set here
    // while there is no view. A view point's y counts down from the top, a
    // GL point's y up from the bottom.
    Size getWinSize() const;
    void setWinSize(const Size& size) { _winSizeInPoints = size; }
    Size getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    void setContentScaleFactor(float scaleFactor) { _contentScaleFactor = scaleFactor; }
    float getContentScaleFactor() const final { return _contentScaleFactor; }
    // Distance of the eye from the plane z = 0 under the 3D projection.
    float getZEye() const;

    // Projection and GL state: the projection sets the top of the projection
    // stack; blending and depth test are set at the start of each frame.
    void setProjection(Projection projection);
    Projection getProjection() const { return _projection; }
    void setViewport();
    void setAlphaBlending(bool on) { _alphaBlending = on; }
    bool isAlphaBlending() const { return _alphaBlending; }
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    void setClearColor(const Color4F& clearColor) { _clearColor = clearColor; }
    const Color4F& getClearColor() const { return _clearColor; }

    // Matrix stacks; each starts with the identity and never runs empty.
    void pushMatrix(MATRIX_STACK_TYPE type);
    void popMatrix(MATRIX_STACK_TYPE type);
    void loadIdentityMatrix(MATRIX_STACK_TYPE type);
    void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    Mat4 getMatrix(MATRIX_STACK_TYPE type) const final;
    void resetMatrixStack();

    // Setting one moves the action manager's update onto it.
    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher);
    // Updated by the scheduler every frame, before the other updates; the
    // one it replaces is no longer updated.
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* actionManager);
    // The view frames are shown in; retained. Ending the director ends the
    // view. Setting one sets the GL defaults for its size.
    GLView* getOpenGLView() const { return _openGLView; }
    void setOpenGLView(GLView* openGLView);
    // Makes the view's GL context current (an off-screen view makes it on
    // first use); false when there is no view or it has no GL.
    bool makeGLContextCurrent();
    Renderer* getRenderer() const { return _renderer; }
    // Created on first use; the main loop serves its clients each frame.
    Console* getConsole();
    TextureCache* getTextureCache() final;
    // Unused textures and cached full paths are dropped.
    void purgeCachedData();

    // A node visited after the running scene every frame; retained.
    Node* getNotificationNode() const { return _notificationNode; }
    void setNotificationNode(Node* node);

    // Scenes. A change takes effect in the next frame, after the scheduler's
    // update: the running scene exits (and is cleaned up when it has left
    // the stack), the next one enters. A transition scene takes over the
    // exit of the running scene it shows; the incoming scene that it
    // entered itself is not entered again when it takes the transition's place.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    // With one scene left, ends the director.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    // Keeps the bottom level scenes; level 0 ends the director.
    void popToSceneStackLevel(int level);
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneCount() const { return _scenesStack.size(); }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    bool isInSceneStack(const Scene* scene) const;

protected:
    Director();
    ~Director() override;
    void purgeDirector();
    void restartDirector();
    // Exits and releases the running and the pending scenes, then empties the stack.
    void dropScenes();
    void setNextScene();
    // Makes next the running scene (retained, in place of the one before,
    // which has exited) and enters it unless it entered already.
    void switchTo(Scene* next, bool entered);
    // Puts the action manager's per-frame update on the scheduler, or takes it off.
    void driveActions(bool on);
    void calculateDeltaTime();
    void render();
    std::vector<Mat4>* stackOf(MATRIX_STACK_TYPE type);

    Scheduler* _scheduler = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    ActionManager* _actionManager = nullptr;
    Console* _console = nullptr;
    GLView* _openGLView = nullptr;
    TextureCache* _textureCache = nullptr;
    Renderer* _renderer = nullptr;  // owned
    Node* _notificationNode = nullptr;
    std::vector<Scene*> _scenesStack;  // retained
    Scene* _runningScene = nullptr;  // retained
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;
    Size _winSizeInPoints;
    float _contentScaleFactor = 1.0f;
    Projection _projection = Projection::DEFAULT;
    bool _alphaBlending = true;
    bool _depthTest = false;
    Color4F _clearColor;
    std::vector<Mat4> _matrixStacks[3];
    double _animationInterval = 1.0 / 60;
    double _oldAnimationInterval = 1.0 / 60;
    float _deltaTime = 0;
    bool _nextDeltaTimeZero = false;
    float _frameRate = 0;
    float _secondsPerFrame = 0;
    unsigned int _totalFrames = 0;
    std::vector<std::function<void()>> _afterDraw;
    bool _displayStats = false;
    bool _paused = false;
    bool _invalid = false;
    bool _purgeDirectorInNextLoop = false;
    bool _restartDirectorInNextLoop = false;
    bool _ended = false;
};

}  // namespace mg
