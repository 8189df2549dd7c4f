// The line-based settings files: the launcher settings, the first launcher
// protocol's version list and local version, the version log and the login
// settings, each reader on the same text; then the files the client keeps in
// its data folder (the login settings, the download record and the local
// version file), each written with the text and read back from there.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "../tests/support/testsupport/TempFolder.h"
#include "core/TextReader.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "resources/DownLoadFileList.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherINI.h"
#include "resources/LauncherVerLog.h"
#include "resources/LauncherVersion.h"
#include "resources/LocalVersionFile.h"
#include "settings/Config.h"

namespace {

using namespace tolvane;

void Put(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::ResetProcessState();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LauncherINI::ReadLauncherINI(text);
    LauncherVersion::ReadVersionFile(text);
    LauncherLocalVersion::ReadVersionFile(text);
    LauncherVerLog::ReadVerLog(text);
    Config::GetInstance().Load(std::span<const uint8_t>(data, size), TextEncoding::UTF8);

    static const test::TempFolder folder("tolvane-fuzz-settings");
    platform::SetPersistentDataPath(folder.Path());
    Put(Config::GetConfigPath(), text);
    Config::GetInstance().Load();
    Put(folder.Path() / GlobleConfig_IP::s_strDownFileList, text);
    DownLoadFileList::Instance().ReadFileList();
    Put(folder.Path() / GlobleConfig_IP::m_strPersistVersionInfo, text);
    LocalVersionFile().Read();
    return 0;
}
