#pragma once
#include <string>

// One device screen size offered by the View menu or listed in "config.json".
struct _SimulatorScreenSize {
    _SimulatorScreenSize(const std::string& title, int width, int height)
        : title(title), width(width), height(height) {}

    std::string title;
    int width;
    int height;
};
