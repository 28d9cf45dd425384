/*
 * Handle owns one file descriptor, where a negative value means it holds none, and closes the old
 * descriptor whenever it takes another.
 */
#include "platform/Handle.h"

#include <unistd.h>

namespace platform {

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

void Handle::reset(int fd) {
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
}

}  // namespace platform
