#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

// Computes the base path below which remote files are fetched:
// host "/" project "/" platform folder, later followed by the main version
// folder. The one instance is created at start, before the resource managers
// are registered, and its construction computes the unversioned path.
class InitGameCfg : public StaticInstance<InitGameCfg> {
public:
    // The start-up instance (created on first use).
    static InitGameCfg& s_InigGameCfg() { return GetInstance(); }

    // Recomputes GlobleConfig_IP::s_FileServerBasePath without a version and
    // returns it.
    static std::string UpdateFileServerBasePath();
    // The unversioned base followed by "V", the main version and "/".
    static void AddFileServerBasePathVersion(int32_t nMainVersion);
    // The patch-test folder: the base path's final "/" becomes "Test/", so a
    // main-version folder "V3/" reads "V3Test/". The launcher calls it when
    // the stored "VerPatch" preference is not 0.
    static void UseTestFolder();

private:
    friend class StaticInstance<InitGameCfg>;
    InitGameCfg() { UpdateFileServerBasePath(); }
};

extern template class StaticInstance<InitGameCfg>;

}  // namespace tolvane
