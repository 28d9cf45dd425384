/*
 * Runs a single-package update as a chain: update fetches the version file, versionFetched
 * compares its version with the stored one and fetches the package, and packageFetched checks the
 * hash and extracts it; any step may end in fail. checkUpdate reads the same file synchronously
 * through libcurl. _newVersion and _packageHash carry the version file from one step to the next,
 * and _updating blocks a second update until success or fail clears it.
 */
#include "engine/extension/assets/AssetsManager.h"

#include <curl/curl.h>

#include "engine/extension/assets/AssetsStorage.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/UserDefault.h"

namespace mg {
namespace extension {

namespace {

// Largest version file accepted, on both the libcurl and the HTTP client path.
constexpr size_t kVersionFileLimit = 64 * 1024;

// The first two lines of a text, without CR.
std::vector<std::string> firstLines(const std::vector<char>& body) {
    // Starts with one empty line, so lines[0] exists even for an empty body, which then reads as
    // no version. For "2.1\r\nab12\nrest" the result is {"2.1", "ab12"}.
    std::vector<std::string> lines(1);
    for (char c : body) {
        if (c == '\n') {
            if (lines.size() == 2) break;
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

size_t collect(char* data, size_t size, size_t count, void* out) {
    auto* body = static_cast<std::vector<char>*>(out);
    // Taking fewer bytes than offered makes libcurl abort with a write error, so a body over the
    // limit never counts as fetched.
    if (body->size() + size * count > kVersionFileLimit) return 0;
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

}  // namespace

AssetsManager::AssetsManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath) {
    setPackageUrl(packageUrl);
    setVersionFileUrl(versionFileUrl);
    setStoragePath(storagePath);
}

std::string AssetsManager::getVersion() { return UserDefault::getInstance()->getStringForKey(VERSION_KEY, ""); }

void AssetsManager::deleteVersion() { UserDefault::getInstance()->setStringForKey(VERSION_KEY, ""); }

void AssetsManager::setUserObject(Ref* userObject) {
    // The delegate is reached only through the user object; when that object is replaced by a
    // different one, the pointer is dropped.
    if (_delegate && dynamic_cast<AssetsManagerDelegateProtocol*>(getUserObject()) == _delegate &&
        userObject != getUserObject())
        _delegate = nullptr;
    Node::setUserObject(userObject);
}

bool AssetsManager::readVersionFile(const std::vector<char>& body) {
    std::vector<std::string> lines = firstLines(body);
    _newVersion = lines[0];
    _packageHash = lines.size() > 1 ? lines[1] : "";
    return !_newVersion.empty();
}

bool AssetsManager::checkUpdate() {
    if (!AssetsStorage::isFetchableUrl(_versionFileUrl)) return false;
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    std::vector<char> body;
    curl_easy_setopt(easy, CURLOPT_URL, _versionFileUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A timeout of 0 means 30 seconds; the same value bounds the connection and the whole
    // transfer.
    const long seconds = _timeout ? static_cast<long>(_timeout) : 30L;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, seconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    long code = 0;
    const bool fetched = curl_easy_perform(easy) == CURLE_OK &&
                         curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code == 200;
    curl_easy_cleanup(easy);
    // True only for a 200 answer whose non-empty first line differs from the stored version; with
    // none stored, any version is new.
    return fetched && readVersionFile(body) && _newVersion != getVersion();
}

void AssetsManager::update() {
    if (_updating) return;
    _updating = true;
    // _updating is set first, so fail, which clears it, leaves the manager ready for another
    // update.
    if (AssetsStorage::confine(_storagePath).empty()) return fail(ErrorCode::CREATE_FILE);
    fetch(_versionFileUrl, &AssetsManager::versionFetched);
}

void AssetsManager::fetch(const std::string& url, void (AssetsManager::*next)(bool, const std::vector<char>&)) {
    if (!AssetsStorage::isFetchableUrl(url)) return fail(ErrorCode::NETWORK);
    auto* request = new network::HttpRequest();
    request->setUrl(url);
    retain();  // until the answer came
    request->setResponseCallback([this, next](network::HttpClient*, network::HttpResponse* response) {
        const bool ok = response->isSucceed() && response->getResponseCode() == 200;
        (this->*next)(ok, response->getResponseData());
        // Released after next has run, so the manager outlives each step of the chain.
        release();
    });
    network::HttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void AssetsManager::versionFetched(bool ok, const std::vector<char>& body) {
    if (!ok || body.size() > kVersionFileLimit || !readVersionFile(body)) return fail(ErrorCode::NETWORK);
    // An equal version ends the update through onError with NO_NEW_VERSION.
    if (_newVersion == getVersion()) return fail(ErrorCode::NO_NEW_VERSION);
    fetch(_packageUrl, &AssetsManager::packageFetched);
}

void AssetsManager::packageFetched(bool ok, const std::vector<char>& body) {
    if (!ok) return fail(ErrorCode::NETWORK);
    // Progress is reported once, at 100, after the whole package has arrived.
    if (_delegate) _delegate->onProgress(100);
    const std::string folder = AssetsStorage::confine(_storagePath);
    if (folder.empty() || !FileUtils::getInstance()->createDirectory(folder)) return fail(ErrorCode::CREATE_FILE);
    // Nothing of a package whose hash differs is used.
    if (_packageHash.empty() || AssetsStorage::sha256(body) != _packageHash ||
        !AssetsStorage::extractZip(body, folder))
        return fail(ErrorCode::UNCOMPRESS);
    // The version is stored only after a verified package was extracted, so after any failure the
    // next update fetches the package again.
    UserDefault::getInstance()->setStringForKey(VERSION_KEY, _newVersion);
    UserDefault::getInstance()->flush();
    FileUtils::getInstance()->addSearchPath(folder, true);
    // Cleared before onSuccess, so the delegate can start another update from it.
    _updating = false;
    if (_delegate) _delegate->onSuccess();
}

void AssetsManager::fail(ErrorCode code) {
    _updating = false;
    if (_delegate) _delegate->onError(code);
}

}  // namespace extension
}  // namespace mg
