#pragma once
#include "simulator/player/PlayerEditBoxServiceProtocol.h"

namespace desktop {
class Control;
class Font;
class Window;
}  // namespace desktop

namespace player {

class PlayerEditBoxServiceWin : public PlayerEditBoxServiceProtocol {
public:
    // Creates both fields on the window, hidden and empty.
    explicit PlayerEditBoxServiceWin(desktop::Window* hwnd);
    ~PlayerEditBoxServiceWin() override;

    // Moves the field to the rectangle, shows it and gives it the focus.
    void showSingleLineEdit(const mg::Rect& rect) override;
    void showMultiLineEdit(const mg::Rect& rect) override;
    void reserved1() override {}
    void reserved2(int32_t) override {}
    void setFont(const std::string& name, int size) override;
    void reserved3(int32_t) override {}
    void reserved4(int32_t) override {}

    desktop::Control* getSingleLineEdit() const { return _singleLineEdit; }
    desktop::Control* getMultiLineEdit() const { return _multiLineEdit; }

protected:
    void showEdit(desktop::Control* edit, const mg::Rect& rect);
    // Takes the font off both fields and deletes it.
    void releaseFont();

    desktop::Window* _hwnd;
    desktop::Control* _singleLineEdit = nullptr;
    desktop::Control* _multiLineEdit = nullptr;
    desktop::Font* _font = nullptr;
};

}  // namespace player
