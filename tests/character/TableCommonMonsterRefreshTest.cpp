/*
 * Follows a monster point through its timed refresh: the role's record holds a due time per point,
 * the monster manager asks the server about due points of the current scene, and the answer
 * respawns them and sends the new element back for saving. Requests are seen by reading the
 * outgoing queue by message code, 112 for the refresh request and 45 for the save. The set-up puts
 * one point in each state: due here, due in another scene, and not yet due.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TableCommonFixture.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CServerTime.h"
#include "tables/CMapPointTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using test::TableText;

// Map 101 shows scene 11. Points 1 and 3 stand in scene 11, point 2 in scene
// 12; all are monster points of pool 20 (monster 3001).
class MonsterRefreshTest : public test::TableCommonFixture {
protected:
    // The message types are registered before the network helper starts, and the server time is
    // set before the due times are worked out from it, so that the three points fall on the
    // intended side of now.
    void SetUp() override {
        TableCommonFixture::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
        using enum CMapPointTable::eMapPointCSV_Enum;
        Registered<CWorldMapCfgTable>(
            TableText(56).Row({{eWor_MapId, "101"}, {eWor_SceneID, "11"}, {eWor_RandMonsterMaxLevel, "4"}}));
        Registered<CSceneMapPointTable>(TableText(48)
                                            .Row({{eSce_ID, "4"}, {eSce_NPCIDs, "501"}})
                                            .Row({{eSce_ID, "20"}, {eSce_MonsterIDs, "3001"}}));
        TableText points(16);
        const std::pair<const char*, const char*> rows[] = {{"1", "11"}, {"2", "12"}, {"3", "11"}};
        for (const auto& [id, scene] : rows)
            points.Row({{eMap_ID, id}, {eMap_SceneID, scene}, {eMap_MatchType, "Monster"}, {eMap_NpcID, "20"}});
        Registered<CMapPointTable>(points);
        Fog(101);

        GameDateTime start;
        ASSERT_TRUE(GameDateTime::FromParts(2024, 2, 4, 9, 0, 0, start));
        CServerTime::Instance().SetServerTime_Local(start);
        m_lNow = CServerTime::Instance().GetNowTime(false);
        GameLogicManager::GetInstance().SetCurMapID(101);
        role->m_bIsRefStationModel = true;
        Master().AddMatRefTime(1, m_lNow);       // due this second
        Master().AddMatRefTime(2, m_lNow - 60);  // due, but another scene
        Master().AddMatRefTime(3, m_lNow + 60);  // not due yet
    }

    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // Copies the matching messages without removing them, so a test that runs a second update has
    // to clear the queue itself.
    static std::vector<std::shared_ptr<MsgBase>> Queued(int32_t code) {
        std::vector<std::shared_ptr<MsgBase>> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (msg && msg->m_sMsgHead.m_stMsgType == code) found.push_back(msg);
        return found;
    }
    // Gives an empty list unless exactly one request is queued, so a doubled request fails the
    // comparison just as a missing one does. The cast relies on code 112 belonging to this message
    // type.
    static std::vector<int64_t> AskedIds() {
        const auto queued = Queued(112);
        if (queued.size() != 1) return {};
        return std::static_pointer_cast<Msg_C_S_ReqUpdateMonster>(queued[0])->lstMonsterID;
    }

    int64_t m_lNow = 0;
};

TEST_F(MonsterRefreshTest, ADuePointOfThisSceneIsAskedForEverySecondUntilTheAnswer) {
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_EQ(AskedIds(), std::vector<int64_t>{1});

    // Nothing marks the point as asked.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_EQ(AskedIds(), std::vector<int64_t>{1});
}

// Each block takes away one condition while point 1 stays due, so the empty queue comes from that
// condition.
TEST_F(MonsterRefreshTest, NothingIsAskedOutsideTheStationRefreshModeOrWithoutAMap) {
    role->m_bIsRefStationModel = false;
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_TRUE(Queued(112).empty());

    role->m_bIsRefStationModel = true;
    GameLogicManager::GetInstance().SetCurMapID(0);
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_TRUE(Queued(112).empty());

    GameLogicManager::GetInstance().SetCurMapID(555);  // no world-map row
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_TRUE(Queued(112).empty());
}

TEST_F(MonsterRefreshTest, TheAnswerRespawnsThePointAndStoresItsNewElement) {
    Msg_S_C_AckUpdateMonster ack;
    ack.nResult = 0;
    ack.lstMonsterID = {1};
    LogicCommonNet::Instance().OnMsgAckUpdateMonster(&ack);

    // Answering for point 1 drops its due time alone; point 3 keeps its own.
    EXPECT_FALSE(Master().IsHaveMatRefTime(1));
    EXPECT_TRUE(Master().IsHaveMatRefTime(3));
    auto monster = GameMonsterMgr::GetInstance().Get(1);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_nMonsterID, 3001);
    EXPECT_TRUE(monster->m_bCheckMessage) << "spawned with the timed flag";
    const auto saved = Queued(45);
    // Stops the test here if nothing was saved, as saved[0] below would read past the end.
    ASSERT_EQ(saved.size(), 1u);
    const auto& element = *std::static_pointer_cast<Msg_C_S_ReqSaveMapElement>(saved[0]);
    ASSERT_TRUE(element.vecElement.has_value());
    ASSERT_EQ(element.vecElement->size(), 1u);
    EXPECT_EQ((*element.vecElement)[0].m_iID, 3001);
    EXPECT_EQ((*element.vecElement)[0].m_iTileIndex, 1);
    EXPECT_EQ(element.nElementMaxCount, 1);

    // With the point refreshed nothing is due in this scene any more.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    // Point 2 is still overdue but stands in scene 12, and point 3 has 60 seconds to go.
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
    EXPECT_TRUE(Queued(112).empty());
}

TEST_F(MonsterRefreshTest, AFailedAnswerOrABadIdChangesNothing) {
    Msg_S_C_AckUpdateMonster ack;
    // Result 0 respawned the point in the test above; with 3 the due time stays, so the point
    // remains open for the next request.
    ack.nResult = 3;
    ack.lstMonsterID = {1};
    LogicCommonNet::Instance().OnMsgAckUpdateMonster(&ack);
    // Id 0 names no point and is passed directly to the manager, without an answer message around
    // it.
    GameMonsterMgr::GetInstance().AckUpdateMonster(0);
    EXPECT_TRUE(Master().IsHaveMatRefTime(1));
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_TRUE(Queued(45).empty());
}

}  // namespace
}  // namespace tolvane
