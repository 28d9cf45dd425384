/*
 * Wraps POSIX anonymous pipes. Reading pairs available, which asks FIONREAD for the byte count,
 * with read, which retries whenever a signal interrupts it.
 */
#include "desktop/Pipe.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "desktop/FailPoint.h"
#include "desktop/SystemError.h"

namespace desktop {

bool Pipe::create(Handle& readEnd, Handle& writeEnd) {
    if (FailPoint::trigger(FailPoint::Op::PipeCreate)) return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        setLastError(static_cast<uint32_t>(errno));
        return false;
    }
    readEnd.reset(fds[0]);
    writeEnd.reset(fds[1]);
    return true;
}

size_t Pipe::available(const Handle& readEnd) {
    int count = 0;
    // An unset end, a failing ioctl and a negative count all answer 0.
    if (!readEnd || ::ioctl(readEnd.get(), FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<size_t>(count);
}

long Pipe::read(const Handle& readEnd, char* buffer, size_t size) {
    if (!readEnd) return -1;
    for (;;) {
        ssize_t n = ::read(readEnd.get(), buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        // A non-blocking end with nothing to read answers 0, the same as end of data.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        setLastError(static_cast<uint32_t>(errno));
        return -1;
    }
}

}  // namespace desktop
