/*
 * Follows a resource on its way to becoming an object in the scene: a cache entry finds or makes a
 * spawn pool by name, hands out instances up to a limit, takes them back and at the end gives the
 * pool up. Pools are found through a static lookup by name, so two entries can meet in one pool,
 * and the tests compare pool pointers to show when they do. The remaining tests cover bake results
 * looked up under a key derived from the skin's name, and plain copies made from whatever asset a
 * resource holds.
 */
#include "scene/CachInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GlobleConfig.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"
#include "resources/Resource.h"
#include "scene/CookData.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::LogLevel;

class CachInfoTest : public ::testing::Test {
protected:
    // Two tests build a pool for the name mdl_rock; a pool left over from one would be found by
    // the other and change its outcome, hence the reset on both sides.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    std::shared_ptr<GameObject> persist = GameObject::Create("EffectEntityPersistFolder");
    std::shared_ptr<GameObject> groups = GameObject::Create("EffectEntity");
};

TEST_F(CachInfoTest, ResourcesOfOnePersistentParentShareItsPoolAndKeepIt) {
    CachInfo a, b;
    a.BuildCacheInfo("vfx_hit", &persist->transform(), nullptr, nullptr);
    b.BuildCacheInfo("vfx_fire", &persist->transform(), nullptr, nullptr);
    ASSERT_NE(a.m_spawnPool, nullptr);
    EXPECT_EQ(a.m_spawnPool, b.m_spawnPool);
    EXPECT_TRUE(a.m_bPersistCache);
    // No setting was passed, so the limit is the default of 30.
    EXPECT_EQ(a.m_prefabSetting->limitAmount, 30);
    // False means that the pool stays: other resources under the persistent parent may still spawn
    // from it, so no single entry can take it down.
    EXPECT_FALSE(a.DestroyPool());
    EXPECT_FALSE(b.DestroyPool());
    EXPECT_EQ(platform::PoolManager::Find("EffectEntityPersistFolder"), a.m_spawnPool);
}

// A second destruction finds the registry's pool gone: it says so and still
// reports the entry released, so that the resource's next load builds a live
// pool instead of keeping a dead one.
TEST_F(CachInfoTest, AnOwnPoolIsDestroyedOnceAndASecondDestructionStillReleasesTheEntry) {
    CachInfo cache;
    PrefabPoolSetting setting;
    setting.limitAmount = 2;
    // Without a persistent parent the entry makes a parent object of its own under the group,
    // named after the resource plus "Folder", and the pool is registered under that same name.
    cache.BuildCacheInfo("mdl_rock", nullptr, &groups->transform(), &setting);
    EXPECT_EQ(cache.m_parentObj->name, "mdl_rockFolder");
    EXPECT_EQ(cache.m_parentObj->transform().parent(), &groups->transform());
    EXPECT_EQ(cache.m_prefabSetting->limitAmount, 2);

    // A second resource of the same name reuses the pool, and says so.
    test::CapturedLog log;
    CachInfo twin;
    twin.BuildCacheInfo("mdl_rock", nullptr, &groups->transform(), nullptr);
    EXPECT_EQ(twin.m_spawnPool, cache.m_spawnPool);
    EXPECT_TRUE(log.Contains("mdl_rockFolder pool already exist,did not to create again"));

    EXPECT_TRUE(cache.DestroyPool());
    EXPECT_EQ(platform::PoolManager::Find("mdl_rockFolder"), nullptr);
    // Both entries had made a folder object under the group although they shared one pool;
    // destroying the first removes only its own, 2 - 1 = 1.
    EXPECT_EQ(groups->transform().childCount(), 1);  // the twin's own parent object
    EXPECT_TRUE(twin.DestroyPool());
    EXPECT_TRUE(log.Contains("Failed to DestroyPool"));
    // The pointer must be cleared even though the pool was already gone, or the entry would go on
    // spawning from a destroyed pool.
    EXPECT_EQ(twin.m_spawnPool, nullptr);
    CachInfo again;
    again.BuildCacheInfo("mdl_rock", nullptr, &groups->transform(), nullptr);
    ASSERT_NE(again.m_spawnPool, nullptr);
    EXPECT_EQ(platform::PoolManager::Find("mdl_rockFolder"), again.m_spawnPool);
}

TEST_F(CachInfoTest, SpawnsComeFromTheTemplatePoolWithTheResourceSettings) {
    CachInfo cache;
    PrefabPoolSetting setting;
    setting.limitAmount = 1;
    cache.BuildCacheInfo("mdl_rock", nullptr, nullptr, &setting);
    auto prefab = GameObject::Create("mdl_rock");
    auto first = cache.Instantiate(prefab, true, 1, 2, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position, (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(first->transform().parent(), &cache.m_parentObj->transform());
    ASSERT_NE(cache.m_prefabPool, nullptr);
    // The limit of 1 travels from the resource's setting to the prefab pool that serves the spawn.
    EXPECT_EQ(cache.m_prefabPool->limitAmount, 1);
    EXPECT_TRUE(cache.m_prefabPool->limitInstances);
    EXPECT_EQ(cache.m_spawnPool->_perPrefabPoolOptions.size(), 1u);

    // At the limit nothing is spawned; the warning only when asked for.
    test::CapturedLog log;
    EXPECT_EQ(cache.Instantiate(prefab, false, 0, 0, 0), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    CachInfo::g_bResInstantiateLog = true;
    EXPECT_EQ(cache.Instantiate(prefab, false, 0, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("mdl_rock Spawn null"));

    EXPECT_TRUE(cache.DestroyInstance(first->transform()));
    // The returned instance frees the only place under the limit, and the pool hands out that same
    // object again instead of making a new one.
    EXPECT_EQ(cache.Instantiate(prefab, false, 0, 0, 0), first);

    // A second cache over the same pool and template finds a pool it did not
    // make: logged at every spawn, spawning goes on.
    CachInfo twin;
    twin.BuildCacheInfo("mdl_rock", nullptr, nullptr, nullptr);
    // The twin draws on the same template pool with its limit of 1, so the instance has to go back
    // first or there would be nothing to spawn.
    cache.DestroyInstance(first->transform());
    EXPECT_NE(twin.Instantiate(prefab, false, 0, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("mdl_rock Already exist,but not saved reference "));
    EXPECT_EQ(twin.m_prefabPool, nullptr);
}

TEST_F(CachInfoTest, AnEntryBuildsItsCacheOnce) {
    ResInfo entry;
    entry.strName = "mdl_rock";
    BuildResCacheInfo(entry, nullptr, nullptr, nullptr);
    // The address is kept to show that the second build leaves the first cache in place; replacing
    // it would drop the pool references it holds.
    auto* built = entry.m_CacheInfo.get();
    ASSERT_NE(built, nullptr);
    test::CapturedLog log;
    BuildResCacheInfo(entry, nullptr, nullptr, nullptr);
    EXPECT_EQ(entry.m_CacheInfo.get(), built);
    EXPECT_TRUE(log.Contains("already created cache info mdl_rock"));
}

TEST_F(CachInfoTest, BakeResultsAreFoundByTheCookingKey) {
    EXPECT_EQ(MeshCookHelperManager::CookKey("skn_hero"), "heroTexBaker");
    // Every "skn_" is cut out, not just a leading one: "skn_a_skn_b" becomes "a_b", and "TexBaker"
    // is appended.
    EXPECT_EQ(MeshCookHelperManager::CookKey("skn_a_skn_b"), "a_bTexBaker");

    auto& registry = MeshCookHelperManager::GetInstance();
    test::CapturedLog log;
    // Asking before the bake data has arrived gives null and logs one error; it does not wait or
    // throw.
    EXPECT_EQ(registry.GetMeshCookByName("skn_hero"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);

    auto pack = GameObject::Create("cook_all");
    auto& holder = pack->AddComponent<MeshCookingDataHolder>();
    auto hero = std::make_shared<platform::MeshBakeResult>(platform::MeshBakeResult{"heroTexBaker", {}});
    auto again = std::make_shared<platform::MeshBakeResult>(platform::MeshBakeResult{"heroTexBaker", {}});
    // Two results carry the same name on purpose: the lookup below must return the first of them.
    holder.m_meshCookCtrl = {hero, again};
    ResInfo entry;
    auto res = std::make_shared<Resource>(std::make_shared<ResInfo>(entry));
    res->m_LoadedAsset = pack;
    // The resource is put into its loaded state by hand, with the pack as its asset, so the
    // registry's load handler can run without a real load.
    res->m_eCurState = eRS_Loaded;
    registry.OnMeshCookLoaded(res);
    EXPECT_TRUE(registry.m_bLoaded);
    EXPECT_EQ(registry.GetMeshCookByName("skn_hero"), hero);
    EXPECT_EQ(registry.GetMeshCookByName("skn_wolf"), nullptr);
    EXPECT_TRUE(log.Contains("skn_wolfmesh cook data not found int manager"));
}

TEST_F(CachInfoTest, CookingWithoutARendererFailsAndWithoutDataSucceedsUnchanged) {
    std::shared_ptr<IResCookData> slot;
    // A missing renderer is a failure and leaves the slot empty, so the caller can tell it from
    // the case below, where only the bake data is missing.
    EXPECT_FALSE(CookData::BuildCookData(slot, "skn_hero", nullptr, nullptr, nullptr));
    EXPECT_EQ(slot, nullptr);
    auto body = GameObject::Create("hero");
    auto& renderer = body->AddComponent<platform::SkinnedMeshRenderer>();
    EXPECT_TRUE(CookData::BuildCookData(slot, "skn_hero", nullptr, &renderer, nullptr));
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(renderer.enabled);
    // The slot is filled even without bake data, but the baker has no objects to combine. The cast
    // to a reference throws if the slot holds another type, which fails the test.
    EXPECT_TRUE(dynamic_cast<CookData&>(*slot).multiMeshBaker->objectsInCombinedMesh.empty());
}

TEST_F(CachInfoTest, InstantiatingCopiesWhatTheResourceHoldsWhateverItsState) {
    ResInfo entry;
    entry.strName = "mdl_i";
    entry.strUrl = "res/mdl_i.kestra";
    {
        // Outside raw mode: the kept bundle's main object, else the read
        // object; a resource not yet marked loaded is copied too.
        auto res = std::make_shared<Resource>(std::make_shared<ResInfo>(entry));
        // Nothing has been set on the resource yet, so there is nothing to copy.
        EXPECT_EQ(InstantiateResource(*res), nullptr);
        res->m_LoadedAsset = GameObject::Create("read");
        ASSERT_FALSE(res->IsLoaded());
        auto copy = InstantiateResource(*res);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name, "read(Clone)");
        EXPECT_NE(copy, res->m_LoadedAsset);
        const auto bytes = platform::AssetBundleWriter().AddObject(*GameObject::Create("main")).Finish();
        res->SetAsset(platform::AssetBundle::LoadFromMemory(bytes));
        ASSERT_NE(res->m_AssertBundle, nullptr);
        // The object set earlier is still in m_LoadedAsset, so the name shows that the bundle
        // takes precedence over it.
        EXPECT_EQ(InstantiateResource(*res)->name, "main(Clone)");
    }
    {
        // Raw mode: the raw object only.
        GlobleConfig::m_bLoadRawResource = true;
        auto res = std::make_shared<Resource>(std::make_shared<ResInfo>(entry));
        // Set so that the null result below proves that raw mode does not fall back to this
        // object.
        res->m_LoadedAsset = GameObject::Create("read");
        test::CapturedLog log;
        EXPECT_EQ(InstantiateResource(*res), nullptr);
        EXPECT_TRUE(log.Contains("failed to  instantiate res/mdl_i.kestra"));
        res->SetAsset_LocalRaw(GameObject::Create("raw"));
        EXPECT_EQ(InstantiateResource(*res)->name, "raw(Clone)");
    }
}

}  // namespace
}  // namespace tolvane
