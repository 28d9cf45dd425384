#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {
namespace extension {

// A manifest of a game's files, a JSON object:
//
//     {"version": "1.2", "packageUrl": "http://host/files/",
//      "remoteManifestUrl": "http://host/project.manifest",
//      "remoteVersionUrl": "http://host/version.manifest",
//      "assets": {"img/a.png": {"sha256": "<hex>"}, "lvl.zip": {"sha256": "<hex>", "compressed": true}},
//      "searchPaths": ["img"]}
//
// Every member is optional. An asset is fetched from the package URL
// followed by its name; a compressed one is a zip archive extracted where it
// lies. A version file is a manifest of which only the version is read.
class Manifest : public Ref {
public:
    struct Asset {
        std::string sha256;  // lower-case hex
        bool compressed = false;
    };

    // Null for text that is not such a JSON object.
    static Manifest* create(const std::string& json);

    bool isVersionLoaded() const { return _versionLoaded; }
    bool isLoaded() const { return _loaded; }
    const std::string& getPackageUrl() const { return _packageUrl; }
    const std::string& getManifestFileUrl() const { return _manifestUrl; }
    const std::string& getVersionFileUrl() const { return _versionUrl; }
    const std::string& getVersion() const { return _version; }
    std::vector<std::string> getSearchPaths() const { return _searchPaths; }
    const std::map<std::string, Asset>& getAssets() const { return _assets; }

private:
    Manifest() = default;
    bool parse(const std::string& json);

    bool _versionLoaded = false;
    bool _loaded = false;
    std::string _packageUrl;
    std::string _manifestUrl;
    std::string _versionUrl;
    std::string _version;
    std::vector<std::string> _searchPaths;
    std::map<std::string, Asset> _assets;
};

}  // namespace extension
}  // namespace mg
