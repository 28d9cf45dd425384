#pragma once
#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class WidgetTexture;

// A container widget that places its child widgets: where they are
// (absolute), one under another (vertical), side by side (horizontal), or
// against its edges and beside each other (relative), each by the layout
// parameter of its kind, with the parameter's margin. A layout places its
// children when it is visited after a change, or at once on forceDoLayout.
// It can clip, has a background colour (plain or gradient) and image, and
// moves the focus along its children in its direction.
class Layout : public Widget {
public:
    enum class Type { ABSOLUTE = 0, VERTICAL, HORIZONTAL, RELATIVE };
    enum class ClippingType { STENCIL = 0, SCISSOR };
    enum class BackGroundColorType { NONE = 0, SOLID, GRADIENT };

    static Layout* create();
    static Ref* createInstance();
    Layout();
    ~Layout() override;

    // A child widget without a parameter of the layout's kind gets a new one.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Values outside the enumerations fail an assertion and change nothing.
    void setLayoutType(Type type);
    Type getLayoutType() const { return _layoutType; }
    void requestDoLayout() { _doLayoutDirty = true; }
    void forceDoLayout();
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    // Touches outside a clipping layout miss the widgets inside it.
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingType(ClippingType type);
    ClippingType getClippingType() const { return _clippingType; }

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _color = color; }
    void setBackGroundColor(const Color3B& startColor, const Color3B& endColor);
    const Color3B& getBackGroundColor() const { return _color; }
    const Color3B& getBackGroundStartColor() const { return _startColor; }
    const Color3B& getBackGroundEndColor() const { return _endColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _colorOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _colorOpacity; }
    // The direction of the gradient.
    void setBackGroundColorVector(const Vec2& vector) { _colorVector = vector; }
    const Vec2& getBackGroundColorVector() const { return _colorVector; }

    // A file (or sprite frame) that cannot be read leaves no image.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    void setBackGroundImageScale9Enabled(bool enabled) { _imageScale9Enabled = enabled; }
    bool isBackGroundImageScale9Enabled() const { return _imageScale9Enabled; }
    void setBackGroundImageCapInsets(const Rect& capInsets);
    const Rect& getBackGroundImageCapInsets() const;
    void setBackGroundImageColor(const Color3B& color);
    const Color3B& getBackGroundImageColor() const;
    void setBackGroundImageOpacity(uint8_t opacity);
    uint8_t getBackGroundImageOpacity() const;
    // Zero without an image.
    Size getBackGroundImageTextureSize() const;

    // With loop focus the focus wraps around at the ends of the layout.
    void setLoopFocus(bool loop) { _loopFocus = loop; }
    bool isLoopFocus() const { return _loopFocus; }
    // A layout that passes the focus on hands it to its first child that takes it.
    void setPassFocusToChild(bool pass) { _passFocusToChild = pass; }
    bool isPassFocusToChild() const { return _passFocusToChild; }

protected:
    void onSizeChanged() override;
    bool clipsChildren() const override { return _clippingEnabled; }
    Widget* nextFocusAfter(FocusDirection direction, Widget* child) override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void doLayout();
    void childAdded(Node* child);
    // Gives the child a parameter of the layout's kind when it has none.
    void supplyLayoutParameter(Widget* child);

    Type _layoutType = Type::ABSOLUTE;
    bool _doLayoutDirty = true;
    bool _clippingEnabled = false;
    ClippingType _clippingType = ClippingType::STENCIL;
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _color = Color3B::WHITE;
    Color3B _startColor = Color3B::WHITE;
    Color3B _endColor = Color3B::WHITE;
    uint8_t _colorOpacity = 255;
    Vec2 _colorVector = Vec2(0.0f, -1.0f);
    std::unique_ptr<WidgetTexture> _backGroundImage;
    bool _imageScale9Enabled = false;
    bool _loopFocus = false;
    bool _passFocusToChild = true;
};

}  // namespace ui
}  // namespace mg
