/*
 * Any descriptor held is closed whenever reset or move assignment replaces it.
 */
#include "desktop/Handle.h"

#include <unistd.h>

namespace desktop {

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

void Handle::reset(int fd) {
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
}

}  // namespace desktop
