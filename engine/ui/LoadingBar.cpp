/*
 * Shows a percent of one texture through the WidgetTexture _bar, which holds the picture.
 * showPercent asks _bar to show the slice that matches the percent and direction. Changes to
 * direction, percent and size each call showPercent.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/Macros.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {

LoadingBar* LoadingBar::create() { return static_cast<LoadingBar*>((new LoadingBar())->autorelease()); }

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
    return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType texType, float percentage) {
    LoadingBar* bar = create();
    bar->loadTexture(textureName, texType);
    bar->setPercent(percentage);
    return bar;
}

Ref* LoadingBar::createInstance() { return create(); }

LoadingBar::LoadingBar() : _bar(std::make_unique<WidgetTexture>(this, -1)) {}

LoadingBar::~LoadingBar() = default;

void LoadingBar::setDirection(Direction direction) {
    MG_ASSERT_RETURN(inRange(direction, Direction::LEFT, Direction::RIGHT), "Invalid loading bar direction.");
    _direction = direction;
    showPercent();
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType texType) {
    _bar->load(texture, texType);
    refreshContentSize();
}

void LoadingBar::setPercent(float percent) {
    // Clamped to 0 to 100, with NaN taken as 0: 150 becomes 100 and -5 becomes 0.
    _percent = std::isnan(percent) ? 0.0f : std::min(std::max(percent, 0.0f), 100.0f);
    showPercent();
}

void LoadingBar::setCapInsets(const Rect& capInsets) { _bar->setCapInsets(capInsets); }

const Rect& LoadingBar::getCapInsets() const { return _bar->getCapInsets(); }

Node* LoadingBar::getVirtualRenderer() { return _bar->getRenderer(); }

Size LoadingBar::getVirtualRendererSize() const { return _bar->getPictureSize(); }

void LoadingBar::onSizeChanged() {
    Widget::onSizeChanged();
    showPercent();
}

void LoadingBar::showPercent() {
    // LEFT fills from the low side, so 40 percent shows 0 to 0.4 of the picture; the other
    // direction shows 0.6 to 1.
    const float part = _percent / 100.0f;
    if (_direction == Direction::LEFT)
        _bar->showPart(0.0f, part, _contentSize);
    else
        _bar->showPart(1.0f - part, 1.0f, _contentSize);
}

Widget* LoadingBar::createCloneInstance() { return create(); }

void LoadingBar::copySpecialProperties(Widget* model) {
    auto* bar = dynamic_cast<LoadingBar*>(model);
    if (!bar) return;
    _scale9Enabled = bar->_scale9Enabled;
    // Loads the model's texture again by its name and type.
    loadTexture(bar->_bar->getName(), bar->_bar->getType());
    setCapInsets(bar->getCapInsets());
    // The direction is set directly; setPercent then shows the part once with everything in place.
    _direction = bar->_direction;
    setPercent(bar->_percent);
}

}  // namespace ui
}  // namespace mg
