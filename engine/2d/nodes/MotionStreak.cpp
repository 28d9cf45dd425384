/*
 * Creates streak nodes that keep a fade rate, a minimum segment, a stroke, a colour and a retained
 * texture. Overriding setPosition counts each position after the first in _pointCount.
 */
#include "engine/2d/nodes/MotionStreak.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    // A path that yields no texture returns null without making a streak.
    return texture ? create(fade, minSeg, stroke, color, texture) : nullptr;
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    return initAutoreleased(new MotionStreak(), [&](MotionStreak* streak) {
        return streak->initWithFade(fade, minSeg, stroke, color, texture);
    });
}

MotionStreak::~MotionStreak() {
    if (_texture) _texture->release();
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    if (!init()) return false;
    // Turns the fade time into a rate per second: a fade of 2 gives 0.5, and a zero or negative
    // fade gives 0.
    _fadeDelta = fade > 0.0f ? 1.0f / fade : 0.0f;
    // −1 asks for a fifth of the stroke, so a stroke of 10 gives 2.
    _minSeg = minSeg == -1.0f ? stroke / 5.0f : minSeg;
    _stroke = stroke;
    setColor(color);
    setTexture(texture);
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) {
    // Same texture returns early; otherwise the new texture is retained before the old one is
    // released.
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void MotionStreak::setPosition(const Vec2& position) {
    // The first call only marks the start, and each later call counts one point. reset zeroes the
    // count but leaves the start marked.
    if (!_startingPositionInitialized) _startingPositionInitialized = true;
    else ++_pointCount;
    Node::setPosition(position);
}

}  // namespace mg
