// The cultivation window as the player meets it: the comprehension and
// aptitude panels with their progress and caps, the material check and the
// server's answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/growth/HeroWuXingLogic.h"
#include "features/hero/HeroData.h"
#include "platform/UIWidgets.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_ZiZhiTable.h"

namespace tolvane {
namespace {

// Drives the cultivation window against two small tables that SetUp registers, with one unit as
// the shared state. Unit builds that unit and selects it, and a test then opens the window on one
// of its two panels and reads labels, sliders and buttons through the driver. Values written
// straight to the unit are followed by a Refresh before the next look. Requests are read back from
// the server's side as message 15, and answers are fed in as message 1016, which must store a
// value or tip a refusal and release the lock.
class CultivationTest : public test::GrowthTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        // Each text is its own string id behind a hash, so an expected "#306" tells which string
        // was chosen and not how it is worded.
        return {{175, "#175"}, {306, "#306"}, {307, "#307"}, {311, "#311"}, {1352, "#1352"}};
    }
    void SetUp() override {
        GrowthTest::SetUp();
        // Comprehension 134 to 137; 136 and 137 give quality 2; a step costs
        // five stones.
        test::TableText wuxing(CHero_WuXingTable::eHer_NeedMaterial + 1);
        // Only the first element spells out its tuple type; the bare braces after it are converted
        // to that type. Quality changes between 135 and 136 and nowhere else, which makes 134 to
        // 136 the one complete span a progress bar can cover.
        for (const auto& [nValue, nQuality, nSkills] : {std::tuple{134, 1, 3}, {135, 1, 3}, {136, 2, 4}, {137, 2, 4}})
            wuxing.Row({{CHero_WuXingTable::eHer_WuXingValue, std::to_string(nValue)},
                        {CHero_WuXingTable::eHer_SkillCntMax, std::to_string(nSkills)},
                        {CHero_WuXingTable::eHer_QualityMax, std::to_string(nQuality)},
                        {CHero_WuXingTable::eHer_NeedMaterial, std::to_string(test::kStone) + "*5"}});
        Registered<CHero_WuXingTable>(wuxing);
        // Aptitude bands of 100 with one, two and three talents.
        test::TableText zizhi(CHero_ZiZhiTable::eHer_ResetNeedCount + 1);
        // The bands are 100-199, 200-299 and 300-399, with rates 125, 250 and 375. An aptitude of
        // 150 therefore has a next band, while 350 lies in the last one.
        for (int32_t n = 1; n <= 3; ++n)
            zizhi.Row({{CHero_ZiZhiTable::eHer_ID, std::to_string(n)},
                       {CHero_ZiZhiTable::eHer_ZiZhiValue, std::to_string(100 * n)},
                       {CHero_ZiZhiTable::eHer_ZiZhiEndValue, std::to_string(100 * n + 99)},
                       {CHero_ZiZhiTable::eHer_NeedID, std::to_string(test::kStone)},
                       {CHero_ZiZhiTable::eHer_NeedCount, "1"},
                       {CHero_ZiZhiTable::eHer_GeniusCount, std::to_string(n)},
                       {CHero_ZiZhiTable::eHer_Rate1, std::to_string(125 * n)}});
        Registered<CHero_ZiZhiTable>(zizhi);
    }
    // The window is never handed the unit: selecting only id 500 is the link between them, so Unit
    // has to run before ShowWuXing. Quality is set apart from comprehension, and a test that moves
    // a unit from 135 to 136 must raise both.
    std::shared_ptr<CHero> Unit(int32_t nWuXing, int32_t nZiZhi, int32_t nQuality) {
        auto hero = Hero(500, test::kPlainHero);
        hero->SetBaseAttribute(eFightingLV1_WuXin, nWuXing);
        hero->SetBaseAttribute(eFightingLV1_ZiZhi, nZiZhi);
        hero->SetQuality(nQuality);
        HeroData::GetInstance().SelOnlyID(500);
        return hero;
    }
    static HeroWuXingLogic& Window36() { return *Window<HeroWuXingLogic>(); }
    // The name is relative to the window and must belong to a widget with a slider, because the
    // component is read without a check.
    float Slider(const char* name) {
        return driver.Find(std::string("HeroWuXing/") + name)->GetComponent<platform::UISlider>()->value;
    }
};

TEST_F(CultivationTest, TheComprehensionPanelPreviewsTheNextStepAndItsQuality) {
    auto hero = Unit(135, 150, 1);
    Window36().ShowWuXing(eHShow_WuXing);
    EXPECT_TRUE(driver.IsActive("HeroWuXing/Panel_WuXing"));
    EXPECT_FALSE(driver.IsActive("HeroWuXing/Panel_ZiZhi"));
    // Values are shown in hundredths, so 135 reads as 1.35 and the next row, 136, as 1.36.
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_CurWuXingValue"), "1.35");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NextWuXingValue"), "1.36");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_CurSkillCntMax"), "3");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NextSkillCntMax"), "4");
    EXPECT_EQ(driver.SpriteName("HeroWuXing/NextHeroHead/Sprite_HeroHeadQuality"), "Icon_quality2");
    // The bar runs from the first value of the present quality to the first value of the next one:
    // (135 - 134) / (136 - 134) = 0.5.
    EXPECT_FLOAT_EQ(Slider("Slider_PeiYang"), 0.5f) << "135 between 134 and 136";
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_PeiYangValue"), "1.35/1.36");
    EXPECT_TRUE(driver.IsEnabled("HeroWuXing/Button_PeiYang"));

    hero->SetBaseAttribute(eFightingLV1_WuXin, 136);
    hero->SetQuality(2);
    Window36().Refresh();
    EXPECT_EQ(driver.SpriteName("HeroWuXing/NextHeroHead/Sprite_HeroHeadQuality"), "Icon_quality3")
        << "a next row of the same quality still shows one quality higher";
    EXPECT_FLOAT_EQ(Slider("Slider_PeiYang"), 1.0f) << "no value gives quality 3: the span is nothing";

    // 137 is the last row. With no next step, the next labels repeat the current row, string 175
    // replaces the progress text and the button is disabled.
    hero->SetBaseAttribute(eFightingLV1_WuXin, 137);
    Window36().Refresh();
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NextWuXingValue"), "1.37");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NextSkillCntMax"), "4");
    EXPECT_FLOAT_EQ(Slider("Slider_PeiYang"), 1.0f);
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_PeiYangValue"), "#175");
    EXPECT_FALSE(driver.IsEnabled("HeroWuXing/Button_PeiYang"));
}

TEST_F(CultivationTest, AStepShortOfMaterialTipsTheShortfallAndOneThatCanPayIsSent) {
    Unit(135, 150, 1);
    // Three stones are held under only id 90 while a step costs five, hence the shortfall of 2 in
    // the tip.
    Give(test::kStone, 1, 90, 3);
    Window36().ShowWuXing(eHShow_WuXing);
    // Only the held count is coloured: the [-] tag ends the colour before the slash, so the cost
    // keeps the label's own colour.
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NeedMaterial"),
              CColor_Configure::Instance().getColorString(CC_NotMeet_Color) + "3[-]/5");
    ASSERT_TRUE(driver.Click("HeroWuXing/Button_PeiYang"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#71 stone short 2"});
    // That nothing was sent is checked only after Settle, since a request might not yet have
    // reached the server right after the click.
    Settle();
    EXPECT_TRUE(Received(15).empty());
    // The stack of three is taken out before five are given under the same only id. The test does
    // not refresh the panel in between, so the second click has to go by what the bag holds now.
    role->GetBag()->PopItemByOnlyID(90);
    Give(test::kStone, 1, 90, 5);
    ASSERT_TRUE(driver.Click("HeroWuXing/Button_PeiYang"));
    ASSERT_TRUE(ServerGets(15));
    EXPECT_EQ(Bodies(15), std::vector<std::string>{R"({"1HD":"500","2WG":"1"})"});
}

TEST_F(CultivationTest, TheAptitudePanelShowsRatesProgressAndTheFullBandOfTheMostTalents) {
    auto hero = Unit(135, 150, 1);
    Window36().ShowWuXing(eHShow_ZiZhi);
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_CurGeniusCnt"), "0");
    // Rates are stored in tenths of a percent: 125 shows as 12.5% and 250 as 25%, without a
    // trailing ".0".
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_CurGeniusQ1"), "12.5%");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_NextGeniusQ1"), "25%");
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_PeiYangValueZZ"), "1.50/2.01");
    // Progress is measured from the band's start to the shown target of 201: (150 - 100) / (201 -
    // 100) = 50 / 101.
    EXPECT_FLOAT_EQ(Slider("Slider_PeiYangZZ"), 50.0f / 101.0f);
    EXPECT_TRUE(driver.IsEnabled("HeroWuXing/Button_PeiYangZZ"));

    hero->SetBaseAttribute(eFightingLV1_ZiZhi, 350);
    Window36().Refresh();
    EXPECT_FLOAT_EQ(Slider("Slider_PeiYangZZ"), 1.0f);
    EXPECT_EQ(driver.LabelText("HeroWuXing/Label_PeiYangValueZZ"), "#1352");
    EXPECT_FALSE(driver.IsEnabled("HeroWuXing/Button_PeiYangZZ"));
    EXPECT_FALSE(driver.IsActive("HeroWuXing/Label_NextGeniusCnt")) << "no band after the last";
}

TEST_F(CultivationTest, TheAnswerStoresTheNewValueOrTipsTheRefusal) {
    auto hero = Unit(135, 150, 1);
    Window36().ShowWuXing(eHShow_WuXing);
    // The answers here are fed in without a request, so the test takes the lock itself to see that
    // the answer releases it.
    LogicCommonNet::IsLock(true);
    AnswerText(1016, R"({"1OD":"500","2WE":"136","3QY":"2","4RT":"0","5WG":"1"})");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_WuXin), 136);
    EXPECT_EQ(hero->GetQuality(), 2);
    AnswerText(1016, R"({"1OD":"500","2WE":"900","3QY":"5","4RT":"0","5WG":"1"})");
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_WuXin), 136) << "no row for 900: nothing stored";
    // 5WG selects what is stored: with 1 the answer carries comprehension and quality, with 0 it
    // carries the aptitude in 6ZE.
    AnswerText(1016, R"({"1OD":"500","4RT":"0","5WG":"0","6ZE":"160"})");
    EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_ZiZhi), 160);
    for (const auto& [nResult, tip] : std::vector<std::pair<int32_t, std::string>>{
             {2, "#306"}, {4, "#306"}, {5, "#282"}, {10, "#311"}, {17, "#307"}, {20, "#175"}, {3, "#299"}}) {
        SCOPED_TRACE(nResult);
        // Tips pile up across answers and the lock is gone after each one. Both are set anew in
        // every round, so that the comparison sees exactly one tip and the release belongs to this
        // code.
        ClearTips();
        LogicCommonNet::IsLock(true);
        AnswerText(1016, R"({"1OD":"500","4RT":")" + std::to_string(nResult) + R"("})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
    }
}

}  // namespace
}  // namespace tolvane
