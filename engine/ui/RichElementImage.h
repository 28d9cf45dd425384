#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/RichElement.h"

namespace mg {
namespace ui {

// An image file shown in a rich text.
class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
    RichElementImage() { _type = Type::IMAGE; }
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
    const std::string& getFilePath() const { return _filePath; }

protected:
    std::string _filePath;
};

}  // namespace ui
}  // namespace mg
