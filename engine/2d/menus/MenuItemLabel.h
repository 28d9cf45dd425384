#pragma once
#include <string>

#include "engine/2d/menus/MenuItem.h"

namespace mg {

// An item that shows a label node; disabled, the label takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    // A null label makes an item with none.
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);

    // The label becomes the item's child and sets its size.
    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    // The label's text, when it shows one.
    void setString(const std::string& label);
    const Color3B& getDisabledColor() const { return _disabledColor; }
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;
    ~MenuItemLabel() override;

    Node* _label = nullptr;  // retained
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor = Color3B(126, 126, 126);
};

}  // namespace mg
