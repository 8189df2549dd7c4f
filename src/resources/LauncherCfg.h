#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// The launcher settings of "launcher.ini".
struct Launcher_Config {
    std::string strPropjectName;
    std::string strPlatName;
    std::string strTitleName;
    std::string strPlatURL;
    std::string strServerListURL;
    std::string strVersionListURL;
    std::string strResinfourl;
    std::string strVerLogURL;
    std::string strResURL;  // root of the files the launcher downloads
    std::string strBrowserURL;
    std::string strDownURL;
    std::string strRechargeURL;
    std::string strNewUserCardURL;
    std::string strRegisterURL;
    std::string strDefWallowURL;
    std::string strAgreementURL;
    int32_t nLineType = 0;
    bool bPublisher = false;
    bool bCloseRecharge = false;
    bool bCloseCenShop = false;
};

// The version state of the first launcher protocol.
struct Version_Config {
    int32_t nResVersion = 0;
    int32_t nCVersion = 0;
    int32_t nSVersion = 0;
    std::string strCShowVersion;
    std::string strSShowVersion;
};

// The version log of the first launcher protocol: per index, the files that
// version step changed.
struct SVersionLog {
    int32_t nMaxIndex = -1;
    DictionaryView<int32_t, std::vector<std::string>> mapVerLog;

    void Init();
    // Every path of the indexes i with min < i <= max, each once, in the
    // order first met.
    std::vector<std::string> GetNeedUpdateList(int32_t nMinIndex, int32_t nMaxIndex) const;
};

// One version step of the first launcher protocol.
struct SVersion_Info {
    int32_t nIndex = 0;
    int32_t nOldVer = 0;
    int32_t nNewVer = 0;
    int32_t nResVer = 0;
    std::string strShowVer;
    bool bMainVer = false;
};

struct SVersionList {
    std::vector<SVersion_Info> vecVersionData;
    // The index of the first step that leads to the version; -1 when none.
    int32_t GetCurVerIndex(int32_t nCurVersion) const;
};

// The per-pack file configuration record of one package.
struct SFileUse {
    std::string strDiamondCSV;  // file name of the package's recharge table
    bool bCheckProName = false;
};

struct SSingle_FileCfg {
    DictionaryView<std::string, SFileUse> dicFileCfg;
    // The record of the bound id, or a default record (not stored) for an
    // unknown one.
    SFileUse GetUseFile(const std::string& strBoundID) const;
};

// Launcher settings, the first protocol's version state, and the per-pack
// file configuration, for the process.
class LauncherCfg : public StaticInstance<LauncherCfg> {
public:
    static LauncherCfg& Instance() { return GetInstance(); }

    Launcher_Config m_LauncherINI;
    Version_Config m_VersionCfg;
    SVersionLog m_VersionLog;
    SVersionList m_VersionList;
    SSingle_FileCfg m_sSingleFileCfg;

private:
    friend class StaticInstance<LauncherCfg>;
    LauncherCfg() { m_VersionLog.Init(); }
};

extern template class StaticInstance<LauncherCfg>;

}  // namespace tolvane
