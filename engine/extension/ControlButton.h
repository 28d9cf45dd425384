#pragma once
#include <map>
#include <string>

#include "engine/base/Map.h"
#include "engine/base/Types.h"
#include "engine/base/WeakPtr.h"
#include "engine/extension/Control.h"
#include "engine/ui/Scale9Sprite.h"

namespace mg {
class SpriteFrame;

namespace extension {

// A button: per state a title, a title colour, a title label and a nine-slice
// background (a state without its own uses the normal state's); the current
// state's label and background are its children. A touch that begins inside
// sends TOUCH_DOWN, drags send DRAG_*, the end sends TOUCH_UP_INSIDE or
// TOUCH_UP_OUTSIDE. With adjustBackgroundImage its size follows the title
// plus the margins, never below the preferred size.
class ControlButton : public Control {
public:
    static ControlButton* create();
    static ControlButton* create(ui::Scale9Sprite* sprite);
    static ControlButton* create(Node* label, ui::Scale9Sprite* backgroundSprite);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    void needsLayout() override;
    void setHighlighted(bool highlighted) override;
    bool isPushed() const { return _pushed; }

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    Color3B getCurrentTitleColor() const { return getTitleColorForState(getState()); }
    void setTitleLabelForState(Node* label, State state);
    Node* getTitleLabelForState(State state) const;
    void setTitleLabel(Node* label) { setTitleLabelForState(label, State::NORMAL); }
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    // The system font of the state's label, when that is a label.
    void setTitleTTFForState(const std::string& fontName, State state);
    std::string getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    // A new bitmap-font label for the state, made from the file and the state's title.
    void setTitleBMFontForState(const std::string& fntFile, State state);
    std::string getTitleBMFontForState(State state) const;

    void setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    ui::Scale9Sprite* getBackgroundSpriteForState(State state) const;
    void setBackgroundSprite(ui::Scale9Sprite* sprite) { setBackgroundSpriteForState(sprite, State::NORMAL); }
    ui::Scale9Sprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }

    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setLabelAnchorPoint(const Vec2& point);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setScaleRatio(float ratio) { _scaleRatio = ratio; }
    float getScaleRatio() const { return _scaleRatio; }
    void setMargins(int marginH, int marginV);
    int getHorizontalOrigin() const { return _marginH; }
    int getVerticalMargin() const { return _marginV; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ControlButton() = default;
    bool initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite);
    // Takes the node shown away unless it is keep.
    void hide(WeakPtr<Node>& shown, Node* keep);
    // Shows the node as the button's child in place of the one shown before.
    void show(WeakPtr<Node>& shown, Node* node, int z);

    std::map<int, std::string> _titles;
    std::map<int, Color3B> _titleColors;
    Map<int, Node*> _titleLabels;
    Map<int, ui::Scale9Sprite*> _backgrounds;
    WeakPtr<Node> _shownLabel;  // the children showing the state
    WeakPtr<Node> _shownBackground;
    bool _pushed = false;
    bool _adjustBackgroundImage = true;
    bool _zoomOnTouchDown = true;
    bool _inLayout = false;
    float _scaleRatio = 1.1f;
    int _marginH = 24;
    int _marginV = 12;
    Size _preferredSize;
    Vec2 _labelAnchorPoint = Vec2(0.5f, 0.5f);
};

}  // namespace extension
}  // namespace mg
