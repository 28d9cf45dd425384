#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mg {

const Data Data::Null;

namespace {
FileUtils* g_fileUtils = nullptr;

bool statIs(const std::string& path, mode_t type) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

bool readWhole(const std::string& path, std::vector<unsigned char>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

FileUtils::FileUtils() { _searchPaths.push_back(_defaultResRootPath); }

FileUtils::~FileUtils() = default;

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::normalizeDir(const std::string& path) const {
    std::string dir = isAbsolutePath(path) || path.empty() ? path : _defaultResRootPath + path;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::string root = path;
    if (!root.empty() && root.back() != '/') root += '/';
    if (root == _defaultResRootPath) return;
    auto it = std::find(_searchPaths.begin(), _searchPaths.end(), _defaultResRootPath);
    if (it != _searchPaths.end()) *it = root;
    _defaultResRootPath = root;
    _fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    bool hasRoot = false;
    for (const auto& p : paths) {
        std::string dir = normalizeDir(p);
        if (dir == _defaultResRootPath) hasRoot = true;
        _searchPaths.push_back(dir);
    }
    if (!hasRoot) _searchPaths.push_back(_defaultResRootPath);
    _fullPathCache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string dir = normalizeDir(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), dir);
    else
        _searchPaths.push_back(dir);
    _fullPathCache.clear();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
    _resolutionsOrder.clear();
    bool hasEmpty = false;
    for (auto dir : order) {
        if (!dir.empty() && dir.back() != '/') dir += '/';
        if (dir.empty()) hasEmpty = true;
        _resolutionsOrder.push_back(dir);
    }
    if (!hasEmpty) _resolutionsOrder.push_back("");
    _fullPathCache.clear();
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
    std::string dir = order;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (front)
        _resolutionsOrder.insert(_resolutionsOrder.begin(), dir);
    else
        _resolutionsOrder.push_back(dir);
    _fullPathCache.clear();
}

void FileUtils::setFilenameLookupDictionary(const std::unordered_map<std::string, std::string>& dict) {
    _filenameLookup = dict;
    _fullPathCache.clear();
}

std::string FileUtils::lookupName(const std::string& filename) const {
    auto it = _filenameLookup.find(filename);
    return it == _filenameLookup.end() ? filename : it->second;
}

std::string FileUtils::findInPaths(const std::string& filename) const {
    for (const auto& dir : _searchPaths) {
        for (const auto& res : _resolutionsOrder) {
            std::string candidate = dir + res + filename;
            if (statIs(candidate, S_IFREG) || statIs(candidate, S_IFDIR)) return candidate;
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (isAbsolutePath(filename)) return filename;
    auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) return cached->second;
    std::string found = findInPaths(lookupName(filename));
    if (found.empty()) return filename;  // not found: the name itself
    _fullPathCache.emplace(filename, found);
    return found;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeFile) const {
    return relativeFile.substr(0, relativeFile.rfind('/') + 1) + lookupName(filename);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (isAbsolutePath(filename)) return statIs(filename, S_IFREG);
    std::string full = fullPathForFilename(filename);
    return statIs(full, S_IFREG);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (isAbsolutePath(dirPath)) return statIs(dirPath, S_IFDIR);
    for (const auto& dir : _searchPaths)
        for (const auto& res : _resolutionsOrder)
            if (statIs(dir + res + dirPath, S_IFDIR)) return true;
    return false;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> bytes;
    if (filename.empty() || !readWhole(fullPathForFilename(filename), bytes)) return Data();
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> bytes;
    if (filename.empty() || !readWhole(fullPathForFilename(filename), bytes)) return {};
    return std::string(bytes.begin(), bytes.end());
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char* mode, long* size) const {
    if (size) *size = 0;
    if (filename.empty() || !mode) return nullptr;
    std::vector<unsigned char> bytes;
    if (!readWhole(fullPathForFilename(filename), bytes)) return nullptr;
    auto* out = static_cast<unsigned char*>(std::malloc(bytes.size() + 1));
    if (!out) return nullptr;
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = 0;
    if (size) *size = static_cast<long>(bytes.size());
    return out;
}

std::string FileUtils::getWritablePath() const {
    if (!_writablePath.empty()) return _writablePath;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return base + "/morrowgate/";
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = path;
    if (!_writablePath.empty() && _writablePath.back() != '/') _writablePath += '/';
}

}  // namespace mg
