/*
 * Keeps int, float, bool and string values by key in a value map. The setters or parse fill it,
 * and parse loads a JSON object from a file and files each member by its JSON type. The typed
 * getters read it back, falling back to the caller's default when the key is absent.
 */
#include "engine/studio/component/ComAttribute.h"

#include <rapidjson/document.h>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/studio/LayoutReader.h"

namespace mgstudio {

ComAttribute* ComAttribute::create() {
    return mg::initAutoreleased(new ComAttribute(), [](ComAttribute* com) { return com->init(); });
}

// Gives null for a missing key; each getter uses that null to pick its default.
const mg::Value* ComAttribute::find(const std::string& key) const {
    auto it = _dict.find(key);
    return it == _dict.end() ? nullptr : &it->second;
}

int ComAttribute::getInt(const std::string& key, int def) const {
    const mg::Value* v = find(key);
    return v ? v->asInt() : def;
}

float ComAttribute::getFloat(const std::string& key, float def) const {
    const mg::Value* v = find(key);
    return v ? v->asFloat() : def;
}

bool ComAttribute::getBool(const std::string& key, bool def) const {
    const mg::Value* v = find(key);
    return v ? v->asBool() : def;
}

std::string ComAttribute::getString(const std::string& key, const std::string& def) const {
    const mg::Value* v = find(key);
    return v ? v->asString() : def;
}

bool ComAttribute::parse(const std::string& jsonFile) {
    std::string text;
    if (!LayoutReader::readFile(jsonFile, &text)) return false;
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        mg::log("attributes %s: not a JSON object", jsonFile.c_str());
        return false;
    }
    // Members are applied in file order with plain assignment, so a name repeated in the file
    // keeps its last value. Keys already held but absent from the file stay as they were.
    for (const auto& member : document.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& v = member.value;
        // Bool is tested first and int before other numbers: 7 goes to setInt, while 2.5 or
        // 3000000000 (too big for int) becomes a float. Arrays, objects and null members are
        // skipped.
        if (v.IsBool())
            setBool(key, v.GetBool());
        else if (v.IsInt())
            setInt(key, v.GetInt());
        else if (v.IsNumber())
            setFloat(key, static_cast<float>(v.GetDouble()));
        else if (v.IsString())
            setString(key, std::string(v.GetString(), v.GetStringLength()));
    }
    return true;
}

}  // namespace mgstudio
