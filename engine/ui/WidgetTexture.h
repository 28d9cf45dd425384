#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
class Sprite;

namespace ui {

// A picture that a widget shows: the name it was loaded from and the sprite
// that shows it, a protected child of the widget that this object also holds,
// with the cap insets for nine-slicing.
class WidgetTexture {
public:
    WidgetTexture(ProtectedNode* owner, int localZOrder);
    ~WidgetTexture();
    WidgetTexture(const WidgetTexture&) = delete;
    WidgetTexture& operator=(const WidgetTexture&) = delete;

    // Loads an image file (LOCAL) or a sprite frame (PLIST); an empty name
    // unloads. A name that gives no picture, or a type outside the
    // enumeration, leaves nothing loaded. Answers whether a picture is loaded.
    bool load(const std::string& name, Widget::TextureResType type);
    bool isLoaded() const { return _loaded; }
    const std::string& getName() const { return _name; }
    Widget::TextureResType getType() const { return _type; }
    // The picture's size; zero when none is loaded.
    Size getSize() const;
    Sprite* getRenderer() const { return _renderer; }

    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
    const Rect& getCapInsets() const { return _capInsets; }

    // Centres the sprite in size, scaled to fill it unless size is zero,
    // then by zoom.
    void fit(const Size& size, float zoom);
    // The size of the whole picture loaded, whatever part of it is shown;
    // zero when none is loaded.
    const Size& getPictureSize() const { return _pictureSize; }
    // Shows the part of the picture from start to end (fractions of its
    // width), scaled and placed as the whole picture filling size would be.
    void showPart(float start, float end, const Size& size);

private:
    Sprite* _renderer;  // retained
    std::string _name;
    Widget::TextureResType _type = Widget::TextureResType::LOCAL;
    bool _loaded = false;
    Size _pictureSize;
    Rect _capInsets;
};

}  // namespace ui
}  // namespace mg
