#pragma once

#include <string>

namespace tolvane::platform {

// The device's unique identifier: on this desktop build the system's machine
// id ("/etc/machine-id"), empty when the system has none. Tests set their own.
const std::string& DeviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::string id);

}  // namespace tolvane::platform
