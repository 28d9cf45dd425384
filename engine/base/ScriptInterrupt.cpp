#include "engine/base/ScriptInterrupt.h"

#include <atomic>

namespace mg::scriptinterrupt {
namespace {
using Handler = void (*)();
std::atomic<Handler> g_request{nullptr};
std::atomic<Handler> g_clear{nullptr};
static_assert(std::atomic<Handler>::is_always_lock_free, "read in signal handlers");
}  // namespace

void setHandlers(void (*request)(), void (*clear)()) {
    g_request.store(request);
    g_clear.store(clear);
}

bool available() { return g_request.load() != nullptr; }

void request() {
    if (Handler handler = g_request.load()) handler();
}

void clear() {
    if (Handler handler = g_clear.load()) handler();
}

}  // namespace mg::scriptinterrupt
