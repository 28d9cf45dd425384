#include "engine/base/ScriptInterrupt.h"

#include <atomic>

namespace mg::scriptinterrupt {
namespace {
using Request = bool (*)();
using Clear = void (*)();
std::atomic<Request> g_request{nullptr};
std::atomic<Clear> g_clear{nullptr};
static_assert(std::atomic<Request>::is_always_lock_free, "read in signal handlers");
}  // namespace

void setHandlers(bool (*request)(), void (*clear)()) {
    g_request.store(request);
    g_clear.store(clear);
}

bool request() {
    Request handler = g_request.load();
    return handler && handler();
}

void clear() {
    if (Clear handler = g_clear.load()) handler();
}

}  // namespace mg::scriptinterrupt
