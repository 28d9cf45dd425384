#pragma once
#include <cstddef>
#include <vector>

namespace mg {
class Ref;

// Objects handed to autorelease() are released once when the pool is cleared;
// the director clears the current pool at the end of every frame. Containers
// that can be an object's last owner (the action manager, the scheduler, the
// event dispatcher, the scene stack, physics worlds, Lua's ownership) let go
// through it, so no engine method still on the stack sees the object freed.
class AutoreleasePool {
public:
    AutoreleasePool();  // becomes the current pool until destroyed
    ~AutoreleasePool();
    void addObject(Ref* object);
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    friend class PoolManager;
    struct Unmanaged {};
    explicit AutoreleasePool(Unmanaged) {}
    bool _managed = true;
    std::vector<Ref*> _objects;
};

class PoolManager {
public:
    static PoolManager* getInstance();
    AutoreleasePool* getCurrentPool() const { return _pools.back(); }
    void push(AutoreleasePool* pool) { _pools.push_back(pool); }
    void pop() { _pools.pop_back(); }

private:
    PoolManager();
    std::vector<AutoreleasePool*> _pools;
};

}  // namespace mg
