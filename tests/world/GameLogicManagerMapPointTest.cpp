/*
 * Drives the hub's handling of scene points with scripted tiles and scripted random numbers, so
 * that each placement can be predicted. The fill methods draw a tile from the cave, then numbers
 * from the script, and keep the resulting points in m_DicSceneItemPoint under a tile index. Later
 * passes move those points, spawn NPCs and monsters for them, merge updates into them or look them
 * up by position. A script has to list its numbers in the order the hub draws them; where a test
 * checks that the script is empty, it proves that no expected draw was left out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "messages/WorldRecords.h"
#include "platform/Physics.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

// The cave is held by a plain pointer to the object InstallCave returns, so this class does not
// own it. SetUp of the base runs first because both the cave and the script build on the hub
// fixture.
class GameLogicManagerMapPointTest : public test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        cave = &InstallCave();
        UseScript();
    }
    // Tiles far enough apart that no draw counts as near a taken one.
    void Tiles(int32_t nCount, int32_t nFirstIndex = 1, float z = 0.0f) {
        // A tile's x is ten times its index: Tiles(1, 5) adds only tile 5, at x 50.
        for (int32_t i = 0; i < nCount; ++i) cave->Add(nFirstIndex + i, static_cast<float>((nFirstIndex + i) * 10), z);
    }
    static MonsterTeam Team(int32_t nID, int32_t nUnits) {
        MonsterTeam team;
        team.Add(nID, nUnits);
        return team;
    }
    // The centre's z of 1 keeps the point off the origin for any tile index, which matters because
    // a server-placed monster at the origin is not spawned.
    static std::shared_ptr<SceneItemPoint> Point(int32_t nTile, eMapPoint_MatchType type, int32_t nID) {
        auto point = std::make_shared<SceneItemPoint>();
        point->m_iTileIndex = nTile;
        point->m_type = type;
        point->m_iID = nID;
        point->m_vTileCenter = {static_cast<float>(nTile), 0.0f, 1.0f};
        return point;
    }
    static void Put(const std::shared_ptr<SceneItemPoint>& point) {
        // The key is the tile index at this moment. Changing m_iTileIndex afterwards does not move
        // the entry, so key and tile can differ later on.
        Hub().m_DicSceneItemPoint->Add(point->m_iTileIndex, point);
    }

    test::ScriptedCave* cave = nullptr;
};

TEST_F(GameLogicManagerMapPointTest, TheBossRateIsAChanceInTenThousandthsAndMonstersIgnoreIt) {
    Tiles(3);
    // Boss at rate 10000: the rate draw 9999 still places; then the rotation.
    Script({9999, 7});
    // The unit is placed when the draw is below the rate: 9999 < 10000 passes here, while 0 < 0
    // fails in the next call. A unit that fails takes no rotation draw, hence the single number in
    // that script.
    EXPECT_EQ(Hub().FillItem(Team(501, 1), eMatchType_BOSS, 1, 1, 10000), 1);
    // Rate 0: even the lowest draw gives the unit up.
    Script({0});
    EXPECT_EQ(Hub().FillItem(Team(502, 1), eMatchType_BOSS, 1, 1, 0), 0);
    // A monster draws only its rotation.
    Script({11});
    EXPECT_EQ(Hub().FillItem(Team(503, 1), eMatchType_Monster, 1, 1, 0), 1);
    EXPECT_TRUE(random->ints.empty());

    const auto boss = Hub().GetScenePoint(1);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->m_type, eMatchType_BOSS);
    EXPECT_EQ(boss->m_iID, 501);
    EXPECT_EQ(boss->m_iRotate, 7);
    EXPECT_EQ(boss->m_vTileCenter, (platform::Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Hub().GetScenePoint(2)) << "the given-up boss left tile 2 free";
    EXPECT_EQ(Hub().GetScenePoint(3)->m_iID, 503);
    // Three tiles were drawn for two points. The given-up boss had already used tile 2, so the
    // monster went to tile 3, and the list holds only 501 and 503.
    EXPECT_EQ(Hub().m_lstTmpScenePoint.size(), 2u);
}

TEST_F(GameLogicManagerMapPointTest, CountsComeFromTheRangeOrTheMinimum) {
    struct Case {
        int32_t nMin;
        int32_t nMax;
        std::initializer_list<int32_t> draws;
        int32_t nCount;
    };
    int32_t nTile = 1;
    // A count is drawn only if the maximum exceeds the minimum. For 3..3 and 5..2 the one number
    // is the rotation and the count is the minimum; for 1..4 the rotation 0 comes first and the
    // second number, 4, is the count itself.
    for (const Case& c : {Case{3, 3, {0}, 3}, Case{5, 2, {0}, 5}, Case{1, 4, {0, 4}, 4}}) {
        // Each case gets a fresh tile, as the tile of the case before is taken by its point.
        Tiles(1, nTile);
        Script(c.draws);
        ASSERT_EQ(Hub().FillItem(Team(1001, 1), eMatchType_Material, c.nMin, c.nMax, 0), 1);
        EXPECT_EQ(Hub().GetScenePoint(nTile)->m_nCnt, c.nCount) << c.nMin << ".." << c.nMax;
        EXPECT_TRUE(random->ints.empty());
        ++nTile;
    }
}

TEST_F(GameLogicManagerMapPointTest, ATakenTileIsTriedAgainAndNpcsAreNeverFilled) {
    Put(Point(1, eMatchType_Monster, 9));
    cave->Add(1, 10.0f, 0.0f);
    cave->Add(2, 20.0f, 0.0f);
    // One number is enough for two tile draws: meeting the taken tile 1 costs no random number,
    // and the 3 becomes the rotation on tile 2.
    Script({3});
    EXPECT_EQ(Hub().FillItem(Team(7, 1), eMatchType_Monster, 1, 1, 0), 1);
    EXPECT_EQ(Hub().GetScenePoint(2)->m_iID, 7);
    EXPECT_EQ(Hub().GetScenePoint(1)->m_iID, 9);

    Tiles(1, 5);
    EXPECT_EQ(Hub().FillItem(Team(7, 1), eMatchType_NPC, 1, 1, 0), 0);
    // Both draws belong to the monster above, tile 1 and then tile 2. The NPC call returned before
    // drawing, although tile 5 was waiting.
    EXPECT_EQ(cave->draws, 2);
}

TEST_F(GameLogicManagerMapPointTest, TheMainRoleGetsTheFiftyFirstBorderTile) {
    // A wall on the border layer just beside every tile.
    auto wall = std::make_shared<platform::BoxCollider>(platform::Vector3{300.0f, 0.0f, 2.0f},
                                                        platform::Vector3{700.0f, 1.0f, 1.0f});
    wall->layer = 13;
    platform::Physics::AddCollider(wall);
    // The tiles stand at x 10 to 600 and the wall reaches past both ends of that row, so each of
    // the 60 is a border tile.
    Tiles(60);
    const auto tile = Hub().RandomGetWalkableTile(true);
    ASSERT_TRUE(tile);
    // Fifty border tiles are passed over and the next one is accepted although it is a border tile
    // too. This limit ends the search on a map where no better tile turns up.
    EXPECT_EQ(tile->m_iTileIndex, 51);
    EXPECT_EQ(cave->draws, 51);

    // Other callers take the first tile; a tile off the border ends the
    // main role's draws.
    EXPECT_EQ(Hub().RandomGetWalkableTile(false)->m_iTileIndex, 52);
    cave->tiles.clear();
    Tiles(1, 100, 50.0f);
    EXPECT_EQ(Hub().RandomGetWalkableTile(true)->m_iTileIndex, 100);
}

TEST_F(GameLogicManagerMapPointTest, AColliderOnAnotherLayerIsNoBorder) {
    auto wall = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 0.0f, 2.0f},
                                                        platform::Vector3{4.0f, 1.0f, 1.0f});
    wall->layer = 12;
    platform::Physics::AddCollider(wall);
    // Wall and position are the same as in the next check; only the layer differs, so the two
    // results show that layer 13 alone decides.
    EXPECT_FALSE(GameLogicManager::IsBorder({0.0f, 0.0f, 0.0f}, 1.0f));
    wall->layer = 13;
    EXPECT_TRUE(GameLogicManager::IsBorder({0.0f, 0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(GameLogicManager::IsBorder({0.0f, 0.0f, -10.0f}, 1.0f)) << "beyond the 4 units";
}

TEST_F(GameLogicManagerMapPointTest, TheServerFillMovesPointsButKeepsEveryKey) {
    Put(Point(5, eMatchType_Monster, 1));
    Put(Point(9, eMatchType_NPC, 2));
    cave->Add(40, 40.0f, 0.0f);
    cave->Add(70, 70.0f, 0.0f);
    // One rotation for each point, in table order: 10 goes with tile 40 to the point under key 5,
    // 20 with tile 70 to the one under key 9.
    Script({10, 20});
    Hub().FillSceneMapPointRandom_Server(false);

    ASSERT_EQ(Hub().m_DicSceneItemPoint->Count(), 2);
    const auto first = Hub().GetScenePoint(5);
    const auto second = Hub().GetScenePoint(9);
    ASSERT_TRUE(first && second);
    // The new place comes from tile 40, yet the point keeps tile index 5. Index and key stay equal
    // here, so whoever holds the old index still finds the point.
    EXPECT_EQ(first->m_iTileIndex, 5);
    EXPECT_EQ(second->m_iTileIndex, 9);
    EXPECT_EQ(first->m_vTileCenter, (platform::Vector3{40.0f, 0.0f, 0.0f}));
    EXPECT_EQ(second->m_iRotate, 20);
    ASSERT_EQ(SavedElements().size(), 1u);
    EXPECT_EQ(SavedElements()[0]->nElementMaxCount, 0);
    EXPECT_EQ(SavedElements()[0]->vecElement->size(), 2u);

    // Without a tile a point stays; with bResetPos the total is -1.
    Script({30, 40});
    Hub().FillSceneMapPointRandom_Server(true);
    EXPECT_EQ(first->m_vTileCenter, (platform::Vector3{40.0f, 0.0f, 0.0f}));
    // Each fill saves one element, so entry 1 belongs to the second call.
    EXPECT_EQ(SavedElements()[1]->nElementMaxCount, -1);
}

TEST_F(GameLogicManagerMapPointTest, TheServersNpcPointNeedsTheSwitchAndATile) {
    S_SceneItemPoint record;
    // Tile index 0 counts as no tile: with the switch on, the record still leaves neither a point
    // nor an NPC.
    record.m_iTileIndex = 0;
    record.m_itype = eMatchType_NPC;
    record.m_iID = 3001;
    role->SetIsOpenDuBoNPC(true);
    Hub().LoadNpcItemRes(record);
    EXPECT_EQ(Hub().m_DicSceneItemPoint->Count(), 0);
    EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 0);

    record.m_iTileIndex = 8;
    role->SetIsOpenDuBoNPC(false);
    Hub().LoadNpcItemRes(record);
    EXPECT_EQ(Hub().m_DicSceneItemPoint->Count(), 0) << "the dice switch is off";

    role->SetIsOpenDuBoNPC(true);
    test::CapturedLog log;
    Hub().LoadNpcItemRes(record);
    const auto point = Hub().GetScenePoint(8);
    ASSERT_TRUE(point);
    EXPECT_NE(point->m_uOnlyID, 0u);
    EXPECT_TRUE(GameNpcMgr::GetInstance().Get(point->m_uOnlyID));
    // No current map is set, so the lookup of its row fails and is logged with -1. That does not
    // stop the spawn: the point and its NPC exist.
    EXPECT_TRUE(log.Contains("No Find The WorldMapCfgPair! MapID=-1"));
}

TEST_F(GameLogicManagerMapPointTest, AnNpcPointWithACreatureIsNotSpawnedTwice) {
    Registered<CMonsterTable>(test::TableText(40).Row({{CMonsterTable::eMon_ID, "501"}}));
    Hub().SetCurMapID(12);
    auto held = Point(1, eMatchType_NPC, 3001);
    held->m_uOnlyID = 77;
    Put(held);
    Put(Point(2, eMatchType_NPC, 3002));
    Put(Point(3, eMatchType_Monster, 501));
    Put(Point(4, eMatchType_Monster, 999));  // not in the monster table
    // A start of 40 makes the restart visible. A monster's id is the map times 100 plus the
    // counter, so 1201 for map 12 means the counter began at 1 again and not after 40.
    GlobleConfig::m_nMonsterOnlyIDStart = 40;

    Hub().LoadSceneMapPointResource();
    EXPECT_EQ(held->m_uOnlyID, 77u);
    EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 1);
    EXPECT_NE(Hub().GetScenePoint(2)->m_uOnlyID, 0u);
    EXPECT_EQ(Hub().GetScenePoint(3)->m_uOnlyID, 1201u) << "the pass starts the monster counter again";
    // An id of 0 marks a point without a creature. Monster 999 has no table row, so its point
    // keeps 0 and the count below stays at one monster.
    EXPECT_EQ(Hub().GetScenePoint(4)->m_uOnlyID, 0u);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);

    // Point 2 received an id in the first pass and is now skipped like the held one, which keeps
    // the NPC count at 1.
    Hub().LoadSceneMapPointResource();
    EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 1);
}

// With the server placing the monsters, a point the server left without a
// place spawns nothing: a position within float noise of the origin counts
// as none, and so does a spoiled (NaN) one.
TEST_F(GameLogicManagerMapPointTest, AServerPointWithoutAPlaceSpawnsNothing) {
    struct Case {
        const char* what;
        platform::Vector3 pos;
        bool bServerMonsters;
        bool bSpawned;
    };
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    // The rows fix the tolerance from both sides: 5e-7 still counts as the origin, 0.01 does not.
    // NaN compares unequal to everything, so a plain test for equality with the origin would let
    // it through. The last row shows that the rule holds for server-placed monsters only.
    const Case cases[] = {
        {"the origin", {0.0f, 0.0f, 0.0f}, true, false},
        {"float noise around the origin", {1e-7f, -1e-7f, 5e-7f}, true, false},
        {"a spoiled position", {fNaN, 0.0f, fNaN}, true, false},
        {"a place near the origin", {0.01f, 0.0f, 0.0f}, true, true},
        {"the origin, placed by the client", {0.0f, 0.0f, 0.0f}, false, true},
    };
    Registered<CMonsterTable>(test::TableText(40).Row({{CMonsterTable::eMon_ID, "501"}}));
    Hub().SetCurMapID(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Creatures and points of the previous case are removed, since the check below counts all
        // monsters and each case uses key 3 again.
        GameMonsterMgr::GetInstance().CleanUp(false);
        Hub().m_DicSceneItemPoint->Clear();
        role->SetUseServerMonster(c.bServerMonsters);
        auto point = Point(3, eMatchType_Monster, 501);
        point->m_vTileCenter = c.pos;
        Put(point);
        Hub().LoadSceneMapPointResource();
        EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), c.bSpawned ? 1 : 0);
        EXPECT_EQ(point->m_uOnlyID != 0, c.bSpawned);
    }
}

TEST_F(GameLogicManagerMapPointTest, APointIsFoundByItsRoundedPosition) {
    auto point = Point(6, eMatchType_Monster, 1);
    // 2.5 rounds down to 2 and 3.5 up to 4, so the point answers to (2, 4). Rounding halves up
    // would have put it at (3, 4), which has to fail.
    point->m_vTileCenter = {2.5f, 0.0f, 3.5f};
    Put(point);
    EXPECT_EQ(Hub().GetSceneMapPoint(2, 4), point) << "halves round to even";
    test::CapturedLog log;
    EXPECT_FALSE(Hub().GetSceneMapPoint(3, 4));
    EXPECT_TRUE(log.Contains("Not Found Right Scene Point"));
}

TEST_F(GameLogicManagerMapPointTest, CheckScenePointMergesAndAdds) {
    auto live = Point(1, eMatchType_Monster, 1);
    // 55 ties the point to a creature that already exists. Taking over the 99 of the update would
    // cut that tie, so a merge replaces m_iID but leaves this id alone.
    live->m_uOnlyID = 55;
    Put(live);
    auto update = Point(1, eMatchType_Monster, 2);
    update->m_uOnlyID = 99;
    EXPECT_FALSE(Hub().CheckScenePoint({update}));
    EXPECT_EQ(live->m_iID, 2);
    EXPECT_EQ(live->m_uOnlyID, 55u) << "the unique id is not copied";
    // The result tells whether a point was added: the merge above returned false, the new key 2
    // returns true.
    EXPECT_TRUE(Hub().CheckScenePoint({Point(2, eMatchType_NPC, 3)}));
    EXPECT_EQ(Hub().m_DicSceneItemPoint->Count(), 2);
    EXPECT_TRUE(Hub().RemoveScenePoint(2));
    EXPECT_FALSE(Hub().RemoveScenePoint(2));
}

TEST_F(GameLogicManagerMapPointTest, TheOldLayoutTakesFreeTilesUnderItsKeys) {
    Put(Point(5, eMatchType_Monster, 1));
    Hub().UpdateSceneMapPoint(false);
    EXPECT_EQ(cave->draws, 0) << "only when entering the old layout";

    cave->Add(5, 50.0f, 0.0f);  // taken: tried again
    cave->Add(8, 80.0f, 0.0f);
    Hub().UpdateSceneMapPoint(true);
    const auto point = Hub().GetScenePoint(5);
    ASSERT_TRUE(point);
    // Unlike in the server fill, the tile index follows the new tile here. The entry stays under
    // key 5 while the point says 8, so one cannot be used in place of the other.
    EXPECT_EQ(point->m_iTileIndex, 8);
    EXPECT_EQ(point->m_vTileCenter, (platform::Vector3{80.0f, 0.0f, 0.0f}));
}

TEST_F(GameLogicManagerMapPointTest, AProposedPointNeedsTheDiceSwitchAndStaysOutOfTheTable) {
    Tiles(2);
    role->SetIsOpenDuBoNPC(false);
    EXPECT_FALSE(Hub().FillNpcItem(1001, eMatchType_Material, 2));
    role->SetIsOpenDuBoNPC(true);
    EXPECT_FALSE(Hub().FillNpcItem(0, eMatchType_Material, 2));
    EXPECT_FALSE(Hub().FillNpcItem(3001, eMatchType_NPC, 1)) << "no NPC row";
    Script({9});
    const auto point = Hub().FillNpcItem(1001, eMatchType_Material, 2);
    // The caller gets the point back with the count it passed in and a drawn rotation. Nothing has
    // been stored, so keeping the point is up to the caller.
    ASSERT_TRUE(point);
    EXPECT_EQ(point->m_nCnt, 2);
    EXPECT_EQ(point->m_iRotate, 9);
    EXPECT_EQ(Hub().m_DicSceneItemPoint->Count(), 0);
}

}  // namespace
}  // namespace tolvane
