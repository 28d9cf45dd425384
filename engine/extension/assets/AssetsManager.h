#pragma once
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/extension/assets/AssetsManagerDelegateProtocol.h"

namespace mg {
namespace extension {

// Updates a game's files from a version file and a package. The version
// file holds the new version on its first line and the SHA-256 of the
// package (lower-case hex) on its second. update() fetches it; for a version other than
// the one stored in the user defaults it fetches the package, checks its
// hash, extracts the zip archive into the storage folder (below the writable
// path), stores the version and puts the folder first in the search paths.
// The delegate hears of progress, success or the error that ended the
// update, on the main thread. Only http and https URLs are fetched.
class AssetsManager : public Node {
public:
    using ErrorCode = AssetsManagerDelegateProtocol::ErrorCode;
    // The user-default key of the version in use.
    static constexpr const char* VERSION_KEY = "current-version-code";

    // Null texts leave the URLs empty and the storage at the writable path.
    AssetsManager(const char* packageUrl = nullptr, const char* versionFileUrl = nullptr,
                  const char* storagePath = nullptr);

    // Fetches the version file now (waiting at most the connection timeout
    // for the answer): whether it names a version other than the stored one.
    bool checkUpdate();
    // Starts an update; one at a time.
    void update();

    const char* getPackageUrl() const { return _packageUrl.c_str(); }
    void setPackageUrl(const char* url) { _packageUrl = url ? url : ""; }
    const char* getVersionFileUrl() const { return _versionFileUrl.c_str(); }
    void setVersionFileUrl(const char* url) { _versionFileUrl = url ? url : ""; }
    const char* getStoragePath() const { return _storagePath.c_str(); }
    void setStoragePath(const char* path) { _storagePath = path ? path : ""; }
    // Seconds that checkUpdate waits; 0 for 30.
    void setConnectionTimeout(unsigned int timeout) { _timeout = timeout; }
    unsigned int getConnectionTimeout() const { return _timeout; }
    // The stored version ("" for none); deleteVersion forgets it.
    std::string getVersion();
    void deleteVersion();

    // The delegate is not retained: it lives as the manager's user object
    // and is forgotten when that object is replaced.
    void setDelegate(AssetsManagerDelegateProtocol* delegate) { _delegate = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return _delegate; }
    void setUserObject(Ref* userObject) override;

private:
    // The version file's two lines; false when it has no version.
    bool readVersionFile(const std::vector<char>& body);
    void fetch(const std::string& url, void (AssetsManager::*next)(bool ok, const std::vector<char>& body));
    void versionFetched(bool ok, const std::vector<char>& body);
    void packageFetched(bool ok, const std::vector<char>& body);
    void fail(ErrorCode code);

    std::string _packageUrl;
    std::string _versionFileUrl;
    std::string _storagePath;
    unsigned int _timeout = 0;
    AssetsManagerDelegateProtocol* _delegate = nullptr;
    bool _updating = false;
    std::string _newVersion;
    std::string _packageHash;
};

}  // namespace extension
}  // namespace mg
