/*
 * Checks the main role's amounts: money, silver, experience, points, water, time slots, move speed
 * and bag extensions. Most setters take a value and an operation (set, add or subtract), and the
 * tests read the amount back together with its side effects: an error log, a tip, the refresh flag
 * or a request to the server. Limits are approached from just below, so a clamped result can be
 * told from a plain sum. Where a side effect is checked, it is cleared after the starting amount
 * is set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "messages/QuestRequests.h"
#include "platform/LogSink.h"
#include "settings/CommonXML.h"
#include "tables/CCharModulusTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using K = EScriptKeyWord;
using platform::LogLevel;

class CMainRoleAttrTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::StartMessageQueue();
        // Tips are compared as finished texts, so their formats must be loaded first; {0} takes
        // the number.
        LoadStrings({{eRoleText::WarnSilverTooMuch, "银两已超过{0}"}, {eRoleText::AddSectPoints, "门派积分+{0}"}});
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
};

TEST_F(CMainRoleAttrTest, ASubtractionLargerThanTheAmountLogsAndLeavesZero) {
    role->SetSliver(40, K::SKW_SET, false);
    test::CapturedLog log;
    // 40 minus 100 would be -60. The setter reports the error but still writes, and what it writes
    // is 0.
    role->SetSliver(100, K::SKW_SETSUB, false);
    EXPECT_EQ(role->GetSliver(), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Error:SetSliver Sliver < nValue"});
}

TEST_F(CMainRoleAttrTest, ANegativeValueChangesNothingAndAnUnknownOperationStoresTheAmountAgain) {
    role->SetMoney(30, K::SKW_SET, false);
    // Lowered after the starting amount is set, so that a raised flag can come only from the calls
    // below.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    {
        test::CapturedLog log;
        role->SetMoney(-5, K::SKW_SETADD, false);
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Error:SetMoney < 0"});
    }
    EXPECT_EQ(role->GetMoney(), 30);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "a refused value asks for no refresh";

    // The value 99 is ignored for an operation the setter does not handle. The old 30 is written
    // back, and that write asks for a refresh just as a real change would.
    role->SetMoney(99, static_cast<K>(3), false);
    EXPECT_EQ(role->GetMoney(), 30);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(CMainRoleAttrTest, TheTooMuchSilverTipFollowsEveryRiseFromTheLimit) {
    struct Case {
        int32_t nStart;
        K eOp;
        int32_t nValue;
        bool bTip;
    };
    // The tip needs a rise and a result above 1,500,000. Taking 10 from 1,600,000 stays above but
    // falls, while 1,499,000 plus 1000 rises but stops exactly on the limit, so neither shows it.
    const Case cases[] = {
        {1499500, K::SKW_SETADD, 1000, true},   // reaches 1,500,500
        {1500100, K::SKW_SETADD, 1000, true},   // above already, rises again
        {1600000, K::SKW_SET, 1000, false},     // a lower amount
        {1000, K::SKW_SETADD, 10, false},       // far below
        {1499000, K::SKW_SETADD, 1000, false},  // ends at 1,500,000, one short
        {1600000, K::SKW_SETSUB, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nStart);
        role->SetSliver(c.nStart, K::SKW_SET, false);
        // Setting the start amount can raise a tip of its own, which must not count for the case.
        MessageTipsLogic::Clear();
        role->SetSliver(c.nValue, c.eOp, false);
        EXPECT_EQ(Tips(), c.bTip ? std::vector<std::string>{"银两已超过2000000"} : std::vector<std::string>{});
    }
}

TEST_F(CMainRoleAttrTest, AdditionsStopAtTheLargestValueInsteadOfTurningNegative) {
    role->SetMoney(2147483640, K::SKW_SET, false);
    {
        test::CapturedLog log;
        // 2147483640 plus 10 is three more than 32 bits can hold, so the sum has to be checked
        // before it is stored. The amount stops at the maximum and the overflow is logged.
        role->SetMoney(10, K::SKW_SETADD, false);
        EXPECT_EQ(role->GetMoney(), 2147483647);
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Error:SetMoney > MaxValue"});
    }
    role->SetMoney(7, K::SKW_SETADD, false);
    EXPECT_EQ(role->GetMoney(), 2147483647);

    const int64_t kMax = std::numeric_limits<int64_t>::max();
    role->SetLiLian(kMax - 5, K::SKW_SET);
    // Five more than 64 bits can hold. Signed overflow is undefined, so the limit has to be
    // recognised without relying on the wrapped sum. Taking 5 away afterwards shows that the
    // stored amount is exactly the maximum.
    role->SetLiLian(10, K::SKW_SETADD);
    EXPECT_EQ(role->GetLiLianExp(), kMax);
    role->SetLiLian(5, K::SKW_SETSUB);
    EXPECT_EQ(role->GetLiLianExp(), kMax - 5);
}

TEST_F(CMainRoleAttrTest, ThirtyTwoBitSettersKeepTheHighHalfOfTheWord) {
    // The amount is the low 32 bits of a 64-bit word. 9 minus 4 must leave 5 there, and the high
    // half must come through unchanged; storing a plain 32-bit result over the whole word would
    // wipe it.
    Base().m_cCharAttr.SetCharAttr(eCharAttr_Prestige, (int64_t{0x12345678} << 32) | 9);
    role->SetPrestige(4, K::SKW_SETSUB);
    EXPECT_EQ(Word(eCharAttr_Prestige), (int64_t{0x12345678} << 32) | 5);
    EXPECT_EQ(role->GetPrestige(), 5);
}

TEST_F(CMainRoleAttrTest, SectPointsAddToTheTotalOnlyWhenAdded) {
    role->SetSectsPoints(10, K::SKW_SET);
    role->SetSumPoints(20, K::SKW_SET);
    MessageTipsLogic::Clear();
    // An addition goes to both amounts, 10 to 15 and the total 20 to 25. The later subtraction
    // lowers the points to 12 and leaves the total at 25, so the total does not follow spending.
    role->SetSectsPoints(5, K::SKW_SETADD);
    EXPECT_EQ(role->GetSectsPoints(), 15);
    EXPECT_EQ(role->GetSumPoints(), 25);
    EXPECT_EQ(Tips(), std::vector<std::string>{"门派积分+5"});
    role->SetSectsPoints(3, K::SKW_SETSUB);
    EXPECT_EQ(role->GetSectsPoints(), 12);
    EXPECT_EQ(role->GetSumPoints(), 25);
}

TEST_F(CMainRoleAttrTest, WaterNeverExceedsTheConfiguredMaximum) {
    CommonXML::Instance().m_nWaterMax = 10;
    // The limit holds for setting as well as for adding: 50 is stored as 10, so the later
    // subtraction starts from 10 and gives 6.
    role->SetWater(50, K::SKW_SET);
    EXPECT_EQ(role->GetWater(), 10);
    role->SetWater(3, K::SKW_SETADD);
    EXPECT_EQ(role->GetWater(), 10);
    role->SetWater(4, K::SKW_SETSUB);
    EXPECT_EQ(role->GetWater(), 6);
}

TEST_F(CMainRoleAttrTest, CurrencyItemsAddUpToTwoBillionAndRemoveWhatIsThere) {
    role->SetMoney(1999999995, K::SKW_SET, false);
    // Item 1 is money under an item ID. 1999999995 plus 10 would pass two billion, so 5 of the 10
    // are lost. This limit is lower than the one SetMoney keeps by itself.
    role->AddMaterial(1, 10, false);
    EXPECT_EQ(role->GetMoney(), 2000000000);
    EXPECT_EQ(role->GetMaterial(1, false), 2000000000);

    role->SetSliver(30, K::SKW_SET, false);
    // Item 2 is silver. Asking for 50 of 30 takes what is there and ends at 0.
    role->RemoveMaterial(2, 50, false);
    EXPECT_EQ(role->GetSliver(), 0);
    role->RemoveMaterial(9, 1, false);
    EXPECT_EQ(role->GetMaterial(9, false), 0) << "only ids 1 to 4 are attributes";
}

TEST_F(CMainRoleAttrTest, TheSecretMoneyItemChangesOnlyByTheServer) {
    LoadItems();
    // The role recognises the secret money by this configured ID, so it must be set before the
    // item is added.
    CommonXML::Instance().m_nSecretMoneyID = test::kSecret;
    role->SetSecretMoney(40, K::SKW_SET, false);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    role->AddMaterial(test::kSecret, 5, true);
    EXPECT_EQ(role->GetSecretMoney(), 40);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << "the get-item tip still runs";
}

TEST_F(CMainRoleAttrTest, TimeSlotsOutsideTheRangeReadZeroAndWriteNothing) {
    role->SetTime(5, 1234, false);
    EXPECT_EQ(role->GetTime(5), 1234);
    EXPECT_EQ(role->GetTime(49), 0);
    EXPECT_EQ(role->GetTime(-1), 0);
    // Sending is asked for here, yet the range check comes first and no request leaves.
    role->SetTime(-1, 7, true);
    role->SetTime(49, 7, false);
    EXPECT_TRUE(Sent<Msg_C_S_SetQuest>().empty());

    // Sent to the server: the local slot waits for the answer.
    role->SetTime(6, 99, true);
    EXPECT_EQ(role->GetTime(6), 0);
    const auto sent = Sent<Msg_C_S_SetQuest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->stType, static_cast<int16_t>(eQuestSetType::eQT_time));
    EXPECT_EQ(sent[0]->nTaskID, 6);
    EXPECT_EQ(sent[0]->lValue, 99);
    // Stands for the server's answer: this call writes the local slot, which the sending SetTime
    // left at 0.
    role->SetTime_Server(6, 99);
    EXPECT_EQ(role->GetTime(6), 99);
}

TEST_F(CMainRoleAttrTest, MoveSpeedWithoutTheModulusRowIsZero) {
    role->SetAddMoveSpeed(30);
    EXPECT_EQ(role->GetAddMoveSpeed(), 0.0f);
    role->SetAddMoveSpeedPer(0.25f);
    // The share is kept as whole hundredths, so 0.25 is stored as 25 and divided again when read.
    EXPECT_EQ(Word(eCharAttr_AddMoveSpeedPer), 25);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.25f);
    role->SetAddMoveSpeedPer(3.0f);
    EXPECT_EQ(role->GetAddMoveSpeedTotal(), 1.0f) << "the total bonus is at most 1";
}

TEST_F(CMainRoleAttrTest, TheFlatMoveSpeedBonusIsInTheUnitsOfModulusRowOne) {
    // Row 2 stands first on purpose: taking the first row would give 10 / 4 = 2.5, while row 1
    // gives 10 / 40 = 0.25. With the 0.5 share added the total is 0.75.
    Registered<CCharModulusTable>(
        test::TableText(26)
            .Row({{CCharModulusTable::eCha_ID, "2"}, {CCharModulusTable::eCha_MoveSpeedMod, "4"}})
            .Row({{CCharModulusTable::eCha_ID, "1"}, {CCharModulusTable::eCha_MoveSpeedMod, "40"}}));
    role->SetAddMoveSpeed(10);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeed(), 0.25f);
    role->SetAddMoveSpeedPer(0.5f);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedTotal(), 0.75f);
}

TEST_F(CMainRoleAttrTest, ParkedMoneyTakesOnlyIntoAnEmptyPark) {
    role->SetMoney(50, K::SKW_SET, false);
    role->SetSliver(70, K::SKW_SET, false);
    // Silver is already parked, so the 70 in hand must stay where it is; parking it would
    // overwrite or mix with the 5. The money park is empty and takes the whole 50.
    Base().m_cCharAttr.SetTempSilver(5);
    role->CheckTempMoney();
    EXPECT_EQ(role->GetTempMoney(), 50);
    EXPECT_EQ(role->GetMoney(), 0);
    EXPECT_EQ(role->GetTempSilver(), 5);
    EXPECT_EQ(role->GetSliver(), 70);
    role->ClearTempMoney();
    EXPECT_EQ(role->GetTempMoney(), 0);
    EXPECT_EQ(role->GetTempSilver(), 0);
}

TEST_F(CMainRoleAttrTest, TheBagCapacitiesReadTheExtensionCountsOfTheMainRole) {
    CommonXML& common = CommonXML::Instance();
    common.m_nMaxItemBagCount = 0;
    common.m_nBagMaxCount = 0;
    common.m_nSpoilBagCount = 100;
    common.m_nSpoilBagMaxCount = 0;
    // Measured before any extension is set, so the check does not depend on the built-in bag size.
    const int32_t nBase = LogicCommon::Instance().GetBagCount();
    role->SetBagCount(12, K::SKW_SET);
    role->SetSpoilBagCount(7, K::SKW_SET);
    EXPECT_EQ(LogicCommon::Instance().GetBagCount(), nBase + 12);
    EXPECT_EQ(LogicCommon::Instance().GetSpoilBagCount(), 107);
    // The extension counts are read through the current main role. Without one, the capacities
    // fall back to their base instead of failing.
    GameMain::m_GameMainPlayer.reset();
    EXPECT_EQ(LogicCommon::Instance().GetBagCount(), nBase);
    EXPECT_EQ(LogicCommon::Instance().GetSpoilBagCount(), 100);
}

}  // namespace
}  // namespace tolvane
