#pragma once
#include <rapidjson/document.h>

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace mg {
namespace ui {
class Widget;
}
}  // namespace mg

namespace mgstudio {

// Reads widget layout files (GUIFormat.md): a tree of widgets made by class
// name through the object factory, and the action objects that animate it,
// which the action manager keeps under the file's name. For a class in the
// parse maps the reader hands the widget's custom properties to the object
// and function filed under the class name.
class GUIReader : public mg::Ref {
public:
    using ParseCallBack = void (mg::Ref::*)(const std::string&, mg::Ref*, const rapidjson::Value&);
    using ParseObjectMap = std::unordered_map<std::string, mg::Ref*>;
    using ParseCallBackMap = std::unordered_map<std::string, ParseCallBack>;

    static GUIReader* getInstance();
    // Drops the instance; the next getInstance makes a new one.
    static void destroyInstance();
    GUIReader();
    ~GUIReader() override;

    // The root widget, or null (logged) for a missing or malformed file.
    mg::ui::Widget* widgetFromJsonFile(const char* fileName);
    // There is no binary layout form: null, logged.
    mg::ui::Widget* widgetFromBinaryFile(const char* fileName);
    // "a.b.c.d" as a * 1000 + b * 100 + c * 10 + d; parts that are missing
    // or not numbers count 0.
    int getVersionInteger(const char* version) const;
    void setFilePath(const std::string& path) { _filePath = path; }
    const std::string& getFilePath() const { return _filePath; }

    ParseObjectMap* getParseObjectMap() { return &_parseObjects; }
    ParseCallBackMap* getParseCallBackMap() { return &_parseCallBacks; }

private:
    ParseObjectMap _parseObjects;
    ParseCallBackMap _parseCallBacks;
    std::string _filePath;
};

}  // namespace mgstudio
