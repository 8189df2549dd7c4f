/*
 * Drives the GameMain singleton through making, finding, placing and hiding creatures. A test
 * first sets the static state its case depends on, such as the current map id, the local-version
 * flag, the id counter or the main role. It then calls GameMain and checks the returned creature,
 * or looks the id up in the player, monster or item manager. That state is shared across the
 * process, so the order of set-up and call matters within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GlobleConfig.h"
#include "creatures/CItem.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "frame/GameMain.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "tables/CMonsterTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameItemMgr.h"
#include "world/GameMonsterMgr.h"
#include "world/GamePlayerMgr.h"

namespace tolvane {
namespace {

// Adds a shorthand for the singleton to the hub fixture and holds no state of its own.
class GameMainCreaturesTest : public test::HubFixture {
protected:
    static GameMain& Main() { return GameMain::GetInstance(); }
};

TEST_F(GameMainCreaturesTest, MonsterIdsCountFromTheCurrentMapAfterClearID) {
    // The map id becomes the leading part of the monster id: map 12 gives 12 * 100 + 1 = 1201 for
    // the first monster and 1202 for the second. It must be set before the first creation.
    Hub().m_nCurMapID = 12;
    Registered<CMonsterTable>(test::TableText(40).Row({{CMonsterTable::eMon_ID, "501"}}));
    GlobleConfig::m_bLocalVersion = true;
    GlobleConfig::m_nMonsterOnlyIDStart = 40;
    GameMain::ClearID();
    const auto first = Main().CreateMonster(501u, 3.0f, 4.0f, 90.0f);
    // An ASSERT, because the checks below dereference the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetUId(), 1201u);
    EXPECT_EQ(first->m_nMonsterID, 501);
    EXPECT_FLOAT_EQ(first->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(first->GetPos().z, 4.0f);
    EXPECT_EQ(Main().CreateMonster(501, 1.0f, 1.0f, 0.0f, tEntity_Class_Monster, false, 7), 1202u)
        << "the map-point form shares the counter";

    EXPECT_EQ(Main().CreateMonster(999u, 0.0f, 0.0f, 0.0f), nullptr) << "no row: nothing made, nothing counted";
    // Two monsters were made since ClearID, so the counter reads 2. It restarted from 0, not from
    // the 40 set above, and the failed call for 999 did not advance it.
    EXPECT_EQ(GlobleConfig::m_nMonsterOnlyIDStart, 2);
    // Row 501 worked a moment ago, so the null that follows comes from the mode and not from the
    // table.
    GlobleConfig::m_bLocalVersion = false;
    EXPECT_EQ(Main().CreateMonster(501u, 0.0f, 0.0f, 0.0f), nullptr) << "outside local mode and instances";
}

TEST_F(GameMainCreaturesTest, TheMainRoleIs1001AndIsKeptOnceSet) {
    // The main role is static and kept once set, so one left from earlier would stop the new
    // player from taking its place.
    GameMain::m_GameMainPlayer.reset();
    const auto created = Main().CreateLocalPlayer_NotEnter();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetUId(), 1001u);
    ASSERT_NE(GameMain::m_GameMainPlayer, nullptr);
    EXPECT_EQ(GameMain::MainRole(), created.get());

    // Holding the shared pointer keeps the first role alive, so the comparisons below test for the
    // same object and not for a reused address.
    const auto kept = GameMain::m_GameMainPlayer;
    Main().CreateLocalPlayer();
    EXPECT_EQ(GameMain::m_GameMainPlayer, kept) << "CreateLocalPlayer makes none while a main role exists";
    // A player is still returned while a main role exists, but the stored role does not change.
    // Callers can't take this call as a way to replace it.
    EXPECT_NE(Main().CreateLocalPlayer_NotEnter(), nullptr);
    EXPECT_EQ(GameMain::m_GameMainPlayer, kept);
}

TEST_F(GameMainCreaturesTest, CreateBiologyDispatchesByClass) {
    struct Case {
        tEntity_Class type;
        bool bMade;
        std::vector<std::string> errors;
    };
    // The error texts are compared as a whole list, so an extra, missing or reordered message
    // fails the case. A class of None logs two messages where the other refused classes log one.
    const Case cases[] = {
        {tEntity_Class_Player, true, {}},
        {tEntity_Class_Monster, true, {}},
        {tEntity_Class_Npc, true, {}},
        {tEntity_Class_BlockItem, true, {}},
        {tEntity_Class_Pet, false, {"创建角色失败"}},
        {tEntity_Class_SceneItem, false, {"创建角色失败"}},
        {tEntity_Class_None, false, {"没有对应的实体对象,创建失败", "创建角色失败"}},
        {tEntity_Class_HeroMonster, false, {"创建角色失败"}},
    };
    // Ids are pre-incremented, so the first three rows get 501, 502 and 503. The lookups after the
    // loop rely on that, so new rows belong at the end.
    uint64_t uID = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A fresh capture for each case keeps the errors of one row out of the next.
        test::CapturedLog log;
        const auto creature = Main().CreateBiology(c.type, ++uID, false, 0);
        EXPECT_EQ(creature != nullptr, c.bMade);
        EXPECT_EQ(log.Texts(platform::LogLevel::Error), c.errors);
    }
    EXPECT_NE(GamePlayerMgr::GetInstance().Get(501), nullptr);
    // Monsters and NPCs live in the same manager and are told apart by the child id.
    EXPECT_EQ(GameMonsterMgr::GetInstance().Get(502)->GetChildId(), tEntity_Class_Monster);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Get(503)->GetChildId(), tEntity_Class_Npc);
}

TEST_F(GameMainCreaturesTest, ACreatureKeepsTheClassItWasMadeWith) {
    struct Case {
        tEntity_Class type;
        bool bAttackable;
        // A member pointer lets a row name the class test that has to hold for its creature.
        bool (CThing::*classTest)() const;
    };
    const Case cases[] = {
        {tEntity_Class_BreakItem, true, &CThing::IsBreakItem},  {tEntity_Class_Soul, false, &CThing::IsSoul},
        {tEntity_Class_Trap, false, &CThing::IsTrap},           {tEntity_Class_Collect, false, &CThing::IsCollection},
        {tEntity_Class_BlockItem, false, &CThing::IsBlockItem},
    };
    uint64_t uID = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto creature = Main().CreateBiology(c.type, ++uID, false, 0);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->GetClassId(), c.type);
        EXPECT_TRUE(((*creature).*c.classTest)());
        // Of the five classes in the table the break item alone may be attacked. The monster made
        // after the loop may be too.
        EXPECT_EQ(GameMain::IsTargetCanBeAttacked(creature, false), c.bAttackable);
    }
    const auto monster = Main().CreateBiology(tEntity_Class_Monster, ++uID, false, 0);
    EXPECT_EQ(monster->GetClassId(), tEntity_Class_Monster);
    EXPECT_TRUE(GameMain::IsTargetCanBeAttacked(monster, false));
}

TEST_F(GameMainCreaturesTest, AMapPointBoxKeepsItsKinds) {
    // The two calls differ in the point index and in the last two flags: false, true makes the dig
    // box and true, false the boss box. Both flags are plain bools, so swapping them would still
    // compile. The call returns an id, which is resolved through the item manager.
    const uint64_t uDig = Main().CreateItem(5001, 1, 3.0f, 4.0f, 0.0f, 7, true, 0.0f, false, true);
    const uint64_t uBoss = Main().CreateItem(5001, 1, 3.0f, 4.0f, 0.0f, 8, true, 0.0f, true, false);
    const auto dig = GameItemMgr::GetInstance().Get(uDig);
    const auto boss = GameItemMgr::GetInstance().Get(uBoss);
    ASSERT_TRUE(dig && boss);
    EXPECT_TRUE(dig->IsTreasureDigBox());
    EXPECT_FALSE(dig->IsBossDropBoxItem());
    EXPECT_FALSE(boss->IsTreasureDigBox());
    EXPECT_TRUE(boss->IsBossDropBoxItem());
    EXPECT_EQ(dig->m_nPointIndex, 7);
}

TEST_F(GameMainCreaturesTest, EnterSceneBeforePlacesOnBlock32) {
    const auto player = GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 77, 0);
    // Starts away from the expected place on all three axes, so the checks prove that x, z and y
    // were written, with y going back to 0.
    player->SetPos(1.0f, 1.0f, 1.0f);
    Main().EnterScene_Before(player.get());
    EXPECT_FLOAT_EQ(player->GetPos().x, 16.25f);
    EXPECT_FLOAT_EQ(player->GetPos().z, 16.25f);
    EXPECT_FLOAT_EQ(player->GetPos().y, 0.0f);
    Main().EnterScene_Before(nullptr);  // no creature: nothing
    EXPECT_FALSE(Main().EnterScene(nullptr, 1, 1, 0.0f));
}

TEST_F(GameMainCreaturesTest, FindBiologyPrefersThePlayer) {
    // Both managers hold id 42 and the name "Lan", so the search order alone decides which
    // creature is found.
    GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 42, 0)->m_Name = "Lan";
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 42, false)->m_Name = "Lan";
    const auto found = GameMain::FindBiology(42);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsPlayer());
    const auto byName = GameMain::FindBiologyByName("Lan");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsPlayer());
    EXPECT_EQ(GameMain::FindBiologyByName(""), nullptr);
    EXPECT_EQ(GameMain::FindBiology(43), nullptr);
}

TEST_F(GameMainCreaturesTest, ShieldNonNativePlayerTwiceShowsPlayersAndMonsters) {
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    const auto other = GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 77, 0);
    ASSERT_NE(other, nullptr);
    // The monsters are hidden beforehand to tell the two calls apart: the first hides the players
    // and leaves this flag alone, the second shows both groups. The test counts on m_bHideClient
    // being false at the start.
    monsters.SetHide(true);
    Main().ShieldNonNativePlayer();
    EXPECT_TRUE(GameMain::m_bHideClient);
    EXPECT_TRUE(other->IsHide());
    EXPECT_TRUE(monsters.IsHide()) << "hiding the players leaves the monsters as they are";
    Main().ShieldNonNativePlayer();
    EXPECT_FALSE(GameMain::m_bHideClient);
    EXPECT_FALSE(other->IsHide());
    EXPECT_FALSE(monsters.IsHide());
}

}  // namespace
}  // namespace tolvane
