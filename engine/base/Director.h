#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {
class ActionManager;
class Console;
class EventDispatcher;
class Scene;
class Scheduler;
class GLView;

// Drives frames. Headless: every frame advances time by the animation
// interval, so runs are deterministic.
class Director : public Ref {
public:
    static Director* getInstance();

    // One frame: scheduler update with the frame's delta, then the
    // autorelease pool is cleared. After end() the next call purges instead.
    void mainLoop();
    void end() { _purgeDirectorInNextLoop = true; }
    bool isEnded() const { return _ended; }

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation() { _invalid = false; }
    void stopAnimation() { _invalid = true; }
    bool isAnimating() const { return !_invalid; }

    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // The size of the drawing area in points; a view point's y counts down
    // from its top, a GL point's y up from its bottom.
    const Size& getWinSize() const { return _winSizeInPoints; }
    void setWinSize(const Size& size) { _winSizeInPoints = size; }
    Vec2 convertToGL(const Vec2& viewPoint) const { return Vec2(viewPoint.x, _winSizeInPoints.height - viewPoint.y); }

    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }

    // The view frames are shown in; retained. Ending the director ends the view.
    GLView* getOpenGLView() const { return _openGLView; }
    void setOpenGLView(GLView* openGLView);

    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher);
    // Updated by the scheduler every frame, before the other updates.
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* actionManager);
    // Created on first use.
    Console* getConsole();

    // Scenes. The next scene takes over at the end of the next frame's update:
    // the running one exits (and is cleaned up when replaced), the next enters.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

protected:
    Director();
    ~Director() override;
    void purgeDirector();
    void setNextScene();

    Scheduler* _scheduler = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    ActionManager* _actionManager = nullptr;
    Console* _console = nullptr;
    std::vector<Scene*> _scenesStack;  // retained
    Scene* _runningScene = nullptr;  // retained
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;
    Size _winSizeInPoints;
    GLView* _openGLView = nullptr;
    double _animationInterval = 1.0 / 60;
    double _oldAnimationInterval = 1.0 / 60;
    float _deltaTime = 0;
    unsigned int _totalFrames = 0;
    bool _paused = false;
    bool _invalid = false;
    bool _purgeDirectorInNextLoop = false;
    bool _ended = false;
};

}  // namespace mg
