/*
 * Exercises the static factory that routes load, unload and status calls to the manager registered
 * for a resource type. An update hands a queued request to the fetcher, the fetcher's completion
 * finishes the load, and a further update delivers it, so the fixture's helper runs these steps in
 * that order. Destroy passes are then checked against real time, which the tests step by hand.
 * Registry and clock are shared static state, so the base fixture's setup has to run before the
 * model manager is registered.
 */
#include <string>
#include <vector>

#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class ResourceManagerFactoryTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        manager = std::make_shared<PlainManager>(eRT_Model, 30.0f);
        ResourceManagerFactory::RegManager(eRT_Model, manager);
    }
    std::shared_ptr<Resource> LoadNow(const std::shared_ptr<ResInfo>& info) {
        auto res = ResourceManagerFactory::LoadResource(info);
        ResourceManagerFactory::SingletonUpdate(0, 0);
        fetcher->CompleteAll();
        ResourceManagerFactory::SingletonUpdate(0, 0);
        return res;
    }
    // Releases one loaded resource, then runs a destroy pass at that real time.
    void PassAt(float realSeconds, uint32_t id) {
        auto res = LoadNow(MakeEntry(id, "mdl_" + std::to_string(id)));
        ResourceManagerFactory::UnLoadResource(res);
        // Step takes a difference, not a target, so the current real time is subtracted first.
        // Going from 1.0 to 3.0 steps by 2.0; callers pass rising times.
        clock.Step(realSeconds - platform::Time::GetInstance().realtimeSinceStartup);
        ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    }

    std::shared_ptr<PlainManager> manager;
};

TEST_F(ResourceManagerFactoryTest, TheFirstManagerOfATypeStays) {
    // A second registration for a type is dropped, not swapped in, so pointers to the first
    // manager keep their meaning.
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<PlainManager>());
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), manager.get());
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Tex), nullptr);
}

TEST_F(ResourceManagerFactoryTest, CollectionRunsAtMostEveryThreeSecondsOfRealTime) {
    CapturedLog log;
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_FALSE(log.Contains("Res GC")) << "nothing waited";

    PassAt(1.0f, 1);
    EXPECT_TRUE(log.Contains("Res GC")) << "the first pass collects at once";
    EXPECT_EQ(ResourceManagerFactory::LastDestroyTime(), 1.0f);
    log.Clear();

    PassAt(3.0f, 2);
    EXPECT_FALSE(log.Contains("Res GC")) << "2 s after the last collection";
    EXPECT_EQ(manager->UnloadedResources().Count(), 0) << "but the loaded resource is destroyed";

    // The skipped pass at 3.0 must not move the last destroy time. Measured from 1.0 this pass is
    // 3.5 s later and collects; measured from 3.0 it would be 1.5 s and would not.
    PassAt(4.5f, 3);
    EXPECT_TRUE(log.Contains("Res GC")) << "3.5 s after the last collection";
    EXPECT_EQ(ResourceManagerFactory::LastDestroyTime(), 4.5f);
}

TEST_F(ResourceManagerFactoryTest, ResourcesStillLoadingSurviveThePassButCountAsWaiting) {
    CapturedLog log;
    auto loading = ResourceManagerFactory::LoadResource(MakeEntry(5, "mdl_slow"));
    // No update has run, so the request is still loading when its only reference is given back.
    ResourceManagerFactory::UnLoadResource(loading);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(manager->UnloadedResources().Count(), 1);
    EXPECT_TRUE(log.Contains("Res GC"));
}

TEST_F(ResourceManagerFactoryTest, AfterTrueUnloadAllEveryRequestFails) {
    LoadNow(MakeEntry(1, "mdl_a"));
    ResourceManagerFactory::UnLoadAll(true);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
    EXPECT_EQ(ResourceManagerFactory::PrintUnLoadResources(), "");
    CapturedLog log;
    EXPECT_EQ(ResourceManagerFactory::LoadResource(MakeEntry(1, "mdl_a")), nullptr);
    EXPECT_TRUE(log.Contains("not found right res type eRT_Model"));
}

TEST_F(ResourceManagerFactoryTest, LoadingPercentOfALoadedResourceIsOne) {
    const auto info = MakeEntry(1, "mdl_a");
    auto res = ResourceManagerFactory::LoadResource(info);
    res->SetDownLoadProcess(0.25f);
    EXPECT_EQ(ResourceManagerFactory::GetLoadingPercent(*info), 0.25f);
    ResourceManagerFactory::SingletonUpdate(0, 0);
    fetcher->CompleteAll();
    // No second update is needed here: the state is already loaded once the fetch completes.
    EXPECT_EQ(ResourceManagerFactory::GetLoadingPercent(*info), 1.0f);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(*info), 1);
    EXPECT_TRUE(ResourceManagerFactory::IsLoaded(info.get()));
}

TEST_F(ResourceManagerFactoryTest, ListingsJoinEveryManagerInRegistryOrder) {
    auto tex = std::make_shared<PlainManager>(eRT_Tex);
    ResourceManagerFactory::RegManager(eRT_Tex, tex);
    ResourceManagerFactory::LoadResource(MakeEntry(2, "tex_b", eRT_Tex));
    // Requested after the texture but listed before it, so request order plays no part. The
    // factory puts no separator between two managers' listings.
    ResourceManagerFactory::LoadResource(MakeEntry(1, "mdl_a"));
    EXPECT_EQ(ResourceManagerFactory::PrintResources(), "mdl_a:1tex_b:1");
}

TEST_F(ResourceManagerFactoryTest, UnknownTypeIsReportedByItsNumber) {
    CapturedLog log;
    EXPECT_EQ(ResourceManagerFactory::LoadResource(MakeEntry(1, "x", static_cast<ResType>(55))), nullptr);
    EXPECT_TRUE(log.Contains("not found right res type 55"));
}

}  // namespace
}  // namespace tolvane::test
