#pragma once

namespace mg {

// Counts the open levels of a recursion in levels (a counter of the
// recursion's own) for a scope: entered() is false, and nothing counted,
// once limit levels are open. The count goes down on exit, also when a
// script error unwinds the scope.
class LevelGuard {
public:
    LevelGuard(int& levels, int limit) : _levels(levels), _entered(levels < limit) {
        if (_entered) ++_levels;
    }
    ~LevelGuard() {
        if (_entered) --_levels;
    }
    LevelGuard(const LevelGuard&) = delete;
    LevelGuard& operator=(const LevelGuard&) = delete;

    bool entered() const { return _entered; }

private:
    int& _levels;
    bool _entered;
};

}  // namespace mg
