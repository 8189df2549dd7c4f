#include <gtest/gtest.h>

#include "WorldTestKit.h"
#include "world/GameItemMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

// The NPC and item registries follow the same pattern as the monsters',
// with their own differences: NPCs without a notified entity are not
// updated, items always are.
class RegistryNpcItemTest : public test::CreatureTest {};

TEST_F(RegistryNpcItemTest, NpcsWithoutANotifiedEntityWaitAndAMarkedOneIsDestroyed) {
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    auto npc = npcs.Create(4, false, 0);
    EXPECT_EQ(npcs.Create(4, true, 9), npc);
    npc->m_Name = "Elder";
    EXPECT_EQ(npcs.Get(std::string("elder")), npc);
    npcs.Update(3.0f, 0.1f);
    EXPECT_FLOAT_EQ(npc->m_fUpdateTime, 0.0f) << "no notified entity, no update";

    npcs.RemoveNpc(4);
    npcs.Update(3.1f, 0.1f);
    EXPECT_EQ(npcs.Get(4), nullptr);
    EXPECT_EQ(npcs.Count(), 0);
}

TEST_F(RegistryNpcItemTest, ItemsAreUpdatedNotifiedOrNotAndCleanUpDestroysThem) {
    GameItemMgr& items = GameItemMgr::GetInstance();
    auto item = items.Create(6, 801, 2, 0, false, -1.0f, 1, 1);
    items.Update(3.0f, 0.1f);
    EXPECT_FLOAT_EQ(item->m_fUpdateTime, 3.0f);

    item->m_ent = Model("mdl_item");
    const uint32_t uBody = item->GetEntityHandle();
    ASSERT_NE(uBody, 0u);
    items.CleanUp(true);
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(EntityManager::GetEntity(uBody, false), nullptr) << "destroyed at once";
}

}  // namespace
}  // namespace tolvane
