/*
 * Keeps one shared list of twelve device screen sizes and looks them up by index or by size. Each
 * preset is stored with its narrow side first, so a size given in either orientation matches it.
 */
#include "simulator/settings/ScreenSizePresets.h"

#include <algorithm>

ScreenSizePresets* ScreenSizePresets::getInstance() {
    // The list is built on the first call and kept for the rest of the program, and C++ runs this
    // static's initialization only once even when several threads call at the same time.
    static ScreenSizePresets* instance = new ScreenSizePresets();
    return instance;
}

ScreenSizePresets::ScreenSizePresets()
    : _presets{
          {"iPhone 3Gs (320x480)", 320, 480},      {"iPhone 4 (640x960)", 640, 960},
          {"iPhone 5 (640x1136)", 640, 1136},      {"iPad (768x1024)", 768, 1024},
          {"iPad Retina (1536x2048)", 1536, 2048}, {"Android (480x800)", 480, 800},
          {"Android (480x854)", 480, 854},         {"Android (540x960)", 540, 960},
          {"Android (600x1024)", 600, 1024},       {"Android (720x1280)", 720, 1280},
          {"Android (800x1280)", 800, 1280},       {"Android (1080x1920)", 1080, 1920},
      } {}

std::optional<_SimulatorScreenSize> ScreenSizePresets::presetAt(int index) const {
    // Each index outside [0, presetCount()) gives nothing, negatives included, so the cast below
    // never wraps.
    if (index < 0 || index >= presetCount()) return std::nullopt;
    return _presets[static_cast<size_t>(index)];
}

int ScreenSizePresets::indexOfSize(const mg::Size& size) const {
    // Sides beyond any preset (or NaN) cannot match; this also keeps the casts defined.
    const float limit = 1.0e6f;
    if (!(size.width > -limit && size.width < limit && size.height > -limit && size.height < limit)) return -1;
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    for (int i = 0; i < presetCount(); ++i) {
        const auto& preset = _presets[static_cast<size_t>(i)];
        // The size is put narrow side first to match the presets, and the casts truncate. For
        // example, 1136.7x640 becomes w 1136, h 640, which matches "iPhone 5 (640x1136)" at index
        // 2.
        if (preset.width == std::min(w, h) && preset.height == std::max(w, h)) return i;
    }
    return -1;
}
