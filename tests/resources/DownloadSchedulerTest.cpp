#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/DownloadCache.h"
#include "platform/HttpFetcher.h"
#include "platform/Storage.h"
#include "resources/AssetResources.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

std::vector<uint8_t> ModelBundle(const std::string& name) {
    return platform::AssetBundleWriter().AddObject(*platform::GameObject::Create(name)).Finish();
}

class DownloadSchedulerTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceManagerFactory::InstallFrameTicks();
        DownLoadHelperManager::Register();
        manager = std::make_shared<ModelResourceManager>();
        ResourceManagerFactory::RegManager(eRT_Model, manager);
        GlobleConfig_IP::s_FileServerBasePath = server.BaseUrl();
    }
    static DownLoadHelperManager& Scheduler() { return DownLoadHelperManager::GetInstance(); }

    void Frame(float seconds = 0.1f) {
        clock.Step(seconds);
        auto& registry = SingletonManager::GetInstance();
        const auto& time = platform::Time::GetInstance();
        registry.SingletonsBeforeUpdate(time.time, time.deltaTime);
        registry.SingletonsUpdate(time.time, time.deltaTime);
        registry.SingletonAfterUpdate(time.time, time.deltaTime);
    }
    // Frames until the condition holds, waiting for the transfers between
    // them; false after 10 s of real time.
    bool RunUntil(const std::function<bool()>& done, float frameSeconds = 0.1f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(frameSeconds);
            Scheduler().Http().Poll(5);
        }
        return true;
    }
    // A remote model entry served at res/<name>.kestra.
    std::shared_ptr<ResInfo> Remote(uint32_t id, const std::string& name) {
        auto info = MakeEntry(id, name);
        info->m_bLoadFromLcoal = false;
        info->iSize = 0;
        return info;
    }
    std::shared_ptr<Resource> Request(const std::shared_ptr<ResInfo>& info) {
        return manager->LoadResource(info, [this](Resource& r) {
            ++callbacks;
            states.push_back(r.GetResState());
        });
    }
    std::vector<std::string> Warnings(std::string_view fragment) const {
        std::vector<std::string> out;
        for (const auto& text : log.Texts(platform::LogLevel::Warning))
            if (text.find(fragment) != std::string::npos) out.push_back(text);
        return out;
    }

    LoopbackHttpServer server;
    CapturedLog log;
    std::shared_ptr<ModelResourceManager> manager;
    int callbacks = 0;
    std::vector<eResourceState> states;
};

TEST_F(DownloadSchedulerTest, ThreeFailedAttemptsThenASuccessDeliverALoadedResource) {
    server.Put("res/mdl_a.kestra", ModelBundle("mdl_a"));
    server.FailNext("res/mdl_a.kestra", 3);
    const auto res = Request(Remote(1, "mdl_a"));
    const std::string address = server.BaseUrl() + "res/mdl_a.kestra";
    ASSERT_EQ(res->GetFullUrl(), address);

    ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
    EXPECT_EQ(states, std::vector<eResourceState>{eRS_Loaded});
    ASSERT_TRUE(res->m_LoadedAsset);
    EXPECT_EQ(res->m_LoadedAsset->name, "mdl_a");
    EXPECT_TRUE(res->m_bDownloadSucceed);
    EXPECT_EQ(server.Hits("res/mdl_a.kestra"), 4);
    EXPECT_EQ(Warnings("please try"),
              (std::vector<std::string>{"please try 0times, www is down loss data " + address,
                                        "please try 1times, www is down loss data " + address,
                                        "please try 2times, www is down loss data " + address}));
    EXPECT_FLOAT_EQ(res->GetDownLoadProcess(), 0.0f) << "concurrent fetches record no progress";
    EXPECT_TRUE(Scheduler().ReqDownloadList.empty());
}

TEST_F(DownloadSchedulerTest, FourFailuresDeliverTheCallbacksFailedInAndOutOfTheLauncher) {
    GlobleConfig::m_bLauncher = true;
    const auto inLauncher = Request(Remote(1, "mdl_missing"));
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(states.back(), eRS_Failed);
    EXPECT_FALSE(inLauncher->m_bDownloadSucceed);
    EXPECT_EQ(server.Hits("res/mdl_missing.kestra"), 4);
    EXPECT_TRUE(log.Contains("down fail : " + server.BaseUrl() + "res/mdl_missing.kestra"));
    EXPECT_FALSE(GlobleConfig::m_bDownLoadFailed) << "the launcher retries on its own";

    // Outside the launcher the callers hear of it too, and the player is told.
    GlobleConfig::m_bLauncher = false;
    const auto inGame = Request(Remote(2, "mdl_gone"));
    ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
    EXPECT_EQ(states.back(), eRS_Failed);
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
    EXPECT_EQ(server.Hits("res/mdl_gone.kestra"), 4);
}

TEST_F(DownloadSchedulerTest, ADownloadOfAnotherSizeThanTheCatalogueSaysIsUsed) {
    // Catalogue sizes are for progress and totals; an index whose sizes are
    // not byte-exact must not fail good files.
    server.Put("res/mdl_size.kestra", ModelBundle("mdl_size"));
    auto info = Remote(1, "mdl_size");
    info->iSize = 7;
    const auto res = Request(info);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(states.back(), eRS_Loaded);
    EXPECT_TRUE(res->m_bDownloadSucceed);
    EXPECT_EQ(server.Hits("res/mdl_size.kestra"), 1);
    EXPECT_FALSE(log.Contains("大小和服务器不一致"));
}

TEST_F(DownloadSchedulerTest, CutForeignAndStalledDownloadsAreFailedAttempts) {
    struct Case {
        std::string name;
        std::function<void(const std::string& path, ResInfo& info)> arrange;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"mdl_cut", [this](const std::string& path, ResInfo&) { server.Truncate(path, 5); }, "res/mdl_cut.kestra"},
        {"mdl_text", [this](const std::string& path, ResInfo&) { server.Put(path, "plain text"); },
         "not an asset bundle"},
        {"mdl_stall", [this](const std::string& path, ResInfo&) { server.Stall(path); },
         "www Download Stalled " + server.BaseUrl() + "res/mdl_stall.kestra"},
    };
    Scheduler().Helper().m_fStallTimeOut = 0.5f;
    uint32_t id = 1;
    for (const auto& c : cases) {
        const std::string path = "res/" + c.name + ".kestra";
        server.Put(path, ModelBundle(c.name));
        auto info = Remote(id++, c.name);
        c.arrange(path, *info);
        const int before = callbacks;
        const auto res = Request(info);
        ASSERT_TRUE(RunUntil([&] { return callbacks > before; })) << c.name;
        EXPECT_EQ(states.back(), eRS_Failed) << c.name;
        EXPECT_EQ(server.Hits(path), 4) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
}

TEST_F(DownloadSchedulerTest, CachedFilesAreDownloadedOncePerVersion) {
    server.Put("res/mdl_c.kestra", ModelBundle("mdl_c"));
    auto info = Remote(1, "mdl_c");
    info->nCacheflags = 2;
    info->iVersion = 5;
    Request(info);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    EXPECT_TRUE(Scheduler().Cache().IsVersionCached(server.BaseUrl() + "res/mdl_c.kestra", 5));

    manager->UnLoadAll(true);
    const auto again = Request(info);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
    EXPECT_EQ(states.back(), eRS_Loaded);
    EXPECT_EQ(server.Hits("res/mdl_c.kestra"), 1) << "served from the cache";

    manager->UnLoadAll(true);
    info->iVersion = 6;
    Request(info);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 3; }));
    EXPECT_EQ(server.Hits("res/mdl_c.kestra"), 2) << "a new version is downloaded";
}

TEST_F(DownloadSchedulerTest, LocalPackageFilesAreReadByTheirPathAndUnsafePathsAreRefusedAtOnce) {
    GlobleConfig::SetPlatformLoadPath("file:///not/used/");
    const auto shipped = m_dir / "shipped";
    std::filesystem::create_directories(shipped / "res");
    platform::SetStreamingAssetsPath(shipped);
    const auto bytes = ModelBundle("mdl_l");
    std::ofstream(shipped / "res" / "mdl_l.kestra", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const auto local = Request(MakeEntry(1, "mdl_l"));
    EXPECT_EQ(local->GetFullUrl(), "file:///not/used/res/mdl_l.kestra");
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(states.back(), eRS_Loaded);

    auto escape = MakeEntry(2, "mdl_e");
    escape->strUrl = "../shipped/res/mdl_l.kestra";
    Request(escape);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
    EXPECT_EQ(states.back(), eRS_Failed);
    EXPECT_TRUE(log.Contains("unsafe path refused: ../shipped/res/mdl_l.kestra"));
    EXPECT_TRUE(Warnings("please try").empty()) << "a refused path is not retried";
}

TEST_F(DownloadSchedulerTest, SingleModeReservesTheFirstOfTheMostUrgentOffers) {
    DownLoadHelperManager& scheduler = Scheduler();
    scheduler.MultiDownload = false;
    server.Put("res/mdl_run.kestra", ModelBundle("mdl_run"));
    server.Stall("res/mdl_run.kestra");
    int notices = 0;
    const auto notice = [&notices](Resource&) { ++notices; };
    const auto running = std::make_shared<Resource>(Remote(1, "mdl_run"));
    ASSERT_TRUE(scheduler.HelpMe(running, notice));

    auto offer = [&](uint32_t id, ResLoadPriority priority) {
        auto res = std::make_shared<Resource>(Remote(id, "mdl_p" + std::to_string(id)));
        res->m_ResLoadPriority = priority;
        EXPECT_FALSE(scheduler.HelpMe(res, notice)) << "busy";
        return res;
    };
    const auto normal = offer(2, eRLP_Normal);
    const auto firstHighest = offer(3, eRLP_Highest);
    const auto secondHighest = offer(4, eRLP_Highest);
    EXPECT_EQ(scheduler.m_nextDownLoadRes, firstHighest);

    server.ReleaseStalls();
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_TRUE(running->m_bDownloadSucceed);
    EXPECT_FALSE(scheduler.HelpMe(secondHighest, notice)) << "only the reserved one may start";
    EXPECT_FALSE(scheduler.HelpMe(normal, notice));
    EXPECT_TRUE(scheduler.HelpMe(firstHighest, notice));
    EXPECT_EQ(scheduler.m_curDownLoadRes, firstHighest);
    EXPECT_FALSE(scheduler.m_nextDownLoadRes);
}

TEST_F(DownloadSchedulerTest, SingleModeGoesOnAfterAFetchFailsForGood) {
    Scheduler().MultiDownload = false;
    int notices = 0;
    const auto notice = [&notices](Resource&) { ++notices; };
    const auto lost = std::make_shared<Resource>(Remote(1, "mdl_lost"));
    ASSERT_TRUE(Scheduler().HelpMe(lost, notice));
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_FALSE(lost->m_bDownloadSucceed);

    server.Put("res/mdl_next.kestra", ModelBundle("mdl_next"));
    const auto next = std::make_shared<Resource>(Remote(2, "mdl_next"));
    ASSERT_TRUE(Scheduler().HelpMe(next, notice));
    ASSERT_TRUE(RunUntil([&] { return notices == 2; }));
    EXPECT_TRUE(next->m_bDownloadSucceed);
}

TEST_F(DownloadSchedulerTest, RawResourceModeReadsProjectObjectsOneAtATime) {
    std::vector<std::string> asked;
    ResourceHooks::Get().ReadSetLocalResource = [&asked](const std::string& path) {
        asked.push_back(path);
        return platform::GameObject::Create(path);
    };
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_FALSE(Scheduler().MultiDownload) << "raw mode serialises fetches";
    const auto first = Request(MakeEntry(1, "mdl_r1"));
    const auto second = Request(MakeEntry(2, "mdl_r2"));
    ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
    EXPECT_EQ(states, (std::vector<eResourceState>{eRS_Loaded, eRS_Loaded}));
    EXPECT_EQ(asked, (std::vector<std::string>{"Assets/res/mdl_r1.asset", "Assets/res/mdl_r2.asset"}));
    EXPECT_EQ(server.Hits("res/mdl_r1.kestra"), 0);
}

}  // namespace
}  // namespace tolvane::test
