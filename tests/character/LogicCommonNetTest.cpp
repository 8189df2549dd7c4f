/*
 * Checks the account, quest, shop and error side of the common network logic: what an answer
 * changes on the role and the managers, which tip or box it shows, and which request goes out.
 * Requests and answers meet in one global lock, which a caller takes before sending and an answer
 * or a timeout frees. Answers are fed to Net().ProcessMsg, except in the router case, which
 * installs the handlers first and sends them through JasonMsgProcess. Tips, message boxes and the
 * UI refresh flag are shared, so cases clear them where an earlier step would hide the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LogicCommonNetFixture.h"
#include "account/BullLogic.h"
#include "account/LoginNet.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/OtherDataInfo.h"
#include "core/CMD5DLL.h"
#include "core/GlobleConfig.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "messages/AdvertMessages.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/TaskMessages.h"
#include "net/JasonMsgProcess.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/WindowTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class LogicCommonNetTest : public test::LogicCommonNetFixture {
protected:
    // A feature request that follows the lock's contract.
    static void ClickBoxShop() {
        // The caller tests and takes the lock itself before it sends. A click that finds the lock
        // held returns without a tip, which is why the tip count stays 0 below.
        if (LogicCommonNet::IsLock()) return;
        LogicCommonNet::IsLock(true);
        Net().ReqCreateBoxShop(7);
    }
    // One frame of the game driver.
    static void Frame(float fElsp) { GameMain::GetInstance().SingletonUpdate(1.0f, fElsp); }
};

TEST_F(LogicCommonNetTest, TheLockDropsASecondRequestAndFreesItselfAfterTwoTickingSeconds) {
    // The main city's music waits a fixed time between its pieces: no draw.
    const float fMax = GlobleConfig::s_fIntervalRandomMax;
    // This bound is static and outlives the case, so its old value is kept above and put back on
    // the last line.
    GlobleConfig::s_fIntervalRandomMax = GlobleConfig::s_fIntervalRandomMin;
    // The lock counts down in this state but not in eLoading, so the state has to be set before
    // the first frame runs.
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    ClickBoxShop();
    ClickBoxShop();
    EXPECT_EQ(Sent<Msg_C_S_ReqCreateBoxShop>().size(), 1u) << "the second click of the frame is dropped";
    EXPECT_EQ(Tips().size(), 0u) << "silently";

    // The answer is lost: 1.5 s of ticking frames, then a scene load that
    // keeps the remaining half second however long it takes.
    for (int i = 0; i < 3; ++i) Frame(0.5f);
    // Three frames of 0.5 s leave 0.5 s of the 2 s, so the lock still holds and this click is
    // dropped as well.
    ClickBoxShop();
    GameMain::GetInstance().SwitchGameState(eGameState::eLoading);
    // Ten seconds pass here, five times the whole lock time, and the remaining 0.5 s is untouched.
    for (int i = 0; i < 20; ++i) Frame(0.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ClickBoxShop();
    EXPECT_EQ(Sent<Msg_C_S_ReqCreateBoxShop>().size(), 1u);

    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // This frame uses up the last 0.5 s, and the lock frees itself without an answer.
    Frame(0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    ClickBoxShop();
    EXPECT_EQ(Sent<Msg_C_S_ReqCreateBoxShop>().size(), 2u) << "the next request goes out";

    // Setting the lock while it is held restarts the full 2 seconds.
    Frame(1.5f);
    // Only 0.5 s was left at this point. Without the restart the next 1.5 s would free the lock;
    // with it 0.5 s remains after them, and the frame of 0.5 s that follows ends it.
    LogicCommonNet::IsLock(true);
    Frame(1.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Frame(0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The checks above are EXPECTs, so a failed one still reaches this line. An ASSERT would leave
    // the changed bound to later cases.
    GlobleConfig::s_fIntervalRandomMax = fMax;
}

TEST_F(LogicCommonNetTest, ServerDataInflatesWithinItsLengthOrNotAtAll) {
    const std::vector<uint8_t> plain(100, 'a');
    const auto packed = CMD5DLL::Compress(plain, LogicCommonNet::kMaxServerDataLength);
    ASSERT_TRUE(packed);
    EXPECT_EQ(LogicCommonNet::GetServerUnCompress(*packed, 0), plain) << "0: no length check";
    EXPECT_EQ(LogicCommonNet::GetServerUnCompress(*packed, 100), plain);

    // Capturing starts after the two successful calls, so the lines found below come from the
    // refused blocks.
    test::CapturedLog log;
    // The block inflates to 100 bytes but 99 are announced, and a mismatch yields no data rather
    // than a cut block. The log names the real length first, then the expected one.
    EXPECT_FALSE(LogicCommonNet::GetServerUnCompress(*packed, 99));
    EXPECT_TRUE(log.Contains("GetServerUnCompress 100 != 99"));
    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(LogicCommonNet::GetServerUnCompress(junk, 0));
    EXPECT_TRUE(log.Contains("GetServerUnCompress buff == null"));

    // A block that would inflate past the 4 MiB a snapshot may have is refused.
    const std::vector<uint8_t> huge(LogicCommonNet::kMaxServerDataLength + 1, 0);
    // The input is one byte over the limit passed here and still packs, so this limit does not
    // apply to the input. Zeros shrink to very little, which makes a small block with an oversized
    // content.
    const auto bomb = CMD5DLL::Compress(huge, LogicCommonNet::kMaxServerDataLength);
    ASSERT_TRUE(bomb);
    // With 0 as the expected length there is no length check, so the size limit alone has to
    // refuse the block.
    EXPECT_FALSE(LogicCommonNet::GetServerUnCompress(*bomb, 0));
    // The wrapper must give the same bytes as the direct call. A failure would turn into an empty
    // vector and fail the comparison instead of reading an empty result.
    EXPECT_EQ(LogicCommonNet::GetServerCompress(plain).value_or(std::vector<uint8_t>{}), *packed);
}

TEST_F(LogicCommonNetTest, RenameAnswersTipByResultAndAlwaysFreeTheLock) {
    LoadStrings({{314, "no level"}, {299, "relogin"}, {359, "five"}, {337, "taken"}});
    struct Case {
        int32_t nResult;
        std::vector<std::string> tips;
    };
    // Results 13, 25, 26 and 77 show strings 314, 359, 337 and 299; 27 looks for string 358, which
    // is not loaded. The success case stands last because it names the role "Li", and the refusals
    // before it expect the name to be still empty.
    const Case cases[] = {{13, {"no level"}}, {25, {"five"}}, {26, {"taken"}}, {27, {}}, {77, {"relogin"}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        auto ack = Answer<Msg_S_C_Ack_ReName>();
        ack.nResult = c.nResult;
        ack.strName = "Li";
        EXPECT_TRUE(Net().ProcessMsg(&ack));
        EXPECT_EQ(Tips(), c.tips) << "string 358 is empty here: no tip";
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_EQ(role->Name(), c.nResult == 0 ? "Li" : "");
    }
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    // A role with a name is never renamed; an empty name is never asked for.
    Net().ReqReName("Wang");
    Net().ReqReName("");
    EXPECT_EQ(SentCount(), 0u);
    // The name "Li" from the loop blocked the first request above, so it is cleared before the one
    // that may go out.
    role->SetName("");
    Net().ReqReName("Wang");
    ASSERT_EQ(Sent<Msg_C_S_ReqReName>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqReName>()[0]->strName, "Wang");
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the rename takes no lock";
}

TEST_F(LogicCommonNetTest, TheDataErrorStopsTheGameAndShowsItsBoxOnlyOnceTheRoleExists) {
    LoadStrings({{127, "data error {0}"}, {74, "warning"}});
    test::TableWindow<BullLogic>().m_strGroupNubmer = "555";
    // Without a main role the error still stops the game but shows no box. The fixture keeps its
    // own pointer to the role, so it can be put back below.
    GameMain::m_GameMainPlayer.reset();
    LogicCommonNet::GameError(false);
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());

    GameMain::m_GameMainPlayer = role;
    LoginNet::GetInstance().m_strTmpAccount = "acc9";
    auto error = Answer<Msg_S_C_DataError>();
    EXPECT_TRUE(Net().ProcessMsg(&error));
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "warning");
    // The text comes from string 127 with the group number 555 in place of {0}, followed by a line
    // with the account taken from LoginNet.
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "data error 555\nID:acc9");
}

TEST_F(LogicCommonNetTest, AServerTipThatMayNotBeClosedEndsTheSession) {
    LoadStrings({{74, "warning"}});
    auto tip = Answer<Msg_S_C_Tips>();
    tip.bTips = true;
    tip.strText = "hello";
    Net().ProcessMsg(&tip);
    EXPECT_EQ(Tips(), std::vector<std::string>{"hello"});
    EXPECT_FALSE(LogicCommon::m_bNotGame);
    EXPECT_TRUE(MsgMgrInstance::GetInstance().CanSendMsg);

    // The same message object is reused, so the tip flag has to be lowered before the closing flag
    // is tried.
    tip.bTips = false;
    tip.bNotClose = true;
    tip.strText = "kicked";
    Net().ProcessMsg(&tip);
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "kicked");
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    // Besides stopping the game, the forced box also shuts off sending, so no further request
    // leaves the client.
    EXPECT_FALSE(MsgMgrInstance::GetInstance().CanSendMsg);
}

TEST_F(LogicCommonNetTest, TheRouterAcceptsTheBuildingCodeAndNotTheAddedQuestNpc) {
    // The router knows the handlers only after this call, so it comes before the first routed
    // message.
    LogicCommonNet::InstallMsgHandlers();
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    auto build = Answer<Msg_S_C_InitBuildInfo>();
    build.lstNpcIDs = {4};
    EXPECT_TRUE(router.ProcessJasonMsg(build)) << "1220 is handled without effect";
    EXPECT_EQ(GameLogicManager::GetInstance().m_DicSceneItemPoint->Count(), 0);

    // The added quest NPC is not handed over, even while the dice NPCs are
    // switched on: no point is placed.
    role->SetIsOpenDuBoNPC(true);
    auto npc = Answer<Msg_S_C_AckAddQuestNpc>();
    npc.scenePoint.emplace();
    npc.scenePoint->m_iTileIndex = 12;
    npc.scenePoint->m_iID = 3;
    npc.scenePoint->m_itype = static_cast<eMapPoint_MatchType>(6);
    router.ProcessJasonMsg(npc);
    EXPECT_EQ(GameLogicManager::GetInstance().m_DicSceneItemPoint->Count(), 0);
    // A null message is answered with false and not read.
    EXPECT_FALSE(Net().ProcessMsg(nullptr));
}

TEST_F(LogicCommonNetTest, CounterAnswersReachTheSetterOfTheirKind) {
    // Lowered first, so that the raised flag below is the work of the answer.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    auto ack = Answer<Msg_S_C_AckQuest>();
    ack.stType = 2;
    ack.nTaskID = 5;
    // Larger than 32 bits can hold, so a setter that narrowed the value would fail the next check.
    ack.lValue = 5000000000;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(role->GetTime(5), 5000000000) << "time stamps keep 64 bits";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    ack.stType = 0;
    ack.nTaskID = 3;
    // This is 2^32 + 7; quest counts keep the low 32 bits, which leaves 7.
    ack.lValue = 0x100000007;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(3, eQT_quest), 7) << "the low 32 bits";

    ack.stType = 1;
    ack.nTaskID = eResetTaskID_FreeAds;
    ack.lValue = 2;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_FreeAds), 2);

    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // Kind 15 matches none of the three setters: quest 3 keeps its 7 and time 3 stays 0, yet the
    // UI is still asked to refresh.
    ack.stType = 15;
    ack.nTaskID = 3;
    ack.lValue = 99;
    Net().ProcessMsg(&ack);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(3, eQT_quest), 7);
    EXPECT_EQ(role->GetTime(3), 0);

    // Owners ask for a change; nothing changes before the answer.
    Net().ReqSetQuest(2, 6, 123);
    ASSERT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->lValue, 123);
    EXPECT_EQ(role->GetTime(6), 0);
}

TEST_F(LogicCommonNetTest, TheDailyResetAsksTheServerToZeroTodaysOnlineTime) {
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_FreeAds, 1);
    OtherDataInfo* other = role->GetCharInfo().m_otherinfo;
    ASSERT_NE(other, nullptr);
    // Slot 39 of this array is what GetTime(39) reads.
    other->m_Data_Time[39] = 3600;
    auto reset = Answer<MSG_S_C_AckSetResetTaskCount>();
    Net().ProcessMsg(&reset);
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_FreeAds), 0);
    ASSERT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u);
    // Kind 2 addresses a time slot, the same numbering the counter answers use. The task count is
    // zeroed at once, but the online time waits for the server to confirm.
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->stType, 2);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->nTaskID, 39);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->lValue, 0);
    EXPECT_EQ(role->GetTime(39), 3600) << "the server's answer sets it";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(LogicCommonNetTest, RequestsWithNothingToSayStayHome) {
    LoadStrings({{750, "no days"}});
    Net().ReqUpdateMonster({});
    Net().ReqDeleteAccount("");
    Net().ReqDeleteRole("");
    EXPECT_EQ(SentCount(), 0u);

    // A count of 1 blocks the reward with a tip and no message; setting it back to 0 lets the same
    // call through.
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_FreeAds, 1);
    Net().ReqAdsDaysReward();
    EXPECT_EQ(SentCount(), 0u);
    EXPECT_EQ(Tips(), std::vector<std::string>{"no days"});
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_FreeAds, 0);
    Net().ReqAdsDaysReward();
    ASSERT_EQ(Sent<Msg_C_S_ReqAdsDaysReward>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqAdsDaysReward>()[0]->nQuestID, 2939);

    Net().ReqUpdateMonster({40101, 40102});
    ASSERT_EQ(Sent<Msg_C_S_ReqUpdateMonster>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqUpdateMonster>()[0]->lstMonsterID, (std::vector<int64_t>{40101, 40102}));
    test::CapturedLog log;
    Net().ReqDeleteAccount("DELETE");
    EXPECT_EQ(Sent<Msg_C_S_Req_Delete_Account>().size(), 1u);
    EXPECT_TRUE(log.Contains("SendMessage Success. [Msg_C_S_Req_Delete_Account]"));
}

TEST_F(LogicCommonNetTest, ABoxShopAnswerAddsItsShopWhateverTheResult) {
    auto ack = Answer<Msg_S_C_Ack_CreateBoxShop>();
    ack.nResult = 5;
    ack.sShopData.emplace();
    ack.sShopData->nNpcID = 88;
    ack.sShopData->dicItemData.Add(1001, 3);
    Net().ProcessMsg(&ack);
    // Read through this pointer again after the later answers, so both checks look at the same
    // live data.
    const OtherDataInfo* other = role->GetCharInfo().m_otherinfo;
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->HasBoxShop(88));

    // An answer that carries no shop adds an empty record of no NPC, once.
    ack.sShopData.reset();
    // The two answers without a shop both map to NPC 0. The second finds that record present, so
    // the count is 2: shop 88 and the empty one.
    Net().ProcessMsg(&ack);
    Net().ProcessMsg(&ack);
    EXPECT_EQ(other->GetBoxShopInfo().Count(), 2);
    EXPECT_TRUE(other->HasBoxShop(0));
}

TEST_F(LogicCommonNetTest, SmallRewardAnswersTipAndFreeTheLock) {
    LoadStrings({{750, "no days"}, {66, "bag full"}, {1059, "max ads"}});
    struct Case {
        int32_t nResult;
        std::vector<std::string> tips;
    };
    // Results 8 and 4 have a tip of their own, while 3 shows none and still frees the lock.
    for (const Case& c : {Case{0, {}}, Case{8, {"no days"}}, Case{4, {"bag full"}}, Case{3, {}}}) {
        SCOPED_TRACE(c.nResult);
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        auto ack = Answer<Msg_S_C_Ack_SideBarReward>();
        ack.nResult = c.nResult;
        Net().ProcessMsg(&ack);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // An ads box missing an item without an item id shows nothing.
    MessageTipsLogic::Clear();
    LogicCommonNet::IsLock(true);
    auto box = Answer<Msg_S_C_Ack_AdsBox>();
    // Result 4 gives the "bag full" tip in the side bar answer, but here it needs an item id to
    // name, so nothing is shown.
    box.m_nResult = 4;
    Net().ProcessMsg(&box);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    box.m_nResult = 2;
    Net().ProcessMsg(&box);
    EXPECT_EQ(Tips(), std::vector<std::string>{"max ads"});
}

}  // namespace
}  // namespace tolvane
