/*
 * Drives a manifest-based update as a chain of asynchronous fetches: checkUpdate runs through
 * versionFetched and manifestFetched, and update sets _updateAfterCheck so that a new version goes
 * on into startUpdate, assetFetched for each changed asset, and finishUpdate. _state decides which
 * calls may start, while _pending, _failed, _kept and _total carry one round. Each fetch retains
 * the manager until its callback has run.
 */
#include "engine/extension/assets/AssetsManagerEx.h"

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/extension/assets/AssetsStorage.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace mg {
namespace extension {

using Code = EventAssetsManagerEx::EventCode;

AssetsManagerEx* AssetsManagerEx::create(const std::string& manifestUrl, const std::string& storagePath) {
    auto* manager = new AssetsManagerEx(manifestUrl, storagePath);
    manager->autorelease();
    return manager;
}

AssetsManagerEx::AssetsManagerEx(const std::string& manifestUrl, const std::string& storagePath)
    : _storagePath(AssetsStorage::confine(storagePath)) {
    // Each manager gets its own event name, the first being "AssetsManagerEx#1", so listeners can
    // tell managers apart.
    static unsigned int made = 0;
    _eventName = "AssetsManagerEx#" + std::to_string(++made);
    FileUtils* files = FileUtils::getInstance();
    const std::string saved = _storagePath.empty() ? "" : _storagePath + MANIFEST_FILE;
    // A manifest saved by a finished update wins over the given file; with no storage folder, only
    // the given file is read.
    const std::string text = !saved.empty() && files->isFileExist(saved) ? files->getStringFromFile(saved)
                                                                         : files->getStringFromFile(manifestUrl);
    // When Manifest::create gives null, checkUpdate and update report ERROR_NO_LOCAL_MANIFEST.
    replaceRetained(_local, Manifest::create(text));
}

AssetsManagerEx::~AssetsManagerEx() {
    MG_SAFE_RELEASE(_local);
    MG_SAFE_RELEASE(_remote);
}

void AssetsManagerEx::dispatch(Code code, const std::string& assetId, const std::string& message, float percent) {
    EventAssetsManagerEx event(_eventName, this, code, percent, percent, assetId, message);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void AssetsManagerEx::fetch(const std::string& url, const Next& next) {
    // An unfetchable URL calls next before fetch returns, so callers set their state before
    // calling fetch.
    if (!AssetsStorage::isFetchableUrl(url)) return next(false, {});
    auto* request = new network::HttpRequest();
    request->setUrl(url);
    retain();  // until the answer came
    request->setResponseCallback([this, next](network::HttpClient*, network::HttpResponse* response) {
        next(response->isSucceed() && response->getResponseCode() == 200, response->getResponseData());
        release();
    });
    network::HttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void AssetsManagerEx::checkUpdate() {
    RefHold hold(this);  // the listeners of its events may let the manager go
    if (_state == State::DOWNLOADING_VERSION || _state == State::DOWNLOADING_MANIFEST || _state == State::UPDATING)
        return;
    if (!_local) return dispatch(Code::ERROR_NO_LOCAL_MANIFEST);
    if (!_local->getVersionFileUrl().empty()) {
        _state = State::DOWNLOADING_VERSION;
        fetch(_local->getVersionFileUrl(), [this](bool ok, const std::vector<char>& body) { versionFetched(ok, body); });
    } else {
        _state = State::DOWNLOADING_MANIFEST;
        fetch(_local->getManifestFileUrl(), [this](bool ok, const std::vector<char>& body) { manifestFetched(ok, body); });
    }
}

void AssetsManagerEx::versionFetched(bool ok, const std::vector<char>& body) {
    Manifest* version = ok ? Manifest::create(std::string(body.begin(), body.end())) : nullptr;
    // Only a parsed version file equal to the local version ends the check here.
    if (version && version->getVersion() == _local->getVersion()) {
        _state = State::UP_TO_DATE;
        _updateAfterCheck = false;
        return dispatch(Code::ALREADY_UP_TO_DATE);
    }
    // A new version, or no version file to tell: the manifest decides.
    _state = State::DOWNLOADING_MANIFEST;
    fetch(_local->getManifestFileUrl(), [this](bool ok, const std::vector<char>& body) { manifestFetched(ok, body); });
}

void AssetsManagerEx::manifestFetched(bool ok, const std::vector<char>& body) {
    if (!ok) {
        // A failed fetch returns to UNCHECKED and drops a requested update, so a later check does
        // not start one by itself.
        _state = State::UNCHECKED;
        _updateAfterCheck = false;
        return dispatch(Code::ERROR_DOWNLOAD_MANIFEST);
    }
    std::string text(body.begin(), body.end());
    Manifest* remote = Manifest::create(text);
    if (!remote) {
        _state = State::UNCHECKED;
        _updateAfterCheck = false;
        return dispatch(Code::ERROR_PARSE_MANIFEST);
    }
    replaceRetained(_remote, remote);
    // The text is kept so that finishUpdate can save it as the new local manifest.
    _remoteText = std::move(text);
    if (remote->getVersion() == _local->getVersion()) {
        _state = State::UP_TO_DATE;
        _updateAfterCheck = false;
        return dispatch(Code::ALREADY_UP_TO_DATE);
    }
    _state = State::NEED_UPDATE;
    dispatch(Code::NEW_VERSION_FOUND);
    // NEW_VERSION_FOUND reaches listeners before the update starts.
    if (_updateAfterCheck) startUpdate();
}

void AssetsManagerEx::update() {
    RefHold hold(this);  // the listeners of its events may let the manager go
    if (!_local) return dispatch(Code::ERROR_NO_LOCAL_MANIFEST);
    // After a check found a new version the update starts at once; otherwise it checks first and
    // goes on through _updateAfterCheck.
    if (_state == State::NEED_UPDATE) return startUpdate();
    if (_state == State::UP_TO_DATE) return dispatch(Code::ALREADY_UP_TO_DATE);
    _updateAfterCheck = true;
    checkUpdate();
}

void AssetsManagerEx::startUpdate() {
    _updateAfterCheck = false;
    if (_storagePath.empty()) {
        _state = State::FAIL_TO_UPDATE;
        return dispatch(Code::UPDATE_FAILED, "", "storage outside the writable path");
    }
    _state = State::UPDATING;
    _kept.clear();
    _failed.clear();
    _pending.clear();
    const auto& had = _local->getAssets();
    for (const auto& asset : _remote->getAssets()) {
        auto old = had.find(asset.first);
        // Assets whose hash matches the local one are skipped: for local {a:h1, b:h2} and remote
        // {a:h1, b:h3, c:h4}, only b and c are fetched.
        if (old != had.end() && old->second.sha256 == asset.second.sha256) continue;
        if (AssetsStorage::isPlainRelativePath(asset.first)) {
            _pending.insert(asset.first);
        } else {
            // Names that could leave the storage folder fail at once and are never fetched.
            _failed.insert(asset.first);
            dispatch(Code::ERROR_UPDATING, asset.first, "path outside the storage");
        }
    }
    // Rejected names count in the total: with one rejected and three pending, _total is 4 and the
    // first answer reports 50.
    _total = _pending.size() + _failed.size();
    // With nothing to fetch, finishUpdate runs at once and fails if any name was rejected.
    if (_pending.empty()) return finishUpdate();
    // A copy is iterated because fetch may call assetFetched synchronously, and that erases from
    // _pending.
    const std::set<std::string> names = _pending;
    for (const std::string& name : names) fetchAsset(name);
}

void AssetsManagerEx::downloadFailedAssets() {
    RefHold hold(this);  // the listeners of its events may let the manager go
    if (_state != State::FAIL_TO_UPDATE || !_remote || _storagePath.empty()) return;
    _state = State::UPDATING;
    _pending.clear();
    // Names that are not plain relative paths are dropped rather than fetched again.
    for (const std::string& name : _failed)
        if (AssetsStorage::isPlainRelativePath(name)) _pending.insert(name);
    _failed.clear();
    _total = _pending.size();
    // _kept still holds the assets verified in the failed round, since finishUpdate returned
    // before clearing it, so they are written with these.
    if (_pending.empty()) return finishUpdate();
    const std::set<std::string> names = _pending;
    for (const std::string& name : names) fetchAsset(name);
}

void AssetsManagerEx::fetchAsset(const std::string& name) {
    fetch(_remote->getPackageUrl() + name,
          [this, name](bool ok, const std::vector<char>& body) { assetFetched(name, ok, body); });
}

void AssetsManagerEx::assetFetched(const std::string& name, bool ok, const std::vector<char>& body) {
    // A name no longer in _pending is ignored, so each name counts once.
    if (!_pending.erase(name)) return;
    auto asset = _remote->getAssets().find(name);
    if (!ok) {
        _failed.insert(name);
        dispatch(Code::ERROR_UPDATING, name, "download failed");
    } else if (asset == _remote->getAssets().end() || AssetsStorage::sha256(body) != asset->second.sha256) {
        _failed.insert(name);
        dispatch(Code::ERROR_UPDATING, name, "hash mismatch");
    } else {
        // Verified bodies stay in memory; nothing is written until the round ends without
        // failures.
        _kept[name] = body;
        dispatch(Code::ASSET_UPDATED, name);
    }
    const float done = static_cast<float>(_total - _pending.size());
    dispatch(Code::UPDATE_PROGRESSION, name, "", _total ? done * 100.0f / static_cast<float>(_total) : 100.0f);
    if (_pending.empty()) finishUpdate();
}

void AssetsManagerEx::finishUpdate() {
    if (!_failed.empty()) {
        _state = State::FAIL_TO_UPDATE;
        return dispatch(Code::UPDATE_FAILED);
    }
    for (const auto& kept : _kept) {
        const bool compressed = _remote->getAssets().at(kept.first).compressed;
        // Compressed assets are extracted into the storage folder itself; others are written under
        // their own names.
        if (compressed ? AssetsStorage::extractZip(kept.second, _storagePath)
                       : AssetsStorage::write(_storagePath, kept.first, kept.second))
            continue;
        _failed.insert(kept.first);
        dispatch(compressed ? Code::ERROR_DECOMPRESS : Code::ERROR_UPDATING, kept.first, "not written");
    }
    _kept.clear();
    // The manifest is saved only when every asset was written, so otherwise the next start reads
    // the old one.
    if (!_failed.empty() ||
        !AssetsStorage::write(_storagePath, MANIFEST_FILE, std::vector<char>(_remoteText.begin(), _remoteText.end()))) {
        _state = State::FAIL_TO_UPDATE;
        return dispatch(Code::UPDATE_FAILED);
    }
    replaceRetained(_local, _remote);
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> paths = _local->getSearchPaths();
    // Adding in reverse order, each at the front, keeps the manifest's order: paths {p1, p2} end
    // up as storage, storage+p1, storage+p2 ahead of older ones.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        if (AssetsStorage::isPlainRelativePath(*path)) files->addSearchPath(_storagePath + *path, true);
    files->addSearchPath(_storagePath, true);
    _state = State::UP_TO_DATE;
    dispatch(Code::UPDATE_FINISHED);
}

}  // namespace extension
}  // namespace mg
