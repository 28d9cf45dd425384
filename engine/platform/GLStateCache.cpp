/*
 * Tracks which vertex attribute arrays are enabled, so enableVertexAttribs issues GL calls only
 * for arrays whose state changes. GLContext::makeCurrent invalidates the cache whenever a context
 * becomes current.
 */
#include "engine/platform/GLPrototypes.h"

#include "engine/platform/GLStateCache.h"

#include "engine/platform/GLContext.h"

namespace mg {
namespace GL {
namespace {

uint32_t g_attributeFlags = 0;
bool g_attributesKnown = false;

}  // namespace

void enableVertexAttribs(uint32_t flags) {
    if (!GLContext::current()) return;
    for (uint32_t i = 0; i < MAX_VERTEX_ATTRIBS; ++i) {
        const uint32_t bit = 1u << i;
        const bool enabled = (flags & bit) != 0;
        // Until the cache is known, every one of the 16 arrays is set.
        if (g_attributesKnown && enabled == ((g_attributeFlags & bit) != 0)) continue;
        if (enabled)
            glEnableVertexAttribArray(i);
        else
            glDisableVertexAttribArray(i);
    }
    g_attributeFlags = flags;
    g_attributesKnown = true;
}

void invalidateStateCache() { g_attributesKnown = false; }

}  // namespace GL
}  // namespace mg
