/*
 * Lays two native text fields over the game window and gives them a shared font. The constructor
 * creates both fields at zero size; each show call moves one field to its rectangle, shows it and
 * focuses it. setFont builds one font from a point size and hands it to both fields. releaseFont
 * takes that font off both fields before deleting it, and the destructor calls it before
 * destroying the fields, so no field is left pointing at a deleted font.
 */
#include "simulator/player/PlayerEditBoxServiceWin.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/base/Log.h"
#include "desktop/Control.h"
#include "desktop/Display.h"
#include "desktop/Font.h"
#include "desktop/SystemError.h"
#include "desktop/Window.h"

namespace player {
namespace {

// The single-line field is a child control that scrolls sideways as the text grows past its width.
const uint32_t kSingleLineStyle = desktop::style::Child | desktop::style::EditAutoHScroll;
// The multi-line field has a vertical scroll bar, scrolls down as lines are added, and takes the
// Enter key as a new line.
const uint32_t kMultiLineStyle = desktop::style::Child | desktop::style::VScroll | desktop::style::EditMultiLine |
                                 desktop::style::EditAutoVScroll | desktop::style::EditWantReturn;

// A coordinate cut toward zero; values an int cannot hold are clamped, NaN is 0.
int truncated(float value) {
    // NaN is tested first: every comparison with NaN is false, so it would reach the cast, and
    // casting NaN to int is undefined. Example: 12.9 gives 12 and -3.7 gives -3.
    if (std::isnan(value)) return 0;
    // INT_MAX does not fit a float exactly and rounds up to 2^31, so >= also catches the first
    // value the cast could not hold.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// number * numerator / denominator, rounded half away from zero; -1 for a zero denominator.
int mulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // The product is taken in 64 bits, so no pair of int arguments can overflow it.
    int64_t product = static_cast<int64_t>(number) * numerator;
    int64_t d = denominator;
    // The sign moves into the product, which keeps the divisor positive for the rounding below.
    if (d < 0) {
        d = -d;
        product = -product;
    }
    // Adding half the divisor before dividing rounds half away from zero. Example: 10 * 96 / 72 is
    // 996 / 72, giving 13; -5 / 2 gives -((5 + 1) / 2), which is -3.
    int64_t q = product >= 0 ? (product + d / 2) / d : -((-product + d / 2) / d);
    // A quotient that does not fit an int gives -1, the same as a zero denominator.
    return q > INT_MAX || q < INT_MIN ? -1 : static_cast<int>(q);
}

}  // namespace

PlayerEditBoxServiceWin::PlayerEditBoxServiceWin(desktop::Window* hwnd) : _hwnd(hwnd) {
    // Position and size stay 0 until a show call moves the field.
    _singleLineEdit = _hwnd->createControl("Edit", "", desktop::style::ExClientEdge, kSingleLineStyle, 0, 0, 0, 0);
    _multiLineEdit = _hwnd->createControl("Edit", "", desktop::style::ExClientEdge, kMultiLineStyle, 0, 0, 0, 0);
}

PlayerEditBoxServiceWin::~PlayerEditBoxServiceWin() {
    releaseFont();
    _hwnd->destroyControl(_singleLineEdit);
    _hwnd->destroyControl(_multiLineEdit);
}

void PlayerEditBoxServiceWin::showSingleLineEdit(const mg::Rect& rect) { showEdit(_singleLineEdit, rect); }

void PlayerEditBoxServiceWin::showMultiLineEdit(const mg::Rect& rect) { showEdit(_multiLineEdit, rect); }

void PlayerEditBoxServiceWin::showEdit(desktop::Control* edit, const mg::Rect& rect) {
    // A field whose creation failed is null, and showing it does nothing.
    if (!edit) return;
    edit->move(truncated(rect.origin.x), truncated(rect.origin.y), truncated(rect.size.width),
               truncated(rect.size.height), true);
    edit->show(desktop::showcmd::Show);
    edit->setFocus();
}

void PlayerEditBoxServiceWin::setFont(const std::string& name, int size) {
    // The old font goes first, so a failed creation leaves both fields with no font of their own.
    releaseFont();
    desktop::FontDesc desc;
    // Points become pixels at the display's vertical DPI; the minus asks for a character height
    // rather than a cell height. Example: 12 points at 96 DPI gives 12 * 96 / 72 = 16, so the
    // height is -16.
    desc.height = -mulDiv(size, desktop::Display::logPixelsY(), 72);
    desc.weight = desktop::fontflag::WeightNormal;
    desc.charset = desktop::fontflag::CharsetAnsi;
    desc.faceName = name;
    _font = desktop::Font::create(desc);
    if (!_font) {
        mg::log("PlayerEditBoxServiceWin::setFont() - create HFONT for font \"%s\" failed, error code = 0x%08x",
                name.c_str(), desktop::lastError());
        return;
    }
    // false: the fields are not redrawn now.
    if (_singleLineEdit) _singleLineEdit->setFont(_font, false);
    if (_multiLineEdit) _multiLineEdit->setFont(_font, false);
}

void PlayerEditBoxServiceWin::releaseFont() {
    if (_font) {
        if (_singleLineEdit) _singleLineEdit->setFont(nullptr, false);
        if (_multiLineEdit) _multiLineEdit->setFont(nullptr, false);
        desktop::Font::destroy(_font);
    }
    // Cleared in every case, so a second call does nothing.
    _font = nullptr;
}

}  // namespace player
