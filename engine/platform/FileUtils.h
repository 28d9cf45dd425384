#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Data.h"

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
    virtual void setFilenameLookupDictionary(const std::unordered_map<std::string, std::string>& dict);

    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }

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

    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutionsOrder{""};
    std::unordered_map<std::string, std::string> _filenameLookup;
    std::string _defaultResRootPath;
    std::string _writablePath;
    bool _popupNotify = true;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

}  // namespace mg
