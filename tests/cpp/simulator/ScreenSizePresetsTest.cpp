/*
 * Checks the table of screen presets. It is reached through one shared instance and holds twelve
 * titled sizes in a fixed order. It rejects any index outside 0 to 11 and finds the preset that
 * matches a given frame size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulator/settings/ScreenSizePresets.h"

namespace {

TEST(ScreenSizePresets, TheTwelvePresetsInOrder) {
    const _SimulatorScreenSize expected[] = {
        {"iPhone 3Gs (320x480)", 320, 480},      {"iPhone 4 (640x960)", 640, 960},
        {"iPhone 5 (640x1136)", 640, 1136},      {"iPad (768x1024)", 768, 1024},
        {"iPad Retina (1536x2048)", 1536, 2048}, {"Android (480x800)", 480, 800},
        {"Android (480x854)", 480, 854},         {"Android (540x960)", 540, 960},
        {"Android (600x1024)", 600, 1024},       {"Android (720x1280)", 720, 1280},
        {"Android (800x1280)", 800, 1280},       {"Android (1080x1920)", 1080, 1920},
    };
    auto* presets = ScreenSizePresets::getInstance();
    // Both calls must return the same instance.
    EXPECT_EQ(presets, ScreenSizePresets::getInstance());
    ASSERT_EQ(presets->presetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        auto preset = presets->presetAt(i);
        ASSERT_TRUE(preset.has_value());
        EXPECT_EQ(preset->title, expected[i].title);
        EXPECT_EQ(preset->width, expected[i].width);
        EXPECT_EQ(preset->height, expected[i].height);
    }
}

TEST(ScreenSizePresets, IndexFromOutsideIsBoundsChecked) {
    auto* presets = ScreenSizePresets::getInstance();
    // Both extremes of int are rejected as well as -1 and 12.
    for (int index : {-1, 12, 13, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_FALSE(presets->presetAt(index).has_value()) << index;
}

TEST(ScreenSizePresets, IndexOfSize) {
    const float nan = std::nanf("");
    // Either orientation matches, and fractions are dropped before comparing, so 720.9 x 1280.5
    // finds the 720 x 1280 preset. Sizes that match no preset give -1, as do zero, negative, NaN
    // and huge sizes.
    const std::pair<mg::Size, int> cases[] = {
        {{960, 640}, 1},        {{640, 960}, 1},  {{1280, 720}, 9}, {{720.9f, 1280.5f}, 9},
        {{800, 1280}, 10},      {{320, 480}, 0},  {{1920, 1080}, 11}, {{1024, 1024}, -1},
        {{500, 500}, -1},       {{0, 0}, -1},     {{-640, -960}, -1}, {{nan, 640}, -1},
        {{1e30f, 640}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenSizePresets::getInstance()->indexOfSize(c.first), c.second)
            << c.first.width << "x" << c.first.height;
}

}  // namespace
