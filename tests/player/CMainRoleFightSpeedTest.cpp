/*
 * Checks how the main role picks its fight speed. A quest counter holds the chosen step, and
 * running month cards and a status buff decide how many steps are open. The speed button and the
 * battle check do not change the counter themselves; they send a set-quest request, and the tests
 * play the server by writing the requested value back. Cart and tournament fights ignore the
 * counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/shops/VPRcLogic.h"
#include "messages/QuestRequests.h"
#include "platform/Time.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {
namespace {

constexpr int32_t kSpeedQuest = 12;

class CMainRoleFightSpeedTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::StartMessageQueue();
        CommonXML::Instance().m_nSpeedQuestID = kSpeedQuest;
        CommonXML::Instance().m_nVIPAddFightSpeed = 5;
        // The month cards count only with the recharge-pack table loaded.
        LoadCardRows();
        test::TableText buffs(CAltarBuffTable::eAlt_Quality + 1);
        buffs.Row({{CAltarBuffTable::eAlt_ID, "801"},
                   {CAltarBuffTable::eAlt_ClassIndex, "8"},
                   {CAltarBuffTable::eAlt_KeepTimeOfStatus, "600"},
                   {CAltarBuffTable::eAlt_FightSpeed, "5"}});
        Registered<CAltarBuffTable>(buffs);
        LoadStrings({{eRoleText::VipAddSpeedDesc, "month cards speed fights up"}});
        MessageTipsLogic::Clear();
    }
    // Returns a reference into the role's quest data, so a test can set the step directly without
    // a request.
    int32_t& Counter() { return role->GetCharInfo().m_otherinfo->m_Data_Quest[kSpeedQuest]; }
    void Cards(int32_t n) { RunMonthCards(n); }
    // The counter the last set-quest request asked for; -1 for none.
    static int64_t Asked() {
        const auto sent = Sent<Msg_C_S_SetQuest>();
        return sent.empty() ? -1 : sent.back()->lValue;
    }
    // The server's answer to the last request.
    void Answer() {
        if (Asked() >= 0) Counter() = static_cast<int32_t>(Asked());
    }
};

TEST_F(CMainRoleFightSpeedTest, EachStepIsWorthItsSpeedInTenths) {
    // Speeds are in tenths, so 15 means one and a half times. Steps 0 and 1 both mean normal
    // speed, and a counter of 0 is read as step 1.
    const int32_t expected[] = {10, 10, 15, 20, 22, 25};
    for (int32_t nStep = 0; nStep <= 5; ++nStep) {
        SCOPED_TRACE(nStep);
        Counter() = nStep;
        EXPECT_EQ(role->GetCurVipAddSpeed(), nStep < 2 ? 1 : nStep);
        EXPECT_EQ(role->GetCurFightSpeed(true), expected[nStep]);
    }
    Counter() = 7;
    EXPECT_EQ(role->GetVipAddSpeed(), 20) << "the step counts as at most 5";
}

TEST_F(CMainRoleFightSpeedTest, WithoutCardOrBuffTheButtonOnlyTips) {
    EXPECT_EQ(role->GetMaxFightSpeedCnt(true), 1);
    role->TryOpeVipAddSpeed(true);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "month cards speed fights up");
    EXPECT_EQ(Asked(), -1);
}

TEST_F(CMainRoleFightSpeedTest, StepsWrapAroundTheOpenMaximum) {
    struct Case {
        int32_t nCards;
        bool bBuff;
        int32_t nMax;
    };
    // The maximum is 1 plus the running cards plus 1 for the buff: two cards with the buff give 4,
    // the buff alone gives 2.
    const Case cases[] = {{1, false, 2}, {2, false, 3}, {2, true, 4}, {0, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCards * 10 + c.bBuff);
        Cards(c.nCards);
        // Removes a buff left by an earlier case, which would open one step too many.
        role->ClearAllStatus();
        if (c.bBuff) role->GetMainRoleStatus().ApplyStatus(801);
        EXPECT_EQ(role->GetMaxFightSpeedCnt(true), c.nMax);
        Counter() = 1;
        for (int32_t n = 2; n <= c.nMax; ++n) {
            role->TryOpeVipAddSpeed(true);
            Answer();
            EXPECT_EQ(role->GetCurVipAddSpeed(), n);
        }
        MessageTipsLogic::Clear();
        // One press past the maximum. With a card running the request goes back to step 1.
        role->TryOpeVipAddSpeed(true);
        Answer();
        if (c.nCards > 0) {
            EXPECT_EQ(role->GetCurVipAddSpeed(), 1) << "past the maximum the steps start again";
            EXPECT_TRUE(MessageTipsLogic::Tips().empty());
        } else {
            // A buff alone opens steps, but at its top the button only tips.
            EXPECT_EQ(role->GetCurVipAddSpeed(), c.nMax);
            EXPECT_EQ(MessageTipsLogic::Tips().size(), 1u);
        }
    }
}

TEST_F(CMainRoleFightSpeedTest, CartAndTournamentFightsRunAtStepThree) {
    // The stored step is 1, so the 3 read below can come only from the kind of fight.
    Counter() = 1;
    CartData::GetInstance().m_bCartFight = true;
    EXPECT_EQ(role->GetCurVipAddSpeed(), 3);
    EXPECT_EQ(role->GetCurFightSpeed(true), 20);
    EXPECT_FLOAT_EQ(role->GetFightTimeScale(), 2.0f);
    CartData::GetInstance().m_bCartFight = false;
    TournData::GetInstance().m_bTournFight = true;
    EXPECT_EQ(role->GetCurVipAddSpeed(), 3);
}

TEST_F(CMainRoleFightSpeedTest, AnEndedCardLowersTheStepAtTheNextBattle) {
    Cards(2);
    Counter() = 3;
    role->CheckFightSpeedScale();
    EXPECT_EQ(Asked(), -1) << "a step inside the maximum stays";
    // One card opens two steps, so the stored 3 is now too high and a request for 2 goes out.
    // Until the answer arrives the counter keeps its old value.
    Cards(1);
    role->CheckFightSpeedScale();
    EXPECT_EQ(Asked(), 2);
    Answer();
    role->CheckFightSpeedScale();
    // Step 2 is 15 tenths, which gives a time scale of 1.5.
    EXPECT_FLOAT_EQ(role->GetFightTimeScale(), 1.5f);
}

}  // namespace
}  // namespace tolvane
