/*
 * Drives a resource manager through the life of its resources: request, fetch, callback, release,
 * cached wait, then revival or destruction. A request is only queued; a frame hands it to the
 * fetcher, the fetcher's completion sets the state, and the callbacks run in a manager update, so
 * the tests interleave frames and completions in that order. A normal release of the last
 * reference moves the resource to an unload map, where game time uses up its cache time. Later
 * tests replace the fetcher with one that reads local files, or pump the manager by hand instead
 * of by frames.
 */
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "resources/ResourceFetcher.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class ResourceManagerTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Frame only ticks the singleton registry, so the factory has to be hooked into those
        // ticks for the managers to be updated.
        ResourceManagerFactory::InstallFrameTicks();
        manager = std::make_shared<PlainManager>(eRT_Model, 60.0f);
        ResourceManagerFactory::RegManager(eRT_Model, manager);
    }
    // One frame of the given game time through the registry's three ticks.
    void Frame(float seconds = 0.1f) {
        // The clock moves first because the three ticks are passed the new time and delta.
        clock.Step(seconds);
        auto& registry = SingletonManager::GetInstance();
        const auto& time = platform::Time::GetInstance();
        registry.SingletonsBeforeUpdate(time.time, time.deltaTime);
        registry.SingletonsUpdate(time.time, time.deltaTime);
        registry.SingletonAfterUpdate(time.time, time.deltaTime);
    }
    // Requests the entry, then lets it arrive and be delivered.
    std::shared_ptr<Resource> LoadNow(const std::shared_ptr<ResInfo>& info) {
        auto res = manager->LoadResource(info);
        // Without this frame the fetcher has not been given the resource, and CompleteAll would
        // have nothing of it to finish.
        Frame();
        fetcher->CompleteAll();
        Frame();
        return res;
    }

    std::shared_ptr<PlainManager> manager;
    // Filled by the load callbacks. Tests compare the whole list, so a missing, repeated or
    // misplaced callback fails as well.
    std::vector<std::string> calls;
};

TEST_F(ResourceManagerTest, TwoRequestsBeforeLoadShareOneResourceAndCallBackTogetherInOrder) {
    const auto info = MakeEntry(7, "mdl_hero");
    auto first = manager->LoadResource(
        info, [this](Resource& r) { calls.push_back("first:" + ResourceStateName(r.GetResState())); });
    auto second = manager->LoadResource(info, [this](Resource&) { calls.push_back("second"); });
    EXPECT_EQ(first.get(), second.get());
    // The resource is shared but each request takes its own reference, so it needs two releases.
    EXPECT_EQ(first->GetRef(), 2);
    EXPECT_TRUE(calls.empty());

    Frame();  // handed to the fetcher once
    EXPECT_EQ(fetcher->offers, 1);
    fetcher->CompleteAll();
    EXPECT_TRUE(calls.empty()) << "never inside the fetch notice either";
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:eRS_Loaded", "second"}));
    EXPECT_EQ(manager->DueCallbacks(), 0u);
}

TEST_F(ResourceManagerTest, RequestForLoadedResourceCallsBackOnTheNextUpdate) {
    const auto info = MakeEntry(7, "mdl_hero");
    auto res = LoadNow(info);
    ASSERT_TRUE(res->IsLoaded());
    // Even with the data at hand the callback waits for an update, so it cannot run before
    // LoadResource has returned to its caller.
    manager->LoadResource(info, [this](Resource&) { calls.push_back("again"); });
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
    EXPECT_EQ(res->GetRef(), 2);
}

TEST_F(ResourceManagerTest, ReleasedResourceIsRevivedWithinItsCacheTimeWithoutANewFetch) {
    const auto info = MakeEntry(7, "mdl_hero");
    auto res = LoadNow(info);
    ASSERT_TRUE(manager->UnLoadResource(res));
    EXPECT_EQ(manager->UnloadedResources().Count(), 1);
    for (int i = 0; i < 50; ++i) Frame(1.0f);  // 50 of its 60 s used up

    auto again = manager->LoadResource(info, [this](Resource&) { calls.push_back("revived"); });
    EXPECT_EQ(again.get(), res.get());
    // The release took the count from 1 to 0, so the revival brings it back to 1, not 2.
    EXPECT_EQ(again->GetRef(), 1);
    EXPECT_EQ(again->GetCacheTime(), 60.0f) << "the cache time starts over";
    Frame();
    EXPECT_EQ(fetcher->offers, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"revived"});
}

TEST_F(ResourceManagerTest, ReleasedResourceIsDestroyedInTheFirstUpdateAfterItsCacheTime) {
    const auto info = MakeEntry(7, "mdl_hero");
    auto res = LoadNow(info);
    // The counter is static and may include other resources, so the test compares with a snapshot
    // and not with a fixed number.
    const uint32_t live = Resource::ms_uTotalNums;
    manager->UnLoadResource(res);
    // Whole-second steps land exactly on the limit at the sixtieth frame. The comparison is
    // strict, so only the sixty-first frame destroys the resource.
    for (int i = 0; i < 60; ++i) Frame(1.0f);
    EXPECT_EQ(manager->UnloadedResources().Count(), 1) << "exactly 60 s is not more than the cache time";
    Frame(1.0f);
    EXPECT_EQ(manager->UnloadedResources().Count(), 0);
    EXPECT_EQ(manager->GetResourceRef(*info), nullptr);
    // The test still holds res, so the counter falls when the manager destroys the resource, not
    // when the last pointer to the object goes.
    EXPECT_EQ(Resource::ms_uTotalNums, live - 1);
}

TEST_F(ResourceManagerTest, ResourcesStillLoadingDoNotCountDown) {
    const auto info = MakeEntry(7, "mdl_hero");
    auto res = manager->LoadResource(info);
    manager->UnLoadResource(res);
    // The fetch is never completed, so 100 s pass, well over the 60 s limit, without touching the
    // cache time.
    for (int i = 0; i < 100; ++i) Frame(1.0f);
    EXPECT_EQ(res->GetCacheTime(), 60.0f);
    EXPECT_EQ(manager->UnloadedResources().Count(), 1);
}

TEST_F(ResourceManagerTest, ARefusedFetchIsOfferedAgainNextFrame) {
    fetcher->refuse = true;
    manager->LoadResource(MakeEntry(7, "mdl_hero"));
    Frame();
    Frame();
    // A refused offer counts too: one per frame, two in all, while the request keeps its place in
    // the pending queue.
    EXPECT_EQ(fetcher->offers, 2);
    EXPECT_EQ(manager->PendingDownloads(), 1u);
    fetcher->refuse = false;
    Frame();
    // Pending means not yet accepted by the fetcher. The fetch itself has not completed here, and
    // still the queue is empty.
    EXPECT_EQ(manager->PendingDownloads(), 0u);
}

TEST_F(ResourceManagerTest, FailedRemoteFetchDeliversFailedAndANewRequestFetchesAgain) {
    const auto info = MakeEntry(7, "mdl_hero");
    info->m_bLoadFromLcoal = false;
    auto res =
        manager->LoadResource(info, [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    Frame();
    // Empty bytes stand for a fetch that brought nothing, which for a remote entry also leaves
    // m_bDownloadSucceed false.
    fetcher->Complete({});
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Failed"});
    EXPECT_FALSE(res->m_bDownloadSucceed);

    // A failure is not cached: the same entry is queued and offered again. The first request's
    // callback was used up by the failure, so only the new one runs and the list grows by one.
    manager->LoadResource(info, [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    Frame();
    EXPECT_EQ(fetcher->offers, 2);
    fetcher->Complete({9});
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"eRS_Failed", "eRS_Loaded"}));
}

// A resource type whose data arrives but does not parse.
class UnreadableResource : public Resource {
public:
    using Resource::Resource;
    // Returning false here is how a type reports that its bytes cannot be used. The manager has to
    // turn that into eRS_Failed, or the callback would wait without end.
    bool LoadResourceWhenDownloaded() override { return false; }
};
class UnreadableManager : public PlainManager {
public:
    UnreadableManager() : PlainManager(eRT_Tex) {}
    // The manager picks the concrete resource class in this override, so the rest of the load path
    // runs unchanged on the unreadable type.
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& info) override {
        return std::make_shared<UnreadableResource>(info);
    }
};

TEST_F(ResourceManagerTest, DataThatArrivesUnreadableDeliversFailedInsteadOfLoadingForEver) {
    ResourceManagerFactory::RegManager(eRT_Tex, std::make_shared<UnreadableManager>());
    LocalPackageMode();
    CapturedLog log;
    // Goes through the factory, so the entry's type eRT_Tex selects the manager registered above
    // and not the fixture's own.
    auto res = ResourceManagerFactory::LoadResource(
        MakeEntry(8, "tex_sky", eRT_Tex), [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    Frame();
    fetcher->CompleteAll();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Failed"});
    EXPECT_TRUE(res->IsFailed());
    EXPECT_TRUE(log.Contains(" failed to load State:eRS_Failed"));
}

TEST_F(ResourceManagerTest, MissingMainAssetLogsAndStillDeliversFailed) {
    // A local fetch that fails: nothing arrived, the manager's read fails.
    LocalPackageMode();
    CapturedLog log;
    auto res = manager->LoadResource(MakeEntry(7, "mdl_hero"),
                                     [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    Frame();
    fetcher->Complete({});
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Failed"});
    EXPECT_TRUE(log.Contains("res/mdl_hero.kestra failed to load State:eRS_Failed"));
}

TEST_F(ResourceManagerTest, DownloadOnlyEntriesEndFailed) {
    const auto info = MakeEntry(7, "mdl_hero");
    info->bOnlyDownload = true;
    auto res =
        manager->LoadResource(info, [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    Frame();
    // The fetch succeeds, yet the entry is delivered as eRS_Failed. That state alone therefore
    // does not tell a caller that the download went wrong.
    fetcher->CompleteAll();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Failed"});
}

TEST_F(ResourceManagerTest, UnloadAllFalseMovesOnlyUnusedAndTrueEmptiesBothMaps) {
    auto used = LoadNow(MakeEntry(1, "mdl_a"));
    auto unused = LoadNow(MakeEntry(2, "mdl_b"));
    // The count reaches 0 without the manager being told, so the resource stays in the active map
    // until UnLoadAll(false) finds it there.
    unused->SubRef();  // a reference given back without the manager
    manager->UnLoadAll(false);
    EXPECT_EQ(manager->ActiveResources().Count(), 1);
    ASSERT_EQ(manager->UnloadedResources().Count(), 1);
    // Moved this way it gets no cache time, unlike a normal release, which starts from the
    // manager's 60 s.
    EXPECT_EQ(unused->GetCacheTime(), 0.0f);

    CapturedLog log;
    manager->UnLoadAll(true);
    EXPECT_EQ(manager->ActiveResources().Count(), 0);
    EXPECT_EQ(manager->UnloadedResources().Count(), 0);
    // The logged line ends in the number of resources left, which is 0 once both maps are empty.
    EXPECT_TRUE(log.Contains("PlainManager---剩余资源数量---:0"));
}

TEST_F(ResourceManagerTest, ListingsCountResourcesPerName) {
    manager->LoadResource(MakeEntry(1, "mdl_a"));
    manager->LoadResource(MakeEntry(2, "mdl_b"));
    // Same name as the first entry but another id, so it is a resource of its own. The listing
    // groups by name and gives mdl_a a count of 2.
    manager->LoadResource(MakeEntry(3, "mdl_a"));
    EXPECT_EQ(manager->PrintResources(), "mdl_a:2,mdl_b:1");
    EXPECT_EQ(manager->PrintUnloadResources(), "");
}

TEST_F(ResourceManagerTest, LocalFileFetchReadsThroughThePersistentDataFolder) {
    ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());
    // An ofstream does not create folders, so they have to exist before the file is written.
    std::filesystem::create_directories(m_dir / "pkg/res");
    { std::ofstream(m_dir / "pkg/res/mdl_hero.kestra") << "model"; }
    // The stream above is closed by its own block, which puts the text on disk before the fetch
    // reads it. The prefix keeps its trailing slash so that the entry's relative path can follow
    // it.
    GlobleConfig::SetPlatformLoadPath("file://" + (m_dir / "pkg/").string());
    auto res = manager->LoadResource(MakeEntry(7, "mdl_hero"), [this](Resource& r) {
        calls.push_back(std::string(r.m_byte.begin(), r.m_byte.end()));
    });
    EXPECT_TRUE(calls.empty());
    // One frame is enough with this fetcher: it finishes during the hand-off, and the delivery
    // comes later in the same frame.
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"model"});
    EXPECT_TRUE(res->IsLoaded());
}

TEST_F(ResourceManagerTest, ImmediateReleaseDestroysAtTheLastReference) {
    const auto info = MakeEntry(7, "resdpd_a", eRT_Dependence);
    auto res = LoadNow(info);
    manager->LoadResource(info);
    // Gives back one reference of two, so the resource stays. The second call brings the count to
    // 0 and removes it at once, with no cache time.
    manager->DestroyResource(*info);
    EXPECT_EQ(manager->GetResourceRef(*info).get(), res.get());
    EXPECT_EQ(res->GetRef(), 1);
    manager->DestroyResource(*info);
    EXPECT_EQ(manager->GetResourceRef(*info), nullptr);
    EXPECT_EQ(manager->UnloadedResources().Count(), 0) << "never through the unload map";
}

TEST_F(ResourceManagerTest, AManagerThatMayNotUnloadKeepsReleasedResourcesActive) {
    auto keep = std::make_shared<PlainManager>(eRT_VersionInfo, 30.0f, false);
    ResourceManagerFactory::RegManager(eRT_VersionInfo, keep);
    auto res = keep->LoadResource(MakeEntry(3, "versions", eRT_VersionInfo));
    // The release is accepted and returns true although nothing moves, so the return value does
    // not mean that the resource has left the active map.
    EXPECT_TRUE(keep->UnLoadResource(res));
    EXPECT_EQ(keep->ActiveResources().Count(), 1);
    EXPECT_EQ(keep->UnloadedResources().Count(), 0);
    keep->UnLoadAll(false);
    EXPECT_EQ(keep->ActiveResources().Count(), 1);
}

TEST_F(ResourceManagerTest, UnregisteringAManagerUnloadsEverythingOfIt) {
    auto res = LoadNow(MakeEntry(7, "mdl_hero"));
    ResourceManagerFactory::UnRegManager(eRT_Model);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
    // The fixture's own pointer keeps the manager alive after it leaves the registry, which allows
    // its maps to be inspected here.
    EXPECT_EQ(manager->ActiveResources().Count(), 0);
    // Unloading clears the bytes even though the test still holds the resource, so a kept pointer
    // is no guarantee of data.
    EXPECT_EQ(res->m_byte.size(), 0u);
}

TEST_F(ResourceManagerTest, RawModeReadsProjectObjectsThroughTheHostLoader) {
    ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());
    GlobleConfig::SetLoadRawResource(true);
    std::vector<std::string> asked;
    // The callback is stored statically and captures the local vector by reference, so it must be
    // removed before the test ends.
    Resource::SetReadSetLocalResourceCallBack([&](const std::string& path) {
        asked.push_back(path);
        return path.ends_with("mdl_hero.asset") ? platform::GameObject::Create("hero") : nullptr;
    });
    auto hero = manager->LoadResource(MakeEntry(7, "mdl_hero"),
                                      [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    auto missing = manager->LoadResource(MakeEntry(8, "mdl_none"),
                                         [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    // The manual pump of raw mode: one hand-off and one delivery per call.
    manager->LoadResourceImmediate();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Loaded"});
    // Requests are served in the order they were made. The first call finished the hero, so the
    // missing entry needs a second one.
    manager->LoadResourceImmediate();
    EXPECT_EQ(calls, (std::vector<std::string>{"eRS_Loaded", "eRS_Failed"}));
    // Raw mode asks for the project path under Assets with the .asset ending, once per resource,
    // also when the object is not found.
    EXPECT_EQ(asked, (std::vector<std::string>{"Assets/res/mdl_hero.asset", "Assets/res/mdl_none.asset"}));
    EXPECT_NE(hero->GetAsset_NoPack(), nullptr);

    // Drops the callback. The load below then yields null without reaching the captured vector.
    ResourceHooks::Reset();
    EXPECT_EQ(Resource::LoadAssetAtPath("Assets/res/mdl_hero.asset"), nullptr);
}

// A scheduler that hands a fetch back only in its before-update step, as
// the download scheduler does with what its helper finished.
class LateFetcher final : public IResourceFetcher {
public:
    bool HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) override {
        // The local fetcher does the reading, but its notice only parks the resource with the real
        // notice. The captured shared pointer keeps the resource alive until then.
        LocalFileFetcher().HelpMe(resource,
                                  [this, resource, onFinished](Resource&) { due.emplace_back(resource, onFinished); });
        return true;
    }
    void BeforeUpdate(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
        // The exchange empties the member before any notice runs. A notice that leads to another
        // HelpMe then appends to the new list and does not invalidate the one being walked.
        for (auto& [resource, notice] : std::exchange(due, {})) notice(*resource);
    }
    std::vector<std::pair<std::shared_ptr<Resource>, HelpEnd>> due;
};

TEST_F(ResourceManagerTest, TheRawModePumpRunsTheSchedulersBeforeUpdateStep) {
    ResourceFetcher::Install(std::make_shared<LateFetcher>());
    GlobleConfig::SetLoadRawResource(true);
    Resource::SetReadSetLocalResourceCallBack(
        [](const std::string& path) { return platform::GameObject::Create(path); });
    manager->LoadResource(MakeEntry(7, "mdl_hero"),
                          [this](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    // One call hands the resource over, lets the scheduler finish it and
    // delivers it.
    manager->LoadResourceImmediate();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Loaded"});
    // The read callback is static state and would otherwise outlive this test body.
    ResourceHooks::Reset();
}

}  // namespace
}  // namespace tolvane::test
