/*
 * Drives the shared player registry through creation, lookup by database id, the master id, the
 * update pass, clean-up, the render list and hiding. Players are made either by the registry
 * itself or by the fixture, which registers counting test players directly. Removal takes effect
 * in the next update pass, so the tests run a pass before they check what has gone. Clean-up, by
 * contrast, is checked without a pass in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestKit.h"
#include "player/CMainRole.h"
#include "scene/BoneEntity.h"
#include "world/GamePlayerMgr.h"

namespace tolvane {
namespace {

using test::TestPlayer;

class RegistryPlayerTest : public test::CreatureTest {
protected:
    static GamePlayerMgr& Players() { return GamePlayerMgr::GetInstance(); }
    // Registers the player directly in the registry's map instead of calling Create, so no
    // database id is involved and the test keeps a pointer of the counting type.
    static std::shared_ptr<TestPlayer> Add(uint64_t uId) {
        auto player = std::make_shared<TestPlayer>(uId);
        Players().PlayerMgr().Set(uId, player);
        return player;
    }
    static void Pass() { Players().Update(1.0f, 0.1f); }
};

// ---- Creation and the database-id index -------------------------------------------------

TEST_F(RegistryPlayerTest, DatabaseIdZeroIsNeverIndexed) {
    // The second argument is the registry id and the third the database id. A database id of 0
    // still gives a registered player, but lookup by 0 finds nothing.
    auto player = Players().Create(tEntity_Class_Player, 5, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Players().Get(5), player);
    EXPECT_EQ(Players().GetByDBID(0), nullptr);
    EXPECT_EQ(Players().Create(tEntity_Class_Player, 5, 0), player) << "registered: nothing is made";
}

TEST_F(RegistryPlayerTest, TheFirstIndexEntryOfADatabaseIdStaysUntilItsPlayerGoes) {
    auto first = Players().Create(tEntity_Class_Player, 10, 77);
    // Both players are created although they share database id 77; the later one doesn't take over
    // the index entry.
    auto second = Players().Create(tEntity_Class_Player, 11, 77);
    EXPECT_NE(first, second);
    EXPECT_EQ(Players().GetByDBID(77), first);

    // The second player never had the entry: its removal leaves it.
    Players().RemovePlayer(11);
    Pass();
    EXPECT_EQ(Players().GetByDBID(77), first);

    Players().RemovePlayer(first);
    Pass();
    EXPECT_EQ(Players().Count(), 0);
    EXPECT_EQ(Players().GetByDBID(77), nullptr);
    auto third = Players().Create(tEntity_Class_Player, 12, 77);
    EXPECT_EQ(Players().GetByDBID(77), third) << "the id can be indexed again";
}

TEST_F(RegistryPlayerTest, TheMasterIdFollowsEveryCreateMaster) {
    auto role = Players().CreateMaster(100);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(Players().GetMaster(), role);
    EXPECT_EQ(Players().GetMasterID(), 100u);
    // Id 200 is taken by an ordinary player first. CreateMaster(200) then returns null, yet the
    // master id has already moved from 100 to 200, so GetMaster finds no main role there.
    Players().Create(tEntity_Class_Player, 200, 0);
    EXPECT_EQ(Players().CreateMaster(200), nullptr) << "the registered creature is no main role";
    EXPECT_EQ(Players().GetMasterID(), 200u);
    EXPECT_EQ(Players().GetMaster(), nullptr);
}

// ---- The update pass and clean-up ---------------------------------------------------------

TEST_F(RegistryPlayerTest, EveryPlayerIsUpdatedNotifiedOrNotAndAMarkedOneDestroyedOnce) {
    auto a = Add(1);
    auto b = Add(2);
    Players().RemovePlayer(2);
    // The same player is marked twice, by id and by pointer. The pass still updates it once and
    // destroys it once.
    Players().RemovePlayer(b);
    Pass();
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(b->destroys, 1);
    Pass();
    EXPECT_EQ(b->destroys, 1);
    EXPECT_EQ(Players().Count(), 1);
}

TEST_F(RegistryPlayerTest, CleanUpOfNativesKeepsTheMainRoleUnderItsIdAndDropsTheRest) {
    auto role = Players().CreateMaster(100);
    auto other = Add(2);
    Players().AddRenderPlayer(other);
    Players().CleanUp(true);
    EXPECT_EQ(Players().Count(), 1);
    EXPECT_EQ(Players().Get(100), role);
    EXPECT_EQ(Players().GetMaster(), role);
    EXPECT_EQ(other->destroys, 1);
    EXPECT_EQ(Players().Get(2), nullptr);
    EXPECT_EQ(Players().RenderCount(), 0);

    // With false the main role goes as well, while the stored master id stays 100 and no longer
    // leads to a player.
    Players().CleanUp(false);
    EXPECT_EQ(Players().Count(), 0);
    EXPECT_EQ(Players().GetMasterID(), 100u) << "the master id is not touched";
}

TEST_F(RegistryPlayerTest, NoDanceTeamIsEverFilled) {
    auto player = Add(1);
    Players().AddDance(player);
    EXPECT_EQ(Players().GetDanceTeamer(0), nullptr);
    EXPECT_EQ(Players().GetDanceTeamer(3), nullptr);
    Players().RemoveDance(player);
    EXPECT_EQ(Players().GetNearestBiology(player, 9999.0f), nullptr);
}

// ---- The render limit ---------------------------------------------------------------------

TEST_F(RegistryPlayerTest, TheThirtyFirstDrawnPlayerIsListedAndTheThirtySecondSwitchedOff) {
    std::vector<std::shared_ptr<TestPlayer>> players;
    // Ids run from 1 to 32 and indexes from 0 to 31, so players[30] is the thirty-first and
    // players[31] the thirty-second.
    for (uint64_t uId = 1; uId <= 32; ++uId) {
        auto player = Add(uId);
        player->m_ent = Model("mdl_player", eBoneEntity, false);
        players.push_back(player);
    }
    // The models are requested without being loaded at once; the entities must exist before their
    // meshes can be switched.
    LoadAll();
    for (const auto& player : players) {
        ASSERT_NE(dynamic_cast<BoneEntity*>(player->GetEntity()), nullptr);
        Players().SetPlayerMeshRender(player, true);
    }
    EXPECT_EQ(Players().RenderCount(), 31);
    EXPECT_TRUE(Players().IsRendered(players[30]));
    EXPECT_FALSE(Players().IsRendered(players[31]));
    EXPECT_TRUE(dynamic_cast<BoneEntity*>(players[30]->GetEntity())->GetRenderMesh());
    EXPECT_FALSE(dynamic_cast<BoneEntity*>(players[31]->GetEntity())->GetRenderMesh());

    // Listing twice lists once; a place freed switches no mesh back on.
    Players().AddRenderPlayer(players[0]);
    // Adding players[0] again leaves the count at 31, and taking out players[1] brings it to 30.
    Players().SetPlayerMeshRender(players[1], false);
    EXPECT_EQ(Players().RenderCount(), 30);
    EXPECT_FALSE(dynamic_cast<BoneEntity*>(players[31]->GetEntity())->GetRenderMesh());

    // A destroyed player leaves the list.
    Players().RemovePlayer(players[2]);
    // The pass destroys players[2], which takes the count from 30 to 29 without a separate call
    // for the render list.
    Pass();
    EXPECT_EQ(Players().RenderCount(), 29);
}

TEST_F(RegistryPlayerTest, HidingReachesEveryRegisteredPlayer) {
    const auto first = Add(1);
    const auto second = Add(2);
    Players().SetHide(true, false);
    EXPECT_TRUE(first->IsHide());
    EXPECT_TRUE(second->IsHide());
    EXPECT_TRUE(Players().IsShield());
    Players().SetHide(false, true);
    EXPECT_FALSE(first->IsHide());
    EXPECT_FALSE(second->IsHide());
    EXPECT_FALSE(Players().IsShield());
}

}  // namespace
}  // namespace tolvane
