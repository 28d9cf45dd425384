#pragma once
// Number conversions of the readers, defined for every double (NaN and
// numbers out of range included), as the hardware's truncating conversions
// behave.
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace conv {

// Truncated toward zero; anything whose integer part is not an int gives INT32_MIN.
inline int32_t toInt32(double n) {
    return (n > -2147483649.0 && n < 2147483648.0) ? static_cast<int32_t>(n) : INT32_MIN;
}

// Truncated toward zero; anything whose integer part is not an int64 gives INT64_MIN.
inline int64_t toInt64(double n) {
    return (n >= -9223372036854775808.0 && n < 9223372036854775808.0) ? static_cast<int64_t>(n) : INT64_MIN;
}

// The low 32 bits of the number truncated to 64 bits (-1 gives 4294967295).
inline uint32_t toUInt32(double n) { return static_cast<uint32_t>(static_cast<uint64_t>(toInt64(n))); }

// The low 16 / 8 bits of the number truncated to 32 bits (-1 gives 65535 / 255).
inline uint16_t toUInt16(double n) { return static_cast<uint16_t>(static_cast<uint32_t>(toInt32(n))); }
inline uint8_t toUInt8(double n) { return static_cast<uint8_t>(static_cast<uint32_t>(toInt32(n))); }

// Numbers beyond float's range become infinities; NaN stays NaN.
inline float toFloat(double n) {
    if (n > FLT_MAX) return HUGE_VALF;
    if (n < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(n);
}

}  // namespace conv
