/*
 * These tests send task, achievement, bounty and quest requests over the loopback socket and feed
 * back canned answers. A test calls a manager or TaskPoolNet, runs frames with ServerGets until
 * the request has arrived, and then checks its code and JSON text. Answer then delivers a reply
 * and runs frames until it is routed, so the expectations after it see its effects on the role,
 * the tips, the refresh flag and the dialog. The request lock runs through most of the tests:
 * LogicCommonNet::IsLock() reads it and IsLock(bool) sets it. Tests that send no request of their
 * own set the lock by hand, so that its release can be seen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ServerRoadFixture.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskMgr.h"
#include "features/activities/TaskPoolNet.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "player/CMainRole.h"
#include "tables/CAchievementTables.h"
#include "tables/CItemTable.h"
#include "tables/CQuestTable.h"
#include "tables/CTaskTable.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class TaskNetTest : public ServerRoadTest {
protected:
    // Achievement rows: id, type key, counter index, target, claim-mark index.
    struct AchRow {
        int32_t nID;
        const char* type;
        int32_t nTaskID;
        int32_t nValue;
        int32_t nFinishTaskID;
    };
    // The text is as wide as the last column, eAch_AddExp, plus one, although only five of the
    // columns are filled here.
    static void LoadAchievements(std::initializer_list<AchRow> rows) {
        TableText text(CAchievementTable::eAch_AddExp + 1);
        for (const AchRow& row : rows)
            text.Row({{CAchievementTable::eAch_ID, std::to_string(row.nID)},
                      {CAchievementTable::eAch_Type, row.type},
                      {CAchievementTable::eAch_TaskID, std::to_string(row.nTaskID)},
                      {CAchievementTable::eAch_Value, std::to_string(row.nValue)},
                      {CAchievementTable::eAch_FinishTaskID, std::to_string(row.nFinishTaskID)}});
        Registered<CAchievementTable>(text);
    }
    static GameQuestMgr& Counters() { return GameQuestMgr::GetInstance(); }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    static NpcChatDialogLogic& Dialog() { return *Window<NpcChatDialogLogic>(); }

    // A server binary body of one compressed block: its compressed length,
    // the plain length and the bytes.
    static std::vector<uint8_t> CompressedBlock(std::string_view text) {
        const auto plain = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        const auto packed = LogicCommonNet::GetServerCompress(plain);
        EXPECT_TRUE(packed.has_value());
        // The body starts with two 4-byte lengths, so the packed bytes begin at offset 8. For the
        // 25-character text {"1QD":5,"2NW":[0,1,0,0]}, bytes 4 to 7 hold 25 and bytes 0 to 3 hold
        // the size after packing.
        std::vector<uint8_t> body(8 + packed->size());
        const int32_t nCom = static_cast<int32_t>(packed->size());
        const int32_t nData = static_cast<int32_t>(text.size());
        std::memcpy(body.data(), &nCom, 4);
        std::memcpy(body.data() + 4, &nData, 4);
        std::memcpy(body.data() + 8, packed->data(), packed->size());
        return body;
    }
};

// ---- achievements ----------------------------------------------------------------------

TEST_F(TaskNetTest, AnAchievementIsClaimedOnlyWhenDueAndNotClaimedYet) {
    LoadAchievements({{1, "Map", 10, 5, 20},      // claimed already
                      {2, "LunJian", 11, 5, 21},  // a rank: 0 is no rank
                      {3, "LunJian", 12, 5, 22},  // rank 3 of the best 5
                      {4, "Map", 13, 5, 23}});    // 4 of 5
    // Counter 10 stands at 9 of 5, so only the mark at index 20 stops row 1, and -1 there counts
    // as claimed just as a positive value would. For "LunJian" a lower value is better: rank 3 is
    // within the best 5, while for "Map" 4 of 5 is still short.
    Counters().SetAch_Server(10, 9);
    Counters().SetAch_Server(20, -1);
    Counters().SetAch_Server(12, 3);
    Counters().SetAch_Server(13, 4);
    // The due row 3 comes last on purpose. Its claim takes the lock, and had it gone first, the
    // lock alone could have kept the other three from sending.
    for (int32_t nAchID : {1, 2, 4, 3}) GameAchieveMgr::GetInstance().DoneAchieve(nAchID);
    ASSERT_TRUE(ServerGets(38));
    // The extra frames give an unwanted second claim time to arrive before the requests are
    // counted.
    for (int i = 0; i < 5; ++i) Frame();
    const auto claims = Received(38);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].BodyText(), R"({"1AD":"3"})");
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the claim holds the lock until its answer";
}

TEST_F(TaskNetTest, AClaimWithAnIndexPastTheCountersIsLoggedAndSendsNothing) {
    // Each row breaks one index: row 1 has its counter at 500, row 2 has a usable counter 4 but
    // its claim mark at 777. The logged id is the bad index, not the achievement's own id.
    LoadAchievements({{1, "Map", 500, 1, 3}, {2, "Map", 4, 1, 777}});
    GameAchieveMgr::GetInstance().DoneAchieve(1);
    GameAchieveMgr::GetInstance().DoneAchieve(2);
    EXPECT_TRUE(log.Contains("m_nTaskID out range,id = 500"));
    EXPECT_TRUE(log.Contains("m_nFinishTaskID out range,id = 777"));
    // A claim that goes out holds the lock, so a free lock here shows that neither call got as far
    // as sending.
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(TaskNetTest, ClaimAnswersTipTheirResultAndAlwaysReleaseTheLock) {
    NumberedStrings({305, 320, 140, 299});
    struct Case {
        const char* result;
        std::vector<std::string> tips;
        bool bRefresh;
    };
    // Only result 0 asks for a UI refresh, and it shows no tip. Results 1 and 3 share a text.
    const Case cases[] = {{"0", {}, true},        {"1", {"#305"}, false},  {"3", {"#305"}, false},
                          {"8", {"#320"}, false}, {"16", {"#140"}, false}, {"5", {"#299"}, false}};
    for (const Case& c : cases) {
        // Tips and the refresh flag outlast an answer, so both are reset for each case. Otherwise
        // the refresh of result 0 would still be set when result 1 is checked.
        MessageTipsLogic::Clear();
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        // No claim is sent in this test, so the lock is taken by hand. Without this line the
        // release check below would pass even if the answer never touched the lock.
        LogicCommonNet::IsLock(true);
        AnswerText(1038, std::string(R"({"1AD":"3","2RT":")") + c.result + R"("})");
        EXPECT_EQ(Tips(), c.tips) << "result " << c.result;
        EXPECT_EQ(UIUpdate::Instance().m_bNeedUpdateUI, c.bRefresh) << "result " << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "result " << c.result;
    }
}

TEST_F(TaskNetTest, ALevelAnswerStoresTheServersLevelsWhateverItsResult) {
    WorldQueries::LoadStrings({{457, "#457"}, {140, "#140"}, {272, "{0}+{1}"}});
    // Result 8 brings the tip #457, yet level 6, reward level 4 and experience 1234 are stored all
    // the same.
    AnswerText(1554, R"({"1RT":"8","2AL":"6","3AR":"4","4AP":"1234","5AP":"50"})");
    EXPECT_EQ(role->GetAchLevel(), 6);
    EXPECT_EQ(role->GetAchRewardLevel(), 4);
    EXPECT_EQ(role->GetAchExp(), 1234);
    EXPECT_EQ(Tips(), std::vector<std::string>{"#457"});
}

// ---- the task pool ---------------------------------------------------------------------

TEST_F(TaskNetTest, TwoQuickCompletionsSendOneRequestAndItsRefusalsTip) {
    NumberedStrings({780, 305, 299});
    GameTaskMgr::GetInstance().DoneTask(12);
    GameTaskMgr::GetInstance().DoneTask(12);
    ASSERT_TRUE(ServerGets(31));
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(Received(31).size(), 1u) << "the second press finds the lock held";
    EXPECT_EQ(Received(31)[0].BodyText(), R"({"1TX":"12"})");

    // Each answer has to come before the next DoneTask, because it frees the lock that would
    // otherwise swallow the call. The results 4, 3 and 7 lead to the tips #780, #305 and #299,
    // which pile up in that order for the single check below.
    AnswerText(1031, R"({"1TO":{"1TE":"1","2TD":"12"},"2TX":"12","3RT":"4"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    GameTaskMgr::GetInstance().DoneTask(12);
    AnswerText(1031, R"({"1TO":{"1TE":"1","2TD":"12"},"2TX":"12","3RT":"3"})");
    GameTaskMgr::GetInstance().DoneTask(12);
    AnswerText(1031, R"({"1TO":{"1TE":"1","2TD":"12"},"2TX":"12","3RT":"7"})");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"#780", "#305", "#299"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The last request may still be on its way to the server.
    ASSERT_TRUE(ServerGets(31, 3));
    EXPECT_EQ(Received(31).size(), 3u);
}

TEST_F(TaskNetTest, AScoreGiftAnswerReplacesTheScoreOnlyWhenItSucceeds) {
    role->SetTaskScore(40);
    TaskPoolNet::Instance().ReqTaskScoreReward(2);
    ASSERT_TRUE(ServerGets(342));
    EXPECT_EQ(Received(342)[0].BodyText(), R"({"1ID":"2"})");
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the score gift takes no lock";

    // Both answers carry the same score of 90 and the same flags and differ only in 1RT. The
    // refused one must leave the 40 set at the start.
    AnswerText(1562, R"({"1RT":"1","2TS":{"1TS":"90","2SR":[1,1,0,0,0]}})");
    EXPECT_EQ(role->GetTaskScore(), 40);
    EXPECT_FALSE(role->IsFinishTaskScore(1));
    AnswerText(1562, R"({"1RT":"0","2TS":{"1TS":"90","2SR":[1,1,0,0,0]}})");
    EXPECT_EQ(role->GetTaskScore(), 90);
    // The argument is a zero-based place in 2SR: in [1,1,0,0,0] places 0 and 1 are taken and place
    // 2 is not.
    EXPECT_TRUE(role->IsFinishTaskScore(1));
    EXPECT_FALSE(role->IsFinishTaskScore(2));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

// ---- bounties --------------------------------------------------------------------------

TEST_F(TaskNetTest, BountyAnswersStoreTheNextBountyAndTipRefusedRefreshes) {
    NumberedStrings({1351, 693, 306, 1404});
    TaskPoolNet::Instance().ReqTaskReward(77);
    TaskPoolNet::Instance().ReqTaskRewardRef();
    // 348 is the code of the refresh, the later of the two requests. Waiting for it covers the
    // hand-in 341 as well, which is why the next line can read the first 341 without a wait of its
    // own.
    ASSERT_TRUE(ServerGets(348));
    EXPECT_EQ(Received(341)[0].BodyText(), R"({"1TD":"77"})");
    AnswerText(1561, R"({"1RT":"0","2RK":{"1TD":"78","2CT":"2"}})");
    ASSERT_NE(role->GetRewardTaskInfo(), nullptr);
    EXPECT_EQ(role->GetRewardTaskInfo()->GetTaskID(), 78);
    EXPECT_EQ(role->GetRewardTaskInfo()->GetCount(), 2);
    AnswerText(1561, R"({"1RT":"2","2RK":{"1TD":"79","2CT":"0"}})");
    EXPECT_EQ(role->GetRewardTaskInfo()->GetTaskID(), 78) << "a refused hand-in changes nothing";

    // The lock is taken anew for each result, so each answer has to release it itself.
    for (const char* result : {"1", "2", "3", "4", "5", "6"}) {
        LogicCommonNet::IsLock(true);
        AnswerText(1570, std::string(R"({"1RT":")") + result + R"("})");
        EXPECT_FALSE(LogicCommonNet::IsLock()) << result;
    }
    // With 2 and 6 silent, the four tips belong to the results 1, 3, 4 and 5 in that order. Tips
    // are not cleared in this test, so the list also shows that the two 1561 answers added none.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"#1351", "#693", "#306", "#1404"})) << "2 and 6 show nothing";
}

// ---- quests ----------------------------------------------------------------------------

TEST_F(TaskNetTest, TheQuestCheckSendsTheGroundPlanePositionAndWaitsForAFreeLock) {
    LogicCommonNet::IsLock(true);
    // This position differs from the one sent below, so the received text tells which of the two
    // checks got through.
    TaskPoolNet::Instance().ReqCheckQuest(4, 300, 2, {1.0f, 2.0f, 3.0f}, true, false);
    LogicCommonNet::IsLock(false);
    TaskPoolNet::Instance().ReqCheckQuest(4, 300, 2, {10.0f, 3.0f, 25.0f}, true, false);
    ASSERT_TRUE(ServerGets(105));
    for (int i = 0; i < 5; ++i) Frame();
    const auto checks = Received(105);
    ASSERT_EQ(checks.size(), 1u) << "the check while the lock was held is dropped";
    // 5PY carries the third coordinate: {10, 3, 25} goes out as 10 and 25, and the height 3 is
    // left out. The two bools travel as "1" and "0".
    EXPECT_EQ(checks[0].BodyText(), R"({"1RT":"4","2TD":"300","3CT":"2","4PX":"10","5PY":"25","6CR":"1","7CA":"0"})");
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the check does not take the lock";
}

TEST_F(TaskNetTest, ACheckAnswerOfAnotherRequestTypeOnlyReleasesTheLock) {
    TableText quests(CQuestTable::eQue_IsHideQuest + 1);
    quests.Row({{CQuestTable::eQue_ID, "40"}});
    Registered<CQuestTable>(quests);
    LogicCommonNet::IsLock(true);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // The two answers differ only in 3RT. Type 2 frees the lock and leaves the refresh flag alone,
    // while type 1 for the same quest sets it.
    AnswerText(1206, R"({"1RT":"0","2QD":"40","3RT":"2"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);
    AnswerText(1206, R"({"1RT":"0","2QD":"40","3RT":"1"})");
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(TaskNetTest, MapPointNpcPairsRecordTheShownFlagsOfPositiveIds) {
    LogicCommonNet::IsLock(true);
    // 2NW is read as pairs of NPC id and shown flag: (7,1), (8,0), (9,-2). The 11 is left without
    // a partner.
    Answer(MakeFrame(1213, CompressedBlock(R"({"1QD":5,"2NW":[7,1,8,0,9,-2,11]})")));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Master().IsHaveTaskNpc(7));
    EXPECT_TRUE(Master().IsShowTaskNpc(7));
    EXPECT_TRUE(Master().IsHaveTaskNpc(8));
    EXPECT_FALSE(Master().IsShowTaskNpc(8));
    EXPECT_TRUE(Master().IsShowTaskNpc(9)) << "any value but 0 shows";
    EXPECT_FALSE(Master().IsHaveTaskNpc(11)) << "the odd trailing entry is no pair";

    Answer(MakeFrame(1213, CompressedBlock(R"({"1QD":5,"2NW":[0,1,0,0]})")));
    // Both pairs of this answer have id 0 and are skipped. The count stays 3, so the answer also
    // keeps the NPCs recorded before.
    EXPECT_EQ(Master().m_dicTaskNpc.Count(), 3);
    EXPECT_FALSE(Master().IsHaveTaskNpc(0));
}

TEST_F(TaskNetTest, AMapPointNpcBlockThatDoesNotInflateIsLoggedAndRecordsNothing) {
    std::vector<uint8_t> body(8);
    // The header agrees with the four bytes that follow, so the block fails on its content and not
    // on its length. The lock must be released on this path too.
    const int32_t nCom = 4, nData = 40;
    std::memcpy(body.data(), &nCom, 4);
    std::memcpy(body.data() + 4, &nData, 4);
    body.insert(body.end(), {1, 2, 3, 4});
    LogicCommonNet::IsLock(true);
    Answer(MakeFrame(1213, body));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Master().m_dicTaskNpc.Count(), 0);
    EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty());
}

TEST_F(TaskNetTest, AnAutomaticTalkOfAnOrdinaryQuestShowsNothingButEndsTheWait) {
    TableText quests(CQuestTable::eQue_IsHideQuest + 1);
    // Quest 40 is the ordinary one. Quest 41 has eQue_SpecialRequire set and a tip text, which
    // lets its automatic talk open the dialog.
    quests.Row({{CQuestTable::eQue_ID, "40"}, {CQuestTable::eQue_Talk, "900"}});
    quests.Row({{CQuestTable::eQue_ID, "41"},
                {CQuestTable::eQue_Talk, "901"},
                {CQuestTable::eQue_SpecialRequire, "True"},
                {CQuestTable::eQue_TipsInfo, "去找铁匠"}});
    Registered<CQuestTable>(quests);
    using T = CTaskTable;
    // A talk is found through eTas_PlotID, which matches the quest's eQue_Talk: 900 for quest 40
    // and 901 for quest 41.
    Registered<T>(
        TableText(T::eTas_IsEvent + 1)
            .Row({{T::eTas_ID, "1"}, {T::eTas_PlotID, "900"}, {T::eTas_Index, "1"}, {T::eTas_Quest, "Go on."}})
            .Row({{T::eTas_ID, "2"},
                  {T::eTas_PlotID, "901"},
                  {T::eTas_Index, "1"},
                  {T::eTas_Quest, "Mind the smith."}}));
    // The wait flag is set by hand, since no quest request is sent here. The answer must clear it
    // even though it shows nothing.
    GameQuestMgr::GetInstance().IsSendMsg(true);
    AnswerText(1214, R"({"1ID":"40","2AT":"1"})");
    EXPECT_FALSE(GameQuestMgr::GetInstance().IsSendMsg());
    EXPECT_FALSE(Dialog().IsShow());
    EXPECT_TRUE(Tips().empty());

    AnswerText(1214, R"({"1ID":"41","2AT":"1"})");
    EXPECT_TRUE(Dialog().IsShow());
    // The dialog keeps the talk id 901, not the quest id 41.
    EXPECT_EQ(Dialog().m_nCurTaskID, 901);
    EXPECT_EQ(Tips(), std::vector<std::string>{"去找铁匠"});
    // The dialog is closed first, so that its showing again can only come from the next answer.
    // With 2AT at 0 the talk is not automatic, and the ordinary quest 40 opens it as well.
    Dialog().Close();
    AnswerText(1214, R"({"1ID":"40","2AT":"0"})");
    EXPECT_TRUE(Dialog().IsShow());
    EXPECT_EQ(Dialog().m_nCurTaskID, 900);
    EXPECT_EQ(Dialog().m_pQuest, CQuestTable::Instance()->GetQuestPair(40));
}

TEST_F(TaskNetTest, ATaskMonsterAnswerAddsTheMonsterToItsMap) {
    AnswerText(1211, R"({"1MD":"3","2TM":{"1OD":"5001","2PX":"1.5","3PY":"-2","4MF":"2","5SD":"4"}})");
    // Map id 0 is refused: the monster 5002 must not be found under it afterwards.
    AnswerText(1211, R"({"1MD":"0","2TM":{"1OD":"5002","2PX":"1","3PY":"1","4MF":"1","5SD":"1"}})");
    const auto monster = Master().GetTaskMonsterInfo(3, 5001);
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(monster->m_fPosX, 1.5f);
    EXPECT_FLOAT_EQ(monster->m_fPosY, -2.0f);
    EXPECT_EQ(monster->GetMonsterDiff(), 2);
    EXPECT_EQ(monster->m_nStationID, 4);
    EXPECT_EQ(Master().GetTaskMonsterInfo(0, 5002), nullptr);
}

}  // namespace
}  // namespace tolvane::test
