#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Sprite.h"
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
    _barSize = _bar->getSize();
    refreshContentSize();
}

void LoadingBar::setPercent(float percent) {
    _percent = std::isnan(percent) ? 0.0f : std::min(std::max(percent, 0.0f), 100.0f);
    showPercent();
}

void LoadingBar::setCapInsets(const Rect& capInsets) { _bar->setCapInsets(capInsets); }

const Rect& LoadingBar::getCapInsets() const { return _bar->getCapInsets(); }

Node* LoadingBar::getVirtualRenderer() { return _bar->getRenderer(); }

Size LoadingBar::getVirtualRendererSize() const { return _barSize; }

void LoadingBar::onSizeChanged() {
    Widget::onSizeChanged();
    showPercent();
}

void LoadingBar::showPercent() {
    if (!_bar->isLoaded() || _barSize.width <= 0.0f || _barSize.height <= 0.0f) return;
    const float shown = _barSize.width * _percent / 100.0f;
    const float x = _direction == Direction::LEFT ? 0.0f : _barSize.width - shown;
    const float scaleX = _contentSize.width > 0.0f ? _contentSize.width / _barSize.width : 1.0f;
    const float scaleY = _contentSize.height > 0.0f ? _contentSize.height / _barSize.height : 1.0f;
    Sprite* sprite = _bar->getRenderer();
    sprite->setTextureRect(Rect(x, 0.0f, shown, _barSize.height));
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setPosition((x + shown / 2.0f) * scaleX, _barSize.height / 2.0f * scaleY);
}

Widget* LoadingBar::createCloneInstance() { return create(); }

void LoadingBar::copySpecialProperties(Widget* model) {
    auto* bar = dynamic_cast<LoadingBar*>(model);
    if (!bar) return;
    _scale9Enabled = bar->_scale9Enabled;
    loadTexture(bar->_bar->getName(), bar->_bar->getType());
    setCapInsets(bar->getCapInsets());
    _direction = bar->_direction;
    setPercent(bar->_percent);
}

}  // namespace ui
}  // namespace mg
