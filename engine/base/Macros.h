#pragma once

namespace mg {
// Offers a failed assertion to the script engine; logs "Assert failed: %s"
// when the script engine does not take it. The stand-in never aborts: callers
// go on or return as the code after the check says.
void assertFailed(const char* message);
}  // namespace mg

#define MG_ASSERT(cond, msg)                              \
    do {                                                  \
        if (!(cond)) ::mg::assertFailed(msg);             \
    } while (0)

#define MG_ASSERT_RETURN(cond, msg, ...)                  \
    do {                                                  \
        if (!(cond)) {                                    \
            ::mg::assertFailed(msg);                      \
            return __VA_ARGS__;                           \
        }                                                 \
    } while (0)

#define MG_SAFE_RELEASE(p)         \
    do {                           \
        if (p) (p)->release();     \
    } while (0)
#define MG_SAFE_RELEASE_NULL(p)    \
    do {                           \
        if (p) {                   \
            (p)->release();        \
            (p) = nullptr;         \
        }                          \
    } while (0)
#define MG_SAFE_RETAIN(p)          \
    do {                           \
        if (p) (p)->retain();      \
    } while (0)
