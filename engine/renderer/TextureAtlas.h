#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace mg {
class Texture2D;

// Quads of one texture, drawn together. The capacity is a bound on the
// number of quads, never more than MAX_CAPACITY; only the quads in use are
// stored. Indices out of range are refused (an assertion), never used.
class TextureAtlas : public Ref {
public:
    static constexpr ssize_t MAX_CAPACITY = 65536;

    // Null when the file is no image or the capacity is out of range.
    static TextureAtlas* create(const std::string& file, ssize_t capacity);
    static TextureAtlas* createWithTexture(Texture2D* texture, ssize_t capacity);

    TextureAtlas() = default;
    ~TextureAtlas() override;
    bool initWithFile(const std::string& file, ssize_t capacity);
    bool initWithTexture(Texture2D* texture, ssize_t capacity);

    ssize_t getTotalQuads() const { return static_cast<ssize_t>(_quads.size()); }
    ssize_t getCapacity() const { return _capacity; }
    Texture2D* getTexture() const { return _texture; }
    // Retains the new texture and releases the old one.
    void setTexture(Texture2D* texture);
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

    // Writes the quad at index; an index past the last quad adds empty
    // quads up to it.
    void updateQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index);
    // Inserts the quad at index, moving the later ones up; needs room.
    void insertQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index);
    // Moves the quad at oldIndex to newIndex, shifting the ones between.
    void insertQuadFromIndex(ssize_t oldIndex, ssize_t newIndex);
    void removeQuadAtIndex(ssize_t index);
    void removeQuadsAtIndex(ssize_t index, ssize_t amount);
    void removeAllQuads() { _quads.clear(); }
    // False, with nothing changed, for a capacity below zero or above
    // MAX_CAPACITY; quads beyond a smaller capacity are dropped.
    bool resizeCapacity(ssize_t capacity);
    // Appends amount empty quads when there is room.
    bool increaseTotalQuadsWith(ssize_t amount);
    void swapQuads(ssize_t index1, ssize_t index2);

    std::string getDescription() const;

private:
    bool valid(ssize_t index) const { return index >= 0 && index < getTotalQuads(); }

    std::vector<V3F_C4B_T2F_Quad> _quads;
    ssize_t _capacity = 0;
    Texture2D* _texture = nullptr;  // retained
};

}  // namespace mg
