#include "platform/Application.h"

#include "platform/ProcessState.h"
#include "platform/Storage.h"

namespace tolvane::platform {

namespace {
constexpr const char* kBuiltVersion = TOLVANE_VERSION;
}  // namespace

RuntimePlatform Application::platform = RuntimePlatform::LinuxPlayer;
std::string Application::version = kBuiltVersion;

namespace {
const bool kReset = RegisterProcessReset(&Application::Reset);
}  // namespace

std::string Application::dataPath() { return GetApplicationDataPath().string(); }

void Application::Reset() {
    platform = RuntimePlatform::LinuxPlayer;
    version = kBuiltVersion;
}

}  // namespace tolvane::platform
