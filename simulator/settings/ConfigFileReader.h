#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/math/Size.h"
#include "simulator/settings/SimulatorScreenSize.h"

// Reads a project's "config.json": the initial view, the entry script, the
// ports and extra screen sizes.
class ConfigFileReader {
public:
    // Created on first use; the first call reads the "config.json" found by the file search.
    static ConfigFileReader* getInstance();
    static void destroyInstance();

    ConfigFileReader() = default;

    // Reads the file (the searched "config.json" when the path is empty) and
    // overwrites the fields whose members it finds.
    void readConfigFile(const std::string& path = "");

    mg::Size initViewSize() const { return _initViewSize; }
    void setInitViewSize(const mg::Size& size) { _initViewSize = size; }
    std::string viewName() const { return _viewName; }
    std::string entry() const { return _entry; }
    void setEntry(const std::string& entry) { _entry = entry; }
    bool isLandscape() const { return _isLandscape; }
    bool isWindowTop() const { return _isWindowTop; }
    int consolePort() const { return _consolePort; }
    void setConsolePort(int port) { _consolePort = port; }
    int uploadPort() const { return _uploadPort; }
    void setUploadPort(int port) { _uploadPort = port; }

    int screenSizeCount() const { return static_cast<int>(_screenSizes.size()); }
    // Throws std::out_of_range for an index outside the list.
    _SimulatorScreenSize screenSizeAt(int index) const { return _screenSizes.at(static_cast<size_t>(index)); }

private:
    void readInitConfig(const rapidjson::Value& init);
    void readScreenSizes(const rapidjson::Value& sizes);

    std::vector<_SimulatorScreenSize> _screenSizes;
    mg::Size _initViewSize{960.0f, 640.0f};
    std::string _viewName = "simulator";
    std::string _entry = "src/main.lua";
    bool _isLandscape = true;
    bool _isWindowTop = false;
    int _consolePort = 6010;
    int _uploadPort = 6020;
    rapidjson::Document _document;
};
