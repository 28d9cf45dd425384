#pragma once

namespace mg {

// Sets a flag for a scope and gives it back its value on exit, also when a
// script error unwinds the scope. entered() is false when the flag was set
// already (the scope is nested in another that set it).
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag), _saved(flag) { _flag = true; }
    ~ScopedFlag() { _flag = _saved; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

    bool entered() const { return !_saved; }

private:
    bool& _flag;
    bool _saved;
};

}  // namespace mg
