#pragma once
#include "engine/2d/menus/MenuItem.h"

namespace mg {
class SpriteFrame;

// An item shown by one of three images: the normal one, the selected one
// while selected and the disabled one while disabled (each falling back to
// the normal image when absent).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite = nullptr,
                                  const Callback& callback = nullptr);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return _selectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    ~MenuItemSprite() override;
    // Replaces the image in slot, which it retains and shows as a child
    // unless it is shown elsewhere; refuses the item or a node above it.
    void setImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* _normalImage = nullptr;    // retained
    Node* _selectedImage = nullptr;  // retained
    Node* _disabledImage = nullptr;  // retained
};

}  // namespace mg
