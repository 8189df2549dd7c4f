/*
 * Follows the boxes dropped by a boss through the client. The server's answer fills the hub's list
 * of points, a load pass turns those points into items in the scene, and two requests send boxes
 * back to the server. The tests call the hub's message handler directly and place an awaited boss
 * by hand, then look at the list, the items, the tips and the sent messages. Hub and item manager
 * are shared objects, so a test that runs several cases clears them in between. The last test
 * stands apart and covers the server's tip box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "frame/GameModules.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "net/JasonMsgProcess.h"
#include "tables/CDropItemTable.h"
#include "tables/CEffectTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "testsupport/game/HubFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameEffectMgr.h"
#include "world/GameItemMgr.h"

namespace tolvane::test {
namespace {

class BossDropBoxTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        role->SetIsOpenBoss(true);
        // Two different texts, so that a test can tell from the shown tip which of the two rows
        // was picked.
        Registered<CStringTable>(
            TableText(4).Row({{0, "257"}, {2, "new boss drops"}}).Row({{0, "258"}, {2, "old boss drops"}}));
    }

    static GameItemMgr& Items() { return GameItemMgr::GetInstance(); }
    // One number serves as both tile index and point id. The defaults give a box that counts as
    // valid, so a test names an item or count only where it matters.
    static SBossBoxPoint Record(int32_t nPointID, float x, float z, int32_t nItemID = 5001, int32_t nCount = 1) {
        SBossBoxPoint box;
        box.nTileIndex = nPointID;
        box.nPointID = nPointID;
        box.fPosX = x;
        box.fPosZ = z;
        box.nID = nItemID;
        box.nItemCnt = nCount;
        return box;
    }
    // The message is a local, so the hub must have taken over all it needs by the time the handler
    // returns.
    static bool Answer(std::vector<SBossBoxPoint> boxes) {
        Msg_S_C_AckBossBox ack;
        ack.lstBoxInfo = std::move(boxes);
        return Hub().OnMsgAckBossBox(&ack);
    }
    // Writes the awaited boss straight into the hub, without a live boss point on the map. The
    // rotation of 45 is there to be recognised later in the boxes that take it over.
    static void AwaitBoss(float x, float z) {
        SceneItemPoint boss;
        boss.m_vTileCenter = {x, 0.0f, z};
        boss.m_type = eMatchType_BOSS;
        boss.m_iRotate = 45;
        Hub().m_BossScenePoint = boss;
    }
    // Counts only items flagged as boss drops and passes over empty entries; Items().Count() would
    // include other items too.
    static int32_t BossBoxes() {
        int32_t n = 0;
        for (const auto& pair : Items().ItemMgr())
            if (pair.Value && pair.Value->m_bBossDropBox) ++n;
        return n;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
};

TEST_F(BossDropBoxTest, AnEmptyAnswerWhileABossIsAwaitedPlaysTheEffectOnceAndTheNextPassClearsTheBoxes) {
    Registered<CEffectTable>(TableText(9).Row({{CEffectTable::eEff_ID, "1060"}, {CEffectTable::eEff_ResID, "7"}}));
    ASSERT_TRUE(Answer({Record(40001, 1.0f, 2.0f), Record(40002, 3.0f, 4.0f)}));
    Hub().LoadBossDropTreasureMapPointResource();
    ASSERT_EQ(BossBoxes(), 2);

    AwaitBoss(5.0f, 6.0f);
    // Effects are counted against this starting value, since the manager is shared and need not be
    // empty.
    const int32_t nEffects = GameEffectMgr::GetInstance().Count();
    // A missing message is refused and must not use up the awaited boss: the empty answer after it
    // still plays the effect.
    EXPECT_FALSE(Hub().OnMsgAckBossBox(nullptr));
    ASSERT_TRUE(Answer({}));
    EXPECT_EQ(GameEffectMgr::GetInstance().Count(), nEffects + 1);
    EXPECT_FALSE(Hub().m_bNewCreateBossBox);
    EXPECT_FALSE(Hub().m_BossScenePoint) << "the boss point is forgotten";
    ASSERT_TRUE(Answer({}));
    EXPECT_EQ(GameEffectMgr::GetInstance().Count(), nEffects + 1) << "once";

    // The empty answer changes only the hub's data; the two standing items go in this pass, which
    // finds no points for them any more.
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(BossBoxes(), 0);
    EXPECT_EQ(Items().Count(), 0) << "removed at once";
}

TEST_F(BossDropBoxTest, TheRouterHandsAnswer1081ToTheHub) {
    InstallGameModules();
    Msg_S_C_AckBossBox ack;
    // The router chooses the handler by this number, and a message built by hand does not carry it
    // yet.
    ack.m_sMsgHead.m_stMsgType = 1081;
    ack.lstBoxInfo = {Record(40001, 1.0f, 2.0f), Record(40002, 3.0f, 4.0f)};
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(ack));
    EXPECT_EQ(Hub().m_DicBossDropItemPoint.size(), 2u);
}

TEST_F(BossDropBoxTest, TheAnswerTakesTheBoxesWithTheAwaitedBossRotation) {
    // Placed before the answer, because the points copy the boss's rotation while the answer is
    // being handled.
    AwaitBoss(5.0f, 6.0f);
    ASSERT_TRUE(Answer({Record(40007, 1.0f, 2.0f, 5003, 4)}));
    ASSERT_EQ(Hub().m_DicBossDropItemPoint.size(), 1u);
    const SceneItemPoint& point = *Hub().m_DicBossDropItemPoint[0];
    EXPECT_EQ(point.m_iTileIndex, 40007);
    EXPECT_EQ(point.m_type, eMatchType_TreasureBoxBoss);
    EXPECT_EQ(point.m_iID, 5003);
    EXPECT_EQ(point.m_nCnt, 4);
    EXPECT_EQ(point.m_iRotate, 45);
    EXPECT_TRUE(Hub().m_bNewCreateBossBox);

    // With the switch off nothing spawns and the flag waits.
    role->SetIsOpenBoss(false);
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(BossBoxes(), 0);
    EXPECT_TRUE(Hub().m_bNewCreateBossBox);
}

TEST_F(BossDropBoxTest, ThePositionCheckSendsAtMostThirtyValidBoxes) {
    std::vector<SBossBoxPoint> boxes;
    boxes.push_back(Record(0, 1.0f, 1.0f));         // no point id
    boxes.push_back(Record(39000, 1.0f, 1.0f, 0));  // no item
    for (int32_t i = 0; i < 35; ++i) boxes.push_back(Record(40001 + i, 1.5f, 2.5f, 5001 + i, 3));
    ASSERT_TRUE(Answer(boxes));
    // The two invalid records stay in the list at 0 and 1, so index 5 holds 40004. The request
    // therefore starts with 40001, 40002, 40003 and 40005, which puts 40005 at index 3.
    Hub().m_DicBossDropItemPoint[5]->m_type = eMatchType_BOSS;  // not a box point
    // Inserted only after the type was changed, as it shifts the later entries by one: index 5
    // would then be 40003. The request has to step over the null.
    Hub().m_DicBossDropItemPoint.insert(Hub().m_DicBossDropItemPoint.begin() + 3, nullptr);
    Hub().ReqCheckBossBoxPos();
    const auto sent = Sent<Msg_C_S_ReqCheckBossBoxPos>();
    ASSERT_EQ(sent.size(), 1u);
    const auto& records = sent[0]->m_vBossBoxs;
    // 34 valid boxes remain, 35 less the one turned into a boss point, and the cap cuts them to
    // 30. Skipped entries do not use up places.
    ASSERT_EQ(records.size(), 30u);
    EXPECT_EQ(records[0].nPointID, 40001);
    EXPECT_EQ(records[3].nPointID, 40005) << "the non-box point is skipped";
    for (const SBossBoxPoint& record : records) {
        SCOPED_TRACE(record.nPointID);
        EXPECT_EQ(record.nTileIndex, record.nPointID);
        // The count is left at 0 in this request, although the list holds 3 for each box.
        EXPECT_EQ(record.nItemCnt, 0);
        // Item and point numbers were handed out in step, so 40005 must carry 5001 + 4 = 5005; a
        // mix-up between neighbouring boxes would show here.
        EXPECT_EQ(record.nID, 5001 + record.nPointID - 40001);
        EXPECT_FLOAT_EQ(record.fPosX, 1.5f);
        EXPECT_FLOAT_EQ(record.fPosZ, 2.5f);
    }
}

TEST_F(BossDropBoxTest, AStandingBoxMovesOnlyWhenBothItsXAndItsZDiffer) {
    struct Case {
        float x, z;
        platform::Vector3 want;
    } cases[] = {
        {3.0f, 9.0f, {3.0f, 0.0f, 4.0f}},  // x matches: stays
        {7.0f, 4.0f, {3.0f, 0.0f, 4.0f}},  // z matches: stays
        {7.0f, 9.0f, {7.0f, 0.0f, 9.0f}},  // both differ: moved
    };
    for (const Case& c : cases) {
        // The sums 12, 11 and 16 differ, so the trace tells the rows apart.
        SCOPED_TRACE(c.x + c.z);
        // Without clearing both the items and the list, the box of the previous row would still
        // stand under the same point number.
        Items().CleanUp(false);
        Hub().m_DicBossDropItemPoint.clear();
        // Created at (3, 4) under point 40001, the number used in the answer below, so the load
        // pass takes it for the box already standing there.
        const uint64_t uId =
            GameMain::GetInstance().CreateItem(5001, 1, 3.0f, 4.0f, 0.0f, 40001, true, 3.0f, true, false);
        ASSERT_TRUE(Answer({Record(40001, c.x, c.z, 5009, 6)}));
        Hub().LoadBossDropTreasureMapPointResource();
        const auto item = Items().Get(uId);
        ASSERT_TRUE(item);
        EXPECT_EQ(Items().Count(), 1) << "no second box";
        EXPECT_FLOAT_EQ(item->GetPos().x, c.want.x);
        EXPECT_FLOAT_EQ(item->GetPos().z, c.want.z);
        // Item and count follow the answer in all three rows, from 5001 to 5009 and from 1 to 6,
        // even where the position stays.
        EXPECT_EQ(item->m_uItemBaseID, 5009);
        EXPECT_EQ(item->m_ustItemCnt, 6);
    }
}

TEST_F(BossDropBoxTest, NewBoxesShowTheNewTipAndRecreatedOnesTheOldTip) {
    // An answer that arrives while a boss is awaited raises m_bNewCreateBossBox. The first load
    // pass shows the new tip and lowers the flag, so boxes made again later get the old one.
    AwaitBoss(0.0f, 0.0f);
    ASSERT_TRUE(Answer({Record(40001, 1.0f, 2.0f), Record(40002, 3.0f, 4.0f)}));
    Hub().LoadBossDropTreasureMapPointResource();
    ASSERT_EQ(BossBoxes(), 2);
    // One tip for the whole pass, though it created two boxes.
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Tips()[0], "new boss drops");
    EXPECT_FALSE(Hub().m_bNewCreateBossBox);
    // Each point now carries the id of its item, the link by which a box is later recognised as a
    // boss drop and its point removed.
    for (const auto& point : Hub().m_DicBossDropItemPoint) EXPECT_NE(point->m_uOnlyID, 0u);

    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(Tips().size(), 1u) << "nothing created, no tip";

    // Entering the map again: the items are gone, the list stays.
    Items().CleanUp(false);
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(BossBoxes(), 2);
    ASSERT_EQ(Tips().size(), 2u);
    EXPECT_EQ(Tips()[1], "old boss drops");
    EXPECT_TRUE(Hub().m_lstBossDropTips.empty());
}

TEST_F(BossDropBoxTest, PointsOfOpenedBoxesAndTheAwaitedBoss) {
    ASSERT_TRUE(Answer({Record(40001, 1.0f, 2.0f), Record(40002, 3.0f, 4.0f)}));
    // Set by hand, since no load pass has run; the first point is left without an item.
    Hub().m_DicBossDropItemPoint[1]->m_uOnlyID = 88;
    // 0 stands for "no item yet", so it must not match the first point.
    EXPECT_FALSE(Hub().IsBossDropPoint(0));
    EXPECT_TRUE(Hub().IsBossDropPoint(88));
    EXPECT_TRUE(Hub().RemoveSceneDropPoint(88));
    EXPECT_FALSE(Hub().RemoveSceneDropPoint(88));
    ASSERT_EQ(Hub().m_DicBossDropItemPoint.size(), 1u);

    // The server's removal of an opened box takes its point off the list and
    // leaves the map point of the same number alone.
    LoadMaps({{4, 1}});
    Hub().SetCurMapID(4);
    Hub().m_DicBossDropItemPoint[0]->m_uOnlyID = 77;
    Hub().m_DicSceneItemPoint->Add(40001, std::make_shared<SceneItemPoint>());
    Msg_S_C_AckDelMapElement removed;
    // The box point is found by this id; nMapPointID below is also the number of an ordinary map
    // point, which has to survive.
    removed.lOnlyID = 77;
    removed.nMapPointID = 40001;
    removed.bSucceed = true;
    EXPECT_TRUE(Net().OnMsgAckDelMapElement(&removed));
    EXPECT_TRUE(Hub().m_DicBossDropItemPoint.empty());
    EXPECT_TRUE(Hub().m_DicSceneItemPoint->ContainsKey(40001));

    ASSERT_TRUE(Answer({Record(40003, 1.0f, 2.0f)}));
    Hub().ClearBossDropItemPoint();
    EXPECT_TRUE(Hub().m_DicBossDropItemPoint.empty());

    // A live boss point becomes the awaited one as a copy.
    auto boss = std::make_shared<SceneItemPoint>();
    boss->m_iTileIndex = 12;
    boss->m_type = eMatchType_BOSS;
    boss->m_iID = 700;
    Hub().m_DicSceneItemPoint->Add(12, boss);
    Hub().CheckUpdateBossScenePoint(12);
    ASSERT_TRUE(Hub().m_BossScenePoint);
    // Shows that the awaited boss does not share data with the live point, and also turns the live
    // one into monster 701 for the quest case below.
    boss->m_iID = 701;
    EXPECT_EQ(Hub().m_BossScenePoint->m_iID, 700);
    // The quest monster of the current scene point brings no boxes.
    Registered<CSceneMapPointTable>(
        TableText(48).Row({{CSceneMapPointTable::eSce_ID, "9"}, {CSceneMapPointTable::eSce_QuestMonstrID, "701"}}));
    Hub().CurSceneMapPointID = 9;
    // The second check does more than decline the quest monster: it also drops the boss remembered
    // from the first one.
    Hub().CheckUpdateBossScenePoint(12);
    EXPECT_FALSE(Hub().m_BossScenePoint);
    // No point 13 was added to the map, and an unknown number leaves no boss awaited.
    Hub().CheckUpdateBossScenePoint(13);
    EXPECT_FALSE(Hub().m_BossScenePoint);

    // A flight forgets the awaited boss.
    AwaitBoss(1.0f, 1.0f);
    Net().ReqFlyToMap(3, false);
    EXPECT_FALSE(Hub().m_BossScenePoint);
}

TEST_F(BossDropBoxTest, TheExtendedRequestSendsHeldBoxesFirstAndSkipsTheirNumbers) {
    LoadMaps({{4, -2}});
    TableText drops(4);
    drops.Row({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1*5001*100000"}})
        .Row({{0, "2"}, {1, "1"}, {2, "1"}, {3, "1*5002*100000"}});
    Registered<CDropItemTable>(drops);
    Registered<CSceneMapPointTable>(
        TableText(48).Row({{CSceneMapPointTable::eSce_ID, "9"}, {CSceneMapPointTable::eSce_BossDrop, "1|2"}}));
    // Closes the chain that the request follows: map point 17 leads to scene row 9, whose "1|2"
    // names the two drop rows, and each of those yields one box.
    Registered<CMapPointTable>(TableText(16).Row({{0, "17"}, {CMapPointTable::eMap_NpcID, "9"}}));
    // Holding number 40002 leaves a gap on either side, so the new boxes have to be numbered
    // around it.
    ASSERT_TRUE(Answer({Record(40002, 6.0f, 7.0f, 5007)}));
    // The new boxes are laid out around this point, which is why the expected positions below
    // start from 10.
    Hub().m_vLastFlyPos = {10.0f, 0.0f, 10.0f};

    UseScript();
    // Per drop: the draw count and the weight; per box: direction x, z and
    // the distance as a fraction of the range.
    Script({1, 0, 3, 4});
    random->floats.push_back(0.5f);
    Script({1, 0, 0, -5});
    random->floats.push_back(1.0f);
    Net().ReqCreateBossDropBoxEx(17, 4);
    const auto sent = Sent<Msg_C_S_CreateBossBox>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nMapPointID, 17);
    const auto& boxes = sent[0]->lstBoxInfo;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].nPointID, 40002) << "the box already standing goes first";
    EXPECT_EQ(boxes[0].nID, 5007);
    EXPECT_FLOAT_EQ(boxes[0].fPosX, 6.0f);
    EXPECT_EQ(boxes[1].nPointID, 40001);
    EXPECT_EQ(boxes[1].nID, 5001);
    // The direction (3, 4) has length 5 and becomes (0.6, 0.8). The fraction 0.5 of the range from
    // 2 to 4 gives a distance of 3, so the box lies at x = 11.8 and z = 12.4.
    EXPECT_FLOAT_EQ(boxes[1].fPosX, 10.0f + 0.6f * 3.0f) << "direction (3, 4), distance 3 of [2, 4]";
    EXPECT_FLOAT_EQ(boxes[1].fPosZ, 10.0f + 0.8f * 3.0f);
    EXPECT_EQ(boxes[2].nPointID, 40003) << "40002 is taken";
    EXPECT_EQ(boxes[2].nTileIndex, 40003);
    // The direction (0, -5) becomes (0, -1) and the fraction 1.0 takes the full distance of 4, so
    // z = 6.
    EXPECT_FLOAT_EQ(boxes[2].fPosZ, 10.0f - 4.0f);
    // All queued integers were drawn, which confirms the number of draws per box.
    EXPECT_TRUE(random->ints.empty());
}

// The server's tip box that ends the session cannot be closed by its
// buttons; an ordinary one can.
TEST(ServerTipBoxTest, ABoxThatEndsTheSessionIsShownNotClosable) {
    // Boxes are kept in process-wide state and this test has no fixture, so it resets before and
    // after itself.
    platform::ResetProcessState();
    for (const bool bNotClose : {false, true}) {
        SCOPED_TRACE(bNotClose);
        Msg_S_C_Tips tip;
        tip.strText = "server says";
        tip.bNotClose = bNotClose;
        ASSERT_TRUE(LogicCommonNet::Instance().OnMsgTips(&tip));
        const auto& boxes = MessageBoxLogic::Boxes();
        ASSERT_FALSE(boxes.empty());
        // The box of the first round may still be in the list, so the newest is read from the end.
        EXPECT_EQ(boxes.back().strText, "server says");
        EXPECT_EQ(boxes.back().bNoClick, bNotClose);
    }
    platform::ResetProcessState();
}

}  // namespace
}  // namespace tolvane::test
