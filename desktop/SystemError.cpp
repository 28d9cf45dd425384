/*
 * Keeps one last error code per thread, 0 until that thread sets one.
 */
#include "desktop/SystemError.h"

namespace desktop {
namespace {
thread_local uint32_t t_lastError = 0;
}

uint32_t lastError() { return t_lastError; }
void setLastError(uint32_t code) { t_lastError = code; }

}  // namespace desktop
