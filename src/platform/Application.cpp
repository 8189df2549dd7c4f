#include "platform/Application.h"

#include "platform/ProcessState.h"
#include "platform/Storage.h"

namespace tolvane::platform {

RuntimePlatform Application::platform = RuntimePlatform::LinuxPlayer;

namespace {
const bool kReset = RegisterProcessReset(&Application::Reset);
}  // namespace

std::string Application::dataPath() { return GetApplicationDataPath().string(); }

void Application::Reset() { platform = RuntimePlatform::LinuxPlayer; }

}  // namespace tolvane::platform
