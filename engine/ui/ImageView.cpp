/*
 * Implements the image widget. A WidgetTexture owned by the view loads the picture and is its
 * renderer, and _textureRect remembers the chosen rectangle of it. Each size change refits that
 * texture to the content size. Cloning copies the scale-9 flag, the file, the cap insets and the
 * rectangle, in that order.
 */
#include "engine/ui/ImageView.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {

ImageView* ImageView::create() { return static_cast<ImageView*>((new ImageView())->autorelease()); }

ImageView* ImageView::create(const std::string& imageFileName, TextureResType texType) {
    ImageView* image = create();
    image->loadTexture(imageFileName, texType);
    return image;
}

Ref* ImageView::createInstance() { return create(); }

ImageView::ImageView() : _image(std::make_unique<WidgetTexture>(this, -1)) {}

ImageView::~ImageView() = default;

void ImageView::loadTexture(const std::string& fileName, TextureResType texType) {
    _image->load(fileName, texType);
    // A new picture drops any earlier rectangle, then the content size is refreshed from the new
    // texture.
    _textureRect = Rect();
    refreshContentSize();
}

void ImageView::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    // The rectangle is always stored, but only a non-empty one reaches a loaded sprite. A 0 by 10
    // rectangle, for example, is kept but not applied.
    if (_image->isLoaded() && rect.size.width > 0.0f && rect.size.height > 0.0f) _image->getRenderer()->setTextureRect(rect);
    refreshContentSize();
}

void ImageView::setCapInsets(const Rect& capInsets) { _image->setCapInsets(capInsets); }

const Rect& ImageView::getCapInsets() const { return _image->getCapInsets(); }

Node* ImageView::getVirtualRenderer() { return _image->getRenderer(); }

Size ImageView::getVirtualRendererSize() const { return _image->getSize(); }

void ImageView::onSizeChanged() {
    Widget::onSizeChanged();
    // The base widget handles the new size first, then the texture is refit to the new content
    // size.
    _image->fit(_contentSize, 1.0f);
}

void ImageView::updateFlippedX() { _image->getRenderer()->setFlippedX(_flippedX); }

void ImageView::updateFlippedY() { _image->getRenderer()->setFlippedY(_flippedY); }

Widget* ImageView::createCloneInstance() { return create(); }

void ImageView::copySpecialProperties(Widget* model) {
    auto* image = dynamic_cast<ImageView*>(model);
    if (!image) return;
    _scale9Enabled = image->_scale9Enabled;
    // The texture is loaded before the rectangle is set, because loadTexture clears _textureRect.
    // Setting the rectangle afterwards brings back the model's.
    loadTexture(image->_image->getName(), image->_image->getType());
    setCapInsets(image->getCapInsets());
    setTextureRect(image->_textureRect);
}

}  // namespace ui
}  // namespace mg
