#pragma once

#include "platform/Quaternion.h"

namespace tolvane::platform {

// The device's gyroscope: whether the device has one, whether it is
// switched on, and its attitude. Scripted by tests and the headless frame;
// a desktop has none.
class Gyroscope {
public:
    static bool supportsGyroscope;
    static bool enabled;
    static Quaternion attitude;

    static void Reset();
};

}  // namespace tolvane::platform
