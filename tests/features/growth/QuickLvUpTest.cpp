// The quick level-up window as the player meets it: the experience items,
// the level preview capped by the main hero, the use checks and the
// server's answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/growth/HeroQuickLvUpData.h"
#include "features/growth/HeroQuickLvUpLogic.h"
#include "features/hero/HeroData.h"
#include "platform/UIWidgets.h"
#include "tables/CQualityTable.h"
#include "testsupport/game/RosterKit.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane {
namespace {

using test::kBigExpPill;
using test::kExpPill;

// Tests of the quick level-up window, from the chosen item through the preview and the checks on
// Use to request 20 and answer 1020. The fixture loads a short level table and a main hero at
// level 3, whose level limits the other units. The chosen item lives in HeroQuickLvUpData, so a
// test can set it before the window opens. Answers are fed in as text, with the lock set by hand
// in place of a sent request.
class QuickLvUpTest : public test::GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // Level 2 needs 100, 3 needs 150, 4 needs 300; the table ends at 4.
        test::RosterKit::LoadLevels();
        // The base set-up runs first, since Unit and role rely on the fixture it prepares. Tests
        // that need another limit change the main hero's level afterwards.
        main = Unit(400, 3);
        main->IsMainHero(true);
        role->SetMainHero(main);
    }
    // Apart from 195 the texts just repeat their ids, so a tip tells which string was used. String
    // 195 has a placeholder for the amount gained.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{74, "#74"},   {177, "#177"}, {195, " got {0}"}, {229, "#229"}, {230, "#230"},
                {231, "#231"}, {282, "#282"}, {299, "#299"},     {309, "#309"}, {1401, "#1401"}};
    }
    std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nLevel, int64_t lExp = 0) {
        auto hero = Hero(lOnlyID, test::kPlainHero);
        hero->SetLevel(nLevel);
        hero->SetExp(lExp);
        hero->SetQuality(1);
        return hero;
    }
    static HeroQuickLvUpLogic& Window62() { return *Window<HeroQuickLvUpLogic>(); }
    // The unit is selected before the window becomes visible, because the window draws the
    // selected unit. Calling it again with another unit switches the open window over.
    void Open(const CHero& hero) {
        HeroData::GetInstance().SelOnlyID(hero.OnlyID());
        Window62().SetVisible(true);
    }
    float Slider(const char* name) {
        return driver.Find(std::string("HeroQuickLvUp/") + name)->GetComponent<platform::UISlider>()->value;
    }
    std::string Cell(int32_t nItemID) { return "HeroQuickLvUp/LvUpItem_" + std::to_string(nItemID); }
    std::string Colour20() { return CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2); }

    std::shared_ptr<CHero> main;
};

// A unit at level 2 is measured against the 150 that level 3 needs, so 60 / 150 = 0.4. With no
// item chosen nothing is pending, and the preview bar must stand at the same place as the real
// one.
TEST_F(QuickLvUpTest, WithNoItemChosenUseIsDisabledAndBothBarsAgree) {
    auto hero = Unit(500, 2, 60);
    Open(*hero);
    EXPECT_FALSE(driver.IsEnabled("HeroQuickLvUp/Button_Use"));
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo"), "Lv.2");
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_ExpValue"), "60/150");
    EXPECT_FLOAT_EQ(Slider("Slider_Exp"), 0.4f);
    EXPECT_FLOAT_EQ(Slider("Slider_TempExp"), 0.4f);
    EXPECT_TRUE(driver.IsActive(Cell(kExpPill))) << "every experience item is listed, owned or not";
    EXPECT_TRUE(driver.IsActive(Cell(kBigExpPill)));
}

// An item the player does not own can still be chosen, and this enables the button. The refusal
// comes as a tip when Use is clicked, so the two checks are separate.
TEST_F(QuickLvUpTest, AnItemWithoutACopyReadsNoughtInTheNotMetColourAndUseTips) {
    auto hero = Unit(500, 2);
    Open(*hero);
    EXPECT_EQ(driver.LabelText(Cell(kExpPill) + "/Label_Count"), "0/1");
    EXPECT_EQ(driver.LabelColor(Cell(kExpPill) + "/Label_Count"),
              CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
    const auto* icon = driver.Find(Cell(kExpPill) + "/Item_Icon")->GetComponent<platform::UISprite>();
    // The icon of an item without a copy is tinted fully black but stays opaque.
    EXPECT_EQ(icon->color, (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(driver.Click(Cell(kExpPill)));
    EXPECT_TRUE(driver.IsEnabled("HeroQuickLvUp/Button_Use"));
    EXPECT_TRUE(driver.IsActive(Cell(kExpPill) + "/Sprite_Sel"));
    ASSERT_TRUE(driver.Click("HeroQuickLvUp/Button_Use"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#229"});

    // Two copies arrive while the window is open. Refresh has to recount them and switch the label
    // to the met colour.
    Give(kExpPill, 1, 70, 2);
    Window62().Refresh();
    EXPECT_EQ(driver.LabelText(Cell(kExpPill) + "/Label_Count"), "2/1");
    EXPECT_EQ(driver.LabelColor(Cell(kExpPill) + "/Label_Count"),
              CColor_Configure::Instance().getColorex(CC_Meet_Color));
}

// The pill's 1000 covers 150 + 300 = 450, enough for level 4, but the shown gain is cut to the
// main hero's level: 3 - 2 = 1. The experience text and the bar keep the full amount.
TEST_F(QuickLvUpTest, ThePreviewNeverPassesTheMainHerosLevel) {
    Give(kBigExpPill, 1, 70, 1);
    // The choice is stored before the window opens, so the first drawing already contains the
    // preview.
    HeroQuickLvUpData::Instance().CurSelItemID(kBigExpPill);
    auto hero = Unit(500, 2, 0);
    Open(*hero);
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo"), "Lv.2 " + Colour20() + "+1[-]")
        << "1000 would reach level 4; the main hero is at 3";
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_ExpValue"), "0+1000/150");
    EXPECT_FLOAT_EQ(Slider("Slider_TempExp"), 1000.0f / 150.0f) << "the bars are not clamped";
    // The same item is still chosen. The main hero's limit is its own level, so no gain is shown
    // although 1000 exceeds the 300 that level 4 needs.
    Open(*main);
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo"), "Lv.3") << "the main hero caps itself";
}

// Two stops with different tips: a full bar at the main hero's level, and the end of the level
// table. The unit owns usable pills in both cases, so a lack of items cannot be the reason.
TEST_F(QuickLvUpTest, UseStopsAtAFullBarOfTheMainHerosLevelAndAtTheTablesTop) {
    Give(kExpPill, 1, 70, 3);
    HeroQuickLvUpData::Instance().CurSelItemID(kExpPill);
    auto full = Unit(500, 3, 300);  // level 3, level 4 needs 300
    Open(*full);
    ASSERT_TRUE(driver.Click("HeroQuickLvUp/Button_Use"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#231"});

    ClearTips();
    // The main hero is raised to 4 as well, so the unit's level is not above the limit and the
    // table's end decides. With no next level there is no need to divide by, and the bar is shown
    // full.
    main->SetLevel(4);
    auto top = Unit(501, 4, 0);
    Open(*top);
    EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_ExpValue"), "MAX");
    EXPECT_FLOAT_EQ(Slider("Slider_TempExp"), 1.0f);
    ASSERT_TRUE(driver.Click("HeroQuickLvUp/Button_Use"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#177"});
    // The wait lets a wrongly sent request arrive before the list is found empty.
    Settle();
    EXPECT_TRUE(Received(20).empty());
}

// Ten pills of 40 give 400. Level 2 takes 100 and level 3 another 150, which leaves 150 of the 300
// for level 4, so the unit would reach 3 while the limit is 2.
TEST_F(QuickLvUpTest, UseAllPastTheMainHerosLevelAsksFirst) {
    Give(kExpPill, 1, 70, 10);  // 400 experience: level 1 would reach 3, past the main hero's 2
    main->SetLevel(2);
    HeroQuickLvUpData::Instance().CurSelItemID(kExpPill);
    auto hero = Unit(500, 1, 0);
    Open(*hero);
    // The toggle makes Use count the whole stack. A single pill's 40 would not even reach level 2,
    // which takes 100.
    ASSERT_TRUE(driver.SetToggle("HeroQuickLvUp/Toggle_SelAll", true));
    ASSERT_TRUE(driver.Click("HeroQuickLvUp/Button_Use"));
    ASSERT_FALSE(MessageBoxLogic::Boxes().empty());
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strTitle, "#74");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "#1401");
    // Refusing must send nothing and also leave the window usable, for the next click has to ask
    // again before Yes sends the request.
    ASSERT_TRUE(driver.Click("MessageBox/Button_No"));
    Settle();
    EXPECT_TRUE(Received(20).empty());
    ASSERT_TRUE(driver.Click("HeroQuickLvUp/Button_Use"));
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    ASSERT_TRUE(ServerGets(20));
    EXPECT_EQ(Bodies(20), std::vector<std::string>{R"({"1HD":"500","2ID":"5801","3UL":"1"})"});
}

// The two cases build on each other: the first answer lifts the unit from 2 to 3, the second
// repeats level 3. The effect depends on the comparison with the level before the answer, so
// changing the order of the cases would change the results.
TEST_F(QuickLvUpTest, TheAnswerSetsLevelAndExperienceAndPlaysTheEffectOnlyWhenTheLevelRose) {
    auto hero = Unit(500, 2, 10);
    Open(*hero);
    struct Case {
        int32_t nLevel;
        bool bTips;
        bool bEffect;
        const char* tip;
    };
    const Case cases[] = {{3, true, true, "got 140"}, {3, false, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLevel);
        ClearTips();
        // Stands in for a sent request, so that the check after the answer proves the answer
        // released the lock.
        LogicCommonNet::IsLock(true);
        AnswerText(1020, R"({"1HD":"500","2LL":")" + std::to_string(c.nLevel) +
                             R"(","3EP":"20","4RT":"0","5GP":"140","6SS":")" + (c.bTips ? "1" : "0") + R"("})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(hero->GetLevel(), c.nLevel);
        EXPECT_EQ(hero->GetExp(), 20);
        // In the second case the effect must be off again, although the first case had switched it
        // on.
        EXPECT_EQ(driver.IsActive("HeroQuickLvUp/Sprite_LvUpEffect"), c.bEffect);
        if (c.bTips) {
            ASSERT_EQ(Tips().size(), 1u);
            // Just the end of the tip is compared, because string 195 supplies the part with the
            // amount and other text may come before it.
            EXPECT_TRUE(Tips()[0].ends_with(c.tip)) << Tips()[0];
        } else {
            EXPECT_TRUE(Tips().empty());
        }
    }
}

// The window is not opened here, so the tips and the release of the lock do not depend on its
// being shown. Results 1, 3 and 6 share one tip, and 8 and 9 give the same texts as the checks
// made before sending.
TEST_F(QuickLvUpTest, RefusedAnswersTipByResultAndReleaseTheLock) {
    auto hero = Unit(500, 2, 10);
    for (const auto& [nResult, tip] : std::vector<std::pair<int32_t, std::string>>{
             {1, "#309"}, {3, "#309"}, {6, "#309"}, {5, "#282"}, {8, "#177"}, {9, "#231"}, {2, "#299"}}) {
        SCOPED_TRACE(nResult);
        ClearTips();
        LogicCommonNet::IsLock(true);
        // A refused answer carries no level or experience. The unit must keep its level 2 and not
        // take a default from the absent fields.
        AnswerText(1020, R"({"1HD":"500","4RT":")" + std::to_string(nResult) + R"("})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
        EXPECT_EQ(hero->GetLevel(), 2);
    }
}

}  // namespace
}  // namespace tolvane
