/*
 * Pools form a stack in PoolManager: constructing one makes it the current pool, and destroying it
 * clears it and then pops the top, so pools must be destroyed in the reverse order of their
 * creation. The manager's own bottom pool is never popped.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace mg {

AutoreleasePool::AutoreleasePool() { PoolManager::getInstance()->push(this); }

AutoreleasePool::~AutoreleasePool() {
    clear();
    if (_managed) PoolManager::getInstance()->pop();
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
    // Releasing may autorelease further objects into this pool: swap first.
    while (!_objects.empty()) {
        std::vector<Ref*> releasing;
        releasing.swap(_objects);
        for (Ref* obj : releasing) obj->releaseFromPool();
    }
}

bool AutoreleasePool::contains(Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

PoolManager::PoolManager() {
    // The tagged constructor skips the push, which would otherwise call getInstance again while it
    // is still building the manager.
    auto* pool = new AutoreleasePool(AutoreleasePool::Unmanaged{});  // the process-wide pool
    pool->_managed = false;
    _pools.push_back(pool);
}

PoolManager* PoolManager::getInstance() {
    static PoolManager* manager = new PoolManager();
    return manager;
}

}  // namespace mg
