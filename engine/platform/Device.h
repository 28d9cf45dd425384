#pragma once

namespace mg {

// The device's services: the accelerometer switch and interval, keeping the
// screen on, and the screen's dots per inch.
class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between two readings.
    static void setAccelerometerInterval(float interval);
    static float getAccelerometerInterval();
    static void setKeepScreenOn(bool keepScreenOn);
    static int getDPI();

private:
    Device() = delete;
};

}  // namespace mg
