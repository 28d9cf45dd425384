#pragma once

namespace mg {

// The device's services: the accelerometer switch and interval, keeping the
// screen on, and the screen's dots per inch. The desktop has no
// accelerometer and no screen to keep on: those settings are kept.
class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between two readings.
    static void setAccelerometerInterval(float interval);
    static float getAccelerometerInterval();
    static void setKeepScreenOn(bool keepScreenOn);
    static bool isKeepScreenOn();
    // The screen's pixels per inch, as the display reports them.
    static int getDPI();

private:
    Device() = delete;
};

}  // namespace mg
