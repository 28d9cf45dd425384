/*
 * Keeps settings as text by key in a sorted map, loaded once from an XML file when the single
 * instance is made and written back whole after every set. Each typed getter finds the stored text
 * and parses it, and answers the caller's default when the key is absent. Each typed setter
 * formats its value as text and stores it through set, which flushes. The file holds one root
 * element with an entry element per key, the key in an attribute and the value as the element's
 * text.
 */
#include "engine/runtime/UserDefault.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/FileUtils.h"

namespace mg {

namespace {

UserDefault* g_userDefault = nullptr;
const char* const kFileName = "UserDefault.xml";
const char* const kRoot = "userDefaultRoot";

// %.9g and %.17g give at most about two dozen characters, well within the buffer; nine and
// seventeen significant digits let any float and any double be read back to the same value.
std::string numberText(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) g_userDefault = new UserDefault();
    return g_userDefault;
}

void UserDefault::destroyInstance() {
    delete g_userDefault;
    g_userDefault = nullptr;
}

std::string UserDefault::getXMLFilePath() {
    if (g_userDefault) return g_userDefault->_filePath;
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

bool UserDefault::isXMLFileExist() { return FileUtils::getInstance()->isFileExist(getXMLFilePath()); }

// getXMLFilePath runs before getInstance has stored the new object, so g_userDefault is still null
// here and the path is built from the writable path.
UserDefault::UserDefault() : _filePath(getXMLFilePath()) { load(); }

UserDefault::~UserDefault() {
    flush();
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->dropPlainObject(this, typeid(UserDefault));
}

void UserDefault::load() {
    tinyxml2::XMLDocument doc;
    // A file that does not exist yet is no error: the store starts empty.
    if (!FileUtils::getInstance()->isFileExist(_filePath)) return;
    if (doc.LoadFile(_filePath.c_str()) != tinyxml2::XML_SUCCESS) {
        log("UserDefault: cannot read %s", _filePath.c_str());
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement(kRoot);
    if (!root) return;
    // An entry without a key attribute is skipped, a repeated key keeps the text of its last
    // entry, and an element with no text stores an empty string.
    for (auto* entry = root->FirstChildElement("entry"); entry; entry = entry->NextSiblingElement("entry")) {
        const char* key = entry->Attribute("key");
        const char* text = entry->GetText();
        if (key) _values[key] = text ? text : "";
    }
}

bool UserDefault::flush() {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    tinyxml2::XMLElement* root = doc.NewElement(kRoot);
    doc.InsertEndChild(root);
    for (const auto& value : _values) {
        tinyxml2::XMLElement* entry = root->InsertNewChildElement("entry");
        entry->SetAttribute("key", value.first.c_str());
        entry->SetText(value.second.c_str());
    }
    const size_t slash = _filePath.rfind('/');
    // The folder is made before saving; slash > 0 leaves out a name with no folder and a file
    // directly under the root, as "/UserDefault.xml" gives slash 0.
    if (slash != std::string::npos && slash > 0) FileUtils::getInstance()->createDirectory(_filePath.substr(0, slash));
    if (doc.SaveFile(_filePath.c_str()) == tinyxml2::XML_SUCCESS) return true;
    log("UserDefault: cannot write %s", _filePath.c_str());
    return false;
}

const std::string* UserDefault::find(const char* key) const {
    // A null key answers null, so every getter then returns its default.
    MG_ASSERT_RETURN(key != nullptr, "key must not be null", nullptr);
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void UserDefault::set(const char* key, std::string text) {
    MG_ASSERT_RETURN(key != nullptr, "key must not be null");
    _values[key] = std::move(text);
    flush();
}

bool UserDefault::getBoolForKey(const char* key) { return getBoolForKey(key, false); }
bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const std::string* text = find(key);
    // Only the exact text "true" reads as true: a stored "1" or "TRUE" gives false, not the
    // default.
    return text ? *text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const std::string* text = find(key);
    // Parsing stops at the first non-digit and yields 0 when no digit is read: "12px" gives 12,
    // and "abc" gives 0 rather than the default.
    return text ? static_cast<int>(std::strtol(text->c_str(), nullptr, 10)) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }
float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const std::string* text = find(key);
    return text ? std::strtof(text->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const std::string* text = find(key);
    return text ? std::strtod(text->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key) { return getStringForKey(key, ""); }
std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const char* key, float value) { set(key, numberText("%.9g", value)); }
void UserDefault::setDoubleForKey(const char* key, double value) { set(key, numberText("%.17g", value)); }
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, value); }

}  // namespace mg
