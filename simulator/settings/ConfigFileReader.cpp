/*
 * Loads a project's config.json into a reader that is created on first use and shared.
 * readConfigFile parses the file, then copies the init_cfg object (view size, name, orientation,
 * entry, ports, window-on-top) and the simulator_screen_size array into fields. A member that is
 * missing or has the wrong type leaves its field unchanged. The parsed document stays inside the
 * reader.
 */
#include "simulator/settings/ConfigFileReader.h"

#include <climits>
#include <cstdint>

#include "engine/platform/FileUtils.h"
#include "simulator/settings/JsonFile.h"

namespace {

// The reader made by getInstance. destroyInstance deletes it and clears this pointer, so the next
// getInstance builds a new reader and reads the file again.
ConfigFileReader* g_reader = nullptr;

// A port member: a non-negative integer; 0 or a value beyond int gives the default.
void readPort(const rapidjson::Value& object, const char* name, int defaultPort, int& port) {
    auto it = object.FindMember(name);
    // A missing member, or one that is not a non-negative integer, leaves the port as it was.
    // Example: 70000 is kept as 70000, while -1 or 60.5 change nothing.
    if (it == object.MemberEnd() || !it->value.IsUint64()) return;
    uint64_t value = it->value.GetUint64();
    port = value < 1 || value > static_cast<uint64_t>(INT_MAX) ? defaultPort : static_cast<int>(value);
}

// A member that is a string, or null.
const rapidjson::Value* stringMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? &it->value : nullptr;
}

const rapidjson::Value* boolMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsBool() ? &it->value : nullptr;
}

}  // namespace

ConfigFileReader* ConfigFileReader::getInstance() {
    if (!g_reader) {
        g_reader = new ConfigFileReader();
        g_reader->readConfigFile();
    }
    return g_reader;
}

void ConfigFileReader::destroyInstance() {
    delete g_reader;
    g_reader = nullptr;
}

void ConfigFileReader::readConfigFile(const std::string& path) {
    const std::string file = path.empty() ? mg::FileUtils::getInstance()->fullPathForFilename("config.json") : path;
    // An unreadable file, or one whose top level is not an object, leaves every field at its
    // earlier value.
    if (!readJsonFile(_document, file) || !_document.IsObject()) return;

    auto init = _document.FindMember("init_cfg");
    if (init != _document.MemberEnd() && init->value.IsObject()) readInitConfig(init->value);
    auto sizes = _document.FindMember("simulator_screen_size");
    if (sizes != _document.MemberEnd() && sizes->value.IsArray()) readScreenSizes(sizes->value);
}

void ConfigFileReader::readInitConfig(const rapidjson::Value& init) {
    auto width = init.FindMember("width");
    auto height = init.FindMember("height");
    // Both sides are needed; if either is missing or is not a non-negative integer, the previous
    // size stays.
    if (width != init.MemberEnd() && height != init.MemberEnd() && width->value.IsUint64() &&
        height->value.IsUint64()) {
        float w = static_cast<float>(width->value.GetUint64());
        float h = static_cast<float>(height->value.GetUint64());
        // The larger side always becomes the width: width 640 with height 960 gives a 960 x 640
        // view.
        _initViewSize = h > w ? mg::Size(h, w) : mg::Size(w, h);
    }
    if (auto* name = stringMember(init, "name")) _viewName = name->GetString();
    if (auto* landscape = boolMember(init, "isLandscape")) _isLandscape = landscape->GetBool();
    if (auto* entry = stringMember(init, "entry")) setEntry(entry->GetString());
    readPort(init, "consolePort", 6010, _consolePort);
    readPort(init, "uploadPort", 6020, _uploadPort);
    if (auto* top = boolMember(init, "isWindowTop")) _isWindowTop = top->GetBool();
}

void ConfigFileReader::readScreenSizes(const rapidjson::Value& sizes) {
    // Entries are appended, so reading a second file adds to the list instead of replacing it.
    for (const auto& item : sizes.GetArray()) {
        if (!item.IsObject()) continue;
        auto* title = stringMember(item, "title");
        auto width = item.FindMember("width");
        auto height = item.FindMember("height");
        if (!title || width == item.MemberEnd() || height == item.MemberEnd()) continue;
        // Each side must be a non-negative integer that fits an int.
        if (!width->value.IsInt() || !height->value.IsInt()) continue;
        int w = width->value.GetInt(), h = height->value.GetInt();
        // Example: a width of -1 is skipped here, and 4294967296 already fails IsInt above.
        if (w < 0 || h < 0) continue;
        _screenSizes.emplace_back(title->GetString(), w, h);
    }
}
