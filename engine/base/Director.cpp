#include "engine/base/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"

namespace mg {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director() : _scheduler(new Scheduler()), _eventDispatcher(new EventDispatcher()) {}

Director::~Director() {
    MG_SAFE_RELEASE(_scheduler);
    MG_SAFE_RELEASE(_eventDispatcher);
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
    _animationInterval = 1.0 / 4;  // a paused director idles at 4 frames a second
    _paused = true;
}

void Director::resume() {
    if (!_paused) return;
    _animationInterval = _oldAnimationInterval;
    _paused = false;
    _deltaTime = 0;
}

void Director::mainLoop() {
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (_invalid || _ended) return;
    _deltaTime = static_cast<float>(_animationInterval);
    if (!_paused) _scheduler->update(_deltaTime);
    ++_totalFrames;
    PoolManager::getInstance()->getCurrentPool()->clear();
}

void Director::purgeDirector() {
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    PoolManager::getInstance()->getCurrentPool()->clear();
    _ended = true;
}

}  // namespace mg
