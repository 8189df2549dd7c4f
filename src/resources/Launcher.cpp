/*
 * Runs the start-up sequence as a chain of asynchronous loads, where each completion callback
 * checks its result and requests the next resource. The usual path compares versions, reads the
 * patch list and the resource catalogue, fetches the changed files one at a time and then loads
 * the tables. With m_nPatchVer at 1, a separate check of configuration, version and server list
 * runs first and downloads its files in rounds; both paths meet in TableStage. The steps share the
 * local version record, the pending lists and the flags m_bDownload and m_bStopped, so their order
 * matters.
 */
#include "resources/Launcher.h"

#include <algorithm>
#include <utility>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/DownloadCache.h"
#include "platform/Random.h"
#include "resources/AssetDependenceResource.h"
#include "resources/DownLoadFileList.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/InitGameCfg.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherHooks.h"
#include "resources/LauncherINI.h"
#include "resources/LauncherLog.h"
#include "resources/LauncherVersion.h"
#include "resources/MainVersionResource.h"
#include "resources/PathchFileList.h"
#include "resources/ResInfosResource.h"
#include "resources/ResText.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/SingleFileCfg.h"
#include "resources/UtilitesExtend.h"
#include "resources/UtilitesExtendData.h"
#include "resources/VersionResource.h"

namespace tolvane {

namespace {

using G = GlobleConfig_IP;

// "dir/mdl_a.kestra" -> "mdl_a", lower case: a patched file's catalogue name.
std::string NameOf(std::string_view path) {
    // The folder is cut off before the extension is looked for, so a dot in a folder name does no
    // harm: "v1.2/readme" gives "readme", not "v1".
    const size_t slash = path.find_last_of('/');
    if (slash != std::string_view::npos) path = path.substr(slash + 1);
    const size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    return restext::ToLower(path);
}

// Changes the entry in place. GetConfigResEx can hand back a catalogue entry, and then it is that
// entry which becomes remote.
void MakeRemote(ResInfo& info, uint32_t cacheFlags) {
    info.SetLoadFromLocal(false);
    info.nCacheflags = cacheFlags;
}

// A remote entry at an address of its own, not under the file-server base.
std::shared_ptr<ResInfo> AtAddress(std::shared_ptr<ResInfo> info, uint32_t cacheFlags) {
    MakeRemote(*info, cacheFlags);
    info->bNeedAppendURL = false;
    return info;
}

// The first protocol's packs that are fetched under their own type rather
// than as catalogue entries.
bool IsFirstProtocolPack(std::string_view fileName) {
    // The comparison is exact, so callers pass a lower-case name without folders. Each name here
    // also needs an entry in GetFileType, because DownloadRound casts that result to a ResType
    // without testing for -1.
    for (std::string_view pack :
         {"csv.kestra", "quest.kestra", "ini.kestra", "xml.kestra", "luainfo.kestra", "ulua.kestra"})
        if (fileName == pack) return true;
    return false;
}

// Keeps the extension and the case, unlike NameOf: "config/csv.kestra" gives "csv.kestra".
std::string FileNameOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Callers store the result in an unsigned field, so -5 becomes 4294967291. Types without a case of
// their own, eRT_ResInfos among them, share -1 with the main version.
int32_t Launcher::GetConfigResIDByType(ResType type) {
    switch (type) {
        case eRT_VersionInfo: return -2;
        case eRT_CsvList: return -5;
        case eRT_MainVersionInfo: return -1;
        case eRT_PatchVersionFileList: return -3;
        case eRT_IniRes: return -6;
        case eRT_XMLRes: return -7;
        case eRT_QuestRes: return -8;
        case eRT_ConfigRes: return -4;
        case eRT_uLuaRes: return -9;
        case eRT_launch_ini: return -10;
        case eRT_launch_serverlist: return -17;
        case eRT_launch_verlog: return -18;
        case eRT_launch_version: return -19;
        case eRT_launch_localversion: return -20;
        case eRT_SingleFileCfg: return -21;
        case eRT_UtilitesExtend: return -22;
        default: return -1;
    }
}

int32_t Launcher::CaclPackVersion() const {
    return ResInfo::CaclVersion(MainVersionResource::m_iPackMainVersion, MainVersionResource::m_iPackPatchVersion);
}

// Main and patch number are folded into one value because CompareVersions tests local against
// server with a single comparison; both sides have to be built by ResInfo::CaclVersion.
int32_t Launcher::CaclLocalVersion() const {
    return ResInfo::CaclVersion(m_local.m_nLocalMainVersion, m_local.m_nLocalPatchVersion);
}

int32_t Launcher::CaclVersionResourceVersion() {
    return ResInfo::CaclVersion(VersionResource::m_iMainVersion, VersionResource::m_iPatchVersion);
}

// The patch number is tested first and on its own. Local 1/2 against server 2/3 gives 0, local 1/5
// against 2/3 gives 1, and 2 means that neither number is behind.
int32_t Launcher::GetFileUpdateState() const {
    if (m_local.m_nLocalPatchVersion < VersionResource::m_iPatchVersion) return 0;
    if (m_local.m_nLocalMainVersion < VersionResource::m_iMainVersion) return 1;
    return 2;
}

std::shared_ptr<ResInfo> Launcher::GetConfigResEx(const std::string& strName, ResType type, const std::string& strUrl,
                                                  int32_t iVersion, bool bRandomSuffix) {
    // An entry the catalogue already knows is returned as it is; type, address, version and suffix
    // arguments then have no effect. Callers that need a certain source must set it on the result.
    if (auto known = ResInfosResource::GetResInfo(strName, true)) return known;
    auto info = std::make_shared<ResInfo>();
    info->nResID = static_cast<uint32_t>(GetConfigResIDByType(type));
    info->iSize = 0;
    info->nCacheflags = 0;
    info->iType = type;
    info->strUrl = restext::ToLower(strUrl);
    // The substitute address replaces the lower-cased one completely, but a requested random
    // suffix is still added to whichever was chosen.
    if (G::m_bUseFakeURL)
        info->strUrl =
            strName == G::m_strMainVerInfo ? G::m_strFakeMainVerURL : MainVersionResource::GetCfgFakeURL(strName);
    // Against caches between the client and the server.
    if (bRandomSuffix) info->strUrl += "?p=" + IntToString(platform::GetRandomSource().Range(1000000, 8000000));
    info->strName = strName;
    info->iVersion = iVersion;
    // The download record decides the source: a name listed there, be it from an earlier download
    // or because CompareVersions has just marked it as outdated, is fetched remotely, and the rest
    // is read from the local package.
    if (DownLoadFileList::Instance().HasFile(strName)) {
        MakeRemote(*info, 2);
    } else {
        info->SetLoadFromLocal(true);
    }
    return info;
}

// Asks neither the catalogue nor the download record, keeps the case of the name and stamps the
// table version whatever type is passed.
std::shared_ptr<ResInfo> Launcher::GetConfigRes_Local(const std::string& strName, ResType type) {
    auto info = std::make_shared<ResInfo>();
    info->nResID = static_cast<uint32_t>(GetConfigResIDByType(type));
    info->iSize = 0;
    info->nCacheflags = 0;
    info->iType = type;
    info->iVersion = VersionResource::m_iCsvVersion;
    info->strUrl = G::s_ConfigPath + strName;
    info->strName = strName;
    info->bOnlyDownload = false;
    return info;
}

std::shared_ptr<ResInfo> Launcher::GetConfigRes(const std::string& strName, ResType type) {
    const std::string name = restext::ToLower(strName);
    auto info = std::make_shared<ResInfo>();
    info->nResID = static_cast<uint32_t>(GetConfigResIDByType(type));
    info->iSize = 0;
    info->iType = type;
    info->iVersion = -1;
    // strResURL must already end in "/", which OnVersionIndexLoaded sees to: "R/12/" gives
    // "R/12/config/csv.kestra".
    info->strUrl = LauncherCfg::Instance().m_LauncherINI.strResURL + G::s_ConfigPath + name;
    info->strName = name;
    info->bOnlyDownload = false;
    return AtAddress(std::move(info), 2);
}

ResourceLoadedCallBack Launcher::Step(void (Launcher::*step)(Resource&)) {
    // The callback captures only the member pointer and looks the launcher up when it runs.
    return [step](Resource& res) { (Launcher::Instance().*step)(res); };
}

void Launcher::Request(const std::shared_ptr<ResInfo>& info, void (Launcher::*step)(Resource&)) {
    // Setting m_bStopped ends the chain here, because no further load is issued. It cancels
    // nothing: callbacks of loads already under way still run.
    if (m_bStopped) return;
    ResourceManagerFactory::LoadResource(info, Step(step));
}

// ---- The chain ---------------------------------------------------------------

void Launcher::OnLaunch() {
    DebugCustom::Log("vrellauncher: launcher version = " + IntToString(m_nPatchVer));
    GlobleConfig::m_bLauncher = true;
    // Later steps test this stored answer instead of asking the network again, so one pass stays
    // in one mode; OnMainVersionLoaded may still switch it on.
    m_bDownload = LauncherHooks::NetworkOk();
    // Has to come before the first GetConfigResEx, which consults this record to choose between
    // local and remote.
    DownLoadFileList::Instance().ReadFileList();
    if (m_nPatchVer == 1) {
        CheckLocalConfig();
        return;
    }
    LoadMainVersion();
}

void Launcher::LoadMainVersion() {
    // Values 0 to 3 pass, so a counter that starts at 0 allows four loads; the next call requests
    // nothing. This bounds the restarts from OnMainVersionLoaded.
    if (m_nReLoadCnt > 3) return;
    ++m_nReLoadCnt;
    DebugCustom::Log("vrellauncher: start load mainversion");
    Request(GetConfigResEx(G::m_strMainVerInfo, eRT_MainVersionInfo, G::s_ConfigPath + G::m_strMainVerInfo, -1, false),
            &Launcher::OnMainVersionLoaded);
}

void Launcher::OnMainVersionLoaded(Resource& res) {
    m_local.Read();
    const int32_t packMain = MainVersionResource::m_iPackMainVersion;
    DebugCustom::Log("patch: version   pack main : " + IntToString(packMain) +
                     " pack patch :" + IntToString(MainVersionResource::m_iPackPatchVersion));
    // Without the installed package's version every remote path would lie
    // below "V-1/": nothing of the server can be trusted to fit.
    if (packMain < 0) {
        DebugCustom::LogError("patch: the pack main version could not be read, the launcher stops");
        m_bStopped = true;
        return;
    }
    // The order of these two calls matters: the version call rebuilds the whole path and would
    // drop a "Test/" ending added before it.
    InitGameCfg::AddFileServerBasePathVersion(packMain);
    if (LauncherHooks::VerPatch()) InitGameCfg::UseTestFolder();
    if (m_bDownload) {
        auto info =
            GetConfigResEx(G::m_strVersionsFile, eRT_VersionInfo, G::s_ConfigPath + G::m_strVersionsFile, -1, true);
        // The version file has to come from the server even if the download record does not list
        // it, so the source chosen by GetConfigResEx is overridden.
        MakeRemote(*info, 0);
        Request(info, &Launcher::OnVersionLoaded);
        LauncherHooks::Stage(eResLoadStage_Version);
    } else if (m_local.m_bPatchFinished == 1) {
        // Without downloads and with the last patch complete there is no version file to wait for.
        // The next step only tests its argument for a failed download, so the main-version
        // resource can stand in.
        OnVersionLoaded(res);
    } else if (LauncherHooks::NetworkOk()) {
        DebugCustom::LogError("patch: 强制移动网络继续上次未完成的更新");
        // An unfinished patch must be completed before play, so downloading is switched on and the
        // chain begins again at the main version.
        m_bDownload = true;
        LoadMainVersion();
    } else {
        DebugCustom::LogError("patch: 提示网络不可用，必须完成上次的完整更新");
        m_bStopped = true;
    }
}

void Launcher::OnVersionLoaded(Resource& res) {
    // A true result means the same resource has been taken over for a retry with this step as its
    // callback. Going on as well would run the rest of the chain twice, which is why the steps
    // return at once.
    if (Retried(res, &Launcher::OnVersionLoaded)) return;
    // Must precede the requests below: it marks outdated files for remote loading and, without
    // downloads, replaces the server's version numbers that those requests carry.
    CompareVersions();
    DebugCustom::Log("patch: LocalMainVersion " + IntToString(m_local.m_nLocalMainVersion) + " LocalPatchVersion " +
                     IntToString(m_local.m_nLocalPatchVersion) + " LocalUtilitesPatchVersion " +
                     IntToString(m_local.m_nLocalUtilitesPatchVersion) +
                     "server MainVersion =" + IntToString(VersionResource::m_iMainVersion) + " patchVersion " +
                     IntToString(VersionResource::m_iPatchVersion) + " UtilitesPatchVersion " +
                     IntToString(VersionResource::m_iUtilitesPatchVersion));
    // An extension block older than what is installed is refused.
    UtilitesExtendSettings::Get().installedVersion = m_local.m_nLocalUtilitesPatchVersion;
    Request(GetConfigResEx(G::s_UtilitesExtendFile, eRT_UtilitesExtend, G::s_ConfigPath + G::s_UtilitesExtendFile,
                           VersionResource::m_iUtilitesPatchVersion, false),
            &Launcher::OnUtilitesExtendLoaded);
    LauncherHooks::Stage(eResLoadStage_Patch);
}

void Launcher::OnUtilitesExtendLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnUtilitesExtendLoaded)) return;
    LoadPatchList();
    LoadMetadataForAOTAssemblies();
}

void Launcher::LoadPatchList() {
    // CompareVersions puts this list into the download record when the local version is behind, so
    // it comes from the server exactly when there may be new patches, unless the catalogue already
    // holds an entry for it.
    Request(GetConfigResEx(G::m_strPathchFileList, eRT_PatchVersionFileList, G::s_ConfigPath + G::m_strPathchFileList,
                           CaclVersionResourceVersion(), false),
            &Launcher::OnPatchListLoaded);
    LauncherHooks::Stage(eResLoadStage_Patch);
}

void Launcher::OnPatchListLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnPatchListLoaded)) return;
    const std::string url = G::s_ConfigPath + G::s_strSingleFileCfgFile;
    if (m_bDownload) {
        auto info =
            GetConfigResEx(G::s_strSingleFileCfgFile, eRT_SingleFileCfg, url, CaclVersionResourceVersion(), true);
        // As with the version file, the remote source is forced, whatever the download record
        // says.
        MakeRemote(*info, 0);
        Request(info, &Launcher::OnFileCfgLoaded);
    } else if (SingleFileCfg::ReadFileCfg(false)) {
        // The configuration could be read without a load, so the step is called directly; it uses
        // its argument only for the failure test.
        OnFileCfgLoaded(res);
    } else {
        Request(GetConfigResEx(G::s_strSingleFileCfgFile, eRT_SingleFileCfg, url, -1, false),
                &Launcher::OnFileCfgLoaded);
    }
}

void Launcher::OnFileCfgLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnFileCfgLoaded)) return;
    Request(GetConfigResEx(G::s_ResInfoFile, eRT_ResInfos, G::s_ConfigPath + G::s_ResInfoFile,
                           CaclVersionResourceVersion(), false),
            &Launcher::OnResInfoLoaded);
    LauncherHooks::Stage(eResLoadStage_ResInfo);
}

void Launcher::OnResInfoLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnResInfoLoaded)) return;
    // The following steps look patched files up in the catalogue, so a resource of another type
    // ends the launch here instead of letting those look-ups run without it.
    if (!res.m_resInfo || res.m_resInfo->iType != eRT_ResInfos) {
        DebugCustom::LogError(res.GetFullUrl() + " resType error");
        m_bStopped = true;
        return;
    }
    Request(GetConfigResEx(G::s_XMLPackFile, eRT_XMLRes, G::s_ConfigPath + G::s_XMLPackFile,
                           CaclVersionResourceVersion(), false),
            &Launcher::OnXmlLoaded);
    LauncherHooks::Stage(eResLoadStage_XML);
}

void Launcher::OnXmlLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnXmlLoaded)) return;
    AssetDependenceResource::LoadResDepend(LauncherHooks::XmlFile("ResDepend.xml"));
    DebugCustom::Log("launcher:start Patching...");
    // The call also fills m_downloadFileList, and it needs both the patch list and the catalogue,
    // which the earlier steps have loaded. The returned size serves only the progress figure.
    m_PatchInfo.m_fTotalPatchSize = static_cast<float>(BuildDownloadList());
    if (m_bDownload && !m_downloadFileList.empty()) {
        // The unfinished mark is written before the first download starts. If the process ends
        // halfway, the next launch reads 0 and OnMainVersionLoaded refuses to go on without the
        // network.
        m_local.m_bPatchFinished = 0;
        LauncherHooks::LauncherPicture(true);
        m_local.Write();
        // Taken before DownloadNext, which removes entries from the list; OnFileDownloaded
        // compares its count of finished files with this number.
        m_iRequestDownloadedFileNum = static_cast<int32_t>(m_downloadFileList.size());
        DownloadNext();
        return;
    }
    // Reached when nothing has to be fetched or downloads are off. In the second case
    // CompareVersions has set the server numbers to the local ones, so TableStage stores unchanged
    // versions.
    m_local.m_bPatchFinished = 1;
    TableStage();
}

void Launcher::DownloadNext() {
    while (!m_downloadFileList.empty()) {
        const std::string path = m_downloadFileList.front();
        // The entry leaves the list before its request, so that a completion calling this method
        // again finds the next file at the front and not the same one.
        m_downloadFileList.erase(m_downloadFileList.begin());
        auto info = ResInfosResource::GetResInfo(NameOf(path), false);
        // A name the catalogue does not know is passed over, and the loop tries the next one until
        // a request is made or the list is empty.
        if (!info) continue;
        info->SetLoadFromLocal(false);
        Request(info, &Launcher::OnFileDownloaded);
        return;
    }
}

void Launcher::OnFileDownloaded(Resource& res) {
    if (Retried(res, &Launcher::OnFileDownloaded)) return;
    // The next transfer is started before this file's bookkeeping, so the queue keeps moving while
    // the finished file is recorded and released.
    if (!m_downloadFileList.empty()) DownloadNext();
    DebugCustom::Log("Patching Resource:" + res.GetFullUrl());
    const ResInfo& info = *res.m_resInfo;
    DownLoadFileList::Instance().AddFile(info.strName);
    DebugCustom::Log(info.strName + " FileSize " + IntToString(info.iSize));
    m_PatchInfo.m_fPatchedFileSize += static_cast<float>(info.iSize);
    // The total is 0 when all listed files are already cached, and the test avoids a division by
    // zero. With 30 of 120 bytes done the log shows 25.
    if (m_PatchInfo.m_fTotalPatchSize > 0.0f)
        DebugCustom::Log("PatchPercent %" +
                         FloatToString(m_PatchInfo.m_fPatchedFileSize / m_PatchInfo.m_fTotalPatchSize * 100.0f));
    ResourceManagerFactory::UnLoadResource(res.shared_from_this());
    ++m_iDownloadedFileNum;
    // A failed file returns above without being counted, so equality is reached with the last
    // successful one and the table stage starts once.
    if (m_iDownloadedFileNum == m_iRequestDownloadedFileNum) {
        DebugCustom::Log("Patching Finished...");
        // Has to be set before TableStage, which stores the new versions only when it finds 1.
        m_local.m_bPatchFinished = 1;
        LauncherHooks::LauncherPicture(false);
        ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
        TableStage();
    }
}

void Launcher::TableStage() {
    DebugCustom::Log("launcher: start Res Loading...");
    if (m_nPatchVer == 1) {
        // The first protocol keeps its versions in its own file, written
        // when its patching finished.
        Request(GetConfigRes(G::s_CsvPackFile, eRT_CsvList), &Launcher::OnCsvLoaded);
        LauncherHooks::Stage(eResLoadStage_Csv);
        return;
    }
    // The local versions move forward only after a complete patch. Stored earlier, they would make
    // a broken-off update look installed, and BuildDownloadList would leave out its files at the
    // next launch.
    if (m_local.m_bPatchFinished == 1) {
        m_local.m_nLocalMainVersion = VersionResource::m_iMainVersion;
        m_local.m_nLocalPatchVersion = VersionResource::m_iPatchVersion;
        m_local.m_nLocalUtilitesPatchVersion = VersionResource::m_iUtilitesPatchVersion;
        m_local.Write();
    }
    Request(GetConfigResEx(G::s_CsvPackFile, eRT_CsvList, G::s_ConfigPath + G::s_CsvPackFile,
                           VersionResource::m_iCsvVersion, false),
            &Launcher::OnCsvLoaded);
    LauncherHooks::Stage(eResLoadStage_Csv);
}

void Launcher::OnCsvLoaded(Resource& res) {
    if (Retried(res, &Launcher::OnCsvLoaded)) return;
    if (!LauncherHooks::CsvParsed(res)) {
        // A pack that came but does not parse (a body cut short) is a failed
        // download too; one of the installed package stops the launch.
        DebugCustom::LogError(res.GetFullUrl() + ": the table pack could not be read");
        if (m_bDownload) {
            // Called directly because Retried acts only on a resource that reports failure, and
            // this one may have arrived without reporting any.
            RetryDownload(res, Step(&Launcher::OnCsvLoaded));
        } else {
            m_bStopped = true;
        }
        return;
    }
    GlobleConfig::m_bInitCsvOk = true;
    LauncherHooks::Formulas();
    // The first protocol gets here without OnXmlLoaded, so this is where its dependence table is
    // read. On the other path the table is read again, now after the patch downloads.
    AssetDependenceResource::LoadResDepend(LauncherHooks::XmlFile("ResDepend.xml"));
    GlobleConfig::m_bInitCsvOk = true;
    GlobleConfig::m_bInitResOk = true;
    LauncherHooks::Stage(eResLoadStage_Other);
    LauncherHooks::Others();
    if (bHasDownloadFailed) DebugCustom::LogError("下载失败后纠正成功进入游戏");
    LauncherHooks::Stage(eResLoadStage_Cfg);
}

void Launcher::OnFinished() {
    DebugCustom::Log("Vrellauncher: Res Loading Finished");
    LauncherHooks::Run();
}

// ---- Versions ----------------------------------------------------------------

void Launcher::CompareVersions() {
    const int32_t packMain = MainVersionResource::m_iPackMainVersion;
    const int32_t packPatch = MainVersionResource::m_iPackPatchVersion;
    auto takePack = [this, packMain, packPatch] {
        m_local.m_nLocalMainVersion = packMain;
        m_local.m_nLocalPatchVersion = packPatch;
        m_local.m_nLocalUtilitesPatchVersion = MainVersionResource::m_iUtilitesPackPatchVersion;
    };
    // Two zeros stand for "no version stored yet". Taking over the package's numbers first keeps
    // the next test from clearing the cache on a fresh installation.
    if (m_local.m_nLocalMainVersion == 0 && m_local.m_nLocalPatchVersion == 0) {
        DebugCustom::Log("patch:本地没有版本号， 设置本地版本号");
        takePack();
    }
    // The installed package is newer than the local state, so downloads made for the older one are
    // dropped. Local 3/5 with package 3/7 is cleared and becomes 3/7; local 4/1 with package 3/9
    // stays, since the main number counts first.
    if (m_local.m_nLocalMainVersion < packMain ||
        (m_local.m_nLocalMainVersion == packMain && m_local.m_nLocalPatchVersion < packPatch)) {
        DebugCustom::Log("patch:小版本更新，删除之前的一些下载的文件记录，重新设置本地版本号");
        CleanCache();
        takePack();
    }
    if (m_bDownload) {
        auto& record = DownLoadFileList::Instance();
        // Adding a name to the record is what makes GetConfigResEx load it remotely. The extension
        // block has a version of its own and is therefore compared separately from the main and
        // patch numbers.
        if (m_local.m_nLocalUtilitesPatchVersion < VersionResource::m_iUtilitesPatchVersion)
            record.AddFile(G::s_UtilitesExtendFile);
        if (CaclLocalVersion() < CaclVersionResourceVersion())
            for (const std::string* name :
                 {&G::s_ResInfoFile, &G::s_CsvPackFile, &G::s_XMLPackFile, &G::s_uLuaPackFile, &G::m_strPathchFileList})
                record.AddFile(*name);
    } else {
        // With downloads off, the local numbers take the place of the server's, so later requests
        // ask for the versions already installed.
        VersionResource::m_iMainVersion = m_local.m_nLocalMainVersion;
        VersionResource::m_iPatchVersion = m_local.m_nLocalPatchVersion;
        VersionResource::m_iUtilitesPatchVersion = m_local.m_nLocalUtilitesPatchVersion;
    }
}

void Launcher::CleanCache() {
    DebugCustom::Log("launcher CleanCache");
    if (DownLoadHelperManager::GetInstance().Cache().Clear()) {
        DebugCustom::Log("Succeed to Clean Cache");
    } else {
        DebugCustom::LogError("Failed to Clean Cache");
    }
    // The record is emptied together with the cache; left in place, it would make GetConfigResEx
    // treat files as remote whose cached copies have just been removed.
    DownLoadFileList::Instance().ClearFileList();
    DownLoadFileList::ClearPatchVersionFile();
}

void Launcher::GeneratePatchedFileList() {
    const int32_t packMain = MainVersionResource::m_iPackMainVersion;
    for (const auto& [version, list] : PathchFileList::GetFileDictionary()) {
        // Handles only lists above the package's main version; those of the same main version are
        // left to BuildDownloadList.
        if (version.m_nMainVersion <= packMain) continue;
        for (const FileDetail& file : list.GetFileList()) {
            const auto info = ResInfosResource::GetResInfo(NameOf(file.strPath), true);
            if (!info) {
                DebugCustom::Log(file.strPath + "not found patched file in res records.");
                continue;
            }
            // Works on the entry the catalogue returned, not on a copy, so that later loads of
            // this resource see the changed source.
            info->SetLoadFromLocal(false);
        }
    }
}

// Expects a lower-case name without folders; anything unlisted gives -1, which is no ResType, so a
// caller has to know the name is listed before casting.
int32_t Launcher::GetFileType(std::string_view strFileName) {
    constexpr std::pair<std::string_view, int32_t> kTypes[] = {
        {"csv.kestra", eRT_CsvList},
        {"quest.kestra", eRT_QuestRes},
        {"ulua.kestra", eRT_uLuaRes},
        {"xml.kestra", eRT_XMLRes},
        {"ini.kestra", eRT_IniRes},
        {"luainfo.kestra", eRT_ConfigRes},
        {"utilitesextend.kestra", eRT_UtilitesExtend},
    };
    for (const auto& [name, type] : kTypes)
        if (strFileName == name) return type;
    return -1;
}

int32_t Launcher::BuildDownloadList() {
    const int32_t packMain = MainVersionResource::m_iPackMainVersion;
    const int32_t packPatch = MainVersionResource::m_iPackPatchVersion;
    int64_t total = 0;
    for (const auto& [version, list] : PathchFileList::GetFileDictionary()) {
        if (version.m_nMainVersion != packMain) continue;
        for (const FileDetail& file : list.GetFileList()) {
            const auto info = ResInfosResource::GetResInfo(NameOf(file.strPath), true);
            if (!info) {
                DebugCustom::Log(file.strPath + "not found download file in res records.");
                continue;
            }
            // Dependence entries are raised to at least the version of the patch that contains
            // them. Taking the larger value makes the order of the lists irrelevant: a file in
            // patches 4 and 6 ends with the version of 6.
            if (info->iType == eRT_Dependence)
                info->iVersion = std::max(info->iVersion, ResInfo::CaclVersion(packMain, version.m_nPatchVersion));
            // Asked after the version was raised, since the cache is queried by address and
            // version together; the old version could report a stale copy as present.
            const bool cached = DownLoadHelperManager::GetInstance().Cache().IsVersionCached(
                G::s_FileServerBasePath + info->strUrl, info->iVersion);
            // A patch has to be newer than both the local state and the package. With local patch
            // 5 and package patch 3, patch 6 is taken and patch 4 is not.
            if (version.m_nPatchVersion > m_local.m_nLocalPatchVersion && version.m_nPatchVersion > packPatch) {
                MakeRemote(*info, 2);
                // A file changed by several patches is queued once, and its size is added once.
                if (std::find(m_downloadFileList.begin(), m_downloadFileList.end(), file.strPath) ==
                    m_downloadFileList.end()) {
                    m_downloadFileList.push_back(file.strPath);
                    // A cached file stays in the queue and passes through the same steps, but adds
                    // nothing to the size to be transferred.
                    if (!cached) total += info->iSize;
                }
            }
        }
    }
    return static_cast<int32_t>(total);
}

// ---- Failures ----------------------------------------------------------------

bool Launcher::Retried(Resource& res, void (Launcher::*step)(Resource&)) {
    // With downloads off, a failed resource yields false too, and the calling step goes on with
    // it. True obliges the caller to return, because the retry will call the step again.
    if (!m_bDownload || !res.IsFailed()) return false;
    RetryDownload(res, Step(step));
    return true;
}

void Launcher::RetryDownload(Resource& res, ResourceLoadedCallBack callback) {
    bHasDownloadFailed = true;
    // A random suffix disappears together with the extension: "config/versions.kestra?p=1234567"
    // gives "versions".
    const std::string name = NameOf(res.m_resInfo ? res.m_resInfo->strUrl : res.GetFullUrl());
    DebugCustom::LogError(name + " Download Failed，Retry ? OR Check you network state ");
    m_PatchInfo.m_strDesc = "Failed Download " + name;
    // Resource and callback are kept so that LoadResource can take up the chain at this same step
    // once the player has chosen.
    m_PatchInfo.callbackRes = res.shared_from_this();
    m_PatchInfo.m_CallbackWhenSelected = callback;
    if (res.IsChangeBaseServer()) {
        // Both addresses failed: the player decides; LoadResource goes on.
        LauncherHooks::DownloadWarning(true);
        return;
    }
    // First failure: switch to the other server address and ask again without involving the
    // player. If that fails too, the branch above is taken.
    res.ChangeServerBase();
    if (callback) {
        DebugCustom::LogError(name + " retry download ");
        // The stored pair holds its own copy of the callback, so this one may be moved away.
        ResourceManagerFactory::LoadResource(res.m_resInfo, std::move(callback));
    }
}

// Takes up a load that was waiting for the player's decision. A null resource merely clears the
// stored pair.
void Launcher::LoadResource(std::shared_ptr<Resource> resource, ResourceLoadedCallBack callback) {
    // By value: callers hand in the stored pair itself, which is cleared here.
    m_PatchInfo.callbackRes.reset();
    m_PatchInfo.m_CallbackWhenSelected = nullptr;
    if (resource) ResourceManagerFactory::LoadResource(resource->m_resInfo, std::move(callback));
}

// ---- The first protocol -------------------------------------------------------

void Launcher::RequestInCheck(const std::shared_ptr<ResInfo>& info, void (Launcher::*step)(Resource&)) {
    if (m_bStopped) return;
    // A restarted check ignores what the abandoned one still receives.
    const int32_t round = m_nCheckRound;
    // The round number is fixed at the request and compared at completion. After a restart, a late
    // callback of round 1 meets counter 2 and does nothing, so it cannot count down the files of
    // the new round.
    ResourceManagerFactory::LoadResource(info, [round, step](Resource& res) {
        Launcher& launcher = Launcher::Instance();
        if (round == launcher.m_nCheckRound) (launcher.*step)(res);
    });
}

void Launcher::CheckLocalConfig() {
    // Raised before anything is requested, so callbacks of the previous round are out of date from
    // here on.
    ++m_nCheckRound;
    m_bCheckFailed = false;
    LauncherHooks::Message(eLLog_LocalCfg, 0.0f);
    m_bInitLauncherINI = LauncherINI::ReadLauncherINI();
    m_bInitVersion = LauncherLocalVersion::ReadVersionFile();
    m_bFirstGame = !m_bInitLauncherINI && !m_bInitVersion;
    // What is not saved yet comes from the copies shipped with the client.
    std::vector<std::shared_ptr<ResInfo>> packed;
    if (!m_bInitLauncherINI)
        packed.push_back(GetConfigResEx(G::s_strLauncherFile, eRT_launch_ini,
                                        G::s_strlauncherPath + G::s_strLauncherFile, -1, false));
    if (!m_bInitVersion)
        packed.push_back(GetConfigResEx(G::s_strLocVersionFile, eRT_launch_localversion,
                                        G::s_strlauncherPath + G::s_strLocVersionFile, -1, false));
    // Set before the first request: a completion during the loop has to find the full number, or
    // it could reach 0 while files are still to be requested.
    m_nWaitingChecks = static_cast<int32_t>(packed.size());
    // With both files already saved no callback would come to continue the chain, so the next step
    // is called directly.
    if (packed.empty()) {
        CheckServerConfig();
        return;
    }
    for (const auto& info : packed) RequestInCheck(info, &Launcher::OnLocalConfigLoaded);
}

void Launcher::OnLocalConfigLoaded(Resource&) {
    // Failures are counted like successes here, so a shipped file that cannot be loaded does not
    // hold up the check.
    if (--m_nWaitingChecks == 0) CheckServerConfig();
}

void Launcher::CheckServerConfig() {
    LauncherHooks::Message(eLLog_ServerCfg, 0.0f);
    DebugCustom::Log("Vrellauncher: start Check Version...");
    const Launcher_Config& ini = LauncherCfg::Instance().m_LauncherINI;
    const std::string name = ini.strPlatName + ".kestra";
    // Address "B", project "p" and platform name "win" give "B/p/win.kestra".
    const std::string url =
        FormatComposite("{0}/{1}/{2}.kestra", {ini.strPlatURL, ini.strPropjectName, ini.strPlatName});
    RequestInCheck(AtAddress(GetConfigResEx(name, eRT_launch_ini, url, -1, false), 0), &Launcher::OnServerConfigLoaded);
}

void Launcher::OnServerConfigLoaded(Resource& res) {
    if (!res.IsLoaded()) {
        CheckFailed();
        return;
    }
    const Launcher_Config& ini = LauncherCfg::Instance().m_LauncherINI;
    std::vector<std::shared_ptr<ResInfo>> checks;
    // When only the server list is wanted the version file is left out, so the round waits for one
    // file instead of two.
    if (!m_bOnlyServerList)
        checks.push_back(GetConfigResEx(G::s_strVersionFile, eRT_launch_version, ini.strVersionListURL, -1, false));
    checks.push_back(GetConfigResEx(G::s_strServerListFile, eRT_launch_serverlist, ini.strServerListURL, -1, false));
    m_nWaitingChecks = static_cast<int32_t>(checks.size());
    for (const auto& info : checks) RequestInCheck(AtAddress(info, 0), &Launcher::OnVersionCheckLoaded);
    LauncherHooks::Message(eLLog_Version, 0.0f);
}

void Launcher::OnVersionCheckLoaded(Resource& res) {
    if (!res.IsLoaded()) {
        // One restart for the round, however many of its files failed.
        if (!m_bCheckFailed) CheckFailed();
        return;
    }
    // A failed file returns above without being counted down, so 0 means that all files of the
    // round have loaded.
    if (--m_nWaitingChecks != 0 || m_bCheckFailed) return;
    if (m_bOnlyServerList) {
        m_bUseSaveServerList = true;
        GlobleConfig::m_bLoadResourceFromLocalPackage = true;
        LauncherHooks::LocalLaunch();
        return;
    }
    LauncherCfg& cfg = LauncherCfg::Instance();
    // Can only be requested now, because the version number it carries comes from the version file
    // that has just been read.
    auto index = GetConfigResEx(G::s_ResInfoFile, eRT_ResInfos, cfg.m_LauncherINI.strResinfourl,
                                cfg.m_VersionCfg.nResVersion, false);
    RequestInCheck(AtAddress(index, 2), &Launcher::OnVersionIndexLoaded);
}

void Launcher::OnVersionIndexLoaded(Resource& res) {
    if (!res.IsLoaded()) {
        CheckFailed();
        return;
    }
    LauncherCfg& cfg = LauncherCfg::Instance();
    // Extends the stored address in place, and both DownloadRound and GetConfigRes build on the
    // result: "R" with server version 12 becomes "R/12/".
    cfg.m_LauncherINI.strResURL += "/" + IntToString(cfg.m_VersionCfg.nSVersion) + "/";
    if (cfg.m_VersionCfg.nCVersion == cfg.m_VersionCfg.nSVersion) {
        // Client and server versions agree, so there is nothing to save and only the tables remain
        // to be loaded.
        FinishPatching(false);
        return;
    }
    DebugCustom::Log("Vrellauncher: start Patching...");
    RequestInCheck(
        AtAddress(GetConfigResEx(G::s_strVersionLogFile, eRT_launch_verlog, cfg.m_LauncherINI.strVerLogURL, -1, false),
                  0),
        &Launcher::OnVersionLogLoaded);
}

void Launcher::OnVersionLogLoaded(Resource& res) {
    if (!res.IsLoaded()) {
        CheckFailed();
        return;
    }
    const LauncherCfg& cfg = LauncherCfg::Instance();
    const int32_t from = cfg.m_VersionList.GetCurVerIndex(cfg.m_VersionCfg.nCVersion);
    m_vecNeedDownList = cfg.m_VersionLog.GetNeedUpdateList(from, cfg.m_VersionLog.nMaxIndex);
    m_vecFailList.clear();
    // Reset here and not in DownloadRound, because that method also runs the repeat rounds and
    // would otherwise never reach the limit.
    m_nReTry_Down = 0;
    DebugCustom::Log("Vrellauncher: start down res,count = " +
                     IntToString(static_cast<int32_t>(m_vecNeedDownList.size())));
    LauncherHooks::Message(eLLog_Download, 0.0f);
    DownloadRound();
}

void Launcher::DownloadRound() {
    m_nCurDownloadedCnt = 0;
    const std::string& root = LauncherCfg::Instance().m_LauncherINI.strResURL;
    std::vector<std::shared_ptr<ResInfo>> round;
    std::vector<std::string> kept;
    for (const std::string& listed : m_vecNeedDownList) {
        // Listed paths may come with capitals and backslashes: "Model\A.kestra" becomes
        // "model/a.kestra" before the pack test and the catalogue look-up.
        std::string path = restext::ToLower(listed);
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::string file = FileNameOf(path);
        std::shared_ptr<ResInfo> info;
        if (IsFirstProtocolPack(file)) {
            info = std::make_shared<ResInfo>();
            info->nResID = static_cast<uint32_t>(GetConfigResIDByType(static_cast<ResType>(GetFileType(file))));
            info->iType = static_cast<ResType>(GetFileType(file));
            info->strName = file;
            info->iVersion = -1;
            info->strUrl = path;
        } else if (const auto known = ResInfosResource::GetResInfo(NameOf(path), true)) {
            // A copy: the catalogue keeps its entry as the game loads it.
            info = std::make_shared<ResInfo>(*known);
        } else {
            // An unknown path is left out of both lists, so the expected number of completions
            // matches the requests really made.
            continue;
        }
        info->strUrl = root + info->strUrl;
        info->bOnlyDownload = true;
        round.push_back(AtAddress(std::move(info), 2));
        kept.push_back(listed);
    }
    // Replaced before the requests go out, because OnRoundFileDownloaded takes its total from the
    // size of this list.
    m_vecNeedDownList = std::move(kept);
    if (round.empty()) {
        FinishPatching(true);
        return;
    }
    // The loop runs over a local vector, so a completion that replaces the member lists or starts
    // another round does not disturb it.
    for (const auto& info : round) Request(info, &Launcher::OnRoundFileDownloaded);
}

void Launcher::OnRoundFileDownloaded(Resource& res) {
    const std::string address = res.m_resInfo ? res.m_resInfo->strUrl : res.GetFullUrl();
    if (res.m_bDownloadSucceed) {
        DebugCustom::Log("Vrellauncher: down finished :" + address);
    } else {
        const std::string& root = LauncherCfg::Instance().m_LauncherINI.strResURL;
        // The root is cut off because DownloadRound puts it in front again: "R/12/model/a.kestra"
        // is kept as "model/a.kestra".
        m_vecFailList.push_back(address.starts_with(root) ? address.substr(root.size()) : address);
        DebugCustom::Log("Vrellauncher: down failed :" + address);
    }
    ++m_nCurDownloadedCnt;
    const int32_t total = static_cast<int32_t>(m_vecNeedDownList.size());
    LauncherHooks::Message(eLLog_Download, static_cast<float>(m_nCurDownloadedCnt) / static_cast<float>(total));
    // Failed files count as finished too, so the round is judged only after its last answer has
    // come in.
    if (m_nCurDownloadedCnt < total) return;
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    if (m_vecFailList.empty()) {
        FinishPatching(true);
        return;
    }
    DebugCustom::Log("Vrellauncher: down faild count = " + IntToString(static_cast<int32_t>(m_vecFailList.size())));
    // The next round asks only for what failed in this one. Clearing the moved-from list gives it
    // a defined empty state.
    m_vecNeedDownList = std::move(m_vecFailList);
    m_vecFailList.clear();
    DebugCustom::Log("Vrellauncher: downretry count = " + IntToString(m_nReTry_Down));
    // With m_nRetry_Max at 3, the counts 0, 1 and 2 each start another round, which makes at most
    // four rounds in all.
    if (m_nReTry_Down >= m_nRetry_Max) {
        FailPatching();
        return;
    }
    ++m_nReTry_Down;
    DownloadRound();
}

void Launcher::CheckFailed() {
    // Keeps further failures of the same round from starting more restarts. CheckLocalConfig
    // clears it again, so it stays set only when the retries are used up.
    m_bCheckFailed = true;
    DebugCustom::Log("Vrellauncher: checkretry count = " + IntToString(m_nReTry_Check));
    if (m_nReTry_Check >= m_nRetry_Max) {
        FailPatching();
        return;
    }
    ++m_nReTry_Check;
    // The restart goes back to the local configuration instead of repeating the failed file alone,
    // so all counters and the round number begin afresh.
    CheckLocalConfig();
}

void Launcher::FinishPatching(bool bWrite) {
    DebugCustom::Log("Vrellauncher: finished Patching...");
    LauncherHooks::Message(eLLog_Finished, 1.0f);
    if (bWrite) {
        Version_Config& versions = LauncherCfg::Instance().m_VersionCfg;
        // The client takes over the server's version only now that the downloads are complete, and
        // it is saved before the table stage begins.
        versions.nCVersion = versions.nSVersion;
        versions.strCShowVersion = versions.strSShowVersion;
        LauncherLocalVersion::WriteVersionFile();
    }
    TableStage();
}

void Launcher::FailPatching() {
    DebugCustom::LogError("Vrellauncher: patching failed");
    LauncherHooks::Message(eLLog_Faild, 0.0f);
    // From here on Request and RequestInCheck return without loading, so callbacks that still
    // arrive cannot carry the chain further.
    m_bStopped = true;
}

// ---- Extension metadata -----------------------------------------------------

void Launcher::LoadMetadataForAOTAssemblies() {
    // No code is loaded from downloads; the images are only looked up, so a
    // missing one is reported as it would be to a code loader.
    for (const std::string& name : AOTMetaAssemblyFiles) {
        // Names are lower-cased for the look-up but logged as listed. Only the presence of the
        // block is tested, and a missing one does not interrupt the launch.
        const auto block = UtilitesExtendData::GetInstance().ReadBytes(restext::ToLower(name));
        DebugCustom::Log("LoadMetadataForAOTAssembly:" + name + ". mode:SuperSet ret:" + (block ? "0" : "-1"));
    }
}

template class StaticInstance<Launcher>;

}  // namespace tolvane
