/*
 * Holds the running client's platform, version and identifier as static values, and records
 * OpenURL and Quit calls instead of acting on them. Reset puts each value back to its built
 * default and empties the records; it is registered with the process resets.
 */
#include "platform/Application.h"

#include "platform/ProcessState.h"
#include "platform/Storage.h"

namespace tolvane::platform {

namespace {
constexpr const char* kBuiltVersion = TOLVANE_VERSION;
constexpr const char* kBuiltIdentifier = "com.tolvane.client";
}  // namespace

RuntimePlatform Application::platform = RuntimePlatform::LinuxPlayer;
std::string Application::version = kBuiltVersion;
std::string Application::identifier = kBuiltIdentifier;
std::vector<std::string> Application::openedURLs;
int32_t Application::quitCount = 0;

namespace {
// The constant is there for the call's side effect: initialising it registers Reset.
const bool kResetApplication = RegisterProcessReset(&Application::Reset);
}  // namespace

std::string Application::dataPath() { return GetApplicationDataPath().string(); }

bool Application::OpenURL(const std::string& url) {
    const auto hasScheme = [&url](const char* scheme, size_t length) {
        if (url.size() <= length || url.compare(0, length, scheme) != 0) return false;
        // A host must follow; spaces and control characters never belong to one address.
        for (const char c : url)
            if (static_cast<unsigned char>(c) <= ' ') return false;
        return true;
    };
    if (!hasScheme("http://", 7) && !hasScheme("https://", 8)) return false;
    openedURLs.push_back(url);
    return true;
}

void Application::Quit() { ++quitCount; }

void Application::Reset() {
    platform = RuntimePlatform::LinuxPlayer;
    version = kBuiltVersion;
    identifier = kBuiltIdentifier;
    openedURLs.clear();
    quitCount = 0;
}

}  // namespace tolvane::platform
