#pragma once
#include <rapidjson/document.h>

#include <string>

#include "engine/base/Ref.h"

namespace mgstudio {

// A widget class defined by a script: the object factory makes its widgets
// through the script's create function, and the GUI reader hands their custom
// properties, as compact JSON text, to the script's properties function. The
// reader keeps both functions for as long as it lives: until a reader of the
// same class name replaces it (at the end of that frame).
class CustomGUIReader : public mg::Ref {
public:
    // Not autoreleased: the table of readers by class name keeps its first reference.
    static CustomGUIReader* create(const std::string& className, int createHandler, int setPropertiesHandler);
    CustomGUIReader() = default;
    ~CustomGUIReader() override;

    void initWithHandlers(const std::string& className, int createHandler, int setPropertiesHandler);
    // The script's widget; null unless the function answers an object of
    // "mg.Ref" or a class derived from it.
    mg::Ref* makeWidget();
    void applyCustomProperties(const std::string& classType, mg::Ref* widget, const rapidjson::Value& customOptions);

private:
    std::string _widgetClassName;
    int _createHandler = 0;
    int _setPropertiesHandler = 0;
};

}  // namespace mgstudio
