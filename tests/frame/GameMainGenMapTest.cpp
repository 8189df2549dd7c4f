/*
 * Checks what a map refresh does with the points of the current map: whether the map has to be
 * rebuilt, which saved points spawn, which boss boxes get a position and which requests go out.
 * The fixture loads a small world, and the tests put map points into the hub by hand. A test then
 * sets the current and, where it matters, the last fly map, calls UpdateAutoGenMap and reads the
 * points and the sent messages. Scripted random numbers have to be queued before the refresh that
 * draws them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldMapFixture.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/MapElementRequests.h"
#include "testsupport/CapturedLog.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

class GameMainGenMapTest : public test::WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        // Scene 50 is generated, 60 and 70 are fixed.
        LoadScenes({{50, true}, {60, false}, {70, false}});
        // A row holds map id, kind and scene id. Whether a map is generated follows from its
        // scene: 20 and 21 use scene 50 and are, while 30 is an explore map on fixed scene 60 and
        // is not.
        LoadWorld({{1, Kind::MainCity, 60},
                   {20, Kind::Explore, 50},
                   {21, Kind::Build, 50},
                   {30, Kind::Explore, 60},
                   {2, Kind::Fight, 70}});
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    // An NPC map point of the current map, not spawned yet.
    static std::shared_ptr<SceneItemPoint> NpcPoint(int32_t nTile) {
        auto point = std::make_shared<SceneItemPoint>();
        point->m_type = eMatchType_NPC;
        point->m_iID = 9001;
        point->m_iTileIndex = nTile;
        point->m_vTileCenter = {5.0f, 0.0f, 6.0f};
        // The hub and the test share this object, so the id written by a spawn shows up through
        // the returned pointer.
        Hub().m_DicSceneItemPoint->Add(nTile, point);
        return point;
    }
    static std::shared_ptr<SceneItemPoint> BossBox(int32_t nPointID, platform::Vector3 vAt) {
        auto point = std::make_shared<SceneItemPoint>();
        point->m_type = eMatchType_TreasureBoxBoss;
        point->m_iTileIndex = nPointID;
        point->m_iID = 5001;
        // A centre of all zeros stands for a box that has no place yet; any other centre counts as
        // already placed.
        point->m_vTileCenter = vAt;
        Hub().m_DicBossDropItemPoint.push_back(point);
        return point;
    }
};

TEST_F(GameMainGenMapTest, NeedUpdateGenMapFollowsTheCurrentAndTheLastFlyMap) {
    struct Case {
        int32_t nCur;
        int32_t nLastFly;
        bool bNeed;
    };
    const Case cases[] = {
        {-1, -1, true},   // no current map yet: rebuild, generated or not
        {30, 1, false},   // a fixed map
        {20, 1, true},    // a generated map entered from elsewhere
        {20, 20, false},  // a generated map that was already the last fly map
        {99, 1, false},   // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCur);
        Hub().m_nCurMapID = c.nCur;
        Hub().m_nLastFlyMapID = c.nLastFly;
        EXPECT_EQ(GameMain::NeedUpdateGenMap(), c.bNeed);
    }
    // Maps 20 and 30 are both explore maps and differ in their scene, so the kind does not decide
    // this. An id without a row is not generated.
    EXPECT_TRUE(GameMain::IsAutoGenMap(20));
    EXPECT_FALSE(GameMain::IsAutoGenMap(30));
    EXPECT_FALSE(GameMain::IsAutoGenMap(99));
}

TEST_F(GameMainGenMapTest, ARefreshOnTheLastFlyMapSpawnsTheSavedPointsWithoutAFill) {
    Hub().m_nCurMapID = 21;  // generated, not an explore map
    // Current and last fly map are equal, so NeedUpdateGenMap is false, as in the 20, 20 case
    // above. The refresh then works from the saved points.
    Hub().m_nLastFlyMapID = 21;
    const auto point = NpcPoint(14);
    // Cleared first so that the later check shows the refresh setting it again.
    role->SetIsFristMoveing(false);
    Main().UpdateAutoGenMap();
    EXPECT_NE(point->m_uOnlyID, 0u) << "the saved point is spawned";
    EXPECT_NE(GameNpcMgr::GetInstance().Get(point->m_uOnlyID), nullptr);
    EXPECT_TRUE(Sent<Msg_C_S_ReqMove>().empty()) << "no move report";
    EXPECT_TRUE(SavedElements().empty()) << "no random fill";
    EXPECT_TRUE(role->IsFristMoveing());
    EXPECT_FLOAT_EQ(point->m_vTileCenter.x, 5.0f);
}

TEST_F(GameMainGenMapTest, AFirstRefreshOfAGeneratedMapReportsTheFill) {
    Hub().m_nCurMapID = 21;
    // Coming from map 1 makes the generated map need an update, in contrast to the test above. One
    // move report goes out even though the recovered layout leaves nothing to fill.
    Hub().m_nLastFlyMapID = 1;
    Hub().m_bRecoverSceneMap = true;  // the saved layout came back: nothing to place
    Main().UpdateAutoGenMap();
    const auto moves = Sent<Msg_C_S_ReqMove>();
    ASSERT_EQ(moves.size(), 1u);
}

TEST_F(GameMainGenMapTest, OnAFixedFightMapOnlyTheTablePointsSpawn) {
    // Map 2 is a fight map on fixed scene 70. The same box without a centre would get a position
    // in a main city, as the next test shows; here it stays at zero and no check is requested.
    Hub().m_nCurMapID = 2;
    const auto box = BossBox(40001, {});
    Main().UpdateAutoGenMap();
    EXPECT_FLOAT_EQ(box->m_vTileCenter.x, 0.0f) << "no boss box is placed";
    EXPECT_TRUE(Sent<Msg_C_S_ReqCheckBossBoxPos>().empty());
}

TEST_F(GameMainGenMapTest, ABossBoxWithACentreKeepsItAndOnlyAPlacedBoxIsChecked) {
    Hub().m_nCurMapID = 1;  // a fixed main city
    role->SetPos(10.0f, 10.0f, 0.0f);
    const auto standing = BossBox(40001, {2.0f, 0.0f, 3.0f});
    Main().UpdateAutoGenMap();
    EXPECT_FLOAT_EQ(standing->m_vTileCenter.x, 2.0f);
    EXPECT_TRUE(Sent<Msg_C_S_ReqCheckBossBoxPos>().empty()) << "no box was placed";

    // The script is installed for the second refresh, the one that has a box to place. The first
    // refresh found a box with a centre and left it.
    UseScript();
    Script({3, 4});
    random->floats.push_back(0.5f);
    const auto placed = BossBox(40002, {});
    Main().UpdateAutoGenMap();
    EXPECT_FLOAT_EQ(standing->m_vTileCenter.x, 2.0f);
    // Fails when x and z are both still zero. One of them may rightly be zero after placing, so
    // they are not tested apart.
    EXPECT_FALSE(placed->m_vTileCenter.x == 0.0f && placed->m_vTileCenter.z == 0.0f);
    EXPECT_EQ(Sent<Msg_C_S_ReqCheckBossBoxPos>().size(), 1u);
}

TEST_F(GameMainGenMapTest, AMapWithoutARowStillPlacesTheBoxes) {
    // With -1 there is no row to read a kind from, and the map counts as needing an update. The
    // box is still placed and checked once, unlike on a fight map.
    Hub().m_nCurMapID = -1;
    role->SetPos(10.0f, 10.0f, 0.0f);
    UseScript();
    Script({3, 4});
    random->floats.push_back(0.5f);
    const auto box = BossBox(40001, {});
    Main().UpdateAutoGenMap();
    EXPECT_FALSE(box->m_vTileCenter.x == 0.0f && box->m_vTileCenter.z == 0.0f);
    EXPECT_EQ(Sent<Msg_C_S_ReqCheckBossBoxPos>().size(), 1u);
}

TEST_F(GameMainGenMapTest, RandomExploreMapPosPutsTheRoleOnTheTilesCorner) {
    test::ScriptedCave& cave = InstallCave();
    // A cave with a single tile makes the draw certain. The role takes the tile's own coordinates,
    // 12 and 34, with no offset to its middle. The first call uses the tile up, which is why the
    // second ends at the origin.
    cave.Add(7, 12.0f, 34.0f);
    Hub().m_nCurMapID = 20;
    Main().RandomExploreMapPos();
    EXPECT_FLOAT_EQ(role->GetPos().x, 12.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 34.0f);

    Main().RandomExploreMapPos();  // no walkable tile left: the origin
    EXPECT_FLOAT_EQ(role->GetPos().x, 0.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 0.0f);
}

}  // namespace
}  // namespace tolvane
