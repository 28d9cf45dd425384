#pragma once
#include <optional>
#include <vector>

#include "engine/math/Size.h"
#include "simulator/settings/SimulatorScreenSize.h"

// The fixed list of device screen sizes of the View menu.
class ScreenSizePresets {
public:
    static ScreenSizePresets* getInstance();

    int presetCount() const { return static_cast<int>(_presets.size()); }
    // A copy of the preset, or nothing when the index is outside the list.
    std::optional<_SimulatorScreenSize> presetAt(int index) const;
    // The index of the preset matching the size in either orientation, or -1.
    int indexOfSize(const mg::Size& size) const;

private:
    ScreenSizePresets();

    std::vector<_SimulatorScreenSize> _presets;
};
