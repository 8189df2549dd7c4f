// The line-based settings files: the launcher settings, the first launcher
// protocol's version list and local version, the version log and the login
// settings, each reader on the same text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/TextReader.h"
#include "platform/ProcessState.h"
#include "resources/LauncherINI.h"
#include "resources/LauncherVerLog.h"
#include "resources/LauncherVersion.h"
#include "settings/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LauncherINI::ReadLauncherINI(text);
    LauncherVersion::ReadVersionFile(text);
    LauncherLocalVersion::ReadVersionFile(text);
    LauncherVerLog::ReadVerLog(text);
    Config::GetInstance().Load(std::span<const uint8_t>(data, size), TextEncoding::UTF8);
    return 0;
}
