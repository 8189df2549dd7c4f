/*
 * Builds the file-server base path in stages, unversioned, then versioned, then optionally the
 * test folder, with each stage overwriting the same shared string.
 */
#include "resources/InitGameCfg.h"

#include "core/NumberText.h"
#include "resources/GlobleConfig_IP.h"

namespace tolvane {

std::string InitGameCfg::UpdateFileServerBasePath() {
    using G = GlobleConfig_IP;
    std::string base = (G::m_bResServerUseURL ? G::s_FileServer : G::s_FileServerIP) + "/" + G::m_strProjectName + "/";
    switch (G::m_curPlatform) {
        case G::kPlatformAndroid: base += "Android/"; break;
        case G::kPlatformIOS: base += "IOS/"; break;
        case G::kPlatformWindows: base += "Windows/"; break;
        // An unlisted platform code adds no folder.
        default: break;
    }
    G::s_FileServerBasePath = base;
    return base;
}

void InitGameCfg::AddFileServerBasePathVersion(int32_t nMainVersion) {
    // Starts from a fresh unversioned path, so a second call replaces the version folder and drops
    // an earlier "Test/" ending.
    GlobleConfig_IP::s_FileServerBasePath = UpdateFileServerBasePath() + "V" + IntToString(nMainVersion) + "/";
}

void InitGameCfg::UseTestFolder() {
    std::string& path = GlobleConfig_IP::s_FileServerBasePath;
    if (!path.empty()) path.pop_back();
    path += "Test/";
}

template class StaticInstance<InitGameCfg>;

}  // namespace tolvane
