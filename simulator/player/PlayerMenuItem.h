#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace player {

// One entry of the menu bar, named by a text id; the title "-" makes it a separator.
class PlayerMenuItem : public mg::Ref {
public:
    ~PlayerMenuItem() override;

    virtual void setTitle(const std::string& title);
    virtual void setEnabled(bool enabled);
    virtual void setChecked(bool checked);
    // A slot without a caller; kept for the order of the interface.
    virtual void reserved1(int32_t value) = 0;

    std::string getMenuId() const { return _menuId; }
    std::string getTitle() const { return _title; }
    std::string getExtraText() const { return _extraText; }
    int getOrder() const { return _order; }
    bool hasSubmenu() const { return _hasSubmenu; }
    bool isEnabled() const { return _enabled; }
    bool isChecked() const { return _checked; }

protected:
    PlayerMenuItem(const std::string& menuId, const std::string& title);

    std::string _menuId;
    std::string _title;
    int32_t _order = 0;
    bool _hasSubmenu = false;
    bool _enabled = true;
    bool _checked = false;
    std::string _extraText;
};

}  // namespace player
