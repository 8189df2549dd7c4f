/*
 * Runs the launcher against a loopback HTTP server and a temporary folder, for two update
 * protocols. The first fixture writes an installed package, fills the server and registers
 * managers and hooks; the derived one adds the files, managers and hooks of the other protocol.
 * Launch tests call OnLaunch, step frames and poll HTTP until a condition holds, then check
 * version files, log lines, hook calls and server hit counts. The data folder, the hit counts and
 * the fixture's fields outlive a restart, so the log has to be cleared where an earlier launch
 * could satisfy a check.
 */
#include <algorithm>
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
#include "resources/LauncherCfg.h"
#include "resources/LauncherHooks.h"
#include "resources/LauncherINI.h"
#include "resources/LauncherLog.h"
#include "resources/LauncherVerList.h"
#include "resources/LauncherVerLog.h"
#include "resources/LauncherVersion.h"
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

// Appends v as four bytes, lowest first: 3 becomes 03 00 00 00. The cast to unsigned comes before
// the shift, so a negative value is shifted as its bit pattern and -1 becomes four FF bytes.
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
        // The model has to be built first, because FillServer serves these bytes and writes their
        // size into the patch list and the index.
        model = platform::AssetBundleWriter().AddObject(*platform::GameObject::Create("mdl_p")).Finish();
        ShipPackage();
        FillServer();
        Start(true);
    }
    // A fresh process: managers, scheduler, settings and hooks.
    void Start(bool online) {
        // The NetIsOk hook below reads this field when it is called, so a test can change the
        // answer after Start.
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
        // Both addresses reach the same server, one by host name and one by number. A test can
        // tell them apart by the URL, while hits on the two are added up under one path.
        GlobleConfig_IP::s_FileServer = "http://localhost:" + port;
        GlobleConfig_IP::s_FileServerIP = "http://127.0.0.1:" + port;
        GlobleConfig_IP::m_strProjectName = "proj";
        LauncherHooks::Get().NetIsOk = [this] { return network; };
        LauncherHooks::Get().SetGameDownLoadWarm = [this](bool visible) { warning = visible; };
    }
    // Imitates a new process. The persistent folder and the server's files and counts stay, so the
    // next launch finds what the previous one saved.
    void Restart(bool online) {
        ResetAll();
        Start(online);
    }
    void ShipPackage() {
        std::vector<uint8_t> main;
        // The first number is the pack main version. With 1 the launcher looks in the server
        // folder V1, the one FillServer uses.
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
        // Patch 2 is above the shipped 0, so a first launch fetches the model; once the local file
        // says PatchVersion=2 it is not fetched again. The size is taken from the served bytes, so
        // the list and the file agree.
        server.Put(v + "config/patchfilelist.kestra",
                   TextPack("patchfilelist",
                            "<List><Patch MainVersion=\"1\" PatchVersion=\"2\" "
                            "UtilitesPatchVersion=\"1\"><File Path=\"res/mdl_p.kestra\" Size=\"" +
                                std::to_string(model.size()) + "\"/></Patch></List>"));
        server.Put(v + "config/filecfg.kestra", TextPack("filecfg", "<Cfg><pack name=\"p\" Diamond=\"d\"/></Cfg>"));
        server.Put(v + "config/res.kestra", IndexPack());
        server.Put(v + "config/xml.kestra", TextPack("xml", "xml pack"));
        server.Put(v + "config/csv.kestra", TextPack("csv", "csv pack"));
        server.Put(v + "res/mdl_p.kestra", model);
    }
    // The resource index: the one model.
    std::vector<uint8_t> IndexPack() const {
        ResInfo entry;
        entry.iType = eRT_Model;
        entry.strUrl = "res/mdl_p.kestra";
        entry.strName = "mdl_p";
        entry.iSize = static_cast<int32_t>(model.size());
        entry.nResID = 100;
        MemoryStream memory;
        StreamWrapper stream(&memory);
        // The number of entries goes first, then the entries themselves, so this count must match
        // the Save calls below.
        stream.WriteInt(1);
        entry.Save(stream);
        return TextPack("res", memory.ToArray());
    }
    void Frame() {
        // The test clock moves first, so the three update passes see a time 0.1 s later.
        clock.Step(0.1f);
        auto& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(0, 0.1f);
        registry.SingletonsUpdate(0, 0.1f);
        registry.SingletonAfterUpdate(0, 0.1f);
    }
    // Steps frames until the condition holds and returns true, or returns false after 15 seconds
    // of real time. The condition is tested before the first frame, so one that already holds runs
    // no frame. The limit uses the steady clock, not the test clock, which gains 0.1 s a frame
    // whatever the real speed. The HTTP poll between frames gives transfers time to advance.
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
    // Patch is expected twice before the index is loaded; the tables follow in a fixed order, with
    // Cfg last.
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
    // Configuration packs are recorded with their extension, the model by its resource name
    // without one. A later start looks these names up to choose between the package and the
    // server.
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
    // The log lives in the fixture and the first launch has already written "Patching
    // Finished...", so without this the check for its absence below would fail.
    log.Clear();
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_TRUE(Launcher::Instance().m_downloadFileList.empty());
    EXPECT_EQ(Launcher::Instance().m_iRequestDownloadedFileNum, 0);
    EXPECT_EQ(server.Hits("proj/Windows/V1/res/mdl_p.kestra"), 1) << "patch 2 is not above the local patch 2";
    EXPECT_EQ(VersionFile(), "MainVersion=1\nPatchVersion=2\nUtilitesPatchVersion=1\nPatchFinished=1\n");
    EXPECT_FALSE(log.Contains("Patching Finished..."));

    auto& launcher = Launcher::Instance();
    // True as the last argument asks for a server file with a ?p= suffix; the call with false for
    // the main version below gives the bare path.
    const auto versions =
        launcher.GetConfigResEx("versions.kestra", eRT_VersionInfo, "config/versions.kestra", -1, true);
    ASSERT_TRUE(versions->strUrl.starts_with("config/versions.kestra?p="));
    // The prefix "config/versions.kestra?p=" is 25 characters long, so the number starts at offset
    // 25. It has to lie from 1,000,000 to 7,999,999.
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
    // The flag is written as 0 before the file has arrived, so a process that dies here leaves a
    // mark for the next start.
    EXPECT_NE(VersionFile().find("PatchFinished=0"), std::string::npos) << VersionFile();

    Restart(false);  // killed mid-download, then started without network
    log.Clear();
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_bStopped; }));
    // The message says that the network is unavailable and that the last full update must be
    // completed.
    EXPECT_TRUE(log.Contains("patch: 提示网络不可用，必须完成上次的完整更新"));
    // A stopped launch must stay stopped: further frames may not move it on to the tables, such as
    // csv.kestra, which are loaded after the patch stage.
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
    // The failed resource and its callback are kept for a later retry. By now its URL already uses
    // the numeric address, since the four attempts on the host name were used up first.
    ASSERT_TRUE(launcher.m_PatchInfo.callbackRes);
    EXPECT_EQ(launcher.m_PatchInfo.callbackRes->GetFullUrl(),
              GlobleConfig_IP::s_FileServerIP + "/proj/Windows/V1/res/mdl_p.kestra");
    EXPECT_EQ(server.Hits("proj/Windows/V1/res/mdl_p.kestra"), 8) << "4 attempts on each address";
    EXPECT_TRUE(log.Contains("mdl_p retry download "));
    EXPECT_EQ(launcher.m_PatchInfo.m_strDesc, "Failed Download mdl_p");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(GlobleConfig::m_bInitResOk) << "the chain waits";

    server.Put("proj/Windows/V1/res/mdl_p.kestra", model);
    // Hands the kept resource and callback back to the loader. The same callback lets the chain go
    // on from the file that failed, without a new OnLaunch.
    launcher.LoadResource(launcher.m_PatchInfo.callbackRes, launcher.m_PatchInfo.m_CallbackWhenSelected);
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_NE(VersionFile().find("PatchFinished=1"), std::string::npos);
    // The message says that the game is entered after a failed download was put right.
    EXPECT_TRUE(log.Contains("下载失败后纠正成功进入游戏"));
}

TEST_F(LauncherTest, AnUnreadablePackMainVersionStopsInsteadOfPatchingBelowVMinusOne) {
    // Without the package file the main version is -1, and server paths built from it would lie
    // under V-1. The launcher has to stop before it builds the base path or asks for the versions.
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
        // Both passes start from a new process, with the log cleared because the messages of the
        // first pass could satisfy the checks of the second.
        Restart(true);
        log.Clear();
        std::filesystem::create_directories(m_dir / "data");
        // Local main version 0 is below the pack's 1, which triggers the cleaning even though
        // PatchVersion=5 is above the server's 2. The stream is a temporary, closed at the end of
        // the statement, so the file is complete before OnLaunch.
        std::ofstream(m_dir / "data" / "MainVersion.txt")
            << "MainVersion=0\nPatchVersion=5\nUtilitesPatchVersion=0\nPatchFinished=1\n";
        std::filesystem::remove_all(m_dir / "data" / "downloadcache");
        // A file where the cache folder belongs: its index cannot be written.
        if (blocked) std::ofstream(m_dir / "data" / "downloadcache") << "x";
        Launcher::Instance().OnLaunch();
        // This text is part of both the success and the failure message, so the wait ends either
        // way.
        ASSERT_TRUE(RunUntil([this] { return log.Contains("Clean Cache"); })) << blocked;
        EXPECT_TRUE(log.Contains("patch:小版本更新，删除之前的一些下载的文件记录，重新设置本地版本号"));
        EXPECT_EQ(log.Contains("Succeed to Clean Cache"), !blocked);
        EXPECT_EQ(log.Contains("Failed to Clean Cache"), blocked);
        // A failed cleaning is reported but does not hold up the launch.
        ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; })) << blocked;
        std::filesystem::remove_all(m_dir / "data" / "downloadcache");
    }
}

TEST_F(LauncherTest, PatchesAboveThePackMainVersionMarkTheirFilesRemote) {
    MainVersionResource::m_iPackMainVersion = 1;
    // The pack main version is 1. The first patch has main version 1, which is not above it, so
    // mdl_a stays local; the second has 2, so mdl_b becomes remote. MDL_B is in capitals to show
    // that the lookup ignores case, and mdl_gone has no record, which is logged while the other
    // files are still handled.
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

    // The names are matched exactly: CSV.kestra in capitals gives -1, and so does res.kestra, the
    // index itself.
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

// The first protocol: launcher settings shipped with the client and fetched
// from the platform address, a version list and a server list, the resource
// index, a version log naming what changed since the local version, and the
// patched files under the server version's folder.
class FirstProtocolLauncherTest : public LauncherTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since the server, the temporary folder and the model
        // are set up there. root is set next, because both file writers below build their URLs
        // from it.
        LauncherTest::SetUp();
        root = "http://localhost:" + std::to_string(server.Port());
        ShipLauncherFiles();
        FillFirstProtocolServer();
        StartFirstProtocol(false);
    }
    // Runs after Start and adds to its managers. The Launcher fields and hooks are set again here
    // because Restart resets the singletons; m_nPatchVer = 1 selects this protocol and has to be
    // in place before OnLaunch.
    void StartFirstProtocol(bool onlyServerList) {
        using F = ResourceManagerFactory;
        F::RegManager(eRT_launch_ini, std::make_shared<LauncherINIResourceManager>());
        F::RegManager(eRT_launch_serverlist, std::make_shared<LauncherServerListResourceManager>());
        F::RegManager(eRT_launch_verlog, std::make_shared<LauncherVerLogResourceManager>());
        F::RegManager(eRT_launch_version, std::make_shared<LauncherVersionResourceManager>());
        F::RegManager(eRT_launch_localversion, std::make_shared<LauncherLocalVersionResourceManager>());
        Launcher::Instance().m_nPatchVer = 1;
        Launcher::Instance().m_bOnlyServerList = onlyServerList;
        // Records a message as type and fraction, so type 3 at one half becomes "3:0.5".
        LauncherHooks::Get().SetLauncherMessage = [this](int32_t type, float fraction) {
            messages.push_back(IntToString(type) + ":" + FloatToString(fraction));
        };
        LauncherHooks::Get().StartLocalLaunch = [this] { ++localLaunches; };
    }
    // Clears messages and log, which would otherwise still hold the previous launch. localLaunches
    // and the server's hit counts keep running.
    void RestartFirstProtocol(bool onlyServerList) {
        Restart(true);
        StartFirstProtocol(onlyServerList);
        messages.clear();
        log.Clear();
    }
    // The same text is shipped and served. The platform name also names the served file,
    // proj/win.kestra. resurl has no version folder yet; the launch adds the server version, so
    // /patch becomes /patch/3/ for version 3.
    std::string Settings(const std::string& platform) const {
        return "title=t\npropjectname=proj\nplatname=" + platform + "\niniurl=" + root + "\nserverlisturl=" + root +
               "/list/serverlist.kestra\nversionurl=" + root + "/list/version.kestra\nresinfourl=" + root +
               "/list/res.kestra\nverlogurl=" + root + "/list/verlog.kestra\nresurl=" + root + "/patch\n";
    }
    void ShipLauncherFiles() {
        const auto folder = m_dir / "package" / "config" / "launcher";
        std::filesystem::create_directories(folder);
        const auto write = [&folder](const char* name, const std::vector<uint8_t>& bytes) {
            std::ofstream(folder / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        };
        write("launcher.kestra", TextPack("launcher", Settings("win")));
        write("localversion.kestra",
              TextPack("localversion", std::string("version=1\nshowversion=1.1\nresversion=1\n")));
    }
    void FillFirstProtocolServer() {
        server.Put("proj/win.kestra", TextPack("win", Settings("win")));
        server.Put("list/serverlist.kestra", TextPack("serverlist", std::string("[server]\nname=one\n")));
        // Rows are steps from cur to next. The local version 1 is reached by the step with index
        // 0, so the update needs indexes 1 and 2 to get to 3.
        server.Put("list/version.kestra",
                   TextPack("version", std::string("newver=3|newresver=1|newshowver=1.3\nindex=0|cur=0|next=1\n"
                                                   "index=1|cur=1|next=2\nindex=2|cur=2|next=3\n")));
        // Index 0 led to the local version 1: only 1 and 2 are fetched. A
        // path the catalogue does not know is dropped.
        server.Put("list/verlog.kestra",
                   TextPack("verlog", std::string("maxindex=2\nindex=0\nfilename=res/old.kestra\nindex=1\n"
                                                  "filename=RES\\MDL_P.kestra\nfilename=config/csv.kestra\n"
                                                  "index=2\nfilename=res/unknown.kestra\n")));
        server.Put("list/res.kestra", IndexPack());
        server.Put("patch/3/res/mdl_p.kestra", model);
        server.Put("patch/3/config/csv.kestra", TextPack("csv", "csv pack"));
    }
    std::string LocalVersionFile() const {
        std::ifstream in(m_dir / "data" / "localversion.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string root;
    std::vector<std::string> messages;
    int localLaunches = 0;
};

TEST_F(FirstProtocolLauncherTest, AFirstStartPatchesWhatTheVersionLogNamesSinceTheLocalVersionThenLoadsTheTables) {
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_TRUE(Launcher::Instance().m_bFirstGame) << "neither the settings nor the version were saved";
    // Type 3 carries the patch progress. Of the three names above index 0 one is unknown and
    // dropped, so two files give the fractions 0, 0.5 and 1.
    EXPECT_EQ(messages, (std::vector<std::string>{"0:0", "1:0", "2:0", "3:0", "3:0.5", "3:1", "4:1"}));
    EXPECT_TRUE(log.Contains("Vrellauncher: start Check Version..."));
    EXPECT_TRUE(log.Contains("Vrellauncher: start Patching..."));
    EXPECT_TRUE(log.Contains("Vrellauncher: start down res,count = 3"));
    EXPECT_TRUE(log.Contains("Vrellauncher: down finished :" + root + "/patch/3/res/mdl_p.kestra"));
    EXPECT_TRUE(log.Contains("Vrellauncher: finished Patching..."));
    EXPECT_EQ(server.Hits("patch/3/res/mdl_p.kestra"), 1);
    EXPECT_EQ(server.Hits("patch/3/res/old.kestra"), 0);
    EXPECT_GE(server.Hits("patch/3/config/csv.kestra"), 1) << "patched, then loaded from the patched folder";
    EXPECT_EQ(server.Hits("proj/Windows/V1/config/csv.kestra"), 0);
    EXPECT_EQ(LocalVersionFile(), "version=3\nshowversion=1.3\nresversion=1\n");
    // The base address now ends in the server version, which is why csv.kestra came from the
    // patched folder and not from proj/Windows/V1.
    EXPECT_EQ(LauncherCfg::Instance().m_LauncherINI.strResURL, root + "/patch/3/");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "data" / "launcher.ini")) << "the settings are saved";
    EXPECT_TRUE(std::filesystem::exists(m_dir / "data" / LauncherServerList::kFileName));
    EXPECT_EQ(localLaunches, 0);

    // The next start is at the server's version: nothing to patch, no write.
    RestartFirstProtocol(false);
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_FALSE(Launcher::Instance().m_bFirstGame);
    // Still the one hit of the first launch: at version 3 the version log is not asked for, and
    // type 3 is absent from the messages below.
    EXPECT_EQ(server.Hits("list/verlog.kestra"), 1);
    EXPECT_EQ(server.Hits("patch/3/res/mdl_p.kestra"), 1);
    EXPECT_EQ(messages, (std::vector<std::string>{"0:0", "1:0", "2:0", "4:1"}));
}

TEST_F(FirstProtocolLauncherTest, OnlyTheServerListIsFetchedBeforeTheInstalledPackageLaunches) {
    RestartFirstProtocol(true);
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([this] { return localLaunches == 1; }));
    EXPECT_TRUE(Launcher::m_bUseSaveServerList);
    EXPECT_TRUE(GlobleConfig::m_bLoadResourceFromLocalPackage);
    EXPECT_EQ(server.Hits("list/version.kestra"), 0);
    EXPECT_EQ(server.Hits("list/res.kestra"), 0);
    std::ifstream saved(m_dir / "data" / LauncherServerList::kFileName, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "[server]\nname=one\n");
}

TEST_F(FirstProtocolLauncherTest, AFileThatKeepsFailingIsRetriedForThreeMoreRoundsThenTheLaunchFails) {
    server.Remove("patch/3/res/mdl_p.kestra");
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_bStopped; }));
    EXPECT_TRUE(log.Contains("Vrellauncher: down failed :" + root + "/patch/3/res/mdl_p.kestra"));
    EXPECT_TRUE(log.Contains("Vrellauncher: down faild count = 1"));
    // The first round and three retries fail; a fourth retry would log count = 4.
    EXPECT_TRUE(log.Contains("Vrellauncher: downretry count = 3"));
    EXPECT_FALSE(log.Contains("Vrellauncher: downretry count = 4"));
    EXPECT_EQ(messages.back(), "5:0");
    EXPECT_FALSE(GlobleConfig::m_bInitResOk);
    EXPECT_TRUE(LocalVersionFile().starts_with("version=1\nshowversion=1.1\n")) << "nothing claims version 3";

    // A file back on the server within the retries is taken.
    RestartFirstProtocol(false);
    // The failed launch saved version 1 here; without the file the next launch starts from the
    // shipped version again.
    std::filesystem::remove(m_dir / "data" / "localversion.txt");
    Launcher::Instance().OnLaunch();
    // Waits until the first round has failed and then puts the file back, so that a retry and not
    // the first attempt brings it in.
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_nReTry_Down == 1; }));
    server.Put("patch/3/res/mdl_p.kestra", model);
    ASSERT_TRUE(RunUntil([] { return GlobleConfig::m_bInitResOk; }));
    EXPECT_EQ(LocalVersionFile(), "version=3\nshowversion=1.3\nresversion=1\n");
}

TEST_F(FirstProtocolLauncherTest, AFailedCheckRestartsFromTheLocalSettingsThreeTimesThenFails) {
    // The version list is missing, so the check fails at the same point in each round, and the
    // index, requested after it, is not reached.
    server.Remove("list/version.kestra");
    Launcher::Instance().OnLaunch();
    ASSERT_TRUE(RunUntil([] { return Launcher::Instance().m_bStopped; }));
    for (const char* count : {"0", "1", "2", "3"})
        EXPECT_TRUE(log.Contains(std::string("Vrellauncher: checkretry count = ") + count)) << count;
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "0:0"), 4) << "the first check and three restarts";
    EXPECT_EQ(messages.back(), "5:0");
    EXPECT_EQ(server.Hits("list/res.kestra"), 0);
    EXPECT_FALSE(GlobleConfig::m_bInitResOk);
}

TEST_F(FirstProtocolLauncherTest, ConfigurationPacksComeFromThePatchedFolderFetchedWhole) {
    LauncherCfg::Instance().m_LauncherINI.strResURL = root + "/patch/3/";
    // The name is put in lower case, and the URL is strResURL + "config/" + that name. As this is
    // already a full address, GetFullUrl returns it without the file-server base.
    const auto info = Launcher::GetConfigRes("XML.kestra", eRT_XMLRes);
    EXPECT_EQ(info->strName, "xml.kestra");
    EXPECT_EQ(info->strUrl, root + "/patch/3/config/xml.kestra");
    EXPECT_EQ(static_cast<int32_t>(info->nResID), -7);
    EXPECT_EQ(info->nCacheflags, 2u);
    EXPECT_EQ(info->iVersion, -1);
    EXPECT_FALSE(info->bOnlyDownload);
    EXPECT_FALSE(info->IsLoadFromLocal());
    EXPECT_EQ(Resource(info).GetFullUrl(), info->strUrl) << "not under the file-server base";
}

}  // namespace
}  // namespace tolvane::test
