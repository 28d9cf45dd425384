#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class WidgetTexture;

// A bar that shows a percentage of its picture, filling from the left or from
// the right.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT = 0, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, float percentage = 0);
    static LoadingBar* create(const std::string& textureName, TextureResType texType, float percentage = 0);
    static Ref* createInstance();
    LoadingBar();
    ~LoadingBar() override;

    // A value outside the enumeration fails an assertion and changes nothing.
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    // A file (or sprite frame) that cannot be read leaves no picture.
    void loadTexture(const std::string& texture, TextureResType texType = TextureResType::LOCAL);
    // Clamped to 0 to 100; not a number reads 0.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const;

    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // Shows the part of the picture that the percentage covers.
    void showPercent();

    std::unique_ptr<WidgetTexture> _bar;
    Direction _direction = Direction::LEFT;
    float _percent = 100.0f;
    bool _scale9Enabled = false;
};

}  // namespace ui
}  // namespace mg
