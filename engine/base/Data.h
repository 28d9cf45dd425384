/*
 * Owns a copy of its bytes in a vector. Emptiness is the only null state, so a buffer built with
 * size 0 is null.
 */
#pragma once
#include <cstddef>
#include <vector>

namespace mg {

// A byte buffer; null when it holds nothing.
class Data {
public:
    Data() = default;
    Data(const unsigned char* bytes, size_t size) : _bytes(bytes, bytes + size) {}
    explicit Data(std::vector<unsigned char>&& bytes) : _bytes(std::move(bytes)) {}

    bool isNull() const { return _bytes.empty(); }
    // An empty buffer answers a null pointer, so callers check isNull or getSize before using it.
    const unsigned char* getBytes() const { return _bytes.empty() ? nullptr : _bytes.data(); }
    unsigned char* getBytes() { return _bytes.empty() ? nullptr : _bytes.data(); }
    size_t getSize() const { return _bytes.size(); }
    void copy(const unsigned char* bytes, size_t size) { _bytes.assign(bytes, bytes + size); }
    void clear() { _bytes.clear(); }

    static const Data Null;

private:
    std::vector<unsigned char> _bytes;
};

}  // namespace mg
