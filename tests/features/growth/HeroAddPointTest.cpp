// The attribute point window as the player meets it: pending points by
// click and by hold, the caps and their tips, the labels, the confirm and
// the reset with the server's answers, and the point effects.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/growth/HeroAddPointLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroTipsLogic.h"
#include "platform/UIEventSystem.h"
#include "settings/HeroXML.h"
#include "tables/CQualityTable.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane {
namespace {

using test::kPointHero;

// Quality 1 has no quality maximum, quality 2 one of 50.

class HeroAddPointTest : public test::GrowthTest {
protected:
    // The base SetUp runs first, then the quality table and the attribute XML are filled, so every
    // test starts from the same two quality rows and one conversion rule. The table is given 20
    // columns past the quality maximum, and the rows fill just the two columns named here.
    void SetUp() override {
        GrowthTest::SetUp();
        test::TableText qualities(CQualityTable::eQua_SingleProMaxPoint + 20);
        qualities.Row({{CQualityTable::eQua_Quality, "1"}, {CQualityTable::eQua_SingleProMaxPoint, "0"}});
        qualities.Row({{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_SingleProMaxPoint, "50"}});
        Registered<CQualityTable>(qualities);
        // One rule alone: each point of first-level attribute 4 (BiLi) gives 2.5 of second-level
        // attribute 3, which Label_AddAttack shows. Three pending points therefore read +7, and a
        // gain label such as Label_AddHp stays empty because no rule feeds it.
        const std::string xml = R"(<root><fightlv1><attr lv1="4" lv2="3" value="2.5"/></fightlv1></root>)";
        HeroXML::Instance().LoadXML(&xml);
    }

    // Most texts repeat their own string number, so an expected tip such as "#1365" shows which
    // string was chosen. Those with {0} also show the argument: string 218 filled with string 186
    // reads "#218 GenGu". A tip that is expected by number needs its text to be known here or in
    // the base list.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{11, "#11"},      {74, "#74"},       {167, "#167"},     {186, "GenGu"},     {187, "BiLi"},
                {190, "JiMin"},   {218, "#218 {0}"}, {239, "#239"},     {240, "#240 {0}"},  {310, "#310"},
                {311, "#311"},    {368, "#368"},     {713, "#713 {0}"}, {1364, "#1364"},    {1365, "#1365"},
                {668, "tip 668"}, {670, "tip 670"},  {652, "tip 652"},  {1302, "tip 1302"}, {689, "tip 689"},
                {677, "tip 677"}, {681, "tip 681"}};
    }

    // A roster unit with every base attribute at base, free unspent points
    // out of sum granted, selected in the hero windows.
    std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nLevel, int32_t nFree, int32_t base = 30, int32_t nQuality = 1,
                                int32_t nSum = -1) {
        // nSum below 0 means granted equals free, so nothing counts as confirmed. With nFree 2 and
        // nSum 5, three points are already confirmed, which is what a reset needs.
        auto hero = Hero(lOnlyID, kPointHero);
        hero->SetLevel(nLevel);
        hero->SetQuality(static_cast<uint16_t>(nQuality));
        // The loop relies on the five allotted attributes having consecutive enum values. The
        // server's arrays in this file use the same numbers as indexes, GenGu at 3 and JiMing at
        // 7.
        for (int32_t t = eFightingLV1_GenGu; t <= eFightingLV1_JiMing; ++t)
            hero->SetBaseAttribute(static_cast<enumFightingLV1>(t), base);
        // Final values are worked out from the base ones, so this must follow the loop. The labels
        // show the final value and the quality maximum is compared with it.
        hero->GetHeroInfo().m_cFightLV1.Updatefinal();
        hero->SetAddPoint(nFree);
        hero->SetAddPointSum(nSum < 0 ? nFree : nSum);
        // The last unit made is the selected one. Tests that need another unit in the roster
        // depend on the order of their Unit calls.
        Data().SelOnlyID(lOnlyID);
        return hero;
    }
    static HeroData& Data() { return HeroData::GetInstance(); }
    static HeroAddPointLogic& Points() { return *Window<HeroAddPointLogic>(); }
    void Open() { Points().SetVisible(true); }
    // Pending points are read from the shared HeroData and not from the window. They outlive a
    // unit and a reopened window, so a test that runs several cases has to reset them.
    static int32_t Pending(enumFightingLV1 t) { return Data().GetCurPoint(t); }
    // A press held on the widget, frame by frame, without the click its
    // release makes.
    bool HoldDown(const std::string& path) {
        // A path that finds no widget gives false, so an ASSERT around the call catches a wrong
        // name. The press state stays on until HoldUp, and frames passed in between count as
        // holding.
        const auto widget = driver.Find(path);
        return widget && platform::UIEventSystem::Press(*widget, true);
    }
    bool HoldUp(const std::string& path) {
        const auto widget = driver.Find(path);
        return widget && platform::UIEventSystem::Press(*widget, false);
    }
    // Frames of 1/30 s until the hold begins (past 0.8 s) and makes its
    // first step.
    void PassHoldTime() {
        // The loop ends as soon as either the adding or the taking flag is set, so the caller
        // resumes right at the first step. The bound of 40 frames is about 1.33 s, enough to pass
        // 0.8 s, and keeps a hold that never begins from looping forever.
        for (int i = 0; i < 40 && !Data().m_bIsAddPoint && !Data().m_bIsDecPoint; ++i) driver.Frame(1.0f / 30.0f);
    }
    // Gives the text of the newest box, or an empty string when no box is open, so a test can
    // compare it without checking first.
    std::string Box() const {
        return MessageBoxLogic::Boxes().empty() ? std::string() : MessageBoxLogic::Boxes().back().strText;
    }
};

// ---- pending points ----

TEST_F(HeroAddPointTest, TheOneFreePointGoesToTheClickedAttributeAndEveryPlusButtonHides) {
    // At level 10 the cap is 30 + 2 x 10 = 50, far from base 30, so only the lack of free points
    // can hide the buttons.
    Unit(500, 10, 1);
    Open();
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_CurPoint"), "1");
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_Gengu"));
    EXPECT_EQ(Pending(eFightingLV1_GenGu), 1);
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_CurPoint"), "0");
    // The free points are one pool for all five attributes. Once it is empty each plus button
    // goes, even on attributes that received nothing, while a minus button needs a pending point
    // of its own attribute.
    for (const char* plus :
         {"Button_Add_Gengu", "Button_Add_BiLi", "Button_Add_DingLi", "Button_Add_YunQi", "Button_Add_JiMin"})
        EXPECT_FALSE(driver.IsActive(std::string("HeroAddPoint/") + plus)) << plus;
    EXPECT_TRUE(driver.IsActive("HeroAddPoint/Button_Sub_Gengu"));
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Button_Sub_BiLi"));
}

TEST_F(HeroAddPointTest, TheCapAndTheQualityMaximumStopThePlusButton) {
    // Base 30, cap 30 + 2 x level 2 = 34: the fourth point reaches it.
    Unit(500, 2, 10);
    Open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_Gengu"));
    EXPECT_EQ(Pending(eFightingLV1_GenGu), 4);
    // One entry in the list means the tip came once, on the step that reached the cap, and not on
    // each of the four clicks.
    EXPECT_EQ(Tips(), std::vector<std::string>{"#218 GenGu"});
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Button_Add_Gengu"));
    // The plus button is hidden by now, so the step is asked for directly to show that the limit
    // sits in the adding itself and not just in the button.
    Points().AddPointByType(eFightingLV1_GenGu);
    EXPECT_EQ(Pending(eFightingLV1_GenGu), 4) << "at the cap nothing more is added";

    // Quality maximum 50, final value 48, cap far off: two points, no tip.
    ClearTips();
    // Without this the four pending GenGu points of the first unit would still be counted for the
    // second one.
    Data().ResetAddPoint();
    // Level 20 puts the cap at 30 + 2 x 20 = 70, so the quality maximum is what stops the button:
    // 48 + 2 = 50. Unlike the cap, reaching it gives no tip.
    Unit(501, 20, 10, 48, 2);
    Open();
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_BiLi"));
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_BiLi"));
    EXPECT_EQ(Pending(eFightingLV1_BiLi), 2);
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Button_Add_BiLi"));
    EXPECT_TRUE(Tips().empty());
}

TEST_F(HeroAddPointTest, AHoldStepsAsItBeginsThenOncePerTenthOfASecondAtMostOnceAFrame) {
    Unit(500, 50, 30);
    Open();
    ASSERT_TRUE(HoldDown("HeroAddPoint/Button_Add_JiMin"));
    // Half a second is still under the 0.8 s a hold needs, so even one long frame must not add a
    // point.
    driver.Frame(0.5f);
    EXPECT_EQ(Pending(eFightingLV1_JiMing), 0) << "no hold yet";
    PassHoldTime();
    EXPECT_EQ(Pending(eFightingLV1_JiMing), 1) << "the hold's first step";
    const int32_t nAfterStart = Pending(eFightingLV1_JiMing);
    // One frame of 0.06 s is short of a tenth of a second, two make 0.12 s and so exactly one
    // step.
    driver.Frame(0.06f);
    driver.Frame(0.06f);
    EXPECT_EQ(Pending(eFightingLV1_JiMing), nAfterStart + 1);
    // Each frame of 0.25 s is worth two and a half steps but gives one. With the step before, that
    // makes 1 + 3 = 4 more than at the start of the hold.
    for (int i = 0; i < 3; ++i) driver.Frame(0.25f);
    EXPECT_EQ(Pending(eFightingLV1_JiMing), nAfterStart + 4) << "a long frame makes one step";
    ASSERT_TRUE(HoldUp("HeroAddPoint/Button_Add_JiMin"));
    // Another 1.25 s without a press would add several points if the release had not ended the
    // hold.
    for (int i = 0; i < 5; ++i) driver.Frame(0.25f);
    EXPECT_EQ(Pending(eFightingLV1_JiMing), nAfterStart + 4) << "the press ended";
}

TEST_F(HeroAddPointTest, AHoldStopsWhenTheFreePointsRunOutOrTheAttributeReachesItsCap) {
    struct Case {
        const char* what;
        int32_t nLevel;
        int32_t nFree;
        int32_t nExpected;
    };
    // Each case lets one limit act alone. At level 50 the cap is 130, so the three free points run
    // out first. At level 2 the cap of 34 allows four points while 30 are free.
    const Case cases[] = {{"three free points", 50, 3, 3}, {"cap 34 from base 30", 2, 30, 4}};
    int64_t lOnlyID = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data().ResetAddPoint();
        Unit(++lOnlyID, c.nLevel, c.nFree);
        Open();
        ASSERT_TRUE(HoldDown("HeroAddPoint/Button_Add_DingLi"));
        PassHoldTime();
        // Two seconds at one step a frame is up to 20 steps, well past either limit, and the
        // button is still held. The flag must therefore be cleared by the limit and not by a
        // release.
        for (int i = 0; i < 20; ++i) driver.Frame(0.1f);
        EXPECT_EQ(Pending(eFightingLV1_DingLi), c.nExpected);
        EXPECT_FALSE(Data().m_bIsAddPoint);
        HoldUp("HeroAddPoint/Button_Add_DingLi");  // the button may be hidden by now
    }
}

TEST_F(HeroAddPointTest, AMinusHoldOnAnAttributeStillAtItsCapTakesOnePointAndStops) {
    Unit(500, 2, 10, 34);  // base already at the cap of 34
    // The pending points go straight into HeroData because the plus button would refuse them at
    // the cap. After one minus step the value is 34 + 1 = 35, not below the cap, so the hold ends
    // with one point left though more could be taken.
    Data().AddCurPoint(eFightingLV1_GenGu, 2);
    Open();
    ASSERT_TRUE(HoldDown("HeroAddPoint/Button_Sub_Gengu"));
    PassHoldTime();
    for (int i = 0; i < 5; ++i) driver.Frame(0.1f);
    EXPECT_EQ(Pending(eFightingLV1_GenGu), 1);
    EXPECT_FALSE(Data().m_bIsDecPoint);
    ASSERT_TRUE(HoldUp("HeroAddPoint/Button_Sub_Gengu"));
}

// ---- the labels ----

TEST_F(HeroAddPointTest, TheLabelsShowFinalValuesPendingPointsGainsAndTheResetNote) {
    // Level 40 is the last level at which the reset note is shown, and level 41 at the end of the
    // test hides it. The cap of 110 stays out of the way of the three clicks.
    auto hero = Unit(500, 40, 10, 35);
    hero->SetAttribute(eFightingLV2_HPMax, 123456);
    hero->SetAttribute(eFightingLV2_Def, 99999);
    Open();
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_F1_BiLi"), "35");
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_AddAttack"), "") << "nothing pending: no gain";
    // 123456 is cut to whole ten-thousands, 12, followed by string 167. The 99999 below is still
    // written in full, so the short form starts above that value.
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_AddPoint_HP"), "12#167");
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_AddPoint_Def"), "99999");
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_ResetPoint"), "#713 40");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_BiLi"));
    // The final value stays 35 while points are pending. The pending part is written after it in
    // its own colour tag instead of being added in.
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_F1_BiLi"),
              "35 " + CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2) + "+3[-]");
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_F1_GenGu"), "35");
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_AddAttack"), "+7") << "2.5 x 3, truncated";
    EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_AddHp"), "") << "fed by no pending attribute";

    hero->SetLevel(41);
    // The level was changed on the unit alone, so the window is refreshed before the label is
    // read.
    Points().Refresh();
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Label_ResetPoint"));
}

// ---- confirm ----

TEST_F(HeroAddPointTest, TheConfirmSendsThePendingPointsOnceByAttribute) {
    Unit(500, 50, 10);
    Open();
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_Gengu"));
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_Gengu"));
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_BiLi"));
    // Adding and taking back leaves BiLi at 0, which must go out as 0 in its place and not as a
    // leftover point.
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Sub_BiLi"));  // BiLi back at 0
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Click("HeroAddPoint/Button_Add_JiMin"));
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_AddPoint"));
    // The click itself succeeds, but the first confirm took the network lock, so no second request
    // may follow.
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_AddPoint"));  // the lock holds
    ASSERT_TRUE(ServerGets(22));
    // A second request would arrive a little later than the first. Settling before the count gives
    // it time to show up.
    Settle();
    ASSERT_EQ(Received(22).size(), 1u);
    // The array has eight places indexed by attribute number: 2 at place 3 for GenGu, 0 at place 4
    // for BiLi, 3 at place 7 for JiMing.
    EXPECT_EQ(Bodies(22)[0], R"({"1HD":"500","2BR":[0,0,0,2,0,0,0,3]})");
}

TEST_F(HeroAddPointTest, AConfirmWithNothingPendingTipsWhetherPointsAreLeft) {
    // No free point gives string 1365, and four free points give 1364. The ids 500 and 504 keep
    // the two units apart.
    for (const auto& [nFree, tip] : {std::pair{0, "#1365"}, std::pair{4, "#1364"}}) {
        SCOPED_TRACE(tip);
        ClearTips();
        Unit(500 + nFree, 50, nFree);
        Open();
        ASSERT_TRUE(driver.Click("HeroAddPoint/Button_AddPoint"));
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
    }
    // Checking at once would pass even if a request were still on its way, so time is given first.
    Settle();
    EXPECT_TRUE(Received(22).empty());
}

TEST_F(HeroAddPointTest, AnAcceptedConfirmRaisesTheNamedUnitAndPlaysTheEffectsInTurn) {
    auto hero = Unit(500, 50, 5);
    Open();
    Data().AddCurPoint(eFightingLV1_GenGu, 3);
    Data().AddCurPoint(eFightingLV1_JiMing, 4);
    // No confirm was clicked, so the lock is taken by hand. The check after the answer then shows
    // that the answer released it.
    LogicCommonNet::IsLock(true);
    AnswerText(1022, R"({"1HD":"500","2BR":[0,0,0,3,0,0,0,4],"3RT":"0","4CT":"0"})");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_GenGu), 33) << "3 and 4 each fit the 5 unspent points";
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_JiMing), 34);
    // The 0 comes from the answer's "4CT" field. Subtracting 3 + 4 from 5 would give a negative
    // count.
    EXPECT_EQ(hero->GetAddPoint(), 0);
    EXPECT_FALSE(Data().IsShowCurAdd());
    EXPECT_TRUE(driver.IsActive("HeroAddPoint/Sprite_AddGenGuEff"));
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Sprite_AddShenFaEff"));
    // The first effect starts with the answer and the next one waits its turn. Visible time alone
    // counts: 0.2 s is too early, the hidden 0.5 s adds nothing, and 0.2 + 0.11 = 0.31 s is
    // enough.
    driver.Frame(0.2f);
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Sprite_AddShenFaEff"));
    Points().SetVisible(false);
    driver.Frame(0.5f);
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Sprite_AddShenFaEff")) << "hidden time does not count";
    Points().SetVisible(true);
    driver.Frame(0.11f);
    EXPECT_TRUE(driver.IsActive("HeroAddPoint/Sprite_AddShenFaEff"));
}

TEST_F(HeroAddPointTest, NameFightValueAndCultivationButtonsExplainTheirValueWhileHeld) {
    Unit(500, 50, 5);
    Open();
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"btn_F1_GenGu", 668},       {"btn_F1_DingLi", 670},  {"btn_add_hp", 652},     {"btn_add_Toughness", 1302},
        {"btn_add_StrickBack", 689}, {"btn_XiuWei_Dao", 677}, {"btn_XiuWei_Bian", 681}};
    for (const auto& [button, nString] : cases) {
        SCOPED_TRACE(button);
        // No frame passes between the press and the checks, so the tip opens on the press itself
        // and does not wait for the 0.8 s that the plus and minus buttons need. The release closes
        // it just as directly.
        ASSERT_TRUE(HoldDown("HeroAddPoint/" + button));
        EXPECT_TRUE(Window<HeroTipsLogic>()->IsShow());
        EXPECT_EQ(driver.LabelText("HeroTips/Label_Tips"), "tip " + std::to_string(nString));
        ASSERT_TRUE(HoldUp("HeroAddPoint/" + button));
        EXPECT_FALSE(Window<HeroTipsLogic>()->IsShow());
    }
}

TEST_F(HeroAddPointTest, TheDetailWindowMovingToAnotherUnitStopsThePointEffects) {
    // Unit 501 is made first so that 500 ends up selected, and the detail window then starts on
    // 500. Showing 501 later is therefore a real change of unit.
    Unit(501, 50, 0);
    auto hero = Unit(500, 50, 5);
    ASSERT_TRUE(Window<HeroDetailLogic>()->ShowHeroInfo(500, false, true, false));
    Open();
    Data().AddCurPoint(eFightingLV1_GenGu, 3);
    LogicCommonNet::IsLock(true);
    AnswerText(1022, R"({"1HD":"500","2BR":[0,0,0,3,0,0,0,0],"3RT":"0","4CT":"0"})");
    // The effect has to be running here, or the final check would pass without proving that the
    // change of unit stopped it.
    ASSERT_TRUE(driver.IsActive("HeroAddPoint/Sprite_AddGenGuEff"));
    ASSERT_TRUE(Window<HeroDetailLogic>()->ShowHeroInfo(501, false, true, false));
    EXPECT_FALSE(driver.IsActive("HeroAddPoint/Sprite_AddGenGuEff"));
}

TEST_F(HeroAddPointTest, TheServersConfirmedPointsReachTheUnitItNamesWhateverTheClientCounted) {
    struct Case {
        const char* what;
        bool bSelected;
        int32_t nUnspentBefore;
    };
    // In the first case the client counts 0 unspent points, yet the answer must still be applied.
    // In the second the answer names a unit that is not selected.
    const Case cases[] = {{"no unspent point left on the client", true, 0},
                          {"another unit than the selected one", false, 6}};
    int64_t lOnlyID = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto named = Unit(++lOnlyID, 50, c.nUnspentBefore);
        // This second unit takes over the selection. In the second case the named unit is 602 and
        // the selected one is 703.
        if (!c.bSelected) Unit(++lOnlyID + 100, 50, 6);
        Open();
        Data().AddCurPoint(eFightingLV1_BiLi, 2);
        LogicCommonNet::IsLock(true);
        AnswerText(1022, R"({"1HD":")" + std::to_string(named->OnlyID()) +
                             R"(","2BR":[0,0,0,0,2,0,0,0],"3RT":"0","4CT":"4"})");
        EXPECT_EQ(named->GetBaseAttribute(eFightingLV1_BiLi), 32);
        // The unspent count is taken from "4CT" and not worked out: the first case goes from 0 to
        // 4 although two points were just confirmed.
        EXPECT_EQ(named->GetAddPoint(), 4);
        EXPECT_FALSE(Data().IsShowCurAdd());
    }
}

TEST_F(HeroAddPointTest, ConfirmedPointsOutsideTheFiveAttributesAndUnknownUnitsAreLogged) {
    auto hero = Unit(500, 50, 5);
    Open();
    const int32_t nWuXin = hero->GetBaseAttribute(eFightingLV1_WuXin);
    // Place 1 holds 5 points for an attribute that is not one of the five, and place 3 holds one
    // for GenGu. The first is dropped and logged, the second is still applied, giving 31.
    AnswerText(1022, R"({"1HD":"500","2BR":[0,5,0,1,0,0,0,0],"3RT":"0","4CT":"4"})");
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_WuXin), nWuXin);
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_GenGu), 31);
    EXPECT_TRUE(log.Contains("attribute 1 is not allotted"));

    Data().AddCurPoint(eFightingLV1_GenGu, 1);
    // No roster unit has id 999, so the answer's point and its "4CT" of 0 have nowhere to go. Unit
    // 500 keeps the 31 and the 4 of the answer before.
    AnswerText(1022, R"({"1HD":"999","2BR":[0,0,0,1,0,0,0,0],"3RT":"0","4CT":"0"})");
    EXPECT_FALSE(Data().IsShowCurAdd()) << "the pending points are cleared all the same";
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_GenGu), 31);
    EXPECT_EQ(hero->GetAddPoint(), 4);
    EXPECT_TRUE(log.Contains("no hero 999"));
}

TEST_F(HeroAddPointTest, RefusedConfirmsTipAndReleaseTheLockKeepingThePendingPoints) {
    Unit(500, 50, 5);
    Open();
    Data().AddCurPoint(eFightingLV1_GenGu, 1);
    // Each refusal leaves the pending point in place, so the same point serves all five results
    // and the player could confirm again.
    for (const auto& [nResult, tip] : std::vector<std::pair<int32_t, std::string>>{
             {4, "#310"}, {5, "#282"}, {9, "#368"}, {10, "#311"}, {77, "#299"}}) {
        SCOPED_TRACE(nResult);
        ClearTips();
        // Every answer releases the lock, so it is taken anew in each pass. Otherwise only the
        // first pass would test the release.
        LogicCommonNet::IsLock(true);
        AnswerText(1022, R"({"1HD":"500","3RT":")" + std::to_string(nResult) + R"(","4CT":"0"})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
        EXPECT_EQ(Pending(eFightingLV1_GenGu), 1);
    }
}

// ---- reset ----

TEST_F(HeroAddPointTest, AResetNeedsConfirmedPointsAndAsksAboveLevelFortyWithTheSilverCost) {
    CommonXML::Instance().m_nResetPointNeedSliver = 5000;
    Unit(500, 40, 5);  // nothing confirmed: 5 unspent of 5
    Open();
    Data().AddCurPoint(eFightingLV1_GenGu, 1);
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_ResetAllPoint"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#239"});
    // The refused reset must not throw away points that are pending but not yet confirmed.
    EXPECT_EQ(Pending(eFightingLV1_GenGu), 1);

    // Five granted less two free leaves three confirmed, so a reset is allowed. Level 40 is still
    // free of the question, and the request goes out without a box.
    Unit(501, 40, 2, 30, 1, 5);  // 3 confirmed
    Open();
    ASSERT_TRUE(driver.Click("HeroAddPoint/Button_ResetAllPoint"));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    ASSERT_TRUE(ServerGets(23));
    // The request is not answered in this test, so the lock it took is released by hand before the
    // next click.
    LogicCommonNet::IsLock(false);

    struct Case {
        bool bYes;
        int64_t lSilver;
        const char* tip;
        bool bSent;
    };
    // A refusal sends nothing even with 9000 silver, 4970 is 30 short, and exactly 5000 is enough.
    // The box opens in all three cases, so the silver is checked on Yes and not before the
    // question.
    const Case cases[] = {{false, 9000, "", false}, {true, 4970, "#1130", false}, {true, 5000, "", true}};
    // Starts at 1 for the level 40 request already received, and grows only in the case that
    // sends.
    size_t nSent = 1;
    int64_t lOnlyID = 510;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lSilver);
        ClearTips();
        // Box reads the newest entry, so a box left from the previous case could hide that this
        // click opened none.
        MessageBoxLogic::Clear();
        role->SetCharAttr(eCharAttr_Sliver, c.lSilver);
        Unit(++lOnlyID, 41, 2, 30, 1, 5);
        Open();
        ASSERT_TRUE(driver.Click("HeroAddPoint/Button_ResetAllPoint"));
        EXPECT_EQ(Box(), "#240 5000");
        Settle(3);
        EXPECT_EQ(Received(23).size(), nSent) << "nothing before the answer";
        ASSERT_TRUE(driver.Click(c.bYes ? "MessageBox/Button_Yes" : "MessageBox/Button_No"));
        EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        if (c.bSent) {
            ASSERT_TRUE(ServerGets(23, ++nSent));
        }
        Settle(3);
        EXPECT_EQ(Received(23).size(), nSent);
        LogicCommonNet::IsLock(false);
    }
    // The ids run 511, 512, 513, so the last body shows that the request names the unit of the
    // case that was accepted.
    EXPECT_EQ(Bodies(23).back(), R"({"1HD":"513"})");
}

}  // namespace
}  // namespace tolvane
