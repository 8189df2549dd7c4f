/*
 * Drives the map side of the common network logic without a server: answers are built by hand and
 * passed to Net().ProcessMsg, requests are called directly, and the outgoing messages are read
 * back with Sent. Cases start on map 4 with the position log on, so the tag of a position report
 * tells which branch ran. The current map, the role and the sent messages are shared state that
 * one step leaves for the next, so the order of calls inside a case matters. The draws for boss
 * boxes come from a script and must be listed in the order the code asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "LogicCommonNetFixture.h"
#include "features/exploration/BigMapData.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/TravelRequests.h"
#include "scene/SceneManager.h"
#include "tables/CDropItemTable.h"
#include "tables/CSceneMapPointTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::TableText;

class LogicCommonNetMapTest : public test::LogicCommonNetFixture {
protected:
    void SetUp() override {
        LogicCommonNetFixture::SetUp();
        // 4 an explore map born at (12.1, 30.9) on scene 40, 1 the main city.
        LoadMaps({{4, 3, 12.1f, 30.9f, 9, 40}, {1, 0}});
        // Map 4 must be current before a case runs: the flight cases check that it stays current
        // or becomes the return point, and the element answers are accepted for map 4 but refused
        // for map 5.
        GameLogicManager::GetInstance().SetCurMapID(4);
        GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
        // With this switch off no position report goes out and PosLogs stays empty, as the case
        // with the log off shows.
        role->SetIsOpenRolePosLog(true);
    }

    // Tags come in sending order, so the front is the first report of a case and the back is the
    // latest. The list is built anew per call and does not follow later messages.
    static std::vector<std::string> PosLogs() {
        std::vector<std::string> tags;
        for (const auto& msg : Sent<Msg_C_S_ReqChangeMainRolePos>()) tags.push_back(msg->strInfo);
        return tags;
    }
};

TEST_F(LogicCommonNetMapTest, AFlightToNoMapReportsItLoadedAtOnce) {
    // Taken by hand, since only a held lock can show that the answer frees it.
    LogicCommonNet::IsLock(true);
    auto ack = Answer<Msg_S_C_AckFlyToMap>();
    ack.nMapID = 0;
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    ASSERT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>()[0]->nMapID, 0);
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 4) << "no land change";
    ASSERT_FALSE(PosLogs().empty());
    EXPECT_EQ(PosLogs()[0], "LogicCommonNet-OnMsgAckFlyToMap-m_bNewExploreMap:False  :nMapID=0");
}

TEST_F(LogicCommonNetMapTest, AFlightToAnotherMapMakesItTheCurrentMapAndChangesTheLand) {
    // Map 5 lies on scene 40 like map 4, so the change checked below follows the map id and not
    // the scene.
    LoadMaps({{4, 3, 12.1f, 30.9f, 9, 40}, {5, 3, 3.0f, 7.0f, 0, 40}, {1, 0}});
    // Seeded with the target map so that the reset to -1 is a visible change.
    BigMapData::GetInstance().m_nCurSelWorldMapID = 5;
    LogicCommonNet::IsLock(true);
    auto ack = Answer<Msg_S_C_AckFlyToMap>();
    ack.nMapID = 5;
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    EXPECT_EQ(hub.CurMapID(), 5);
    EXPECT_EQ(hub.m_nLastFlyMapID, 4) << "the map left is the return point";
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelWorldMapID, -1);
    EXPECT_EQ(PosLogs().back(), "LogicCommonNet-OnMsgAckFlyToMap-ChangeLand");

    // The main city's answer only forgets the generated maps: the client
    // has changed the land itself before it asked.
    ack.nMapID = 1;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(hub.CurMapID(), 5);
    EXPECT_EQ(PosLogs().back(), "LogicCommonNet-OnMsgAckFlyToMap-m_bNewExploreMap:False  :nMapID=1");
}

TEST_F(LogicCommonNetMapTest, StandingOnTheBirthPointCountsAsANewExploration) {
    struct Case {
        float x, z;
        const char* tag;
    };
    // Cut to whole numbers, the birth point (12.1, 30.9) is (12, 30). 12.7 and 30.2 cut to the
    // same pair and count as standing on it; 13.0 gives 13 and 29.9 gives 29, so the other two
    // cases each miss on one axis.
    for (const Case& c : {Case{12.7f, 30.2f, "bNewExp: true"}, Case{13.0f, 30.2f, "bNewExp: false"},
                          Case{12.7f, 29.9f, "bNewExp: false"}}) {
        SCOPED_TRACE(c.x);
        // Emptied per round, because the checks below expect exactly one load report and one
        // position report.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        // Raised again per round because the load request lowers it, which the last check of the
        // loop confirms.
        role->SetIsFlyMap(true);
        role->SetPos(c.x, c.z, 0.0f);
        Net().ReqSendMapLoader(4);
        ASSERT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 1u);
        EXPECT_FLOAT_EQ(Sent<Msg_C_S_MapLoaded>()[0]->fPosX, c.x);
        EXPECT_EQ(PosLogs(), std::vector<std::string>{
                                 std::string("LogicCommonNet-ReqSendMapLoader-NeedPlayerPos:false :") + c.tag});
        EXPECT_FALSE(role->IsFlyMap());
    }
    // A flight answer's new-exploration mark counts once.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    // The role still stands at (12.7, 29.9), the last case, which does not count as the birth
    // point. The "true" below can therefore come only from this mark.
    role->m_bNewExploreMap = true;
    Net().ReqSendMapLoader(4);
    EXPECT_EQ(PosLogs(),
              std::vector<std::string>{"LogicCommonNet-ReqSendMapLoader-NeedPlayerPos:false :bNewExp: true"});
    EXPECT_FALSE(role->m_bNewExploreMap);
}

TEST_F(LogicCommonNetMapTest, WithThePositionLogOffNoPositionReportIsEverSent) {
    role->SetIsOpenRolePosLog(false);
    auto ack = Answer<Msg_S_C_AckFlyToMap>();
    ack.nMapID = 0;
    Net().ProcessMsg(&ack);
    ack.nMapID = 4;
    ack.bNewExploreMap = true;
    Net().ProcessMsg(&ack);
    Net().ReqSendMapLoader(4);
    Net().ReqChangeMainRolePos("tag", platform::Vector3{});
    EXPECT_TRUE(Sent<Msg_C_S_ReqChangeMainRolePos>().empty());
    // One comes from the flight to map 0 and one from the explicit request. The answer for map 4,
    // which is already current, adds none.
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 2u);
}

TEST_F(LogicCommonNetMapTest, TwoElementsOnOneTileKeepTheFirst) {
    SceneData scene;
    scene.nMapID = 40;
    scene.m_bAutoGenerateMap = true;
    SceneManager::GetInstance().FillSceneData(scene);
    role->SetUseServerMonster(true);
    // The role flew in: the generated map's refresh rolls nothing.
    GameLogicManager::GetInstance().m_nLastFlyMapID = 4;
    auto ack = Answer<Msg_S_C_AckMapElement>();
    ack.nMapID = 4;
    // The element list is optional in the answer, so it has to be created before points are pushed
    // into it.
    ack.vecElement.emplace();
    // Ids 1 and 2 compete for tile 7. Points are stored by tile index, so three elements leave two
    // entries, and id 1 stays because it came first.
    for (const auto& [tile, id] : {std::pair{7, 1}, std::pair{7, 2}, std::pair{8, 3}}) {
        S_SceneItemPoint point;
        point.m_iTileIndex = tile;
        point.m_iID = id;
        ack.vecElement->push_back(point);
    }
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    const auto& points = *GameLogicManager::GetInstance().m_DicSceneItemPoint;
    ASSERT_EQ(points.Count(), 2);
    EXPECT_EQ((*points.Find(7))->m_iID, 1);
    EXPECT_EQ((*points.Find(8))->m_iID, 3);

    // An answer for another map is ignored.
    ack.nMapID = 5;
    ack.vecElement->resize(1);
    EXPECT_FALSE(Net().OnMsgAckMapElement(&ack));
    EXPECT_EQ(points.Count(), 2);
}

TEST_F(LogicCommonNetMapTest, BossDropBoxesAreNumberedInDropListOrderSkippingEmptyRolls) {
    using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
    TableText drops(4);
    // Drops 1, 3 and 4 have a weight of 100000, which a roll of 0 meets. Drop 2 has 10, which its
    // roll of 50000 misses, so it yields no box.
    drops.Row({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1*5001*100000"}})
        .Row({{0, "2"}, {1, "1"}, {2, "1"}, {3, "1*5002*10"}})
        .Row({{0, "3"}, {1, "1"}, {2, "1"}, {3, "1*5003*100000"}})
        .Row({{0, "4"}, {1, "1"}, {2, "1"}, {3, "1*5004*100000"}});
    Registered<CDropItemTable>(drops);
    Registered<CSceneMapPointTable>(TableText(48).Row({{eSce_ID, "9"}, {eSce_BossDrop, "1|2|3|4"}}));
    // Per drop: the draw count and the weight; per box: angle and distance.
    Script({1, 0, 0, 250, 1, 50000, 1, 0, 90, 200, 1, 0, 180, 399});
    Net().ReqCreateBossDropBox(17, 4);
    ASSERT_EQ(Sent<Msg_C_S_CreateBossBox>().size(), 1u);
    const auto& boxes = Sent<Msg_C_S_CreateBossBox>()[0]->lstBoxInfo;
    EXPECT_EQ(Sent<Msg_C_S_CreateBossBox>()[0]->nMapPointID, 17);
    ASSERT_EQ(boxes.size(), 3u);
    const int32_t wantItems[] = {5001, 5003, 5004};
    // Tile numbers count the boxes made, not the drops: drop 2 gave nothing, so item 5003 of drop
    // 3 gets 40002 and not 40003.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i].nTileIndex, 40001 + static_cast<int32_t>(i));
        EXPECT_EQ(boxes[i].nPointID, boxes[i].nTileIndex);
        EXPECT_EQ(boxes[i].nID, wantItems[i]);
        // The scripted distances 250, 200 and 399, read as hundredths, lie between 2 and 4. The
        // small margin absorbs float rounding, which matters for the box at exactly 2.0.
        EXPECT_LE(std::hypot(boxes[i].fPosX, boxes[i].fPosZ), 4.0f + 1e-4f);
        EXPECT_GE(std::hypot(boxes[i].fPosX, boxes[i].fPosZ), 2.0f - 1e-4f) << "never within pick distance";
    }
    // The 14 scripted draws must be used up: four for each of the three boxes and two for the
    // empty roll, which asks for no angle or distance.
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(LogicCommonNetMapTest, RemovingAnElementNeedsAPointAndTheSendFlag) {
    // The first call has the send flag but no point, the second a point but no send flag; neither
    // may produce a message.
    Net().ReqDelElement(5, -1, false, true);
    Net().ReqDelElement(5, 3, false, false);
    EXPECT_EQ(SentCount(), 0u);
    // The third argument reaches the message as bCancel, while the fourth decides whether anything
    // is sent.
    Net().ReqDelElement(5, 3, true, true);
    ASSERT_EQ(Sent<Msg_C_S_ReqDelMapElement>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>()[0]->lOnlyID, 5);
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>()[0]->nMapPointID, 3);
    EXPECT_TRUE(Sent<Msg_C_S_ReqDelMapElement>()[0]->bCancel);
}

}  // namespace
}  // namespace tolvane
