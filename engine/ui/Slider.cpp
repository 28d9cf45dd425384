/*
 * A horizontal slider whose value is a whole percent from 0 to 100, drawn with five pictures: a
 * bar, a progress bar and three balls for normal, pressed and disabled. Every change of value,
 * picture, size or press state ends in showPercent. It picks one ball, places it at the percent
 * along the width and shows that share of the progress bar. Touches go through percentAt and
 * dragTo, which call the event callback only when the whole percent changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Sprite.h"
#include "engine/runtime/Touch.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {

Slider* Slider::create() { return static_cast<Slider*>((new Slider())->autorelease()); }

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType) {
    Slider* slider = create();
    slider->loadBarTexture(barTextureName, resType);
    slider->loadSlidBallTextureNormal(normalBallTextureName, resType);
    return slider;
}

Ref* Slider::createInstance() { return create(); }

// The bar sits furthest back, then the progress bar, with the balls in front. showPercent runs
// once here so a ball is placed before any picture is loaded.
Slider::Slider()
    : _bar(std::make_unique<WidgetTexture>(this, -3)),
      _progressBar(std::make_unique<WidgetTexture>(this, -2)),
      _ballNormal(std::make_unique<WidgetTexture>(this, -1)),
      _ballPressed(std::make_unique<WidgetTexture>(this, -1)),
      _ballDisabled(std::make_unique<WidgetTexture>(this, -1)) {
    setTouchEnabled(true);
    showPercent();
}

Slider::~Slider() = default;

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
    _bar->load(fileName, resType);
    // The content size is refreshed because getVirtualRendererSize reports the bar's size. The
    // other loads only place the ball and progress bar again.
    refreshContentSize();
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
    _progressBar->load(fileName, resType);
    showPercent();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType texType) {
    _ballNormal->load(normal, texType);
    _ballPressed->load(pressed, texType);
    _ballDisabled->load(disabled, texType);
    showPercent();
}

void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType resType) {
    _ballNormal->load(normal, resType);
    showPercent();
}

void Slider::loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType) {
    _ballPressed->load(pressed, resType);
    showPercent();
}

void Slider::loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType) {
    _ballDisabled->load(disabled, resType);
    showPercent();
}

void Slider::setCapInsets(const Rect& capInsets) {
    setCapInsetsBarRenderer(capInsets);
    setCapInsetProgressBarRebderer(capInsets);
}

void Slider::setCapInsetsBarRenderer(const Rect& capInsets) { _bar->setCapInsets(capInsets); }

const Rect& Slider::getCapInsetsBarRenderer() const { return _bar->getCapInsets(); }

void Slider::setCapInsetProgressBarRebderer(const Rect& capInsets) { _progressBar->setCapInsets(capInsets); }

const Rect& Slider::getCapInsetsProgressBarRebderer() const { return _progressBar->getCapInsets(); }

void Slider::setPercent(int percent) {
    // Clamped to 0..100: 150 becomes 100 and -5 becomes 0.
    _percent = std::min(std::max(percent, 0), 100);
    showPercent();
}

int Slider::percentAt(const Vec2& point) const {
    const float length = _contentSize.width;
    // A zero or negative width keeps the current percent instead of dividing by it.
    if (length <= 0.0f) return _percent;
    const float x = convertToNodeSpace(point).x;
    // The share of the width is clamped to 0..1 and rounded. On a 200-wide slider, x 51 gives
    // 25.5, rounded to 26, and x -10 gives 0.
    return static_cast<int>(std::lround(std::min(std::max(x / length, 0.0f), 1.0f) * 100.0f));
}

void Slider::dragTo(const Vec2& point) {
    const int percent = percentAt(point);
    // The callback fires only on a change, and a copy is called so that replacing the listener
    // during the call does not destroy it.
    if (percent == _percent) return;
    setPercent(percent);
    if (auto callback = _eventCallback) callback(this, EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    // A press the base widget accepts moves the value to the press position at once.
    dragTo(_touchBeganPosition);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event*) {
    // The base handler is not called here. The location is stored, and the move is reported
    // through moveEvent after the value changes.
    _touchMovePosition = touch->getLocation();
    dragTo(_touchMovePosition);
    moveEvent();
}

Node* Slider::getVirtualRenderer() { return _bar->getRenderer(); }

Size Slider::getVirtualRendererSize() const { return _bar->getSize(); }

void Slider::onSizeChanged() {
    Widget::onSizeChanged();
    // The bar is fitted to the new size, and the ball and progress bar are placed again because
    // both depend on the width.
    _bar->fit(_contentSize, 1.0f);
    showPercent();
}

void Slider::showBall(WidgetTexture& ball, float zoom) {
    for (WidgetTexture* each : {_ballNormal.get(), _ballPressed.get(), _ballDisabled.get()})
        each->getRenderer()->setVisible(each == &ball);
    Sprite* sprite = ball.getRenderer();
    sprite->setScale(zoom);
    // Centred vertically at the percent along the width: 25 percent of 200 is x 50.
    sprite->setPosition(_contentSize.width * static_cast<float>(_percent) / 100.0f, _contentSize.height / 2.0f);
}

void Slider::showPercent() {
    // A loaded disabled picture wins when the slider is not bright, then a loaded pressed picture
    // while highlighted. Without one, the normal ball is enlarged by _zoomScale while highlighted,
    // so 0.1 gives 1.1.
    if (!_bright && _ballDisabled->isLoaded())
        showBall(*_ballDisabled, 1.0f);
    else if (_highlight && _ballPressed->isLoaded())
        showBall(*_ballPressed, 1.0f);
    else
        showBall(*_ballNormal, _highlight ? 1.0f + _zoomScale : 1.0f);
    _progressBar->showPart(0.0f, static_cast<float>(_percent) / 100.0f, _contentSize);
}

void Slider::onPressStateChangedToNormal() { showPercent(); }

void Slider::onPressStateChangedToPressed() { showPercent(); }

void Slider::onPressStateChangedToDisabled() { showPercent(); }

Widget* Slider::createCloneInstance() { return create(); }

void Slider::copySpecialProperties(Widget* model) {
    auto* slider = dynamic_cast<Slider*>(model);
    // Another type copies nothing. Pictures are reloaded by name and type before the insets and
    // the percent, so the final showPercent places the ball with the copied pictures.
    if (!slider) return;
    _scale9Enabled = slider->_scale9Enabled;
    loadBarTexture(slider->_bar->getName(), slider->_bar->getType());
    loadProgressBarTexture(slider->_progressBar->getName(), slider->_progressBar->getType());
    loadSlidBallTextureNormal(slider->_ballNormal->getName(), slider->_ballNormal->getType());
    loadSlidBallTexturePressed(slider->_ballPressed->getName(), slider->_ballPressed->getType());
    loadSlidBallTextureDisabled(slider->_ballDisabled->getName(), slider->_ballDisabled->getType());
    setCapInsetsBarRenderer(slider->getCapInsetsBarRenderer());
    setCapInsetProgressBarRebderer(slider->getCapInsetsProgressBarRebderer());
    _zoomScale = slider->_zoomScale;
    _eventCallback = slider->_eventCallback;
    setPercent(slider->_percent);
}

}  // namespace ui
}  // namespace mg
