/*
 * Resolves relative names through the lookup dictionary, then every search path crossed with every
 * resolution directory, caching each hit by its original name. Every setter that changes paths,
 * resolutions, the dictionary or the root clears that cache, because cached results depend on all
 * of them. Whole files are read in chunks through stdio, property lists are parsed and written
 * through PropertyList, and directory work uses POSIX calls directly.
 */
#include "engine/platform/FileUtils.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/PropertyList.h"

namespace mg {

const Data Data::Null;

namespace {
FileUtils* g_fileUtils = nullptr;

// Gives false for an empty path. stat follows symbolic links, so a link counts as what it points
// to.
bool statIs(const std::string& path, mode_t type) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// Appends the file to out; false when it cannot be read or would pass limit bytes.
bool readWhole(const std::string& path, std::vector<unsigned char>& out, size_t limit = SIZE_MAX) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // The limit is checked before bytes are appended. For example, with limit 100000, a
        // 131072-byte file passes the first 65536-byte chunk and then fails at 131072, which
        // leaves a partial out.
        ok = out.size() + n <= limit;
        if (ok) out.insert(out.end(), buf, buf + n);
    }
    // ferror separates a read error from end of file, both of which end the loop with n == 0.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok;
}

// nftw callback; ::remove deletes files and empty directories, and a nonzero result stops the
// walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}  // namespace

std::vector<unsigned char> FileUtils::readFullPath(const std::string& fullPath, size_t limit) {
    std::vector<unsigned char> bytes;
    // Discards any partial bytes so that failure is always an empty vector.
    if (!readWhole(fullPath, bytes, limit)) bytes.clear();
    return bytes;
}

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

// The root starts empty, so until it is set the search path "" resolves names against the working
// directory.
FileUtils::FileUtils() { _searchPaths.push_back(_defaultResRootPath); }

FileUtils::~FileUtils() {
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->dropPlainObject(this, typeid(FileUtils));
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::normalizeDir(const std::string& path) const {
    // A relative directory goes under the root, and an empty one stays empty with no '/' added.
    // With root "res/", "sd" becomes "res/sd/".
    std::string dir = isAbsolutePath(path) || path.empty() ? path : _defaultResRootPath + path;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::string root = path;
    if (!root.empty() && root.back() != '/') root += '/';
    if (root == _defaultResRootPath) return;
    auto it = std::find(_searchPaths.begin(), _searchPaths.end(), _defaultResRootPath);
    // The root is replaced where it stands, keeping its place in the search order; if it is not
    // listed, nothing is added.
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
    // The root always stays searchable and goes last when it is not listed.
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
    // Keeps "" so a plain searchPath + name is tried, last unless it was listed.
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

void FileUtils::setFilenameLookupDictionary(const ValueMap& dict) {
    _filenameLookup.clear();
    for (const auto& entry : dict)
        if (entry.second.getType() == Value::Type::STRING) _filenameLookup[entry.first] = entry.second.asString();
    _fullPathCache.clear();
}

void FileUtils::loadFilenameLookupDictionaryFromFile(const std::string& filename) {
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return;
    const ValueMap dict = getValueMapFromFile(fullPath);
    // An unreadable or empty file leaves the current dictionary as it is.
    if (dict.empty()) return;
    auto entry = [](const ValueMap& map, const char* key) -> const Value& {
        auto it = map.find(key);
        return it == map.end() ? Value::Null : it->second;
    };
    // Missing keys read through Value::Null. Any version other than 1 is logged and leaves the
    // dictionary unchanged.
    const int version = entry(entry(dict, "metadata").asValueMap(), "version").asInt();
    if (version != 1) {
        log("ERROR: Invalid filenameLookup dictionary version: %d. Filename: %s", version, filename.c_str());
        return;
    }
    setFilenameLookupDictionary(entry(dict, "filenames").asValueMap());
}

std::string FileUtils::lookupName(const std::string& filename) const {
    auto it = _filenameLookup.find(filename);
    return it == _filenameLookup.end() ? filename : it->second;
}

// The first hit wins. With paths {"a/","res/"} and resolutions {"hd/",""}, it tries a/hd/x, a/x,
// res/hd/x, res/x. A directory matches too.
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
    // Absolute names skip both the dictionary and the cache.
    if (isAbsolutePath(filename)) return filename;
    auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) return cached->second;
    std::string found = findInPaths(lookupName(filename));
    // Misses are not cached, so a file created later is found on the next call.
    if (found.empty()) return filename;  // not found: the name itself
    _fullPathCache.emplace(filename, found);
    return found;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeFile) const {
    // Keeps relativeFile up to and including its last '/'. Without a slash, rfind gives npos and
    // npos + 1 is 0, so only the name remains: "ui/main.plist" with "btn.png" gives "ui/btn.png".
    return relativeFile.substr(0, relativeFile.rfind('/') + 1) + lookupName(filename);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    // Only regular files count, so a name that resolves to a directory gives false.
    if (isAbsolutePath(filename)) return statIs(filename, S_IFREG);
    std::string full = fullPathForFilename(filename);
    return statIs(full, S_IFREG);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (isAbsolutePath(dirPath)) return statIs(dirPath, S_IFDIR);
    // Searches the same grid as findInPaths, but without the dictionary or the cache.
    for (const auto& dir : _searchPaths)
        for (const auto& res : _resolutionsOrder)
            if (statIs(dir + res + dirPath, S_IFDIR)) return true;
    return false;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> bytes;
    // A missing or unreadable file gives Data(); an empty file gives Data holding no bytes.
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
    // One extra byte holds a terminating 0 that size does not count, so an empty file still
    // returns a buffer.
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
    // XDG_DATA_HOME when set and non-empty, otherwise $HOME/.local/share, with /tmp when HOME is
    // unset. Nothing is created here.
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
    // An empty path stays empty, which sends getWritablePath back to its default.
    if (!_writablePath.empty() && _writablePath.back() != '/') _writablePath += '/';
}


ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const std::string text = getStringFromFile(filename);
    return PropertyList::readMap(text.data(), text.size());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    const std::string text = getStringFromFile(filename);
    return PropertyList::readVector(text.data(), text.size());
}

ValueMap FileUtils::getValueMapFromData(const char* data, int size) const {
    if (!data || size <= 0) return ValueMap();
    return PropertyList::readMap(data, static_cast<size_t>(size));
}

ValueMap FileUtils::getValueMapFromData(const std::string& data, int size) const {
    // The size is checked against the string, so the pointer overload never reads past it.
    MG_ASSERT_RETURN(size >= 0 && static_cast<size_t>(size) <= data.size(), "data size out of range", ValueMap());
    return getValueMapFromData(data.data(), size);
}

bool FileUtils::writeText(const std::string& text, const std::string& fullPath) const {
    FILE* f = std::fopen(fullPath.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose is checked as well, because buffered bytes are written at close and a failed flush
    // loses them.
    return std::fclose(f) == 0 && written;
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) const {
    return writeValueMapToFile(dict, fullPath);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const {
    return writeText(PropertyList::write(Value(dict)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) const {
    return writeText(PropertyList::write(Value(array)), fullPath);
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    // Creates each prefix ending before a '/', starting at index 1 so an absolute path skips the
    // empty prefix. "/a/b/c" yields "/a", "/a/b", "/a/b/c". EEXIST is tolerated for a directory
    // made meanwhile, and the final stat confirms the result.
    for (size_t slash = dirPath.find('/', 1); ; slash = dirPath.find('/', slash + 1)) {
        const std::string part = dirPath.substr(0, slash);
        if (!part.empty() && !statIs(part, S_IFDIR) && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos) break;
    }
    return statIs(dirPath, S_IFDIR);
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    if (!statIs(dirPath, S_IFDIR)) return false;
    // FTW_DEPTH visits the contents before their directory, so each directory is empty when
    // removed. FTW_PHYS removes links themselves rather than their targets. At most 16 descriptors
    // stay open.
    return ::nftw(dirPath.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

bool FileUtils::removeFile(const std::string& filepath) const {
    // Directories are refused; a missing file also gives false.
    return !statIs(filepath, S_IFDIR) && ::unlink(filepath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& newname) const {
    std::string dir = path;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const std::string from = dir + oldname;
    // Only a regular file is moved, and POSIX rename replaces an existing target.
    if (!statIs(from, S_IFREG)) return false;
    return ::rename(from.c_str(), (dir + newname).c_str()) == 0;
}

long FileUtils::getFileSize(const std::string& filepath) const {
    // A relative path is resolved through the search paths. -1 covers directories, missing files
    // and names that resolve to nothing.
    const std::string full = isAbsolutePath(filepath) ? filepath : fullPathForFilename(filepath);
    struct stat st;
    if (full.empty() || ::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

}  // namespace mg
