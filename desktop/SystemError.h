#pragma once
#include <cstdint>

namespace desktop {

// Error codes of platform calls, numbered as the host reports them in its logs.
namespace errc {
constexpr uint32_t FileNotFound = 2;
constexpr uint32_t AccessDenied = 5;
constexpr uint32_t InvalidHandle = 6;
constexpr uint32_t NotEnoughMemory = 8;
constexpr uint32_t InvalidParameter = 87;
constexpr uint32_t InvalidMenuHandle = 1401;
constexpr uint32_t MenuItemNotFound = 1456;
}  // namespace errc

// The error of the last failed platform call on this thread.
uint32_t lastError();
void setLastError(uint32_t code);

}  // namespace desktop
