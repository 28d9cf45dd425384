/*
 * Creates image elements that only store a file path; RichText reads the file through
 * Sprite::create when it lays out.
 */
#include "engine/ui/RichElementImage.h"

#include "engine/base/AutoreleasedIf.h"

namespace mg {
namespace ui {

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
    auto* element = new RichElementImage();
    return autoreleasedIf(element, element->init(tag, color, opacity, filePath));
}

bool RichElementImage::init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath) {
    RichElement::init(tag, color, opacity);
    // Nothing checks the file here, so init always answers true.
    _filePath = filePath;
    return true;
}

}  // namespace ui
}  // namespace mg
