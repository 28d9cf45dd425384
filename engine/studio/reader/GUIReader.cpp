/*
 * Builds a widget tree from a JSON layout file. Each widget object names a class made through the
 * object factory and sets its name, tags, position, size and visibility. It may pass its custom
 * properties to a registered parse object, then recurses into its children. One Reading record
 * carries the error string through the walk, and any error makes the whole read return null. The
 * reader is a lazily made singleton whose constructor registers eleven widget classes with the
 * factory.
 */
#include "engine/studio/reader/GUIReader.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/ObjectFactory.h"
#include "engine/base/RefHold.h"
#include "engine/studio/JsonMembers.h"
#include "engine/studio/LayoutReader.h"
#include "engine/studio/action/ActionManagerEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace mgstudio {
namespace {

using rapidjson::Value;
using mg::ui::Widget;

// Cleared by destroyInstance before release, and by the destructor when it is this reader, so
// getInstance never returns a freed reader.
GUIReader* instance = nullptr;
// Widgets nest at most this deep.
constexpr int kMaxDepth = 64;

template <class T>
void registerWidget(const char* name) {
    // The factory returns a Ref; readWidget casts it back with dynamic_cast, so a name registered
    // with a non-widget type yields null there.
    mg::ObjectFactory::getInstance()->registerType({name, [] { return static_cast<mg::Ref*>(T::create()); }});
}

// An empty error means the walk is fine so far; the first message set stops further children from
// being read.
struct Reading {
    GUIReader* reader;
    std::string error;
};

Widget* readWidget(const Value& json, int depth, Reading& reading) {
    if (!json.IsObject()) {
        reading.error = "a widget must be an object";
        return nullptr;
    }
    // The root is depth 0, so at most 65 levels are read, which bounds the recursion.
    if (depth > kMaxDepth) {
        reading.error = "widgets nest too deep";
        return nullptr;
    }
    JsonMembers m(json, reading.error);
    // A widget object without "class" is made as a plain Widget.
    std::string className = "Widget";
    m.string("class", [&](std::string v) { className = std::move(v); });
    if (!m.ok()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(mg::ObjectFactory::getInstance()->createObject(className));
    // An unknown class is only logged and does not set the error. The parent skips this child,
    // keeps its siblings, and the file still loads.
    if (!widget) {
        mg::log("widget layout: no widget class \"%s\"", className.c_str());
        return nullptr;
    }
    m.string("name", [&](std::string v) { widget->setName(v); });
    m.integer("tag", [&](int v) { widget->setTag(v); });
    m.integer("actionTag", [&](int v) { widget->setActionTag(v); });
    // Starting from the widget's own position and size keeps any member left out. For example,
    // only "x": 10 keeps the current y.
    mg::Vec2 position = widget->getPosition();
    m.number("x", [&](float v) { position.x = v; });
    m.number("y", [&](float v) { position.y = v; });
    widget->setPosition(position);
    mg::Size size = widget->getContentSize();
    m.number("width", [&](float v) { size.width = v; });
    m.number("height", [&](float v) { size.height = v; });
    widget->setContentSize(size);
    m.boolean("visible", [&](bool v) { widget->setVisible(v); });
    // Both maps need a non-null entry under the class name. The callback is then called as a
    // member function on that object, with an empty object when "customProperty" is absent.
    auto object = reading.reader->getParseObjectMap()->find(className);
    auto callback = reading.reader->getParseCallBackMap()->find(className);
    if (object != reading.reader->getParseObjectMap()->end() && callback != reading.reader->getParseCallBackMap()->end() &&
        object->second && callback->second) {
        static const Value kNoProperties(rapidjson::kObjectType);
        const Value* properties = m.object("customProperty");
        // Keeps the parse object alive while its callback runs, since the callback may run scripts
        // that drop it.
        mg::RefHold keepObject(object->second);
        (object->second->*callback->second)(className, widget, properties ? *properties : kNoProperties);
    }
    if (const Value* children = m.array("children")) {
        for (const Value& child : children->GetArray()) {
            // After the first error, the remaining siblings are left unread.
            if (!reading.error.empty()) break;
            if (Widget* made = readWidget(child, depth + 1, reading)) widget->addChild(made);
        }
    }
    // An error anywhere below this widget turns it into null, so the parent does not add it
    // either.
    return reading.error.empty() ? widget : nullptr;
}

}  // namespace

GUIReader* GUIReader::getInstance() {
    if (!instance) instance = new GUIReader();
    return instance;
}

void GUIReader::destroyInstance() {
    GUIReader* old = instance;
    instance = nullptr;
    if (old) old->release();
}

GUIReader::GUIReader() {
    registerWidget<Widget>("Widget");
    registerWidget<mg::ui::Layout>("Layout");
    registerWidget<mg::ui::Button>("Button");
    registerWidget<mg::ui::CheckBox>("CheckBox");
    registerWidget<mg::ui::ImageView>("ImageView");
    registerWidget<mg::ui::LoadingBar>("LoadingBar");
    registerWidget<mg::ui::Slider>("Slider");
    registerWidget<mg::ui::Text>("Text");
    registerWidget<mg::ui::TextAtlas>("TextAtlas");
    registerWidget<mg::ui::TextBMFont>("TextBMFont");
    registerWidget<mg::ui::TextField>("TextField");
}

GUIReader::~GUIReader() {
    if (instance == this) instance = nullptr;
}

// The file name is appended to _filePath as is, so "ui/" and "main.json" give "ui/main.json", and
// a path without a trailing separator joins directly onto the name.
Widget* GUIReader::widgetFromJsonFile(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    std::string text;
    if (!LayoutReader::readFile(_filePath + name, &text)) return nullptr;
    rapidjson::Document document;
    // The iterative flag makes rapidjson parse without recursion, so deeply nested JSON cannot
    // exhaust the stack during parsing.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    Reading reading{this, ""};
    mg::RefHold keep(this);  // custom readers run scripts
    Widget* root = nullptr;
    if (document.HasParseError() || !document.IsObject()) {
        reading.error = "not a JSON object";
    } else if (!document.HasMember("widget")) {
        reading.error = "no \"widget\"";
    } else {
        root = readWidget(document["widget"], 0, reading);
        JsonMembers m(document, reading.error);
        // Actions are read only when the root was built. An error the action manager reports goes
        // into the same string and fails the whole file.
        const Value* animation = m.object("animation");
        if (root && animation) ActionManagerEx::getInstance()->readActions(name, *animation, root, reading.error);
    }
    // Any error discards the root, even when the tree itself was built.
    if (!reading.error.empty()) {
        mg::log("widget layout %s: %s", name.c_str(), reading.error.c_str());
        return nullptr;
    }
    return root;
}

Widget* GUIReader::widgetFromBinaryFile(const char* fileName) { return LayoutReader::refuseBinary(fileName ? fileName : ""); }

int GUIReader::getVersionInteger(const char* version) const {
    static const int kWeights[] = {1000, 100, 10, 1};
    int result = 0;
    const char* p = version ? version : "";
    for (int weight : kWeights) {
        char* end = nullptr;
        const long part = std::strtol(p, &end, 10);
        // A part that does not parse, or is negative or above 100000, adds nothing. In "1.x.3",
        // "x" is skipped and the scan moves past the next dot, giving 1000+30 = 1030.
        if (end != p && part >= 0 && part <= 100000) result += static_cast<int>(part) * weight;
        p = end;
        while (*p && *p != '.') ++p;
        // A version with fewer than four parts stops here; text past a fourth part is never read.
        if (!*p) break;
        ++p;
    }
    return result;
}

}  // namespace mgstudio
