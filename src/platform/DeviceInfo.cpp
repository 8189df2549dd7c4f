#include "platform/DeviceInfo.h"

#include <fstream>
#include <optional>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::optional<std::string>& Slot() {
    static std::optional<std::string> id;
    return id;
}

void ResetDeviceInfo() { Slot().reset(); }
const bool kReset = RegisterProcessReset(&ResetDeviceInfo);

std::string ReadMachineID() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (file) std::getline(file, id);
    while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
    return id;
}

}  // namespace

const std::string& DeviceUniqueIdentifier() {
    (void)kReset;
    auto& id = Slot();
    if (!id) id = ReadMachineID();
    return *id;
}

void SetDeviceUniqueIdentifier(std::string id) { Slot() = std::move(id); }

}  // namespace tolvane::platform
