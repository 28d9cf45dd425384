/*
 * get calls the most recently set provider each time, and gives null while none is set.
 */
#include "engine/renderer/RendererHost.h"

namespace mg {
namespace {

RendererHost* (*g_provider)() = nullptr;

}  // namespace

RendererHost* RendererHost::get() { return g_provider ? g_provider() : nullptr; }

void RendererHost::setProvider(RendererHost* (*provider)()) { g_provider = provider; }

}  // namespace mg
