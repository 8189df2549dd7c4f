#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "platform/AssetBundle.h"
#include "platform/HttpFetcher.h"
#include "platform/Storage.h"
#include "resources/AssetDependenceResource.h"
#include "resources/AssetResources.h"
#include "resources/DownLoadFileList.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/Launcher.h"
#include "resources/LauncherHooks.h"
#include "resources/LauncherLog.h"
#include "resources/MainVersionResource.h"
#include "resources/PathchFileList.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/SingleFileCfg.h"
#include "resources/UtilitesExtendResource.h"
#include "resources/VersionResource.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

void PutInt(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
std::vector<uint8_t> TextPack(const std::string& name, const std::vector<uint8_t>& bytes) {
    return platform::AssetBundleWriter().AddText(name, bytes).Finish();
}
std::vector<uint8_t> TextPack(const std::string& name, const std::string& text) {
    return TextPack(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// The installed package ships version 1.0; the server publishes 1.2 with
// extension version 1, and patch 2 changed one model.
class LauncherTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        model = platform::AssetBundleWriter().AddObject(*platform::GameObject::Create("mdl_p")).Finish();
        ShipPackage();
        FillServer();
        Start(true);
    }
    // A fresh process: managers, scheduler, settings and hooks.
    void Start(bool online) {
        network = online;
        platform::SetPersistentDataPath(m_dir / "data");
        ResourceManagerFactory::InstallFrameTicks();
        DownLoadHelperManager::Register();
        using F = ResourceManagerFactory;
        F::RegManager(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
        F::RegManager(eRT_CsvList, std::make_shared<PlainManager>(eRT_CsvList));
        F::RegManager(eRT_Dependence, std::make_shared<AssetDependenceResourceManager>());
        F::RegManager(eRT_XMLRes, std::make_shared<PlainManager>(eRT_XMLRes));
        F::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
        F::RegManager(eRT_MainVersionInfo, std::make_shared<MainVersionResourceManager>());
        F::RegManager(eRT_PatchVersionFileList, std::make_shared<PathFileListResourceManager>());
        F::RegManager(eRT_VersionInfo, std::make_shared<VersionResourceManager>());
        F::RegManager(eRT_SingleFileCfg, std::make_shared<SingleFileCfgResourceManager>());
        F::RegManager(eRT_UtilitesExtend, std::make_shared<UtilitesExtendResourceManager>());
        GlobleConfig::SetPlatformLoadPath("file://package/");
        platform::SetStreamingAssetsPath(m_dir / "package");
        const std::string port = std::to_string(server.Port());
        GlobleConfig_IP::m_bResServerUseURL = true;
        GlobleConfig_IP::s_FileServer = "http://localhost:" + port;
        GlobleConfig_IP::s_FileServerIP = "http://127.0.0.1:" + port;
        GlobleConfig_IP::m_strProjectName = "proj";
        LauncherHooks::Get().NetIsOk = [this] { return network; };
        LauncherHooks::Get().SetGameDownLoadWarm = [this](bool visible) { warning = visible; };
    }
    void Restart(bool online) {
        ResetAll();
        Start(online);
    }
    void ShipPackage() {
        std::vector<uint8_t> main;
        PutInt(main, 1);
        PutInt(main, 0);
        PutInt(main, 0);
        const auto bundle = TextPack("mainversion", main);
        std::filesystem::create_directories(m_dir / "package" / "config");
        std::ofstream(m_dir / "package" / "config" / "mainversion.kestra", std::ios::binary)
            .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
    }
    void FillServer() {
        const std::string v = "proj/Windows/V1/";
        std::vector<uint8_t> versions;
        for (int32_t value : {3, 1, 1, 2, 1}) PutInt(versions, value);
        server.Put(v + "config/versions.kestra", TextPack("versions", versions));
        std::vector<uint8_t> noBlocks;
        PutInt(noBlocks, 0);
        server.Put(v + "config/utilitesextend.kestra", TextPack("utilitesextend", noBlocks));
        server.Put(v + "config/patchfilelist.kestra",
                   TextPack("patchfilelist",
                            "<List><Patch MainVersion=\"1\" PatchVersion=\"2\" "
                            "UtilitesPatchVersion=\"1\"><File Path=\"res/mdl_p.kestra\" Size=\"" +
                                std::to_string(model.size()) + "\"/></Patch></List>"));
        server.Put(v + "config/filecfg.kestra", TextPack("filecfg", "<Cfg><pack name=\"p\" Diamond=\"d\"/></Cfg>"));
        ResInfo entry;
        entry.iType = eRT_Model;
        entry.strUrl = "res/mdl_p.kestra";
        entry.strName = "mdl_p";
        entry.iSize = static_cast<int32_t>(model.size());
        entry.nResID = 100;
        MemoryStream memory;
        StreamWrapper stream(&memory);
        stream.WriteInt(1);
        entry.Save(stream);
        server.Put(v + "config/res.kestra", TextPack("res", memory.ToArray()));
        server.Put(v + "config/xml.kestra", TextPack("xml", "xml pack"));
        server.Put(v + "config/csv.kestra", TextPack("csv", "csv pack"));
        server.Put(v + "res/mdl_p.kestra", model);
    }
    void Frame() {
        clock.Step(0.1f);
        auto& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(0, 0.1f);
        registry.SingletonsUpdate(0, 0.1f);
        registry.SingletonAfterUpdate(0, 0.1f);
    }
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            DownLoadHelperManager::GetInstance().Http().Poll(5);
        }
        return true;
    }
    std::string VersionFile() const {
        std::ifstream in(m_dir / "data" / "MainVersion.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    LoopbackHttpServer server;
    CapturedLog log;
    std::vector<uint8_t> model;
    bool network = true;
    bool warning = false;
};

TEST_F(LauncherTest, AFirstStartOnlineEndsWithTheServerVersionsAndThePatchFinished) {
    std::vector<int32_t> stages;
    LauncherHooks::Get().SetLoadStage = [&stages](int32_t stage) { stages.push_back(stage); };
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_EQ(stages, (std::vector<int32_t>{eResLoadStage_Version, eResLoadStage_Patch, eResLoadStage_Patch,
                                            eResLoadStage_ResInfo, eResLoadStage_XML, eResLoadStage_Csv,
                                            eResLoadStage_Other, eResLoadStage_Cfg}));
    EXPECT_FALSE(LauncherLog::Instance().Stage(eResLoadStage_Version));
    EXPECT_EQ(LauncherLog::Instance().Stage(eResLoadStage_Csv)->m_Info, "加载XML信息");
    EXPECT_FLOAT_EQ(LauncherLog::Instance().Stage(eResLoadStage_XML)->m_fPercent, 0.1f);
    EXPECT_EQ(VersionFile(), "MainVersion=1\nPatchVersion=2\nUtilitesPatchVersion=1\nPatchFinished=1\n");
    EXPECT_EQ(server.Hits("proj/Windows/V1/res/mdl_p.kestra"), 1);
    EXPECT_TRUE(log.Contains("patch:本地没有版本号， 设置本地版本号"));
    EXPECT_TRUE(log.Contains("Patching Finished..."));
    for (const char* name :
         {"utilitesextend.kestra", "res.kestra", "csv.kestra", "xml.kestra", "patchfilelist.kestra", "mdl_p"})
        EXPECT_TRUE(DownLoadFileList::Instance().HasFile(name)) << name;
    EXPECT_TRUE(ResInfosResource::GetResInfo("mdl_p", false));
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
}

TEST_F(LauncherTest, ASecondStartFetchesNothingAlreadyPatchedAndOnlyServerFilesCarryTheSuffix) {
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    Restart(true);
    log.Clear();
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_TRUE(Launcher::Instance().m_downloadFileList.empty());
    EXPECT_EQ(Launcher::Instance().m_iRequestDownloadedFileNum, 0);
    EXPECT_EQ(server.Hits("proj/Windows/V1/res/mdl_p.kestra"), 1) << "patch 2 is not above the local patch 2";
    EXPECT_EQ(VersionFile(), "MainVersion=1\nPatchVersion=2\nUtilitesPatchVersion=1\nPatchFinished=1\n");
    EXPECT_FALSE(log.Contains("Patching Finished..."));

    auto& launcher = Launcher::Instance();
    const auto versions =
        launcher.GetConfigResEx("versions.kestra", eRT_VersionInfo, "config/versions.kestra", -1, true);
    ASSERT_TRUE(versions->strUrl.starts_with("config/versions.kestra?p="));
    const int32_t suffix = ParseInt32OrZero(versions->strUrl.substr(25));
    EXPECT_GE(suffix, 1000000);
    EXPECT_LT(suffix, 8000000);
    EXPECT_EQ(static_cast<int32_t>(versions->nResID), -2);
    const auto main =
        launcher.GetConfigResEx("mainversion.kestra", eRT_MainVersionInfo, "config/mainversion.kestra", -1, false);
    EXPECT_EQ(main->strUrl, "config/mainversion.kestra");
    EXPECT_TRUE(main->IsLoadFromLocal());
    EXPECT_FALSE(launcher.GetConfigResEx("res.kestra", eRT_ResInfos, "config/res.kestra", 1, false)->IsLoadFromLocal())
        << "a recorded pack is fetched remotely";
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, GlobleConfig_IP::s_FileServer + "/proj/Windows/V1/");
}

TEST_F(LauncherTest, AnInterruptedPatchRunMustBeFinishedBeforeAnOfflineStart) {
    server.Stall("proj/Windows/V1/res/mdl_p.kestra");
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_iRequestDownloadedFileNum == 1; }));
    EXPECT_NE(VersionFile().find("PatchFinished=0"), std::string::npos) << VersionFile();

    Restart(false);  // killed mid-download, then started without network
    log.Clear();
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_bStopped; }));
    EXPECT_TRUE(log.Contains("patch: 提示网络不可用，必须完成上次的完整更新"));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(GlobleConfig::m_bInitResOk);
    EXPECT_EQ(server.Hits("proj/Windows/V1/config/csv.kestra"), 0);
    server.ReleaseStalls();
}

TEST_F(LauncherTest, AFailedFileIsRetriedOnceOnTheNumericAddressThenTheChainWaits) {
    server.Remove("proj/Windows/V1/res/mdl_p.kestra");
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([this] { return warning; }));
    Launcher& launcher = Launcher::Instance();
    ASSERT_TRUE(launcher.m_PatchInfo.callbackRes);
    EXPECT_EQ(launcher.m_PatchInfo.callbackRes->GetFullUrl(),
              GlobleConfig_IP::s_FileServerIP + "/proj/Windows/V1/res/mdl_p.kestra");
    EXPECT_EQ(server.Hits("proj/Windows/V1/res/mdl_p.kestra"), 8) << "4 attempts on each address";
    EXPECT_TRUE(log.Contains("mdl_p retry download "));
    EXPECT_EQ(launcher.m_PatchInfo.m_strDesc, "Failed Download mdl_p");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(GlobleConfig::m_bInitResOk) << "the chain waits";

    server.Put("proj/Windows/V1/res/mdl_p.kestra", model);
    launcher.LoadResource(launcher.m_PatchInfo.callbackRes, launcher.m_PatchInfo.m_CallbackWhenSelected);
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_NE(VersionFile().find("PatchFinished=1"), std::string::npos);
    EXPECT_TRUE(log.Contains("下载失败后纠正成功进入游戏"));
}

TEST_F(LauncherTest, AnUnreadablePackMainVersionStopsInsteadOfPatchingBelowVMinusOne) {
    std::filesystem::remove(m_dir / "package" / "config" / "mainversion.kestra");
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_bStopped; }));
    EXPECT_TRUE(log.Contains("patch: the pack main version could not be read, the launcher stops"));
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath.find("V-1/"), std::string::npos);
    EXPECT_EQ(server.Hits("proj/Windows/V-1/config/versions.kestra"), 0);
}

TEST_F(LauncherTest, ANewerPackCleansTheCacheAndSaysWhetherThatWorked) {
    // The last patch run was for an older pack: the cache is cleaned.
    for (const bool blocked : {false, true}) {
        Restart(true);
        log.Clear();
        std::filesystem::create_directories(m_dir / "data");
        std::ofstream(m_dir / "data" / "MainVersion.txt")
            << "MainVersion=0\nPatchVersion=5\nUtilitesPatchVersion=0\nPatchFinished=1\n";
        std::filesystem::remove_all(m_dir / "data" / "downloadcache");
        // A file where the cache folder belongs: its index cannot be written.
        if (blocked) std::ofstream(m_dir / "data" / "downloadcache") << "x";
        Launcher::Instance().OnLaunch();
        ASSERT_TRUE(RunUntil([this] { return log.Contains("Clean Cache"); })) << blocked;
        EXPECT_TRUE(log.Contains("patch:小版本更新，删除之前的一些下载的文件记录，重新设置本地版本号"));
        EXPECT_EQ(log.Contains("Succeed to Clean Cache"), !blocked);
        EXPECT_EQ(log.Contains("Failed to Clean Cache"), blocked);
        ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; })) << blocked;
        std::filesystem::remove_all(m_dir / "data" / "downloadcache");
    }
}

TEST_F(LauncherTest, PatchesAboveThePackMainVersionMarkTheirFilesRemote) {
    MainVersionResource::m_iPackMainVersion = 1;
    PathchFileList::ParseFileList(
        "<L><Patch MainVersion=\"1\" PatchVersion=\"3\" UtilitesPatchVersion=\"0\"><File Path=\"res/mdl_a.kestra\"/>"
        "</Patch><Patch MainVersion=\"2\" PatchVersion=\"1\" UtilitesPatchVersion=\"0\"><File "
        "Path=\"res/MDL_B.kestra\"/>"
        "<File Path=\"res/mdl_gone.kestra\"/></Patch></L>");
    for (const char* name : {"mdl_a", "mdl_b"}) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->strUrl = std::string("res/") + name + ".kestra";
        info->iType = eRT_Model;
        info->SetLoadFromLocal(true);
        ResInfosResource::AddDependResInfo(info);
    }
    Launcher::Instance().GeneratePatchedFileList();
    EXPECT_TRUE(ResInfosResource::GetResInfo("mdl_a", false)->IsLoadFromLocal()) << "a patch of the pack's version";
    EXPECT_FALSE(ResInfosResource::GetResInfo("mdl_b", false)->IsLoadFromLocal());
    EXPECT_TRUE(log.Contains("res/mdl_gone.kestranot found patched file in res records."));

    EXPECT_EQ(Launcher::GetFileType("csv.kestra"), eRT_CsvList);
    EXPECT_EQ(Launcher::GetFileType("quest.kestra"), eRT_QuestRes);
    EXPECT_EQ(Launcher::GetFileType("ulua.kestra"), eRT_uLuaRes);
    EXPECT_EQ(Launcher::GetFileType("xml.kestra"), eRT_XMLRes);
    EXPECT_EQ(Launcher::GetFileType("ini.kestra"), eRT_IniRes);
    EXPECT_EQ(Launcher::GetFileType("luainfo.kestra"), eRT_ConfigRes);
    EXPECT_EQ(Launcher::GetFileType("utilitesextend.kestra"), eRT_UtilitesExtend);
    EXPECT_EQ(Launcher::GetFileType("res.kestra"), -1);
    EXPECT_EQ(Launcher::GetFileType("CSV.kestra"), -1);
    EXPECT_TRUE(Launcher::CheckNetWork());
}

}  // namespace
}  // namespace tolvane::test
