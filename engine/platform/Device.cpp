#include "engine/platform/Device.h"

namespace mg {
namespace {

bool accelerometerEnabled = false;
float accelerometerInterval = 1.0f / 60.0f;

}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
bool Device::isAccelerometerEnabled() { return accelerometerEnabled; }
void Device::setAccelerometerInterval(float interval) { accelerometerInterval = interval; }
float Device::getAccelerometerInterval() { return accelerometerInterval; }
void Device::setKeepScreenOn(bool) {}
int Device::getDPI() { return 96; }

}  // namespace mg
