/*
 * Exercises the prayer window against a test server: prices and free prayers, accepting a prayed
 * tier, the result effects and the tips for refused requests. Three daily counters carry the
 * state, namely prayers made, the accepted tier and the prayed tier, and tests set them through
 * one helper and then redraw. A prayer hides the buttons when it is sent, the answer starts an
 * effect on a tier icon, and the buttons return when the effects have ended. Tests end the effects
 * by calling the stored callback, so nothing waits for real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommonNet.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/QiFuLogic.h"
#include "messages/WorldMapMessages.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// The same number is written as text in the world map row in SetUp. Change both together, or the
// "explore {0} first" tip loses its map name.
constexpr int32_t kPrayerPreMap = 20;

// Opens every gate to praying in SetUp, so that a refusal in a test comes from the counters, the
// silver or the answer that the test itself sets.
class QiFuTest : public test::ExplorationTest {
protected:
    // Prayer prices are not registered here, so each test has to call Prices before it opens the
    // window.
    void SetUp() override {
        ExplorationTest::SetUp();
        LoadStrings({{eEnumType_notsliver, "silver short"},
                     {eEnumType_FreeCountEx, "free {0}"},
                     {eEnumType_QiFuDesc, "blessed {0} +{1}%"},
                     {eEnumType_QiFuDescEx, "prayed {0} +{1}%"},
                     {eEnumType_QiFuMaxCount, "top tier"},
                     {eEnumType_QiFuAlready, "already blessed"},
                     {eEnumType_NoQiFuReward, "nothing to accept"},
                     {eEnumType_QiFuWarmTitle, "Accept?"},
                     {eEnumType_QiFuWarm, "take +{0}% for today"},
                     {eEnumType_QiYuanUp, "up"},
                     {eEnumType_QiYuanNoChange, "unchanged"},
                     {eEnumType_QiYuanDown, "down"},
                     {eEnumType_QiFuTestNoGet, "accept first"},
                     {eEnumType_NoPreMapPass, "explore {0} first"},
                     {eEnumType_NoOpenFunction, "not open"}});
        using Q = CQiFuTable;
        TableText tiers(Q::eQiF_DownRate + 1);
        // The bonuses 0.125, 0.135 and 0.145 fall on half percents, which the rounding test needs.
        // Quality is always the id plus one, so a colour taken from the id instead of the quality
        // would be noticed.
        const struct {
            const char* id;
            const char* name;
            const char* quality;
            const char* bonus;
        } rows[] = {{"0", "Plain", "1", "0"},
                    {"1", "Bronze", "2", "0.125"},
                    {"2", "Silver", "3", "0.135"},
                    {"3", "Gold", "4", "0.145"},
                    {"4", "Jade", "5", "0.2"}};
        for (const auto& row : rows)
            tiers.Row({{Q::eQiF_ID, row.id},
                       {Q::eQiF_Name, row.name},
                       {Q::eQiF_Quality, row.quality},
                       {Q::eQiF_AddLiLian, row.bonus}});
        Registered<Q>(tiers);
        using W = CWorldMapCfgTable;
        Registered<W>(TableText(56).Row({{W::eWor_MapId, "20"}, {W::eWor_MapName, "Pine Ridge"}}));
        CommonXML& xml = CommonXML::Instance();
        xml.m_nQiFuPreMapID = kPrayerPreMap;
        // The four effect names differ, so the resource name found on an icon tells which result
        // was played there.
        xml.m_strNormalEff = "eff_glow";
        xml.m_strUpEff = "eff_up";
        xml.m_strDownEff = "eff_down";
        xml.m_strDownEffEx = "eff_down_ex";
        // Praying needs the open flag and a fully explored map kPrayerPreMap. The record is filled
        // in before it is handed to the role.
        role->SetIsOpenQiFu(true);
        auto record = std::make_shared<CMapInfo>();
        record->m_bUnLock = true;
        record->m_bDoneFirstFullExplore = true;
        role->UpdateMapInfo(kPrayerPreMap, record, true);
        role->SetCharAttr(eCharAttr_Sliver, 1000);
        ASSERT_TRUE(Connected());
    }

    // Prayer prices by the prayers made today.
    static void Prices(const std::vector<int32_t>& silver) {
        using R = CRefreshConsumeTable;
        // The row id is the number of prayers already made, so silver[0] is the price of the first
        // prayer. A price of 0 makes a free prayer.
        TableText prices(R::eRef_QiFuSliver + 1);
        for (std::size_t i = 0; i < silver.size(); ++i)
            prices.Row({{R::eRef_id, std::to_string(i)}, {R::eRef_QiFuSliver, std::to_string(silver[i])}});
        Registered<R>(prices);
    }
    // The server's daily counters: prayers made, accepted tier, prayed tier.
    static void Day(int32_t nDone, int32_t nAccepted, int32_t nPrayed) {
        // Tier 0 means none. Accepted and prayed tiers are separate: Day(1, 0, 2) is one prayer
        // made, tier 2 reached and nothing accepted yet.
        GameTaskCountMgr& counts = GameTaskCountMgr::GetInstance();
        counts.SetTask_Server(eResetTaskID_QiFuCount, nDone);
        counts.SetTask_Server(eResetTaskID_QiFuID, nAccepted);
        counts.SetTask_Server(eResetTaskID_QiFuTestID, nPrayed);
    }
    static QiFuLogic& Prayer() { return *Window<QiFuLogic>(); }
    bool Open() { return driver.Open(QiFuLogic::kWindowID); }
    std::string Label(const std::string& name) { return driver.LabelText("QiFu/" + name); }
    // Icons are numbered like the tiers, from 1 to 4. Tier 0 has no icon.
    std::string Icon(int32_t n, const std::string& part) { return "QiFu/QiFuIcon" + std::to_string(n) + "/" + part; }
    UIEffectCtrl& Effect(int32_t n) { return *driver.Find(Icon(n, "Sprite_Eff"))->GetComponent<UIEffectCtrl>(); }
    // The effect on icon n reaches its end.
    void EffectEnds(int32_t n) {
        // Stands in for the effect's timer. It fails the test if no end callback is set, which is
        // how a result that played nothing is found.
        UIEffectCtrl& effect = Effect(n);
        ASSERT_TRUE(effect.m_pPlayComplateCallFun) << "icon " << n << " plays no result";
        // The callback is copied before the call, because running it may set or clear the field,
        // and that would destroy the function while it is still executing.
        const UIEffectCtrl::CallBack done = effect.m_pPlayComplateCallFun;
        done(*driver.Find(Icon(n, "Sprite_Eff")));
    }
    // The pray button alone stands for the buttons here.
    bool ButtonsShown() { return driver.IsActive("QiFu/Button_QiYuan"); }
    // Waits with a Fence, so the window has handled the answer on return. A failed ASSERT leaves
    // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Answer(int32_t nResult, int32_t nOpe, int32_t nSucc, int32_t nOld) {
        Msg_S_C_Ack_QiFuOpe ack;
        ack.nResult = nResult;
        ack.nOpeType = nOpe;
        ack.nSuccType = nSucc;
        ack.nOldQiFuID = nOld;
        ServerSends(ack);
        ASSERT_TRUE(Fence());
    }
};

// The three rows priced 0 give three free prayers, so one made leaves "free 2". After three the
// fourth row's 200 shows, and nine made, past the last row, still uses 200.
TEST_F(QiFuTest, TheFreePrayersOfTheDayCountDownAndThenThePriceShows) {
    Prices({0, 0, 0, 200});
    const struct {
        int32_t nDone;
        const char* label;
    } cases[] = {{0, "free 3"}, {1, "free 2"}, {2, "free 1"}, {3, "200"}, {9, "200"}};
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDone);
        // The counters are written while the window is open, so the label follows only after the
        // Refresh.
        Day(c.nDone, 0, 0);
        Prayer().Refresh();
        EXPECT_TRUE(driver.IsActive("QiFu/Label_NeedSliver"));
        EXPECT_EQ(Label("Label_NeedSliver"), c.label);
    }
    EXPECT_EQ(driver.LabelColor("QiFu/Label_NeedSliver"),
              CColor_Configure::Instance().getColorex(ColorConfigure::CC_Meet_Color));

    // Short of silver: the tip tells the missing amount and nothing goes out.
    role->SetCharAttr(eCharAttr_Sliver, 120);
    Prayer().Refresh();
    EXPECT_EQ(driver.LabelColor("QiFu/Label_NeedSliver"),
              CColor_Configure::Instance().getColorex(ColorConfigure::CC_NotMeet_Color));
    MessageTipsLogic::Clear();
    // The button can be clicked without enough silver, and the check is made on the click. The
    // last case left the price at 200, so 120 silver is 80 short, appended after a "*".
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"silver short*80"});
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(345).empty());

    // Exactly the price is enough, and the click reads the silver afresh without a redraw.
    role->SetCharAttr(eCharAttr_Sliver, 200);
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    EXPECT_FALSE(ButtonsShown()) << "hidden until the answer";
    EXPECT_FALSE(driver.IsActive("QiFu/Label_NeedSliver"));
    ASSERT_TRUE(ServerGets(345));
    // Operation 1 is a prayer. Accepting a tier uses the same message with operation 2.
    EXPECT_EQ(Received(345), std::vector<std::string>{R"({"1OE":"1"})"});
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "prayers leave the lock alone";
}

// After three prayers no free one is left, and row 3 costs 0. The label is hidden then instead of
// showing "free 0" or "0", and a player with no silver can still pray.
TEST_F(QiFuTest, AFreePriceAfterTheFreePrayersHidesThePriceAndPraysWithoutSilver) {
    Prices({0, 0, 300, 0});  // three rows of 0: three free prayers
    Day(3, 0, 0);
    role->SetCharAttr(eCharAttr_Sliver, 0);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(driver.IsActive("QiFu/Label_NeedSliver"));
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    ASSERT_TRUE(ServerGets(345));
}

// Any accepted tier blocks further prayers for the day, with its own tip when that tier is the top
// one, 4. Accepting again is refused when the prayed tier is no higher than the accepted one.
TEST_F(QiFuTest, AnAcceptedTierStopsPrayingAndAcceptingAsksFirst) {
    Prices({0});
    const struct {
        int32_t nAccepted;
        int32_t nPrayed;
        const char* prayTip;
        const char* acceptTip;
    } cases[] = {
        {1, 3, "already blessed", ""}, {4, 4, "top tier", "top tier"}, {2, 2, "already blessed", "nothing to accept"}};
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAccepted);
        Day(1, c.nAccepted, c.nPrayed);
        MessageTipsLogic::Clear();
        // The actions are called directly, so the tips do not depend on which buttons the window
        // shows for these counters.
        Prayer().TryReqQiYuan();
        EXPECT_EQ(Tips(), std::vector<std::string>{c.prayTip});
        // In the first case the prayed tier 3 is above the accepted 1, and only the prayer is
        // checked, so its accept tip is left empty.
        if (c.acceptTip[0]) {
            MessageTipsLogic::Clear();
            Prayer().TryReqQiFuReward();
            EXPECT_EQ(Tips(), std::vector<std::string>{c.acceptTip});
        }
    }
    // One fence after the loop covers all the cases: none of them may have sent a request.
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(345).empty());

    // A prayed tier not yet accepted: the box names its bonus; only yes sends.
    Day(1, 0, 2);
    Prayer().Refresh();
    ASSERT_TRUE(driver.IsActive("QiFu/Button_QiFuReward"));
    ASSERT_TRUE(driver.Click("QiFu/Button_QiFuReward"));
    ASSERT_FALSE(MessageBoxLogic::Boxes().empty());
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strTitle, "Accept?");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "take +14% for today");
    ASSERT_TRUE(driver.Click("MessageBox/Button_No"));
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(345).empty());
    // The refused box is gone, so the button has to be clicked again before yes can be chosen.
    ASSERT_TRUE(driver.Click("QiFu/Button_QiFuReward"));
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    ASSERT_TRUE(ServerGets(345));
    EXPECT_EQ(Received(345), std::vector<std::string>{R"({"1OE":"2"})"});
}

TEST_F(QiFuTest, TierTextsShowTheBonusRoundedHalfToEven) {
    Prices({0});
    // 12.5 goes to 12, 13.5 to 14 and 14.5 to 14. Rounding halves up would give 13 and 15 for the
    // first and last, so those two rows tell the methods apart.
    const struct {
        int32_t nPrayed;
        const char* text;
    } cases[] = {{1, "prayed Bronze +12%"}, {2, "prayed Silver +14%"}, {3, "prayed Gold +14%"}};
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPrayed);
        Day(1, 0, c.nPrayed);
        Prayer().Refresh();
        EXPECT_EQ(Label("Label_TestLiLianScale"), c.text);
        EXPECT_TRUE(driver.IsActive("QiFu/Sprite_WineBg"));
        EXPECT_FALSE(driver.IsActive("QiFu/Label_CurLiLianScale"));
        // Icons up to the prayed tier glow.
        EXPECT_TRUE(driver.IsActive(Icon(c.nPrayed, "Sprite_Eff")));
        EXPECT_FALSE(driver.IsActive(Icon(c.nPrayed + 1, "Sprite_Eff")));
    }
    // Once a tier is accepted, the blessed text replaces the prayed one, although the prayed
    // counter is still 3.
    Day(1, 3, 3);
    Prayer().Refresh();
    EXPECT_EQ(Label("Label_CurLiLianScale"), "blessed Gold +14%");
    // The colour is picked by adding the tier's quality to the first quality colour. Gold has
    // quality 4, hence the 4.
    EXPECT_EQ(driver.LabelColor("QiFu/Label_CurLiLianScale"),
              CColor_Configure::Instance().getColorex(
                  static_cast<ColorConfigure>(static_cast<int32_t>(ColorConfigure::CC_CHATCHN_HYPER_QUALITY_0) + 4)));
    EXPECT_FALSE(driver.IsActive("QiFu/Label_TestLiLianScale"));
    EXPECT_TRUE(driver.IsActive("QiFu/Label_LeftTime")) << "the blessing's time left";
}

// Failing from tier 2 was an attempt at tier 3, so icon 3 plays first and icon 2, the tier being
// lost, follows. The buttons must wait for both.
TEST_F(QiFuTest, ADownResultPlaysOnTheTriedIconThenTheOneBelowWithOneTip) {
    Prices({0, 0, 0});
    Day(1, 0, 2);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    ASSERT_TRUE(ServerGets(345));
    MessageTipsLogic::Clear();
    ASSERT_NO_FATAL_FAILURE(Answer(0, eQiFuOpeType_QiYuan, eQiFuOpeResult_Down, 2));
    EXPECT_EQ(Effect(3).strResName, "eff_down") << "the tier tried from 2";
    EXPECT_TRUE(Effect(3).bControl);
    Day(2, 0, 1);  // the server's counters arrive meanwhile
    // The new counters already say tier 1, but a redraw now must not end the running effect early.
    Prayer().Refresh();
    EXPECT_FALSE(ButtonsShown()) << "a redraw during the effect keeps the buttons hidden";

    ASSERT_NO_FATAL_FAILURE(EffectEnds(3));
    // The tip belongs to the end of the first effect. The second one adds nothing to the list.
    EXPECT_EQ(Tips(), std::vector<std::string>{"down"});
    EXPECT_EQ(Effect(2).strResName, "eff_down_ex");
    EXPECT_FALSE(ButtonsShown());
    ASSERT_NO_FATAL_FAILURE(EffectEnds(2));
    EXPECT_EQ(Tips(), std::vector<std::string>{"down"}) << "the tip shows once";
    EXPECT_TRUE(ButtonsShown());
    // The text now matches the counters that arrived during the effect, so tier 1 is drawn once
    // everything has ended.
    EXPECT_EQ(Label("Label_TestLiLianScale"), "prayed Bronze +12%");
}

// From tier 0 the tried icon is 1. A down result has no icon below it to continue on, so a single
// effect ends it. No change borrows the down effect and differs only in its tip.
TEST_F(QiFuTest, ResultsFromTheBottomAndUpPlayOneEffect) {
    Prices({0, 0, 0});
    const struct {
        int32_t nSucc;
        const char* res;
        const char* tip;
    } cases[] = {{eQiFuOpeResult_Down, "eff_down", "down"},
                 {eQiFuOpeResult_Up, "eff_up", "up"},
                 {eQiFuOpeResult_NoChange, "eff_down", "unchanged"}};
    Day(0, 0, 0);
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_NO_FATAL_FAILURE(Answer(0, eQiFuOpeType_QiYuan, c.nSucc, 0));
        EXPECT_EQ(Effect(1).strResName, c.res);
        // Cleared after the answer, since the tip appears only when the effect ends.
        MessageTipsLogic::Clear();
        ASSERT_NO_FATAL_FAILURE(EffectEnds(1));
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_TRUE(ButtonsShown());
    }
}

// The answer names old tier 4, so the icon would be number 5. The counter says 3, which would lead
// to the existing icon 4, so this also shows that the answer decides the icon.
TEST_F(QiFuTest, AResultWithoutItsIconLeavesTheButtonsHiddenUntilTheNextRedraw) {
    Prices({0, 0, 0});
    Day(1, 0, 3);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    ASSERT_NO_FATAL_FAILURE(Answer(0, eQiFuOpeType_QiYuan, eQiFuOpeResult_Up, 4));  // no fifth icon
    EXPECT_FALSE(ButtonsShown());
    // The effect flag must be off even though the buttons are hidden, because a redraw shows them
    // only when no effect is running.
    EXPECT_FALSE(Prayer().m_bIsShowEff);
    Prayer().Refresh();
    EXPECT_TRUE(ButtonsShown());
}

// With a life time of 0 no end callback is needed: the tip and the buttons arrive while the answer
// is being handled, without EffectEnds.
TEST_F(QiFuTest, AnIconWhoseEffectHasNoLifeTimeEndsAtOnce) {
    Prices({0, 0, 0});
    Day(1, 0, 1);
    ASSERT_TRUE(Open());
    // All four icons are changed, as a down result from tier 1 can use icon 2 and then icon 1.
    for (int32_t n = 1; n <= 4; ++n)
        driver.Find("QiFu/QiFuIcon" + std::to_string(n))->GetComponent<QiFuIconCtrl>()->m_fLifeTime = 0.0f;
    ASSERT_TRUE(driver.Click("QiFu/Button_QiYuan"));
    // Cleared before the answer here, because the tip is shown during it.
    MessageTipsLogic::Clear();
    ASSERT_NO_FATAL_FAILURE(Answer(0, eQiFuOpeType_QiYuan, eQiFuOpeResult_Down, 1));
    EXPECT_EQ(Tips(), std::vector<std::string>{"down"});
    EXPECT_TRUE(ButtonsShown()) << "the buttons come back without reopening";
    EXPECT_FALSE(Prayer().m_bIsShowEff);
}

// Tips depend on the operation as well as the result: result 1 tips for a prayer but not for an
// accept. Result 4 has no tip, and result 15 gives the silver text without an amount.
TEST_F(QiFuTest, RefusedPrayersTipByCodeAndEveryAnswerReleasesTheLock) {
    Prices({0});
    Day(0, 0, 0);
    ASSERT_TRUE(Open());
    const struct {
        int32_t nResult;
        int32_t nOpe;
        const char* tip;
    } cases[] = {{1, 1, "accept first"},
                 {2, 1, "explore Pine Ridge first"},
                 {3, 1, "not open"},
                 {5, 1, "already blessed"},
                 {8, 1, "top tier"},
                 {15, 1, "silver short"},
                 {4, 1, ""},
                 {1, 2, ""},
                 {0, 2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nOpe) + ":" + std::to_string(c.nResult));
        MessageTipsLogic::Clear();
        // Prayers never take the lock themselves, so it is set by hand to see each answer release
        // it, whether it refuses or succeeds.
        LogicCommonNet::IsLock(true);
        ASSERT_NO_FATAL_FAILURE(Answer(c.nResult, c.nOpe, 0, 0));
        EXPECT_EQ(Tips(), c.tip[0] ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

}  // namespace
}  // namespace tolvane
