#include <gtest/gtest.h>

#include "core/GlobleConfig.h"
#include "creatures/EntityRef.h"
#include "scene/DynamicEntity.h"
#include "scene/EffectEntity.h"
#include "scene/StaticEntity.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using ModelHoldTest = test::EntityTest;

// A creature's hold on a model reads the registry as it is at each use,
// however often it was read before: the entity while it is registered as
// dynamic, none once it is deleted, none for a hold of another class, and
// none once a waiting entity has been filed with the static ones.
TEST_F(ModelHoldTest, AHoldReadsTheRegistryAsItIsAtEachUse) {
    const uint32_t res = AddModel("mdl_body");
    const uint32_t handle = EntityManager::CreateEntity(eDynamicEntity, {}, Record(res, false));
    Frame();
    EntityRef<DynamicEntity> body(handle);
    const EntityRef<DynamicEntity> copy = body;
    ASSERT_NE(body.get(), nullptr);
    EXPECT_EQ(body.get(), EntityManager::GetEntity(handle, false));
    EXPECT_TRUE(body.IsInited());
    EXPECT_EQ(copy.handle(), handle);
    EXPECT_EQ(EntityRef<EffectEntity>(handle).get(), nullptr);

    EntityManager::DeleteEntity(handle, false);
    EXPECT_EQ(body.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.handle(), 0u);

    GlobleConfig::SetUpdating(true);
    const uint32_t waiting = EntityManager::CreateEntity(eStaticEntity, {}, Record(res, false));
    const EntityRef<StaticEntity> prop(waiting);
    EXPECT_NE(prop.get(), nullptr);
    EXPECT_NE(prop.get(), nullptr);
    GlobleConfig::SetUpdating(false);
    Frame();
    EXPECT_NE(EntityManager::GetEntity(waiting, true), nullptr);
    EXPECT_EQ(prop.get(), nullptr);
}

// Effects come and go every frame of a fight: a hold on a body keeps finding
// it through their deletions and filings, and still reads none once the body
// itself is deleted.
TEST_F(ModelHoldTest, AHoldOnABodyOutlastsTheEffectsAroundIt) {
    const uint32_t res = AddModel("mdl_body");
    const uint32_t body = EntityManager::CreateEntity(eDynamicEntity, {}, Record(res, false));
    const uint32_t effect = EntityManager::CreateEntity(eEffectEntity, {}, Record(res, false));
    Frame();
    const EntityRef<DynamicEntity> hold(body);
    const EntityRef<EffectEntity> effectHold(effect);
    Entity* const found = EntityManager::GetEntity(body, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(hold.get(), found);
    ASSERT_NE(effectHold.get(), nullptr);

    EntityManager::DeleteEntity(effect, false);
    EXPECT_EQ(effectHold.get(), nullptr);
    EXPECT_EQ(hold.get(), found);

    GlobleConfig::SetUpdating(true);
    const uint32_t next = EntityManager::CreateEntity(eEffectEntity, {}, Record(res, false));
    const EntityRef<EffectEntity> nextHold(next);
    EXPECT_NE(nextHold.get(), nullptr);
    GlobleConfig::SetUpdating(false);
    Frame();
    EXPECT_EQ(nextHold.get(), EntityManager::GetEntity(next, false));
    EXPECT_EQ(hold.get(), found);

    EntityManager::DeleteEntity(body, false);
    EXPECT_EQ(hold.get(), nullptr);
    EXPECT_FALSE(hold.IsInited());
    EXPECT_EQ(nextHold.get(), EntityManager::GetEntity(next, false));
}

}  // namespace
}  // namespace tolvane
