#pragma once
#include <map>
#include <string>

namespace mg {

// The game's settings store: typed values by key, kept in the XML file
// "UserDefault.xml" in the writable path. Every change is written at once, so
// values survive a restart of the process.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Writes and destroys the store; the next getInstance reads the file again.
    static void destroyInstance();
    // The file of the store: fixed when the store is made, else where it
    // would be made now.
    static std::string getXMLFilePath();
    static bool isXMLFileExist();

    bool getBoolForKey(const char* key);
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key);
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key);
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Writes the store to its file; false when it cannot be written.
    bool flush();

private:
    UserDefault();
    ~UserDefault();
    void load();
    void set(const char* key, std::string text);
    const std::string* find(const char* key) const;

    std::string _filePath;
    std::map<std::string, std::string> _values;
};

}  // namespace mg
