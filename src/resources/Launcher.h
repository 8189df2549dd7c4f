#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "resources/LocalVersionFile.h"
#include "resources/Resource.h"

namespace tolvane {

// The stages the loading screen shows.
enum eResLoadStage : int32_t {
    eResLoadStage_Version = 0,
    eResLoadStage_Patch = 1,
    eResLoadStage_ResInfo = 2,
    eResLoadStage_Csv = 3,
    eResLoadStage_Ini = 4,
    eResLoadStage_XML = 5,
    eResLoadStage_Quest = 6,
    eResLoadStage_Cfg = 7,
    eResLoadStage_UI = 8,
    eResLoadStage_Other = 9,
    eResLoadStage_Start_Other = 10,
    eResLoadStage_Other_Objects = 11,
    eResLoadStage_Succeed = 12,
};

struct PatchInfo {
    bool m_bNewPackNotify = false;
    ResourceLoadedCallBack m_CallbackWhenSelected;
    std::shared_ptr<Resource> callbackRes;
    float m_fTotalPatchSize = 0.0f;
    float m_fPatchedFileSize = 0.0f;
    std::string m_strCurPatchFileName;
    float m_fCurPatchFileSize = 0.0f;
    std::string m_strDesc;
};

// The start-up patcher of remote mode, driven only by completion callbacks:
// pack main version, server versions, extension package, patch file list,
// per-pack file configuration, resource index, XML pack with the asset
// dependencies, every changed file one at a time, then the table pack and
// the hand-over. The local version file records whether a patch run is
// pending, so an interrupted run is finished before the game starts.
class Launcher : public StaticInstance<Launcher> {
public:
    static Launcher& Instance() { return GetInstance(); }

    void OnLaunch();
    std::shared_ptr<ResInfo> GetConfigResEx(const std::string& strName, ResType type, const std::string& strUrl,
                                            int32_t iVersion, bool bRandomSuffix);
    // A new entry of a configuration file of the installed package: the
    // fixed id of the type, size 0, cache flags 0, the table version,
    // address "config/" + name, not download-only. The local launch chain
    // requests every configuration pack through it.
    static std::shared_ptr<ResInfo> GetConfigRes_Local(const std::string& strName, ResType type);
    // A configuration pack of the first protocol's patched folder: the
    // lower-case name under strResURL + "config/", the fixed id of the type,
    // cache flags 2, version -1, fetched whole.
    static std::shared_ptr<ResInfo> GetConfigRes(const std::string& strName, ResType type);
    // The table stage's continuation, for a CSV list parsed after its
    // callback (the boot object's CSV routine hands it on).
    void OnResInfoLoaded2(Resource& res) { OnCsvLoaded(res); }
    void LoadMetadataForAOTAssemblies();
    void OnFinished();
    // The retry the download warning offers: requests the stored resource
    // again with its callback.
    void LoadResource(std::shared_ptr<Resource> resource, ResourceLoadedCallBack callback);
    void DownLoadFailed(Resource& resource, ResourceLoadedCallBack callback) {
        RetryDownload(resource, std::move(callback));
    }
    int32_t GetFileUpdateState() const;
    // Marks as remote every catalogue entry that a patch of a main version
    // above the pack's names (logged when the catalogue lacks it).
    void GeneratePatchedFileList();
    // The pack type of a configuration file of the first launcher protocol,
    // -1 for any other file.
    static int32_t GetFileType(std::string_view strFileName);
    // The launch needs no network check of its own, and no opening film is
    // played.
    static bool CheckNetWork() { return true; }
    static void PlayCG() {}
    static int32_t GetConfigResIDByType(ResType type);

    int32_t LocalMainVersion() const { return m_local.m_nLocalMainVersion; }
    int32_t LocalPatchVersion() const { return m_local.m_nLocalPatchVersion; }
    int32_t LocalUtilitesPatchVersion() const { return m_local.m_nLocalUtilitesPatchVersion; }
    int32_t CaclPackVersion() const;
    int32_t CaclLocalVersion() const;
    static int32_t CaclVersionResourceVersion();

    std::vector<std::string> m_downloadFileList;
    int32_t m_iDownloadedFileNum = 0;
    int32_t m_iRequestDownloadedFileNum = 0;
    LocalVersionFile m_local;  // the local versions and m_bPatchFinished
    bool m_bDownload = false;
    int32_t m_nReLoadCnt = -1;
    // 2: the versions, patch list and catalogue road above. 1: the first
    // protocol, by launcher settings, a version list and a version log.
    int32_t m_nPatchVer = 2;

    // The first protocol's state.
    bool m_bInitLauncherINI = false;
    bool m_bInitVersion = false;
    bool m_bFirstGame = false;
    std::vector<std::string> m_vecNeedDownList;
    std::vector<std::string> m_vecFailList;
    int32_t m_nCurDownloadedCnt = 0;
    int32_t m_nReTry_Check = 0;
    int32_t m_nReTry_Down = 0;
    int32_t m_nRetry_Max = 3;
    static inline bool m_bUseSaveServerList = false;
    bool m_bOnlyServerList = true;
    PatchInfo m_PatchInfo;
    bool bHasDownloadFailed = false;
    // Set when the chain stopped for good (logged); nothing more is requested.
    bool m_bStopped = false;
    std::vector<std::string> AOTMetaAssemblyFiles = {"mscorlib.dll.bytes", "system.dll.bytes", "system.core.dll.bytes"};

private:
    friend class StaticInstance<Launcher>;
    Launcher() = default;

    void LoadMainVersion();
    void OnMainVersionLoaded(Resource& res);
    void OnVersionLoaded(Resource& res);
    void OnUtilitesExtendLoaded(Resource& res);
    void LoadPatchList();
    void OnPatchListLoaded(Resource& res);
    void OnFileCfgLoaded(Resource& res);
    void OnResInfoLoaded(Resource& res);
    void OnXmlLoaded(Resource& res);
    void DownloadNext();
    void OnFileDownloaded(Resource& res);
    void TableStage();
    void OnCsvLoaded(Resource& res);
    void CompareVersions();
    void CleanCache();
    int32_t BuildDownloadList();
    // True (the retry is under way or waits) when the step must not go on.
    bool Retried(Resource& res, void (Launcher::*step)(Resource&));
    void RetryDownload(Resource& res, ResourceLoadedCallBack callback);

    // The first protocol's chain, in its order.
    void CheckLocalConfig();
    void OnLocalConfigLoaded(Resource& res);
    void CheckServerConfig();
    void OnServerConfigLoaded(Resource& res);
    void OnVersionCheckLoaded(Resource& res);
    void OnVersionIndexLoaded(Resource& res);
    void OnVersionLogLoaded(Resource& res);
    void DownloadRound();
    void OnRoundFileDownloaded(Resource& res);
    void CheckFailed();
    void FinishPatching(bool bWrite);
    void FailPatching();
    void RequestInCheck(const std::shared_ptr<ResInfo>& info, void (Launcher::*step)(Resource&));
    int32_t m_nWaitingChecks = 0;
    int32_t m_nCheckRound = 0;
    bool m_bCheckFailed = false;
    void Request(const std::shared_ptr<ResInfo>& info, void (Launcher::*step)(Resource&));
    static ResourceLoadedCallBack Step(void (Launcher::*step)(Resource&));
};

extern template class StaticInstance<Launcher>;

}  // namespace tolvane
