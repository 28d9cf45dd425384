/*
 * Reads manifest JSON with rapidjson into a Manifest. Only the outer value must be an object.
 * Members that are missing or of the wrong type read as empty or false rather than failing the
 * parse.
 */
#include "engine/extension/assets/Manifest.h"

#include <rapidjson/document.h>

namespace mg {
namespace extension {

namespace {

// Gives "" when the key is absent or its value is not a string, e.g. "version": 2.
std::string text(const rapidjson::Value& object, const char* key) {
    auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

}  // namespace

Manifest* Manifest::create(const std::string& json) {
    auto* manifest = new Manifest();
    manifest->autorelease();
    // On failure the autoreleased object is left for the pool to release.
    return manifest->parse(json) ? manifest : nullptr;
}

bool Manifest::parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    _version = text(document, "version");
    _packageUrl = text(document, "packageUrl");
    _manifestUrl = text(document, "remoteManifestUrl");
    _versionUrl = text(document, "remoteVersionUrl");
    auto paths = document.FindMember("searchPaths");
    if (paths != document.MemberEnd() && paths->value.IsArray())
        for (const auto& path : paths->value.GetArray())
            if (path.IsString()) _searchPaths.push_back(path.GetString());
    auto assets = document.FindMember("assets");
    if (assets != document.MemberEnd() && assets->value.IsObject()) {
        for (const auto& entry : assets->value.GetObject()) {
            // An asset whose value is not an object is skipped.
            if (!entry.value.IsObject()) continue;
            Asset asset;
            asset.sha256 = text(entry.value, "sha256");
            auto compressed = entry.value.FindMember("compressed");
            // Only a JSON true counts: "compressed": "yes" or 1 reads as false.
            asset.compressed = compressed != entry.value.MemberEnd() && compressed->value.IsBool() &&
                               compressed->value.GetBool();
            // With a name given twice, the later entry overwrites the earlier one in the map.
            _assets[entry.name.GetString()] = asset;
        }
    }
    // Both flags are set by any successful parse, whether the text was a full manifest or a
    // version file.
    _versionLoaded = true;
    _loaded = true;
    return true;
}

}  // namespace extension
}  // namespace mg
