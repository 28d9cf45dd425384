/*
 * Keeps one sprite, retained here and added to an owner as a protected child, and loads a picture
 * into it from a file or from the sprite-frame cache by name. After a load, fit scales the sprite
 * to a size and centres it. showPart instead shows a horizontal slice, measured against the size
 * recorded at load time.
 */
#include "engine/ui/WidgetTexture.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/base/LoggedAssertions.h"

namespace mg {
namespace ui {

WidgetTexture::WidgetTexture(ProtectedNode* owner, int localZOrder) : _renderer(Sprite::create()) {
    // The retain pairs with the release in the destructor, independent of the owner's hold on the
    // sprite.
    _renderer->retain();
    owner->addProtectedChild(_renderer, localZOrder);
}

WidgetTexture::~WidgetTexture() {
    LoggedAssertions logged;  // no script error may leave a destructor
    _renderer->release();
}

bool WidgetTexture::load(const std::string& name, Widget::TextureResType type) {
    _name = name;
    _type = type;
    // The flag is reset first, so a failed load reports false.
    _loaded = false;
    if (!name.empty() && type == Widget::TextureResType::LOCAL) {
        _renderer->setTexture(name);
        _loaded = _renderer->getTexture() != nullptr;
    } else if (!name.empty() && type == Widget::TextureResType::PLIST) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            _renderer->setSpriteFrame(frame);
            _loaded = _renderer->getTexture() != nullptr;
        }
    }
    // A failed load clears the texture and rectangle so that no stale picture shows.
    if (!_loaded) {
        _renderer->setTexture(nullptr);
        _renderer->setTextureRect(Rect::ZERO);
    }
    // The full size is recorded here because setTextureRect later changes the sprite's content
    // size.
    _pictureSize = _loaded ? _renderer->getContentSize() : Size::ZERO;
    return _loaded;
}

Size WidgetTexture::getSize() const { return _loaded ? _renderer->getContentSize() : Size::ZERO; }

void WidgetTexture::fit(const Size& size, float zoom) {
    const Size own = _renderer->getContentSize();
    // Fitting applies only when both sizes are positive; otherwise the scale is 1 times zoom. For
    // example, 50x50 into 100x200 at zoom 1 gives scales of 2 and 4.
    const bool fill = size.width > 0.0f && size.height > 0.0f && own.width > 0.0f && own.height > 0.0f;
    _renderer->setScaleX((fill ? size.width / own.width : 1.0f) * zoom);
    _renderer->setScaleY((fill ? size.height / own.height : 1.0f) * zoom);
    _renderer->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void WidgetTexture::showPart(float start, float end, const Size& size) {
    const Size& whole = _pictureSize;
    if (!_loaded || whole.width <= 0.0f || whole.height <= 0.0f) return;
    // For example, a 200x40 picture with start 0.25, end 0.75 and size 100x20 gives a slice at x
    // 50 of width 100, scales of 0.5, and a position of (50, 10).
    const float x = whole.width * start;
    const float width = whole.width * (end - start);
    const float scaleX = size.width > 0.0f ? size.width / whole.width : 1.0f;
    const float scaleY = size.height > 0.0f ? size.height / whole.height : 1.0f;
    _renderer->setTextureRect(Rect(x, 0.0f, width, whole.height));
    _renderer->setScaleX(scaleX);
    _renderer->setScaleY(scaleY);
    _renderer->setPosition((x + width / 2.0f) * scaleX, whole.height / 2.0f * scaleY);
}

}  // namespace ui
}  // namespace mg
