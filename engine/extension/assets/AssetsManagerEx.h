#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/extension/assets/EventAssetsManagerEx.h"
#include "engine/extension/assets/Manifest.h"

namespace mg {
namespace extension {

// Updates a game's files from manifests (see Manifest.h). The local manifest
// is the one a finished update saved in the storage folder, else the file
// the manager was made with. checkUpdate fetches the remote version file
// (or the remote manifest when there is none) and tells whether the version
// differs; update then fetches the remote manifest and every asset whose
// hash differs from the local one's. An asset is kept only when its SHA-256
// is the manifest's. Once all are kept they are written below the storage
// folder (below the writable path), compressed ones extracted, the manifest
// saved, and the folder and the manifest's search paths put first in the
// search paths; nothing is written or searched before. Events reach the
// manager's listeners on the main thread. Only http and https URLs are fetched.
class AssetsManagerEx : public Ref {
public:
    enum class State {
        UNCHECKED,
        PREDOWNLOAD_VERSION,
        DOWNLOADING_VERSION,
        VERSION_LOADED,
        PREDOWNLOAD_MANIFEST,
        DOWNLOADING_MANIFEST,
        MANIFEST_LOADED,
        NEED_UPDATE,
        UPDATING,
        UP_TO_DATE,
        FAIL_TO_UPDATE,
    };
    // The name of the manifest saved in the storage folder.
    static constexpr const char* MANIFEST_FILE = "project.manifest";

    // manifestUrl: the local manifest's file; storagePath: the storage
    // folder (relative to the writable path, or absolute below it).
    static AssetsManagerEx* create(const std::string& manifestUrl, const std::string& storagePath);

    void checkUpdate();
    void update();
    // Fetches again the assets that failed in the last update.
    void downloadFailedAssets();

    State getState() const { return _state; }
    // The storage folder; empty when the path given would leave the writable path.
    const std::string& getStoragePath() const { return _storagePath; }
    Manifest* getLocalManifest() const { return _local; }
    Manifest* getRemoteManifest() const { return _remote; }
    const std::string& getEventName() const { return _eventName; }

private:
    AssetsManagerEx(const std::string& manifestUrl, const std::string& storagePath);
    ~AssetsManagerEx() override;

    using Next = std::function<void(bool ok, const std::vector<char>& body)>;
    // Calls next with the body of a 200 answer (ok), or after a failure or
    // a URL that may not be fetched; the manager is kept until then.
    void fetch(const std::string& url, const Next& next);
    void dispatch(EventAssetsManagerEx::EventCode code, const std::string& assetId = "",
                  const std::string& message = "", float percent = 0);
    void versionFetched(bool ok, const std::vector<char>& body);
    void manifestFetched(bool ok, const std::vector<char>& body);
    void startUpdate();
    void fetchAsset(const std::string& name);
    void assetFetched(const std::string& name, bool ok, const std::vector<char>& body);
    void finishUpdate();

    std::string _eventName;
    std::string _storagePath;
    Manifest* _local = nullptr;
    Manifest* _remote = nullptr;
    std::string _remoteText;
    State _state = State::UNCHECKED;
    bool _updateAfterCheck = false;
    std::map<std::string, std::vector<char>> _kept;  // verified assets, by name
    std::set<std::string> _pending;
    std::set<std::string> _failed;
    size_t _total = 0;
};

}  // namespace extension
}  // namespace mg
