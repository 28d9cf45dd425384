/*
 * Fonts are allocated on the heap and their addresses are tracked in a function-local static set,
 * which isLive and liveCount read. destroy deletes only pointers found in the set, so a second
 * destroy of the same pointer fails with InvalidHandle.
 */
#include "desktop/Font.h"

#include <unordered_set>

#include "desktop/FailPoint.h"
#include "desktop/SystemError.h"

namespace desktop {
namespace {
std::unordered_set<const Font*>& liveFonts() {
    static std::unordered_set<const Font*> fonts;
    return fonts;
}
}  // namespace

Font* Font::create(const FontDesc& desc) {
    // The error code has already been set by trigger.
    if (FailPoint::trigger(FailPoint::Op::FontCreate)) return nullptr;
    Font* font = new Font(desc);
    liveFonts().insert(font);
    return font;
}

bool Font::destroy(Font* font) {
    if (!liveFonts().erase(font)) {
        setLastError(errc::InvalidHandle);
        return false;
    }
    delete font;
    return true;
}

bool Font::isLive(const Font* font) { return liveFonts().count(font) != 0; }

size_t Font::liveCount() { return liveFonts().size(); }

}  // namespace desktop
