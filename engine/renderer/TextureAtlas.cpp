/*
 * Keeps an atlas's quads in a vector that grows only as far as the capacity allows, together with
 * a retained texture that comes from the caller or from the host's texture cache. Each edit checks
 * its indices against the quads in use or against the capacity, and is refused by an assertion
 * when a check fails.
 */
#include "engine/renderer/TextureAtlas.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/renderer/RendererHost.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace mg {

TextureAtlas* TextureAtlas::create(const std::string& file, ssize_t capacity) {
    return initAutoreleased(new TextureAtlas(), [&](TextureAtlas* atlas) { return atlas->initWithFile(file, capacity); });
}

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, ssize_t capacity) {
    return initAutoreleased(new TextureAtlas(),
                            [&](TextureAtlas* atlas) { return atlas->initWithTexture(texture, capacity); });
}

TextureAtlas::~TextureAtlas() { MG_SAFE_RELEASE(_texture); }

bool TextureAtlas::initWithFile(const std::string& file, ssize_t capacity) {
    RendererHost* host = Provided<RendererHost>::get();
    // Without a host there is no texture, and the init fails.
    Texture2D* texture = host ? host->getTextureCache()->addImage(file) : nullptr;
    return texture && initWithTexture(texture, capacity);
}

bool TextureAtlas::initWithTexture(Texture2D* texture, ssize_t capacity) {
    // The capacity is checked before anything changes, so a failed init keeps the earlier texture
    // and quads.
    if (capacity < 0 || capacity > MAX_CAPACITY) return false;
    setTexture(texture);
    _capacity = capacity;
    _quads.clear();
    return true;
}

void TextureAtlas::setTexture(Texture2D* texture) {
    // Retaining first keeps a texture that is passed in again alive between the two calls.
    MG_SAFE_RETAIN(texture);
    MG_SAFE_RELEASE(_texture);
    _texture = texture;
}

void TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < _capacity, "updateQuadWithTexture: Invalid index");
    // For example, with 2 quads, index 5 grows the vector to 6; quads 2 to 4 are
    // value-initialized, and quad 5 is then written.
    if (index >= getTotalQuads()) _quads.resize(static_cast<size_t>(index) + 1);
    _quads[static_cast<size_t>(index)] = quad;
}

void TextureAtlas::insertQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < _capacity, "insertQuadWithTexture: Invalid index");
    MG_ASSERT_RETURN(getTotalQuads() < _capacity, "invalid totalQuads");
    // An index past the end is padded with empty quads up to it, so with 2 quads and index 4 the
    // quad lands at 4 and the count becomes 5.
    if (index > getTotalQuads()) _quads.resize(static_cast<size_t>(index));
    _quads.insert(_quads.begin() + index, quad);
}

void TextureAtlas::insertQuadFromIndex(ssize_t oldIndex, ssize_t newIndex) {
    MG_ASSERT_RETURN(valid(oldIndex) && valid(newIndex), "insertQuadFromIndex:atIndex: Invalid index");
    if (oldIndex == newIndex) return;
    auto from = _quads.begin() + oldIndex, to = _quads.begin() + newIndex;
    // In [A,B,C,D], moving index 1 to 3 gives [A,C,D,B]; moving index 3 to 1 gives [A,D,B,C].
    if (oldIndex < newIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void TextureAtlas::removeQuadAtIndex(ssize_t index) { removeQuadsAtIndex(index, 1); }

void TextureAtlas::removeQuadsAtIndex(ssize_t index, ssize_t amount) {
    // The index must name an existing quad even when amount is 0, so an empty atlas refuses any
    // removal.
    MG_ASSERT_RETURN(amount >= 0 && valid(index) && amount <= getTotalQuads() - index,
                     "removeQuadAtIndex: index + amount out of bounds");
    _quads.erase(_quads.begin() + index, _quads.begin() + index + amount);
}

bool TextureAtlas::resizeCapacity(ssize_t capacity) {
    if (capacity < 0 || capacity > MAX_CAPACITY) return false;
    _capacity = capacity;
    if (getTotalQuads() > capacity) _quads.resize(static_cast<size_t>(capacity));
    return true;
}

bool TextureAtlas::increaseTotalQuadsWith(ssize_t amount) {
    // Comparing against the room left, rather than adding amount to the total, keeps a large
    // amount from overflowing.
    if (amount < 0 || amount > _capacity - getTotalQuads()) return false;
    _quads.resize(_quads.size() + static_cast<size_t>(amount));
    return true;
}

void TextureAtlas::swapQuads(ssize_t index1, ssize_t index2) {
    MG_ASSERT_RETURN(valid(index1) && valid(index2), "swapQuads: Invalid index");
    std::swap(_quads[static_cast<size_t>(index1)], _quads[static_cast<size_t>(index2)]);
}

std::string TextureAtlas::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<TextureAtlas | totalQuads = %zd>", getTotalQuads());
    return text;
}

}  // namespace mg
