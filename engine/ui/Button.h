#pragma once
#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
class Label;

namespace ui {
class WidgetTexture;

// A push button: a picture for each of its normal, pressed and disabled
// states, a title (text, font, size, colour), and a zoom while pressed when
// the pressed action is on. Touch is on from the start.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
    static Ref* createInstance();
    Button();
    ~Button() override;

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                      TextureResType texType = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);

    // The cap insets of all three pictures, or of one.
    void setCapInsets(const Rect& capInsets);
    void setCapInsetsNormalRenderer(const Rect& capInsets);
    void setCapInsetsPressedRenderer(const Rect& capInsets);
    void setCapInsetsDisabledRenderer(const Rect& capInsets);
    const Rect& getCapInsetsNormalRenderer() const;
    const Rect& getCapInsetsPressedRenderer() const;
    const Rect& getCapInsetsDisabledRenderer() const;
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }

    // While pressed, the picture grows by the zoom scale.
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    // The title is a label in the button's middle, over the pictures: its
    // text, system font name and size, and colour.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const;
    Label* getTitleRenderer() const { return _titleRenderer; }

    // The sprite of the normal picture.
    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void updateFlippedX() override;
    void updateFlippedY() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // Shows one of the three pictures, zoomed while pressed.
    void show(WidgetTexture& picture, float zoom);

    std::unique_ptr<WidgetTexture> _normal;
    std::unique_ptr<WidgetTexture> _pressed;
    std::unique_ptr<WidgetTexture> _disabled;
    bool _scale9Enabled = false;
    bool _pressedActionEnabled = false;
    float _zoomScale = 0.1f;
    Label* _titleRenderer;  // retained
};

}  // namespace ui
}  // namespace mg
