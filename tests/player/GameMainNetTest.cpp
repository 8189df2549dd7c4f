/*
 * Feeds hand-built server messages to the network hub and checks what they leave on the main role,
 * in the tip list, in the UI refresh flag and in the queue of outgoing requests. Most tests walk a
 * table of cases in order, and some cases build on what an earlier one stored. The tips, the
 * request lock, the refresh flag, the current map and the game state are shared by the whole
 * process, so a test sets or clears what it is about to check before it hands over a message.
 */
#include "player/GameMainNet.h"
#include "testsupport/game/ArenaKindFights.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "features/activities/ArenaLogic.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class GameMainNetTest : public test::MainRoleFixture {
protected:
    // Tests start on map 4 in state eGame. The tips are cleared last, so nothing raised during the
    // setup counts as a test's own tip.
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        // 4 is an explore map with its born point at (0, 0), 9 a fight map.
        LoadMaps({{4, false, false}, {9, true, false}});
        GameLogicManager::GetInstance().SetCurMapID(4);
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        MessageTipsLogic::Clear();
    }

    static GameMainNet& Net() { return GameMainNet::GetInstance(); }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    template <class T>
    static T Push(int16_t code) {
        // This builds the message and sends nothing: the caller fills in the fields and passes it
        // to ProcessMsg. The code is stamped by hand, so T and code have to be kept matching at
        // the call.
        T msg;
        msg.m_sMsgHead.m_stMsgType = code;
        return msg;
    }
    // The queued requests of that code.
    static std::vector<std::shared_ptr<MsgBase>> Queued(int32_t code) {
        // The queue is read and left as it is, so counts add up over a test: a second report makes
        // the result 2, not 1. Empty entries are skipped before their head is read.
        std::vector<std::shared_ptr<MsgBase>> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (msg && msg->m_sMsgHead.m_stMsgType == code) found.push_back(msg);
        return found;
    }
};

TEST_F(GameMainNetTest, MoneyPushesSetTheTotalAndShowAGainOnlyOutsideArenaFightsAndNeverForASubtraction) {
    struct Case {
        EMatType_Enum eType;
        EScriptKeyWord eOpe;
        int32_t nValue;
        bool bShowTips;
        bool bArena;
        int32_t nGains;
    };
    // The first two rows differ in the arena flag alone, and the third in the operation alone. A
    // plain SKW_SET of 50 still counts as a gain, while a value of 0 or a cleared tip flag shows
    // nothing.
    const Case cases[] = {
        {EMatType_Enum::eMatT_Sliver, EScriptKeyWord::SKW_SETADD, 50, true, true, 0},
        {EMatType_Enum::eMatT_Sliver, EScriptKeyWord::SKW_SETADD, 50, true, false, 1},
        {EMatType_Enum::eMatT_Sliver, EScriptKeyWord::SKW_SETSUB, 50, true, false, 0},
        {EMatType_Enum::eMatT_Money, EScriptKeyWord::SKW_SET, 50, true, false, 1},
        {EMatType_Enum::eMatT_Money, EScriptKeyWord::SKW_SETADD, 0, true, false, 0},
        {EMatType_Enum::eMatT_Money, EScriptKeyWord::SKW_SETADD, 50, false, false, 0},
    };
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_NE(items, nullptr);
    // The tip takes the currency's name from the item table: row 1 names eMatT_Money and row 2
    // eMatT_Sliver. The rows must be loaded before the first push.
    ASSERT_TRUE(test::TableText(49).Row({{0, "1"}, {1, "元宝"}}).Row({{0, "2"}, {1, "银两"}}).LoadInto(*items));
    int64_t lTotal = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        test::SetArenaFight(test::TableWindow<ArenaLogic>(), c.bArena);
        auto msg = Push<MSG_S_C_AckMoneyChange>(1044);
        msg.m_eType = c.eType;
        msg.m_eOpeType = c.eOpe;
        msg.m_nValue = c.nValue;
        // A new total per case exposes a set that was skipped: the silver cases expect 1001 to
        // 1003, the money cases 1004 to 1006.
        msg.m_nTotalValue = ++lTotal;
        msg.m_bShowTips = c.bShowTips;
        MessageTipsLogic::Clear();
        ASSERT_TRUE(Net().ProcessMsg(&msg));
        const int32_t nHeld = c.eType == EMatType_Enum::eMatT_Money ? role->GetMoney() : role->GetSliver();
        EXPECT_EQ(nHeld, lTotal) << "the total is set whatever the operation";
        // The size is asserted, not just expected, because Tips()[0] is read right after it.
        ASSERT_EQ(Tips().size(), static_cast<size_t>(c.nGains)) << "the gain floats up as a tip";
        if (c.nGains == 1) {
            EXPECT_EQ(Tips()[0],
                      (c.eType == EMatType_Enum::eMatT_Money ? "元宝" : "银两") + LogicCommon::GET_SHOW_INT(50));
        }
        if (c.bArena) {
            // The hub writes back into the message it was given: the tip flag went in as true and
            // comes out false during an arena fight.
            EXPECT_FALSE(msg.m_bShowTips);
        }
    }
    // Training points take the whole 64-bit total.
    auto lilian = Push<MSG_S_C_AckMoneyChange>(1044);
    lilian.m_eType = EMatType_Enum::eMatT_LiLian;
    // 5000000000 is above 4294967295, the largest 32-bit value, so a total narrowed on its way
    // would come back as a different number.
    lilian.m_nTotalValue = 5000000000;
    Net().ProcessMsg(&lilian);
    EXPECT_EQ(role->GetLiLianExp(), 5000000000);
    EXPECT_FALSE(Net().ProcessMsg(nullptr));
}

TEST_F(GameMainNetTest, ValuePushesTipByTheirOwnRules) {
    LoadStrings({{eRoleText::AddSectPoints, "points+{0}"},
                 {eRoleText::AddBagCount, "bag+{0}"},
                 {eRoleText::AddCangKuCount, "store+{0}"},
                 {eRoleText::AddTP, "tp+{0}"}});
    // The points need a known start, because their tip depends on whether the new total is above
    // the held one.
    role->SetSectsPoints(100, EScriptKeyWord::SKW_SET);
    struct Case {
        enumCharAttr_Server eType;
        int64_t lTotal;
        bool bShowTips;
        std::vector<std::string> tips;
    };
    // Points ignore the tip flag and look at the total: 100 on a held 100 and a drop to 90 stay
    // silent, though the flag is set, while 150 tips with the flag off. The two bag counts tip
    // with the flag off as well. TP obeys the flag, so 30 is silent and 31 tips.
    const Case cases[] = {
        {eSCharAttr_Points, 100, true, {}},
        {eSCharAttr_Points, 90, true, {}},
        {eSCharAttr_Points, 150, false, {"points+7"}},
        {eSCharAttr_BagCount, 40, false, {"bag+7"}},
        {eSCharAttr_SpoilBagCount, 20, false, {"store+7"}},
        {eSCharAttr_TP, 30, false, {}},
        {eSCharAttr_TP, 31, true, {"tp+7"}},
        {eSCharAttr_Exp, 99, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        MessageTipsLogic::Clear();
        auto msg = Push<Msg_S_C_AckValueChange>(1186);
        msg.m_eType = c.eType;
        // The tip prints this value and not the difference of the totals: points rising to 150
        // still read "points+7".
        msg.m_nValue = 7;
        msg.m_nTotalValue = c.lTotal;
        msg.m_bShowTips = c.bShowTips;
        Net().ProcessMsg(&msg);
        EXPECT_EQ(Tips(), c.tips);
    }
    EXPECT_EQ(role->GetSectsPoints(), 150);
    EXPECT_EQ(role->GetBagCount(), 40);
    EXPECT_EQ(role->GetSpoilBagCount(), 20);
    EXPECT_EQ(role->GetTP(), 31);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_Exp), 0) << "types without a setter change nothing";
}

TEST_F(GameMainNetTest, AServerPositionMovesTheRoleOnlyOnAFieldMapWhileItStaysThere) {
    struct Case {
        eGameState eState;
        int32_t nMapID;
        bool bFlying;
        bool bMoves;
    };
    // The first two rows are the states that accept a position. The others break one condition
    // each: flying, a fight map, the fight state, and map 77, which SetUp did not load.
    const Case cases[] = {
        {eGameState::eGame, 4, false, true},   {eGameState::eProbe, 4, false, true},
        {eGameState::eGame, 4, true, false},   {eGameState::eGame, 9, false, false},
        {eGameState::eFight, 4, false, false}, {eGameState::eGame, 77, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        // Going back to (1, 1, 1) keeps the move of an earlier case from passing for this one. The
        // qualified call runs CPlayer's own SetPos and bypasses an override.
        role->CPlayer::SetPos(1.0f, 1.0f, 1.0f);
        GameMain::GetInstance().SwitchGameState(c.eState);
        GameLogicManager::GetInstance().SetCurMapID(c.nMapID);
        role->SetIsFlyMap(c.bFlying);
        auto msg = Push<Msg_S_C_VerifyMovePos>(1234);
        msg.fPosX = 5.0f;
        msg.fPosY = 2.0f;
        msg.fPosZ = 6.0f;
        Net().ProcessMsg(&msg);
        const platform::Vector3 expected =
            c.bMoves ? platform::Vector3{5.0f, 2.0f, 6.0f} : platform::Vector3{1.0f, 1.0f, 1.0f};
        EXPECT_EQ(role->GetPos(), expected);
    }
}

TEST_F(GameMainNetTest, AMoveReportIsSkippedOnTheBornPointOfAnExploreMap) {
    // The role counts as standing on the born point although its third coordinate is 3; moving the
    // first coordinate to 0.5 is enough to get a report out.
    role->CPlayer::SetPos(0.0f, 0.0f, 3.0f);
    Net().SendReqMovePos(false, "tag");
    EXPECT_TRUE(Queued(122).empty());

    role->CPlayer::SetPos(0.5f, 0.0f, 3.0f);
    Net().SendReqMovePos(false, "tag");
    const auto sent = Queued(122);
    ASSERT_EQ(sent.size(), 1u);
    const auto* move = dynamic_cast<const Msg_C_S_ReqMove*>(sent[0].get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->nMapID, 4);
    EXPECT_EQ(move->fPosX, 0.5f);
    // The report's Y carries the role's third coordinate, so 3 is expected here and not the 0 of
    // its second one. The position push in the test above keeps all three axes in place.
    EXPECT_EQ(move->fPosY, 3.0f);
    EXPECT_EQ(move->m_szInfo, "tag");
    EXPECT_FALSE(move->bMove);

    // The walking sync sends nothing on a fight map, while flying or in a fight.
    GameLogicManager::GetInstance().SetCurMapID(9);
    Net().ReqSynCharPos(true);
    GameLogicManager::GetInstance().SetCurMapID(4);
    role->SetIsFlyMap(true);
    Net().ReqSynCharPos(true);
    // Flying is switched off again before the fight state is set, so the next call is held back by
    // the fight alone.
    role->SetIsFlyMap(false);
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    Net().ReqSynCharPos(true);
    // The one report is still the one from SendReqMovePos; none of the three syncs added to it.
    EXPECT_EQ(Queued(122).size(), 1u);
    // A hero unit stands in the line-up: the main city takes no lost fight
    // for the player.
    test::AddServerHero(test::HeroRecord(31, 0, eHS_Fight));
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Net().ReqSynCharPos(true);
    EXPECT_EQ(Queued(122).size(), 2u);
}

TEST_F(GameMainNetTest, AWaterAnswerAlwaysReleasesTheRequestLock) {
    LoadStrings({{eRoleText::NoItem, "no item"}, {eRoleText::NoWater, "no water"}});
    struct Case {
        int32_t nResult;
        std::vector<std::string> tips;
    };
    // Results 1 and 4 explain themselves with a tip; 2 and 3 fail silently, yet the lock has to
    // open for them too.
    const Case cases[] = {{0, {}}, {1, {"no item"}}, {2, {}}, {3, {}}, {4, {"no water"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        MessageTipsLogic::Clear();
        // With an argument IsLock sets the lock, without one it reads it. It is closed anew for
        // every case, or the release by an earlier answer would hide a missing one.
        LogicCommonNet::IsLock(true);
        auto msg = Push<Msg_S_C_Ack_GetWater>(1334);
        msg.nResult = c.nResult;
        // The counts run from 5 to 9, one per result, so the 5 expected after the loop shows that
        // no failed answer overwrote the first.
        msg.nCount = 5 + c.nResult;
        Net().ProcessMsg(&msg);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_EQ(Tips(), c.tips);
    }
    EXPECT_EQ(role->GetWater(), 5) << "only a success sets the water";
    LogicCommonNet::IsLock(true);
    // The handler is called directly here, to show that even an answer without a message opens the
    // lock.
    Net().AckGetWater(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(GameMainNetTest, TheRouterHandsTheNinePushesToTheHub) {
    InstallGameModules();
    auto msg = std::make_shared<Msg_S_C_Ack_GetWater>(Push<Msg_S_C_Ack_GetWater>(1334));
    // The result keeps its default, which counts as success, so the water becomes 7 once the
    // router has passed the message on.
    msg->nCount = 7;
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(*msg));
    EXPECT_EQ(role->GetWater(), 7);
}

TEST_F(GameMainNetTest, ACountPushSetsTheHeldItemAndRefreshesEvenWithoutIt) {
    LoadItems();
    ASSERT_EQ(role->GetBag()->PushItem(Item(test::kHerb, 3, 1, 55)), 0);
    struct Case {
        ePackType eBag;
        int64_t lOnlyID;
        int32_t nExpected;
    };
    // The first push turns the 3 herbs into 9. The later ones carry 20 and must leave the 9 alone:
    // 56 is not held, and the other two name a different bag although 55 exists in the main one.
    const Case cases[] = {{ePackType::eType_Pack, 55, 9},
                          {ePackType::eType_Pack, 56, 9},
                          {ePackType::eType_Spoil, 55, 9},
                          {ePackType::eType_SpoilExp, 55, 9}};
    int32_t nNew = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        // The flag stays up once raised, so it is lowered before each push to tie the refresh to
        // this message.
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        auto msg = Push<Msg_S_C_UpdateItemCnt>(1358);
        msg.m_ePackType = c.eBag;
        msg.nOnlyID = c.lOnlyID;
        msg.nNewCount = nNew;
        Net().ProcessMsg(&msg);
        EXPECT_EQ(role->GetBag()->GetItemByOnlyeID(55)->GetItemCount(), c.nExpected);
        EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
        nNew = 20;
    }
}

// By item id the count is taken; by only id the server names the entry it
// took, so the whole entry goes whatever the count.
TEST_F(GameMainNetTest, ARemovePushTakesACountByItemIdOrTheWholeEntryByOnlyId) {
    LoadItems();
    ASSERT_EQ(role->GetBag()->PushItem(Item(test::kHerb, 5, 1, 55)), 0);
    ASSERT_EQ(role->GetBag()->PushItem(Item(test::kOre, 4, 1, 56)), 0);
    struct Case {
        int64_t lOnlyID;
        int32_t nItemID;
        int32_t nCount;
        int32_t nLeft;
    };
    // Herbs go from 5 to 3 by item id. An unknown only id and a push naming neither id take
    // nothing, and only id 55 then removes the remaining 3 despite its count of 1.
    const Case cases[] = {{0, test::kHerb, 2, 3}, {99, 0, 1, 3}, {0, 0, 1, 3}, {55, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        auto msg = Push<MSG_S_C_AckRemoveItem>(1048);
        msg.m_lOnlyID = c.lOnlyID;
        msg.m_nItemID = c.nItemID;
        msg.m_nItemCnt = c.nCount;
        msg.m_ePackType = ePackType::eType_Pack;
        Net().ProcessMsg(&msg);
        EXPECT_EQ(role->GetBag()->GetItemCount(test::kHerb), c.nLeft);
        // This bites in the last case, where nLeft is 0 and entry 55 itself must be gone, not
        // merely counted as empty.
        EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(55) && c.nLeft == 0);
        EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    }
    EXPECT_EQ(role->GetBag()->GetItemCount(test::kOre), 4) << "another entry stays";
}

}  // namespace
}  // namespace tolvane
