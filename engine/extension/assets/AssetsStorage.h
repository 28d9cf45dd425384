#pragma once
#include <string>
#include <vector>

namespace mg {
namespace extension {

// Where the assets managers may write, and how downloaded bytes get there:
// only below the writable path, archives only with plain relative entries.
class AssetsStorage {
public:
    // The folder of path (relative to the writable path, or absolute below
    // it) with a trailing '/'; empty when it would leave the writable path or
    // names a parent ("..").
    static std::string confine(const std::string& path);
    // A name relative to a folder that stays below it: not empty, not
    // absolute, no "." or ".." part, no backslash or control character.
    static bool isPlainRelativePath(const std::string& name);
    // Writes the bytes to folder + name, making its folders; false on failure.
    static bool write(const std::string& folder, const std::string& name, const std::vector<char>& bytes);
    // Extracts a zip archive into folder. Every entry is checked first: an
    // archive with an entry that is a link or no plain relative path, or
    // that cannot be read, extracts nothing and answers false.
    static bool extractZip(const std::vector<char>& archive, const std::string& folder);
    // The SHA-256 of the bytes in lower-case hex.
    static std::string sha256(const std::vector<char>& bytes);
    // Whether the URL may be fetched: http or https, no control character.
    static bool isFetchableUrl(const std::string& url);
};

}  // namespace extension
}  // namespace mg
