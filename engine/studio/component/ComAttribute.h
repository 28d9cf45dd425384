#pragma once
#include <string>

#include "engine/2d/nodes/Component.h"
#include "engine/base/Value.h"

namespace mgstudio {

// A component holding values by key: numbers, truth values and texts.
class ComAttribute : public mg::Component {
public:
    static ComAttribute* create();
    static mg::Ref* createInstance() { return create(); }
    ComAttribute() { setName("ComAttribute"); }

    void setInt(const std::string& key, int value) { _dict[key] = mg::Value(value); }
    void setFloat(const std::string& key, float value) { _dict[key] = mg::Value(value); }
    void setBool(const std::string& key, bool value) { _dict[key] = mg::Value(value); }
    void setString(const std::string& key, const std::string& value) { _dict[key] = mg::Value(value); }
    // The value under key, or the default when there is none.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    bool getBool(const std::string& key, bool def = false) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    // Adds the members of the JSON object in the file; false, with a log
    // line, for a missing or malformed file.
    bool parse(const std::string& jsonFile);

private:
    const mg::Value* find(const std::string& key) const;

    mg::ValueMap _dict;
};

}  // namespace mgstudio
