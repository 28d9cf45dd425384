#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class WidgetTexture;

// A widget that shows one picture, all of it or a rectangle of it.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
    static Ref* createInstance();
    ImageView();
    ~ImageView() override;

    // A file (or sprite frame) that cannot be read leaves no picture.
    void loadTexture(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
    // The rectangle of the picture to show; an empty one shows all of it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const;

    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    void onSizeChanged() override;
    void updateFlippedX() override;
    void updateFlippedY() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    std::unique_ptr<WidgetTexture> _image;
    Rect _textureRect;
    bool _scale9Enabled = false;
};

}  // namespace ui
}  // namespace mg
