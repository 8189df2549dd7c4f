/*
 * Checks the life cycle of entities in the manager: handing out handles, loading, delayed changes,
 * caching after deletion, revival and shutdown. Creation registers an entity at once, while its
 * object arrives with a later frame. Deletion either destroys the entity or moves it to its
 * factory's cache, where entities are kept in buckets by resource id and age as frames pass. A
 * later request for the same resource takes a cached entity back into use. Static and dynamic
 * entities live in separate maps, so lookups and deletions have to pass the matching flag.
 */
#include "scene/EntityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "scene/EntityParentSingleton.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class EntityManagerTest : public test::EntityTest {
protected:
    // A registered prop whose object has arrived.
    uint32_t Loaded(uint32_t resId, float cacheTime = 0.0f, bool bStatic = true) {
        // The resource arrives during the next frame, so one Frame is enough for the entity to be
        // initialised. The cache time is set afterwards; a positive one makes a later delete cache
        // the entity, while 0 lets it be destroyed.
        const uint32_t handle = EntityManager::CreateEntity(eStaticEntity, {}, Record(resId, bStatic));
        Frame();
        Entity* entity = EntityManager::GetEntity(handle, bStatic);
        EXPECT_TRUE(entity && entity->IsInited());
        if (entity) entity->SetCacheTime(cacheTime);
        return handle;
    }
    // Returns a pointer into the live cache, or null when the resource has no bucket. A bucket
    // disappears with its last entity, so tests fetch it again after anything that may change the
    // cache.
    static const EntityManager::Bucket* Bucket(uint32_t resId) {
        for (const auto& [id, bucket] : EntityManager::GetFactory(eStaticEntity)->GetCache())
            if (id == resId) return &bucket;
        return nullptr;
    }
};

TEST_F(EntityManagerTest, HandlesStartAtOneAndAreUsedUpByEveryAttemptWithAFactory) {
    const uint32_t res = AddModel("mdl_rock");
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, {}, Record(res)), 1u);
    // No factory for type 7: no number is drawn.
    EXPECT_EQ(EntityManager::CreateEntity(eShatterEntity, {}, Record(res)), kInvalidEntityHandle);
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, {}, Record(res)), 2u);
    // No record: the attempt fails and its number is gone.
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, {}, nullptr), kInvalidEntityHandle);
    EntityManager::DeleteEntity(2, true);
    // Number 3 went to the failed attempt above, so this entity gets 4. Deleting entity 2 did not
    // free its number either.
    EXPECT_EQ(EntityManager::CreateEntity(eDynamicEntity, {}, Record(res, false)), 4u);
    // Entities 1 and 4 remain, one static and one dynamic, so the count covers both maps.
    EXPECT_EQ(EntityManager::GetEntitysNum(), 2);
}

TEST_F(EntityManagerTest, AnEntityIsSetUpWhenItsResourceArrivesAndNotifiesOnce) {
    const uint32_t res = AddModel("mdl_tree");
    auto info = Record(res);
    // The value must be stored as a std::string. A plain literal would be kept as a char pointer,
    // and the any_cast in the callback would throw.
    info->m_UserObject = std::string("owner");
    std::vector<std::string> calls;
    const uint32_t handle = EntityManager::CreateEntity(
        eStaticEntity,
        [&](Entity& e, const std::any& user) { calls.push_back(e.GetName() + ":" + std::any_cast<std::string>(user)); },
        info);
    Entity* entity = EntityManager::GetEntity(handle, true);
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->IsInited());
    // The handle is valid, but the flag selects the dynamic map, where this entity is not found.
    EXPECT_EQ(EntityManager::GetEntity(handle, false), nullptr);
    Frame();
    // The second frame would reveal a callback that fires again once the entity is loaded.
    Frame();
    EXPECT_TRUE(entity->IsInited());
    EXPECT_TRUE(entity->IsNotified());
    EXPECT_EQ(calls, (std::vector<std::string>{"prop:owner"}));
    EXPECT_EQ(entity->GetDownLoadProcess(), 1.0f);
    EXPECT_EQ(entity->GetObject()->transform().parent(),
              &EntityParentSingleton::GetInstance().StaticEntityObjParent->transform());
    ASSERT_NE(entity->GetObjectHelper(), nullptr);
    EXPECT_EQ(entity->GetObjectHelper()->GetEntity().get(), entity);
}

TEST_F(EntityManagerTest, AnUnknownResourceIsLoggedAndTheEntityIsDestroyedOnDelete) {
    test::CapturedLog log;
    auto info = Record(999);
    const uint32_t handle = EntityManager::CreateEntity(eStaticEntity, {}, info);
    // The message contains full-width colons, which have to match exactly.
    EXPECT_TRUE(log.Contains("prop cannot find res ,ID：999,Type：eRT_Model"));
    Entity* entity = EntityManager::GetEntity(handle, true);
    ASSERT_NE(entity, nullptr);
    // A cache time alone does not lead to caching. This entity never got its object, so the delete
    // below destroys it and the cache stays empty.
    entity->SetCacheTime(10.0f);
    Frame();
    EXPECT_FALSE(entity->IsInited());
    EntityManager::DeleteEntity(handle, true);
    EXPECT_EQ(EntityManager::GetEntity(handle, true), nullptr);
    EXPECT_TRUE(EntityManager::GetFactory(eStaticEntity)->GetCache().empty());
}

TEST_F(EntityManagerTest, AResourceArrivingAfterTheEntityWasDeletedIsIgnored) {
    const uint32_t res = AddModel("mdl_late");
    int notified = 0;
    const uint32_t handle = EntityManager::CreateEntity(
        eStaticEntity, [&](Entity&, const std::any&) { ++notified; }, Record(res));
    EntityManager::DeleteEntity(handle, true);
    // These frames give the pending resource the chance to arrive. Neither a callback nor an
    // object left under the parent may result from it.
    Frame();
    Frame();
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0);
    EXPECT_EQ(EntityParentSingleton::GetInstance().StaticEntityObjParent->transform().childCount(), 0);
}

TEST_F(EntityManagerTest, ARevivedEntityCallsOnlyItsNewOwnerAfterRegistration) {
    const uint32_t res = AddModel("mdl_box");
    int first = 0;
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> weakOwner = owner;
    const uint32_t h1 = EntityManager::CreateEntity(
        eStaticEntity,
        [&first, weakOwner](Entity&, const std::any&) {
            ++first;
            // If the old callback survived the revival, it would run after its owner is gone and
            // fail here. The weak pointer lets it detect that without keeping the owner alive.
            ASSERT_FALSE(weakOwner.expired());
        },
        Record(res));
    Frame();
    ASSERT_EQ(first, 1);
    Entity* entity = EntityManager::GetEntity(h1, true);
    auto object = entity->GetObject();
    entity->SetCacheTime(5.0f);
    EntityManager::DeleteEntity(h1, true);
    // The cache time of 5 sends the entity to its bucket, and its object is only switched off, so
    // it can be reused.
    ASSERT_NE(Bucket(res), nullptr);
    EXPECT_FALSE(object->activeSelf());
    // The first owner is gone before the entity is asked for again.
    owner.reset();

    EntityManager::SetGlobalCacheTime(eStaticEntity, 3.0f);
    uint32_t seenHandle = 0;
    Entity* seenEntity = nullptr;
    // No frame follows this call, so the callback has already run inside it. It therefore reads
    // the handle from the entity, as h2 is not assigned yet, and its lookup shows that
    // registration comes before the notification.
    const uint32_t h2 = EntityManager::CreateEntity(
        eStaticEntity,
        [&](Entity& e, const std::any&) {
            seenHandle = e.GetEntityHandle();
            seenEntity = EntityManager::GetEntity(e.GetEntityHandle(), true);
        },
        Record(res, true, "again"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(seenHandle, h2);
    EXPECT_EQ(seenEntity, entity);
    // The revived entity keeps its old object, which is switched on again, and nothing is loaded
    // anew.
    EXPECT_EQ(entity->GetObject(), object);
    EXPECT_TRUE(object->activeSelf());
    // It was the sole entity in the bucket, so the bucket goes with it.
    EXPECT_EQ(Bucket(res), nullptr);
    // The name stays the first record's; the cache time is the factory's again.
    EXPECT_EQ(entity->GetName(), "prop");
    EXPECT_EQ(entity->GetCacheTime(), 3.0f);
}

TEST_F(EntityManagerTest, ForcedClearingDestroysTheFirstBucketOnePerFrameBeforeLaterBucketsAge) {
    const uint32_t resA = AddModel("mdl_a");
    const uint32_t resB = AddModel("mdl_b");
    std::vector<uint32_t> handles;
    for (int i = 0; i < 3; ++i) handles.push_back(Loaded(resA, 100.0f));
    const uint32_t hb = Loaded(resB, 100.0f);
    for (uint32_t h : handles) EntityManager::DeleteEntity(h, true);
    EntityManager::DeleteEntity(hb, true);
    ASSERT_EQ(Bucket(resA)->size(), 3u);
    Entity* cachedB = Bucket(resB)->front().get();

    test::CapturedLog log;
    EntityManager::ForceClearAllCachedEntity();
    // Four entities are cached, but the call logs just the three in the first bucket.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log.Contains("强制删除 prop"));
    // One entity is destroyed per frame, taking the bucket from 3 to 2 and then to 1. The entity
    // in the second bucket does not age in the meantime.
    for (size_t left : {2u, 1u}) {
        Frame();
        ASSERT_NE(Bucket(resA), nullptr);
        EXPECT_EQ(Bucket(resA)->size(), left);
        EXPECT_EQ(cachedB->GetCacheTime(), 100.0f);
    }
    Frame();
    EXPECT_EQ(Bucket(resA), nullptr);
    // Even the frame that empties the first bucket leaves the second one untouched. Ageing starts
    // with the next frame, where a step of 0.5 takes 100 to 99.5.
    EXPECT_EQ(cachedB->GetCacheTime(), 100.0f);
    Frame(0.5f);
    EXPECT_EQ(cachedB->GetCacheTime(), 99.5f);
}

TEST_F(EntityManagerTest, AnAlwaysCachedEntityKeepsItsBucketAndLaterBucketsFromAgeing) {
    const uint32_t resA = AddModel("mdl_a");
    const uint32_t resB = AddModel("mdl_b");
    const uint32_t ha = Loaded(resA);
    // Loaded leaves the cache time at 0, so this flag alone is what gets the entity cached on
    // delete.
    EntityManager::GetEntity(ha, true)->SetAlwaysCached(true);
    const uint32_t hb = Loaded(resB, 1.0f);
    EntityManager::DeleteEntity(ha, true);
    EntityManager::DeleteEntity(hb, true);
    Entity* cachedB = Bucket(resB)->front().get();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Bucket(resA)->size(), 1u);
    // The bucket before it is never emptied, so this entity keeps its full second however many
    // frames pass.
    EXPECT_EQ(cachedB->GetCacheTime(), 1.0f);
}

TEST_F(EntityManagerTest, TheWrongMapFlagLeavesAnEntityAndTheUpdatingFlagDelaysBoth) {
    const uint32_t res = AddModel("mdl_a");
    const uint32_t handle = Loaded(res);
    // The delete looks in the dynamic map, finds nothing there and leaves the static entity alone.
    EntityManager::DeleteEntity(handle, false);
    EXPECT_NE(EntityManager::GetEntity(handle, true), nullptr);

    GlobleConfig::SetUpdating(true);
    const uint32_t waiting = EntityManager::CreateEntity(eStaticEntity, {}, Record(res, false));
    // A waiting entity is found under either flag because it has not been put into a map yet. For
    // the same reason the count below still covers just the first entity.
    EXPECT_NE(EntityManager::GetEntity(waiting, true), nullptr);
    EXPECT_NE(EntityManager::GetEntity(waiting, false), nullptr);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 1);
    EntityManager::DeleteEntity(handle, true);
    // The deletion waits as well, so the entity can still be looked up until the flag is cleared
    // and a frame has run.
    EXPECT_NE(EntityManager::GetEntity(handle, true), nullptr);
    GlobleConfig::SetUpdating(false);
    Frame();
    EXPECT_EQ(EntityManager::GetEntity(handle, true), nullptr);
    // The class decides the map of a delayed addition: a prop is static.
    EXPECT_NE(EntityManager::GetEntity(waiting, true), nullptr);
    // One entity left and one was added in the same frame, so the count is 1 as before.
    EXPECT_EQ(EntityManager::GetEntitysNum(), 1);
}

TEST_F(EntityManagerTest, PreloadGroupsDeleteTheirDynamicEntities) {
    const uint32_t res = AddModel("mdl_a");
    const uint32_t handle = EntityManager::CreateEntity(eDynamicEntity, {}, Record(res, false));
    // The invalid handle goes in first to show that it does not keep the valid one after it from
    // being deleted.
    EntityManager::AddPreLoadEntity(EntityManager::preloadResType_RoleDepend, kInvalidEntityHandle);
    EntityManager::AddPreLoadEntity(EntityManager::preloadResType_RoleDepend, handle);
    EntityManager::DeleteAllPreloadEntity();
    EXPECT_EQ(EntityManager::GetEntity(handle, false), nullptr);
    // The group itself still exists after clearing; only its list of handles is empty.
    EXPECT_TRUE(EntityManager::GetPreloadEntitys(EntityManager::preloadResType_RoleDepend)->empty());
}

TEST_F(EntityManagerTest, ResourceTypesMapToEntityTypes) {
    const std::pair<ResType, eEntityType> cases[] = {
        {eRT_Model, eStaticEntity},
        {eRT_UnKnown, eStaticEntity},
        {eRT_Bone, eBoneEntity},
        {eRT_Effect, eEffectEntity},
        {eRT_Terrain, eTerrainEntity},
        {eRT_SkinnedCompenont, eComponentEntity},
        {eRT_AttachCompenont, eComponentEntity},
        {eRT_Sound, eSoundEntity},
    };
    // The resource type is added to the message so that a failure shows which row it came from.
    for (const auto& [res, type] : cases) EXPECT_EQ(EntityManager::GetEntityTypeByResType(res), type) << res;
}

TEST_F(EntityManagerTest, ShutdownDestroysRegisteredAndCachedEntities) {
    const uint32_t res = AddModel("mdl_a");
    int destroyed = 0;
    const uint32_t kept = Loaded(res);
    // The callback is attached to the registered entity alone, which is why one call is expected
    // although two entities go away.
    EntityManager::GetEntity(kept, true)->AddDestroyNofity([&](Entity&) { ++destroyed; });
    const uint32_t cached = Loaded(res, 5.0f);
    EntityManager::DeleteEntity(cached, true);
    EntityManager::Shutdown();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0);
    // The factories are gone as well, so the Bucket helper must not be used after Shutdown, as it
    // dereferences the factory.
    EXPECT_EQ(EntityManager::GetFactory(eStaticEntity), nullptr);
    // The cached entity's object was still under this parent, so an empty parent shows that the
    // cache was cleared too.
    EXPECT_EQ(EntityParentSingleton::GetInstance().StaticEntityObjParent->transform().childCount(), 0);
}

}  // namespace
}  // namespace tolvane
