/*
 * Puts map points to work through CreateBiology: a point is looked up, its conditions are checked,
 * a pool entry is drawn, and the resulting monster, item or NPC is placed in its manager. A new
 * roll is remembered in the role's base record and handed back through m_point for saving. The
 * tests read these places, as the bool result can be false even when something was created. The
 * rest covers map lists, name reveals, colliders, preloading and the loading bar. Scripted draws
 * are consumed in call order, so a script has to match the draws in number and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TableCommonFixture.h"
#include "attributes/DataWeight.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "messages/TravelRequests.h"
#include "platform/Random.h"
#include "resources/ResInfo.h"
#include "scene/Entity.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"
#include "tables/CMapPointTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CNpcTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HUDWindow.h"
#include "testsupport/game/LaunchLoadingScreen.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int32_t kMap = 101;
constexpr int32_t kScene = 11;

// Map 101 (scene 11) draws its pools from level 4: NPCs 501 and 502, the
// material 801 in counts of 2 to 4, the boxes 901. Monster points name the
// pool row 20 (monsters 3001 and 3002). Point rows: id, match type, NPC id,
// x, z, station, prerequisite.
class TableCommonSpawnTest : public test::TableCommonFixture {
protected:
    // The defaults describe a point at the origin of the current scene with no station and no
    // prerequisite, so a test names just what it varies.
    struct Point {
        int32_t id;
        std::string type;
        int32_t npc = 0;
        float x = 0, z = 0;
        int32_t station = 0, pre = 0;
        int32_t scene = kScene;
    };

    // Map 102 leads to scene 12 and pool row 5, whose NPC rate is 0 and which lists no materials;
    // some tests rely on it as the poor counterpart of map 101.
    void SetUp() override {
        TableCommonFixture::SetUp();
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
        using enum CNpcTable::eNpcCSV_Enum;
        Registered<CWorldMapCfgTable>(
            TableText(56)
                .Row({{eWor_MapId, "101"}, {eWor_SceneID, "11"}, {eWor_RandMonsterMaxLevel, "4"}})
                .Row({{eWor_MapId, "102"}, {eWor_SceneID, "12"}, {eWor_RandMonsterMaxLevel, "5"}}));
        Registered<CSceneMapPointTable>(TableText(48)
                                            .Row({{eSce_ID, "4"},
                                                  {eSce_NPCIDs, "501|502"},
                                                  {eSce_NPCRate, "10000"},
                                                  {eSce_MaterialIDs, "801"},
                                                  {eSce_MaterialCountMin, "2"},
                                                  {eSce_MaterialCountMax, "4"},
                                                  {eSce_TreasureBoxIDs, "901"}})
                                            .Row({{eSce_ID, "5"}, {eSce_NPCIDs, "501"}, {eSce_NPCRate, "0"}})
                                            .Row({{eSce_ID, "20"}, {eSce_MonsterIDs, "3001|3002"}}));
        Registered<CNpcTable>(TableText(25)
                                  .Row({{eNPC_ID, "501"}, {eNPC_ShowRate, "10000"}})
                                  .Row({{eNPC_ID, "502"}, {eNPC_ShowRate, "10000"}})
                                  .Row({{eNPC_ID, "601"}, {eNPC_BindBuildID, "3"}})
                                  .Row({{eNPC_ID, "602"}, {eNPC_BindBuildID, "3"}})
                                  .Row({{eNPC_ID, "603"}, {eNPC_BindBuildID, "4"}}));
    }

    // Turns each point into a row of text cells and registers them as the point table. The z
    // coordinate goes into the column named Y.
    void LoadPoints(std::initializer_list<Point> points) {
        using enum CMapPointTable::eMapPointCSV_Enum;
        TableText text(16);
        for (const Point& p : points)
            text.Row({{eMap_ID, std::to_string(p.id)},
                      {eMap_SceneID, std::to_string(p.scene)},
                      {eMap_StationID, std::to_string(p.station)},
                      {eMap_X, std::to_string(p.x)},
                      {eMap_Y, std::to_string(p.z)},
                      {eMap_MatchType, p.type},
                      {eMap_NpcID, std::to_string(p.npc)},
                      {eMap_PrePointID, std::to_string(p.pre)}});
        Registered<CMapPointTable>(text);
    }

    // Returns the raw result, which does not say whether something now stands there: with the
    // default index of -1 it is false in the checks below even on success.
    bool Create(int32_t nPointID, int32_t nIndex = -1, bool bCreate = false) {
        return Common().CreateBiology(nPointID, kMap, nIndex, m_point, true, bCreate);
    }

    BaseDataInfo& Base() { return *role->GetCharInfo().m_baseinfo; }
    // The current generated-scene record holds these points.
    void HoldPoints(std::initializer_list<int32_t> ids) {
        auto data = std::make_shared<AutoSceneData>();
        // Only the presence of the keys counts for the tests here, so the points themselves are
        // left empty.
        for (int32_t id : ids) data->m_DicSceneItemPoint->Set(id, std::make_shared<SceneItemPoint>());
        role->GetCharInfo().m_autoSceneinfo->SetCurAutoSceneData(data);
    }

    // Holds the element to save after a call that rolled something new, and null after one that
    // found nothing to create.
    std::shared_ptr<SceneItemPoint> m_point;
};

TEST_F(TableCommonSpawnTest, MonsterPointsHonourStationAndRegistry) {
    // The point's monster has its row: a creature is placed only with a model.
    Registered<CMonsterTable>(TableText(40).Row({{CMonsterTable::eMon_ID, "3001"}}));
    LoadPoints({{1, "Monster", 20, 3, 4, 5}});
    Fog(kMap);
    // The point belongs to station 5, so the plain call creates nothing and leaves m_point null.
    EXPECT_FALSE(Create(1));
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_EQ(m_point, nullptr);

    // The create flag ignores the station; successful creation answers false.
    EXPECT_FALSE(Create(1, -1, true));
    auto monster = GameMonsterMgr::GetInstance().Get(1);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_nMonsterID, 3001);
    EXPECT_TRUE(monster->m_bOldMapPoint);
    EXPECT_TRUE(monster->m_bCheckMessage);
    EXPECT_TRUE(monster->IsInScene());
    EXPECT_EQ(GameMonsterMgr::GetInstance().FindMapPointMonster(1), monster);
    ASSERT_NE(m_point, nullptr);
    EXPECT_EQ(m_point->m_iTileIndex, 1);
    EXPECT_EQ(m_point->m_type, eMatchType_Monster);
    EXPECT_EQ(m_point->m_iID, 3001);
    EXPECT_EQ(m_point->m_nCnt, 1);
    EXPECT_EQ(m_point->m_uOnlyID, 1u);
    int32_t id = 0, count = 0;
    // The roll is remembered under the point id, which is how a later visit can bring back the
    // same monster.
    EXPECT_TRUE(Base().GetMat(1, id, count));
    EXPECT_EQ(id, 3001);

    // Already standing there: nothing new.
    EXPECT_FALSE(Create(1, -1, true));
    // The second call resets the pointer of the first one, so a caller does not save the same
    // element twice.
    EXPECT_EQ(m_point, nullptr);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonSpawnTest, ConditionsThatCreateNothing) {
    // Each of the later points fails for one reason: 2 stands 40 units off, 3 waits for point 1,
    // and 4 names pool row 99, which does not exist.
    LoadPoints({{1, "Monster", 20}, {2, "Monster", 20, 40, 0}, {3, "Monster", 20, 0, 0, 0, 1}, {4, "Monster", 99}});
    // Without a fog record of the map nothing stands on a filled map.
    EXPECT_FALSE(Create(1));
    auto fog = Fog(kMap);
    EXPECT_FALSE(Create(2));  // beyond the view distance (30)
    EXPECT_FALSE(Create(3));  // its prerequisite point is not done
    EXPECT_FALSE(Create(4));  // no pool row
    // This one mark works both ways: point 1 is finished and stays empty, while point 3 now has
    // its prerequisite.
    fog->Done(1, true);
    EXPECT_FALSE(Create(1));  // done
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    // Point 3 is ready by now, so it is the unknown map that stops it.
    EXPECT_FALSE(Common().CreateBiology(3, 555, -1, m_point, false, false));  // unknown map
    EXPECT_FALSE(Create(77));                                                 // unknown point
    EXPECT_FALSE(Create(3)) << "created, which answers false too";
    EXPECT_NE(GameMonsterMgr::GetInstance().Get(3), nullptr);
}

TEST_F(TableCommonSpawnTest, MaterialPointsRollACountInTheirRange) {
    // The overload taking a row skips the table lookup, so the point needs no registered row; id
    // and scene are set by hand.
    CMapPointPair row;
    row.m_nID = 6;
    row.m_nSceneID = kScene;
    Fog(kMap);
    for (int32_t count : {2, 3, 4}) {
        // Both managers and the remembered rolls are emptied, so that each round starts without
        // the point 6 of the round before.
        GameItemMgr::GetInstance().CleanUp(true);
        GameDropItemMgr::GetInstance().CleanUp(true);
        Base().ClearMat();
        // The first draw picks the entry of the material list, the second is the count itself; 2,
        // 3 and 4 show that both ends of the range can come up.
        Script({0, count});
        EXPECT_FALSE(Common().CreateBiology(row, eMatchType_Material, kMap, -1, m_point, false, false));
        ASSERT_NE(m_point, nullptr);
        EXPECT_EQ(m_point->m_type, eMatchType_PickItem) << "a material point is stored as a pick item";
        EXPECT_EQ(m_point->m_iID, 801);
        EXPECT_EQ(m_point->m_nCnt, count);
        auto item = GameItemMgr::GetInstance().Get(6);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_uItemBaseID, 801);
        EXPECT_EQ(item->m_ustItemCnt, count);
        EXPECT_TRUE(item->m_bOldMapPoint);
        EXPECT_FALSE(item->m_bBox);
        EXPECT_EQ(GameDropItemMgr::GetInstance().Get(6), item) << "the automatic pick finds it";
    }
    EXPECT_TRUE(m_random->ints.empty());

    // Map 102's pool has no materials: nothing to pick from, nothing drawn.
    Fog(102);
    // Map 102 has its fog record, so the empty material list is what stops the point.
    row.m_nID = 7;
    EXPECT_FALSE(Common().CreateBiology(row, eMatchType_Material, 102, -1, m_point, false, false));
    EXPECT_EQ(m_point, nullptr);
    EXPECT_EQ(GameItemMgr::GetInstance().Get(7), nullptr);
}

TEST_F(TableCommonSpawnTest, ARememberedRollCountsOnlyWhileTheSceneHoldsThePoint) {
    LoadPoints({{1, "Monster", 20}});
    Fog(kMap);
    // Stores monster 3002 for point 1, a different one from the 3001 a new roll gives, so the
    // outcome tells which path was taken.
    Base().AddMat(1, 3002, 1);
    EXPECT_FALSE(Create(1));
    ASSERT_NE(m_point, nullptr) << "no point in the generated-scene record: a new roll";
    EXPECT_EQ(m_point->m_iID, 3001);

    // The first monster and its new roll have to go, or the point would count as occupied and the
    // record would hold 3001.
    GameMonsterMgr::GetInstance().CleanUp(true);
    Base().ClearMat();
    Base().AddMat(1, 3002, 1);
    HoldPoints({1});
    int32_t id = 0, count = 0;
    EXPECT_TRUE(Common().HasMat(1, id, count));
    EXPECT_FALSE(Create(1));
    // A monster restored from memory is not a new element, so there is nothing to save.
    EXPECT_EQ(m_point, nullptr);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Get(1)->m_nMonsterID, 3002);
}

TEST_F(TableCommonSpawnTest, AnNpcPointWithRateZeroIsMarkedDone) {
    // Map 102 draws from a pool whose NPC rate is 0.
    LoadPoints({{2, "NPC", 0, 0, 0, 0, 0, 12}});
    auto fog = Fog(102);
    // The pool rate is 0, and even the lowest draw fails against it. The NPC's own show rate is
    // 10000, so the pool rate alone decides.
    for (int32_t draw : {0, 9999}) {
        // The failed roll marks the point done, so the mark of the first round has to be cleared
        // for the second to draw at all.
        fog->m_dicDone.Clear();
        Script({0, draw});  // the list entry, then the rate draw
        EXPECT_FALSE(Common().CreateBiology(2, 102, -1, m_point, false, false));
        EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 0);
        EXPECT_EQ(m_point, nullptr);
        EXPECT_TRUE(fog->IsDone(2));
    }
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonSpawnTest, StationFillingTakesTheNpcListInTurn) {
    // A main city: the logic hub passes the index and adds each result.
    LoadPoints({{2, "NPC"}, {3, "NPC", 0, 50, 0}, {4, "NPC"}, {5, "NPC"}});
    int32_t index = 0;
    std::vector<int32_t> created;
    // An index replaces the draw for the list entry: two NPCs use four draws, two each, where a
    // call with index -1 spends one more on picking the entry.
    Script({0, 0, 0, 0});  // the rate and show draws of the two NPCs
    for (int32_t point : {2, 3, 4, 5}) {
        const bool rolled = Create(point, index);
        // Only a placed NPC answers true and moves the index on: point 2 takes entry 0, point 4
        // takes entry 1, and point 5 would need entry 2 of a list of two.
        index += rolled ? 1 : 0;
        if (auto npc = GameNpcMgr::GetInstance().Get(static_cast<uint64_t>(point))) created.push_back(npc->m_nNpcID);
        if (rolled) {
            ASSERT_NE(m_point, nullptr);
            EXPECT_EQ(m_point->m_type, eMatchType_NPC);
            EXPECT_EQ(m_point->m_nCnt, 0);
        }
    }
    // Point 3 stands out of sight and leaves the index; point 5 finds the
    // list used up.
    EXPECT_EQ(created, (std::vector<int32_t>{501, 502}));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonSpawnTest, BoxesTransportsAndFateElements) {
    Fog(kMap);
    const auto row = [](int32_t id, int32_t npc, int32_t fly) {
        CMapPointPair pair;
        pair.m_nID = id;
        pair.m_nSceneID = kScene;
        pair.m_nNpcID = npc;
        pair.m_nFlyMapID = fly;
        return pair;
    };
    const auto create = [&](const CMapPointPair& pair, eMapPoint_MatchType type) {
        return Common().CreateBiology(pair, type, kMap, -1, m_point, false, false);
    };

    // One draw is enough, as the count of a box is set to 1 without a roll.
    Script({0});  // the box list's entry
    EXPECT_FALSE(create(row(11, 0, 0), eMatchType_TreasureBox));
    auto box = GameItemMgr::GetInstance().Get(11);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->m_bBox);
    EXPECT_EQ(box->m_uItemBaseID, 901);
    ASSERT_NE(m_point, nullptr);
    EXPECT_EQ(m_point->m_type, eMatchType_TreasureBox);
    EXPECT_EQ(m_point->m_nCnt, 1);

    EXPECT_FALSE(create(row(12, 0, 0), eMatchType_Transport));
    auto transport = GameNpcMgr::GetInstance().Get(12);
    ASSERT_NE(transport, nullptr);
    EXPECT_TRUE(transport->m_bIsTransport);
    // The row names no NPC; a transport stands as NPC 1 and leaves nothing to save.
    EXPECT_EQ(transport->m_nNpcID, 1);
    EXPECT_EQ(m_point, nullptr);
    EXPECT_FALSE(Base().GetAllMat().ContainsKey(12)) << "a transport remembers nothing";

    EXPECT_FALSE(create(row(13, 0, 77), eMatchType_HideMap));
    ASSERT_NE(GameNpcMgr::GetInstance().Get(13), nullptr);
    EXPECT_EQ(GameNpcMgr::GetInstance().Get(13)->m_nHideMapEnterID, 77);

    // Fate elements: type 3 is a box, any other a monster.
    S_SceneItemPoint boxFate;
    boxFate.m_iTileIndex = 14;
    boxFate.m_iID = 905;
    // In a fate element the count field carries the type, not an amount, so 3 makes a box and 2 a
    // monster.
    boxFate.m_nCnt = 3;
    S_SceneItemPoint monsterFate;
    monsterFate.m_iTileIndex = 15;
    monsterFate.m_iID = 3005;
    monsterFate.m_nCnt = 2;
    Base().AddFateCopyMat(&boxFate);
    Base().AddFateCopyMat(&monsterFate);
    EXPECT_FALSE(create(row(16, 0, 0), eMatchType_FateMonster)) << "no fate element";
    EXPECT_EQ(m_point, nullptr);
    EXPECT_FALSE(create(row(14, 0, 0), eMatchType_FateMonster));
    ASSERT_NE(GameItemMgr::GetInstance().Get(14), nullptr);
    EXPECT_TRUE(GameItemMgr::GetInstance().Get(14)->m_bBox);
    ASSERT_NE(m_point, nullptr);
    EXPECT_EQ(m_point->m_type, eMatchType_FateMonster);
    EXPECT_EQ(m_point->m_nCnt, 3);
    EXPECT_FALSE(create(row(15, 0, 0), eMatchType_FateMonster));
    ASSERT_NE(GameMonsterMgr::GetInstance().Get(15), nullptr);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Get(15)->m_nMonsterID, 3005);
    int32_t id = 0, count = 0;
    EXPECT_TRUE(Base().GetMat(15, id, count));
    // The remembered count is 1, not the 2 of the fate element, which was its type.
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonSpawnTest, ABoxShopIsAskedForWhetherOrNotItsNpcStands) {
    struct RecordingRole : CMainRole {
        std::vector<int32_t> boxShops;
        void AddBoxShop(int32_t nNpcID) override { boxShops.push_back(nNpcID); }
    };
    auto recording = std::make_shared<RecordingRole>();
    // The fixture works through role, while the static player pointer names the main role for
    // other code, so both are swapped together.
    role = recording;
    GameMain::m_GameMainPlayer = recording;
    // Comes after the swap, because the fog record belongs to the role that holds it.
    Fog(kMap);
    CMapPointPair pair;
    pair.m_nID = 21;
    pair.m_nSceneID = kScene;
    pair.m_nNpcID = 640;
    EXPECT_FALSE(Common().CreateBiology(pair, eMatchType_BoxShop, kMap, -1, m_point, false, false));
    ASSERT_NE(GameNpcMgr::GetInstance().Get(21), nullptr);
    EXPECT_EQ(GameNpcMgr::GetInstance().Get(21)->m_nNpcID, 640);
    EXPECT_EQ(GameNpcMgr::GetInstance().FindMapPointNpc(21), GameNpcMgr::GetInstance().Get(21));
    // The NPC already stands, so none is added, but the shop is requested again; hence 640 twice.
    EXPECT_FALSE(Common().CreateBiology(pair, eMatchType_BoxShop, kMap, -1, m_point, false, false));
    EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 1);
    EXPECT_EQ(recording->boxShops, (std::vector<int32_t>{640, 640}));
}

TEST_F(TableCommonSpawnTest, MinimapListsLeaveOutNavigationAndDonePoints) {
    LoadPoints({{1, "Monster", 20}, {2, "NPC"}, {3, "NPC", 0, 0, 0, 0, 2}});
    auto ids = [](const std::optional<std::vector<const CMapPointPair*>>& list) {
        std::vector<int32_t> out;
        for (const auto* row : *list) out.push_back(row->m_nID);
        return out;
    };
    EXPECT_FALSE(Common().GetListMapPoint(0, true).has_value());
    EXPECT_FALSE(Common().GetListMapPoint(555, true).has_value());
    EXPECT_EQ(ids(Common().GetListMapPoint(kMap, true)), (std::vector<int32_t>{1, 2, 3}));  // no fog record
    auto fog = Fog(kMap);
    fog->Done(1, true);
    // Point 1 is done and point 3 still waits for point 2, which leaves 2 alone. With false
    // neither filter applies.
    EXPECT_EQ(ids(Common().GetListMapPoint(kMap, true)), std::vector<int32_t>{2});
    EXPECT_EQ(ids(Common().GetListMapPoint(kMap, false)), (std::vector<int32_t>{1, 2, 3}));

    // Navigation points come from the map layouts, never from a table row:
    // the filter leaves them out with or without a fog record.
    CMapPointPair nav;
    nav.m_nID = 9;
    EXPECT_TRUE(TableCommon::IsLeftOffList(nav, eMatchType_NavPoint, nullptr));
    EXPECT_TRUE(TableCommon::IsLeftOffList(nav, eMatchType_NavPoint, fog.get()));
    EXPECT_FALSE(TableCommon::IsLeftOffList(nav, eMatchType_NPC, nullptr));
}

TEST_F(TableCommonSpawnTest, ReturningToTheCityForgetsTheMapsRolls) {
    LoadPoints({{1, "Monster", 20}, {2, "NPC"}});
    Base().AddMat(1, 3001, 1);
    Base().AddMat(2, 501, 0);
    Base().AddMat(77, 5, 1);
    // Only rolls of points on the given map are dropped; 77 has no point row, so its roll stays.
    Common().ClearSaveData(kMap);
    EXPECT_FALSE(Base().GetAllMat().ContainsKey(1));
    EXPECT_FALSE(Base().GetAllMat().ContainsKey(2));
    EXPECT_TRUE(Base().GetAllMat().ContainsKey(77));
}

TEST_F(TableCommonSpawnTest, RevealingPointsShowsTheirNames) {
    LoadPoints({{1, "Monster", 20, 3, 0}, {2, "Monster", 20, 9, 0}});
    auto fog = Fog(kMap);
    Create(1);
    Create(2);
    auto near = GameMonsterMgr::GetInstance().Get(1);
    auto far = GameMonsterMgr::GetInstance().Get(2);
    ASSERT_TRUE(near && far);
    // The monsters' name plates, copies of the head-up window's template
    // (whose windows deal their decks from the default source).
    platform::SetRandomSource(nullptr);
    test::InstallHUDWindow();
    platform::SetRandomSource(m_random);
    // Plates are hidden first, so a shown name can only come from the reveal below.
    for (const auto& monster : {near, far}) {
        if (!monster->m_NameModule) monster->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
        ASSERT_TRUE(monster->m_NameModule);
        monster->ShowName(false);
        ASSERT_FALSE(monster->m_NameModule->NameShown());
    }
    // The attribute is handed over as an integer, so the float passes as its bit pattern through
    // the union.
    role->SetCharAttr(eCharAttr_View, DataWeight::SingleUnion::FromFloat(10.0f)._lVal);  // a radius of 5
    // Measured from the origin with radius 5, point 1 at 3 is inside and point 2 at 9 is not.
    Common().CheckMapPointIsMask(fog.get(), platform::Vector3{0, 0, 0});
    EXPECT_TRUE(fog->IsMask(1));
    EXPECT_FALSE(fog->IsMask(2));
    EXPECT_TRUE(near->m_NameModule->NameShown());
    EXPECT_FALSE(far->m_NameModule->NameShown());
    for (const auto& monster : {near, far}) BiologyHUDLogic::Remove(monster->m_NameModule);
}

TEST_F(TableCommonSpawnTest, BuildingNpcsHideTheTaskNpcsNotShown) {
    // NPCs 601 and 602 belong to building 3, 603 to building 4.
    EXPECT_EQ(Common().GetBuildBindNpc(3), (std::vector<int32_t>{601, 602}));
    // The task NPC flags are kept by map point: point 7 stands NPC 602.
    LoadPoints({{7, "TaskNpc", 602}});
    role->GetCharInfo().m_masterinfo->SetTaskNpc(7, false);
    EXPECT_EQ(Common().GetBuildBindNpc(3), std::vector<int32_t>{601});
    EXPECT_TRUE(Common().GetBuildBindNpc(5).empty());
}

TEST_F(TableCommonSpawnTest, NavigationCollidersTransportOnceTheRoleLeftOne) {
    // Without a way on from the current map, a transport is the way home,
    // asked through the exploration screen; nothing here is scripted.
    platform::SetRandomSource(nullptr);
    test::MakeWindowTable();
    test::StartMessageQueue();
    // Counts all requests sent so far, so the expected number is a running total over the test.
    const auto transports = [] { return Sent<Msg_C_S_ReturnMainCity>().size(); };
    test::CapturedLog log;
    Common().ProcessCollider(nullptr, "NavPoint_3");
    EXPECT_EQ(transports(), 0u) << "just arrived by transport";
    // Leaving a drop item does not count as leaving a navigation point, although the name starts
    // the same way.
    Common().ProcessColliderExit(nullptr, "NavPoint_DropItem");
    Common().ProcessCollider(nullptr, "NavPoint_3");
    EXPECT_EQ(transports(), 0u);
    // Leaving a real navigation point lifts the block, so the next contact may transport. Until
    // then the role is not sent on again by the point it arrived at.
    Common().ProcessColliderExit(nullptr, "NavPoint_3");
    Common().ProcessCollider(nullptr, "NavPoint_4");
    EXPECT_EQ(transports(), 1u);
    // These names are skipped without a log entry; a name of unknown kind, as below, is logged.
    for (const char* quiet : {"", "DropItem_1", "Monster_7", "NavPoint_DropItem"})
        Common().ProcessCollider(nullptr, quiet);
    EXPECT_EQ(transports(), 1u);
    EXPECT_FALSE(log.Contains("错误的MapPoint类型"));
    Common().ProcessCollider(nullptr, "Stronghold_2");
    EXPECT_TRUE(log.Contains("错误的MapPoint类型"));
}

TEST_F(TableCommonSpawnTest, TheLoadingBarAdvancesOverTypesAndNecessaryResources) {
    using Percent = float;
    const test::LaunchLoadingScreen bar;
    // Without a preload table the call returns before counting, so the counter stays 0.
    TableCommon::CalcLoadPercent();  // no preload table: nothing
    EXPECT_EQ(TableCommon::iCount(), 0);
    auto& preload = Registered<CPreloadResourceTable>(
        TableText(2).Row({{0, "1"}, {1, "a"}}).Row({{0, "2"}, {1, "b"}}).Row({{0, "3"}, {1, "c"}}));
    int32_t next = 0;
    const ResType types[] = {eRT_Model, eRT_Bone, eRT_Effect};
    preload.GroupByResType([&](const std::string&) {
        auto info = std::make_shared<ResInfo>();
        info->iType = types[next++ % 3];
        // The post-increment above has already moved next on, so types start at index 0 and ids at
        // 1.
        info->nResID = static_cast<uint32_t>(next);
        return info;
    });
    ASSERT_EQ(preload.GetPreloadTable().Count(), 3);
    GameLaunch& launch = GameLaunch::GetInstance();
    launch.m_iNecessaryTotalCount = 10;
    const Percent from = 0.3f, to = 0.7f;  // the launcher's two stages
    for (int32_t call = 1; call <= 14; ++call) {
        TableCommon::CalcLoadPercent();
        // The divisor is 3 types + 10 resources - 1 = 12. Call 6 gives 0.3 + 0.4 x 6 / 12 = 0.5,
        // call 12 reaches 0.7, and the calls after that are held there.
        const Percent want = std::min(from + (to - from) * static_cast<float>(call) / 12.0f, to);
        EXPECT_FLOAT_EQ(bar.Value(), want) << call;
    }
    // The counter goes on past the end of the bar; only the shown value is capped.
    EXPECT_EQ(TableCommon::iCount(), 14);
    // The fourth object of 3 types and 10 necessary resources.
    TableCommon::Reset();
    // The reset starts the counter over, so four calls give the fourth step and not the
    // eighteenth.
    for (int32_t call = 0; call < 4; ++call) TableCommon::CalcLoadPercent();
    EXPECT_FLOAT_EQ(bar.Value(), from + (to - from) * 4.0f / 12.0f);
}

TEST_F(TableCommonSpawnTest, PreloadingMakesPersistentEntitiesOfModelsBonesAndEffects) {
    EntityManager::Init();
    auto& preload = Registered<CPreloadResourceTable>(TableText(2)
                                                          .Row({{0, "1"}, {1, "model"}})
                                                          .Row({{0, "2"}, {1, "bone"}})
                                                          .Row({{0, "3"}, {1, "effect"}})
                                                          .Row({{0, "4"}, {1, "sound"}})
                                                          .Row({{0, "5"}, {1, "missing"}}));
    const std::map<std::string, std::pair<ResType, uint32_t>> catalogue{
        {"model", {eRT_Model, 31}}, {"bone", {eRT_Bone, 51}}, {"effect", {eRT_Effect, 61}}, {"sound", {eRT_Sound, 71}}};
    preload.GroupByResType([&](const std::string& name) -> std::shared_ptr<ResInfo> {
        const auto found = catalogue.find(name);
        if (found == catalogue.end()) return nullptr;
        auto info = std::make_shared<ResInfo>();
        info->iType = found->second.first;
        info->nResID = found->second.second;
        return info;
    });
    TableCommon::PreLoadResource();
    const std::vector<uint32_t>* handles = EntityManager::GetPreloadEntitys(EntityManager::preloadResType_GamePersist);
    ASSERT_NE(handles, nullptr);
    ASSERT_EQ(handles->size(), 3u) << "the sound is not preloaded";
    struct Want {
        eEntityType type;
        ResType res;
        uint32_t id;
        int32_t layer;
    };
    // Listed in handle order: model, bone, effect. The static entity made for the model reports
    // the bone resource type too, so the ids 31 and 51 tell the first two apart; the effect alone
    // is on layer 9.
    const Want wants[] = {
        {eStaticEntity, eRT_Bone, 31, 0}, {eBoneEntity, eRT_Bone, 51, 0}, {eEffectEntity, eRT_Effect, 61, 9}};
    for (size_t i = 0; i < handles->size(); ++i) {
        Entity* entity = EntityManager::GetEntity((*handles)[i], false);
        ASSERT_NE(entity, nullptr) << i;
        EXPECT_EQ(entity->GetEntityType(), wants[i].type) << i;
        EXPECT_EQ(entity->GetResType(), wants[i].res) << i;
        EXPECT_EQ(entity->GetEntityBaseInfo()->m_nResID, wants[i].id) << i;
        EXPECT_EQ(entity->GetEntityBaseInfo()->ilayer, wants[i].layer) << i;
        EXPECT_FALSE(entity->GetEntityBaseInfo()->m_bStatic) << i;
    }
    Entity* effect = EntityManager::GetEntity(handles->back(), false);
    // Switched on first, so the check below shows that the load callback turned it off.
    effect->SetActive(true);
    TableCommon::OnPreloadObjectLoaded(*effect, {});
    EXPECT_FALSE(effect->IsActive());
    // The callback also advances the loading counter; creating the three entities did not.
    EXPECT_EQ(TableCommon::iCount(), 1);
}

}  // namespace
}  // namespace tolvane
