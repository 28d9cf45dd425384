#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class WidgetTexture;

// A bar with a ball that a touch drags along it: the percentage follows the
// touch, and each change tells the event callback. The progress bar shows
// the part of the bar up to the ball.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED = 0 };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& barTextureName, const std::string& normalBallTextureName,
                          TextureResType resType = TextureResType::LOCAL);
    static Ref* createInstance();
    Slider();
    ~Slider() override;

    // Files (or sprite frames) that cannot be read leave no picture.
    void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType texType = TextureResType::LOCAL);
    void loadSlidBallTextureNormal(const std::string& normal, TextureResType resType = TextureResType::LOCAL);
    void loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType = TextureResType::LOCAL);
    void loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType = TextureResType::LOCAL);

    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    // The cap insets of the bar and of the progress bar, or of one.
    void setCapInsets(const Rect& capInsets);
    void setCapInsetsBarRenderer(const Rect& capInsets);
    const Rect& getCapInsetsBarRenderer() const;
    void setCapInsetProgressBarRebderer(const Rect& capInsets);
    const Rect& getCapInsetsProgressBarRebderer() const;

    // Clamped to 0 to 100; tells no callback.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    // While pressed, the ball grows by the zoom scale.
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    void addEventListener(const ccSliderCallback& callback) { _eventCallback = callback; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    // The sprite of the bar.
    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // The percentage at a point in world space.
    int percentAt(const Vec2& point) const;
    // Sets the percentage from a touch and tells the callback of a change.
    void dragTo(const Vec2& point);
    // Places the ball and the progress bar for the percentage.
    void showPercent();
    void showBall(WidgetTexture& ball, float zoom);

    std::unique_ptr<WidgetTexture> _bar;
    std::unique_ptr<WidgetTexture> _progressBar;
    std::unique_ptr<WidgetTexture> _ballNormal;
    std::unique_ptr<WidgetTexture> _ballPressed;
    std::unique_ptr<WidgetTexture> _ballDisabled;
    bool _scale9Enabled = false;
    int _percent = 0;
    float _zoomScale = 0.1f;
    ccSliderCallback _eventCallback;
};

}  // namespace ui
}  // namespace mg
