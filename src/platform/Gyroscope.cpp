/*
 * Holds one process-wide gyroscope state, starting unsupported, disabled and with attitude 0, 0,
 * 0, 1; Reset, registered during static initialization, restores those same values.
 */
#include "platform/Gyroscope.h"

#include "platform/ProcessState.h"

namespace tolvane::platform {

bool Gyroscope::supportsGyroscope = false;
bool Gyroscope::enabled = false;
Quaternion Gyroscope::attitude{0.0f, 0.0f, 0.0f, 1.0f};

void Gyroscope::Reset() {
    supportsGyroscope = false;
    enabled = false;
    attitude = Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
}

namespace {
const bool kResetGyroscope = RegisterProcessReset(&Gyroscope::Reset);
}  // namespace

}  // namespace tolvane::platform
