/*
 * A move-only owner of one file descriptor, which is -1 when empty. A move hands the descriptor
 * over and leaves the source at -1. release gives it up without closing it, and reset and the
 * destructor close any non-negative descriptor.
 */
#pragma once

namespace desktop {

// Owns one file descriptor and closes it.
class Handle {
public:
    Handle() = default;
    explicit Handle(int fd) : _fd(fd) {}
    ~Handle() { close(); }
    Handle(Handle&& other) noexcept : _fd(other.release()) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int get() const { return _fd; }
    bool isSet() const { return _fd >= 0; }
    explicit operator bool() const { return isSet(); }
    int release() {
        int fd = _fd;
        _fd = -1;
        return fd;
    }
    void reset(int fd = -1);
    void close() { reset(); }

private:
    int _fd = -1;
};

}  // namespace desktop
