#pragma once
#include <cstddef>

#include "desktop/Handle.h"

namespace desktop {

// Anonymous pipes. Both ends close on exec: a child process gets an end only
// when it is handed over as one of its standard streams.
class Pipe {
public:
    // False on failure, with the system error as the last error.
    static bool create(Handle& readEnd, Handle& writeEnd);
    // Bytes a read would return now; 0 when none or when the end is not a pipe.
    static size_t available(const Handle& readEnd);
    // Reads at most size bytes: the count, 0 at end of data, -1 on failure.
    // Called after available() reported bytes, it does not wait.
    static long read(const Handle& readEnd, char* buffer, size_t size);
};

}  // namespace desktop
