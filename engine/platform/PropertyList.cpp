/*
 * Converts between XML property lists and the engine's Value types with tinyxml2. Reading parses
 * the text, takes the first element inside a top-level <plist>, and walks it recursively;
 * readValue picks by element name between readDict, readArray and the scalar conversions. Writing
 * builds a document with an XML declaration and a <plist version="1.0"> element, adds the root
 * through the recursive writeValue, and prints the document to text.
 */
#include "engine/platform/PropertyList.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

namespace mg {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

const char* textOf(const XMLElement* element) {
    const char* text = element->GetText();
    // GetText gives null for an element with no text, such as <string/>; the empty string lets
    // callers convert the text without checks.
    return text ? text : "";
}

bool named(const XMLElement* element, const char* name) { return std::string(element->Name()) == name; }

Value readValue(const XMLElement* element);

ValueMap readDict(const XMLElement* dict) {
    ValueMap map;
    const XMLElement* child = dict->FirstChildElement();
    while (child) {
        // Keys and values pair by position: in
        // <key>a</key><string>x</string><string>y</string><key>b</key><integer>2</integer>, a gets
        // "x", the stray "y" is skipped and b gets 2.
        if (!named(child, "key")) {  // a value without its key
            child = child->NextSiblingElement();
            continue;
        }
        std::string key = textOf(child);
        const XMLElement* value = child->NextSiblingElement();
        // A last key with nothing after it is dropped.
        if (!value) break;
        if (named(value, "key")) {  // a key without its value
            child = value;
            continue;
        }
        // A repeated key keeps its later value.
        map[key] = readValue(value);
        child = value->NextSiblingElement();
    }
    return map;
}

ValueVector readArray(const XMLElement* array) {
    ValueVector vector;
    for (const XMLElement* child = array->FirstChildElement(); child; child = child->NextSiblingElement())
        vector.push_back(readValue(child));
    return vector;
}

Value readValue(const XMLElement* element) {
    if (named(element, "dict")) return Value(readDict(element));
    if (named(element, "array")) return Value(readArray(element));
    // strtol reads leading digits only: "12px" gives 12, and empty or non-numeric text gives 0.
    if (named(element, "integer")) return Value(static_cast<int>(std::strtol(textOf(element), nullptr, 10)));
    if (named(element, "real")) return Value(std::strtod(textOf(element), nullptr));
    if (named(element, "true")) return Value(true);
    if (named(element, "false")) return Value(false);
    // Any other element name, known or not, becomes its text.
    return Value(textOf(element));  // string, date, data
}

// The root element of the list, null when the text is no property list.
const XMLElement* rootOf(XMLDocument& doc, const char* xml, size_t size) {
    // The size is passed on, so the text need not end in a NUL byte.
    if (!xml || doc.Parse(xml, size) != tinyxml2::XML_SUCCESS) return nullptr;
    const XMLElement* plist = doc.FirstChildElement("plist");
    return plist ? plist->FirstChildElement() : nullptr;
}

void writeValue(XMLDocument& doc, XMLElement* parent, const Value& value);

void writeEntry(XMLDocument& doc, XMLElement* dict, const std::string& key, const Value& value) {
    // The key is skipped along with the empty value, so no key is left without a value.
    if (value.isNull()) return;
    dict->InsertNewChildElement("key")->SetText(key.c_str());
    writeValue(doc, dict, value);
}

std::string realText(double value, int digits) {
    char buffer[64];
    // Nine significant digits for floats and 17 for doubles read back as the same number; 0.1f is
    // written as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

void writeValue(XMLDocument& doc, XMLElement* parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::NONE: return;
    case Value::Type::BYTE:
    case Value::Type::INTEGER: parent->InsertNewChildElement("integer")->SetText(value.asInt()); return;
    case Value::Type::FLOAT:
        parent->InsertNewChildElement("real")->SetText(realText(value.asFloat(), 9).c_str());
        return;
    case Value::Type::DOUBLE:
        parent->InsertNewChildElement("real")->SetText(realText(value.asDouble(), 17).c_str());
        return;
    case Value::Type::BOOLEAN: parent->InsertNewChildElement(value.asBool() ? "true" : "false"); return;
    case Value::Type::STRING: parent->InsertNewChildElement("string")->SetText(value.asString().c_str()); return;
    case Value::Type::VECTOR: {
        XMLElement* array = parent->InsertNewChildElement("array");
        for (const Value& v : value.asValueVector()) writeValue(doc, array, v);
        return;
    }
    case Value::Type::MAP: {
        XMLElement* dict = parent->InsertNewChildElement("dict");
        for (const auto& entry : value.asValueMap()) writeEntry(doc, dict, entry.first, entry.second);
        return;
    }
    case Value::Type::INT_KEY_MAP: {
        XMLElement* dict = parent->InsertNewChildElement("dict");
        // Reading this back gives string keys, so the result comes back as a ValueMap, not an
        // integer-keyed map.
        for (const auto& entry : value.asIntKeyMap()) writeEntry(doc, dict, std::to_string(entry.first), entry.second);
        return;
    }
    }
}

}  // namespace

ValueMap PropertyList::readMap(const char* xml, size_t size) {
    XMLDocument doc;
    const XMLElement* root = rootOf(doc, xml, size);
    return root && named(root, "dict") ? readDict(root) : ValueMap();
}

ValueVector PropertyList::readVector(const char* xml, size_t size) {
    XMLDocument doc;
    const XMLElement* root = rootOf(doc, xml, size);
    return root && named(root, "array") ? readArray(root) : ValueVector();
}

std::string PropertyList::write(const Value& root) {
    XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    // A scalar root is written as it stands, and an empty root leaves <plist> with no children.
    writeValue(doc, plist, root);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating NUL, which is left out of the string.
    return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

}  // namespace mg
