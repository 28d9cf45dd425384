/*
 * Keeps downloaded assets inside the app's writable path. A local helper splits paths into
 * slash-separated parts. isPlainRelativePath judges names part by part, and confine turns a
 * caller's path into a folder under the writable root. write and extractZip store bytes only under
 * names that pass the check. extractZip checks every name and link flag before writing anything; a
 * read or write failure in its second pass returns false with earlier entries already on disk.
 */
#include "engine/extension/assets/AssetsStorage.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/network/HttpSyntax.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ZipFile.h"

namespace mg {
namespace extension {

namespace {

// The parts of a slash-separated path, empty parts dropped.
std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Looping up to size() inclusive picks up the part after the last slash; e.g. "a//b/" yields
    // "a" and "b", the empty parts being skipped.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

bool AssetsStorage::isPlainRelativePath(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        network::hasControlCharacter(name))
        return false;
    for (const std::string& part : partsOf(name))
        if (part == "." || part == ".." || part.find(':') != std::string::npos) return false;
    return !partsOf(name).empty();
}

std::string AssetsStorage::confine(const std::string& path) {
    std::string root = FileUtils::getInstance()->getWritablePath();
    if (root.empty() || network::hasControlCharacter(path)) return "";
    // The trailing slash makes the prefix test below match whole folders: with root "/data/w/",
    // "/data/wx/a" does not match.
    if (root.back() != '/') root += '/';
    std::string relative = path;
    if (!path.empty() && path[0] == '/') {
        // An absolute path must be the root itself, with or without its slash, or lie beneath it;
        // "/data/w" gives relative "" and so the root.
        if (path.compare(0, root.size(), root) != 0 && path + "/" != root) return "";
        relative = path.size() > root.size() ? path.substr(root.size()) : "";
    }
    for (const std::string& part : partsOf(relative))
        if (part == "..") return "";
    std::string folder = root;
    // Parts are rejoined with single slashes and "." dropped, so "a/./b//" gives root + "a/b/".
    for (const std::string& part : partsOf(relative))
        if (part != ".") folder += part + "/";
    return folder;
}

bool AssetsStorage::write(const std::string& folder, const std::string& name, const std::vector<char>& bytes) {
    if (!isPlainRelativePath(name)) return false;
    const std::string path = folder + name;
    // With a folder ending in '/', as confine returns it, parent is everything before the last
    // slash: "/w/img/" + "a/b.png" gives "/w/img/a".
    const std::string parent = path.substr(0, path.rfind('/'));
    if (!FileUtils::getInstance()->createDirectory(parent)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked too, since buffered bytes can fail to reach the file at close.
    return std::fclose(file) == 0 && written;
}

bool AssetsStorage::extractZip(const std::vector<char>& archive, const std::string& folder) {
    std::unique_ptr<ZipFile> zip(ZipFile::createWithBuffer(archive.data(), archive.size()));
    if (!zip) return false;
    std::vector<std::string> names;
    // An empty name ends the listing.
    for (std::string name = zip->getFirstFilename(); !name.empty(); name = zip->getNextFilename()) {
        if (!isPlainRelativePath(name) || zip->isSymbolicLink(name)) return false;
        names.push_back(name);
    }
    for (const std::string& name : names) {
        // A name ending in '/' is a directory entry and only creates the folder.
        if (name.back() == '/') {
            if (!FileUtils::getInstance()->createDirectory(folder + name)) return false;
            continue;
        }
        size_t size = 0;
        unsigned char* data = zip->getFileData(name, &size);
        // A null buffer passes only for an empty entry; copying null to null + 0 then gives an
        // empty vector.
        if (!data && !zip->isEmptyFile(name)) return false;  // unreadable
        std::vector<char> bytes(data, data + size);
        std::free(data);
        if (!write(folder, name, bytes)) return false;
    }
    return true;
}

std::string AssetsStorage::sha256(const std::vector<char>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: a byte 0xa5 becomes "a5", so a 32-byte SHA-256 digest gives 64
        // characters.
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

bool AssetsStorage::isFetchableUrl(const std::string& url) {
    const std::string scheme = network::urlScheme(url);
    return (scheme == "http" || scheme == "https") && !network::hasControlCharacter(url);
}

}  // namespace extension
}  // namespace mg
