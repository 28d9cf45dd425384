#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace mg {

// Makes objects by class name: readers of layout files find the classes they
// meet here. A later registration of a name replaces the earlier one.
class ObjectFactory {
public:
    using Instance = std::function<Ref*()>;
    struct TInfo {
        TInfo() = default;
        TInfo(const std::string& type, const Instance& instance) : _class(type), _fun(instance) {}
        std::string _class;
        Instance _fun;
    };

    static ObjectFactory* getInstance();
    void registerType(const TInfo& info);
    // A new (autoreleased) object of the class, or null for an unknown name.
    Ref* createObject(const std::string& name) const;

private:
    std::unordered_map<std::string, TInfo> _types;
};

}  // namespace mg
