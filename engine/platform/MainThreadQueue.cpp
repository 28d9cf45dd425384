/*
 * current() calls the function installed by setProvider each time, and gives null while none is
 * installed.
 */
#include "engine/platform/MainThreadQueue.h"

namespace mg {
namespace {

MainThreadQueue* (*g_provider)() = nullptr;

}  // namespace

MainThreadQueue* MainThreadQueue::current() { return g_provider ? g_provider() : nullptr; }

void MainThreadQueue::setProvider(MainThreadQueue* (*provider)()) { g_provider = provider; }

}  // namespace mg
