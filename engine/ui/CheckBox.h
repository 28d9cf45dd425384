#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class WidgetTexture;

// A box that a click selects and unselects: a background picture (with
// selected and disabled forms) and a cross in front of it while selected
// (with a disabled form). Its event callback hears every change a click makes.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED = 0, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType texType = TextureResType::LOCAL);
    static Ref* createInstance();
    CheckBox();
    ~CheckBox() override;

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                      const std::string& cross, const std::string& backGroundDisabled,
                      const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);

    // Changes the state without telling the callback.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // While pressed, the background grows by the zoom scale.
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    void addEventListener(const ccCheckBoxCallback& callback) { _eventCallback = callback; }

    // The sprite of the background.
    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    // After the touch callbacks, a click turns the state over and tells the callback.
    void releaseUpEvent() override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    enum Picture { kBackGround, kBackGroundSelected, kFrontCross, kBackGroundDisabled, kFrontCrossDisabled, kPictures };
    void loadPicture(Picture picture, const std::string& name, TextureResType texType);
    // Shows the background and the cross of the current state.
    void showState(float zoom);

    std::unique_ptr<WidgetTexture> _pictures[kPictures];
    bool _selected = false;
    bool _pressedNow = false;
    float _zoomScale = 0.1f;
    ccCheckBoxCallback _eventCallback;
};

}  // namespace ui
}  // namespace mg
