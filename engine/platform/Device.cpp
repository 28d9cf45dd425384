/*
 * Keeps the accelerometer and keep-screen-on settings in file-local variables and returns them as
 * they were set; only getDPI asks the display.
 */
#include "engine/platform/Device.h"

#include "desktop/Display.h"

namespace mg {
namespace {

bool accelerometerEnabled = false;
// By default, one reading every 1/60 s, about 0.0167 s.
float accelerometerInterval = 1.0f / 60.0f;
bool keepScreenOn = false;

}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
bool Device::isAccelerometerEnabled() { return accelerometerEnabled; }
void Device::setAccelerometerInterval(float interval) { accelerometerInterval = interval; }
float Device::getAccelerometerInterval() { return accelerometerInterval; }
void Device::setKeepScreenOn(bool enabled) { keepScreenOn = enabled; }
bool Device::isKeepScreenOn() { return keepScreenOn; }
int Device::getDPI() { return desktop::Display::logPixelsX(); }

}  // namespace mg
