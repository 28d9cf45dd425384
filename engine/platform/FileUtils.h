#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Value.h"

namespace mg {

// File access through search paths, on the real file system.
// A relative name is looked up, for each search path in order and each
// resolution directory in order, as searchPath + resolution + name; the
// filename lookup dictionary may first replace the name.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();
    virtual ~FileUtils();

    virtual std::string fullPathForFilename(const std::string& filename) const;
    virtual std::string fullPathFromRelativeFile(const std::string& filename,
                                                 const std::string& relativeFile) const;
    virtual bool isFileExist(const std::string& filename) const;
    virtual bool isDirectoryExist(const std::string& dirPath) const;
    virtual bool isAbsolutePath(const std::string& path) const;

    virtual std::string getStringFromFile(const std::string& filename) const;
    virtual Data getDataFromFile(const std::string& filename) const;
    // A malloc'd copy of the file (free() it), or null; size receives its length.
    virtual unsigned char* getFileData(const std::string& filename, const char* mode, long* size) const;

    virtual void setSearchPaths(const std::vector<std::string>& paths);
    virtual const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    virtual void addSearchPath(const std::string& path, bool front = false);
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& order);
    virtual void addSearchResolutionsOrder(const std::string& order, bool front = false);
    virtual const std::vector<std::string>& getSearchResolutionsOrder() const { return _resolutionsOrder; }
    // Entries whose value is not text are ignored.
    virtual void setFilenameLookupDictionary(const ValueMap& dict);
    // Loads the dictionary from a property list with "metadata" (whose
    // "version" must be 1) and "filenames".
    virtual void loadFilenameLookupDictionaryFromFile(const std::string& filename);

    // Property lists (see PropertyList): the root dictionary or array of a
    // file found through the search paths, empty when there is none.
    virtual ValueMap getValueMapFromFile(const std::string& filename) const;
    virtual ValueVector getValueVectorFromFile(const std::string& filename) const;
    // The first size bytes of data as a property list.
    virtual ValueMap getValueMapFromData(const char* data, int size) const;
    // The same for text that scripts hand over: a size beyond the text or
    // below 0 fails an assertion and gives an empty map.
    ValueMap getValueMapFromData(const std::string& data, int size) const;
    // Write a property list to a full path; false when the file cannot be written.
    virtual bool writeToFile(const ValueMap& dict, const std::string& fullPath) const;
    virtual bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const;
    virtual bool writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) const;

    // Files and folders by path, as the operating system takes it.
    virtual bool createDirectory(const std::string& dirPath) const;  // with missing parents
    virtual bool removeDirectory(const std::string& dirPath) const;  // with its content
    virtual bool removeFile(const std::string& filepath) const;
    // Renames path/oldname to path/newname, replacing a file of that name.
    virtual bool renameFile(const std::string& path, const std::string& oldname, const std::string& newname) const;
    // Size in bytes of a file (found through the search paths when relative), -1 when there is none.
    virtual long getFileSize(const std::string& filepath) const;
    // The bytes of the file at a full path, on any thread (no search path is
    // read): empty when it cannot be read or holds more than limit bytes.
    static std::vector<unsigned char> readFullPath(const std::string& fullPath, size_t limit);

    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }

    // Under the user's data directory unless set; ends in '/'.
    virtual std::string getWritablePath() const;
    virtual void setWritablePath(const std::string& path);

    virtual void setPopupNotify(bool notify) { _popupNotify = notify; }
    virtual bool isPopupNotify() const { return _popupNotify; }

    virtual void purgeCachedEntries() { _fullPathCache.clear(); }

protected:
    FileUtils();
    std::string lookupName(const std::string& filename) const;
    std::string findInPaths(const std::string& filename) const;
    std::string normalizeDir(const std::string& path) const;
    bool writeText(const std::string& text, const std::string& fullPath) const;

    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutionsOrder{""};
    std::unordered_map<std::string, std::string> _filenameLookup;
    std::string _defaultResRootPath;
    std::string _writablePath;
    bool _popupNotify = true;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

}  // namespace mg
