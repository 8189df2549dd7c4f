// The fate level-up window as the player meets it: the feed preview of the
// marked fates, select-all, the level-up checks and the server's answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FateFixture.h"
#include "features/growth/FateLevelUpLogic.h"

namespace tolvane {
namespace {

// Drives the level-up window with taps, clicks and toggles, then reads back its labels, bars, tips
// and the request bodies the server received. A test first puts a fate on a hero, then calls Open,
// which picks the slot before showing the window; a fate put in the bag after that needs a Refresh
// to be listed. Marks are kept in HeroData as unique ids, so they are checked apart from the cells
// that display them. Answers are fed in as text and change both the hero's fate and the window.
// Two subclasses swap the level table for even needs and for a level that costs nothing.
class FateLevelUpTest : public test::FateTest {
protected:
    static FateLevelUpLogic& Window84() { return *Window<FateLevelUpLogic>(); }
    // Opens the window for the unit's fate in the slot.
    static void Open(int32_t nSlot) {
        // The slot has to be in HeroData before the window shows, because SetVisible is given no
        // slot.
        HeroData::GetInstance().m_nCurSelFateIndex = nSlot;
        Window84().SetVisible(true);
    }
    std::vector<platform::GameObject*> Listed() { return Cells("FateLevelUp/Grid_FateItem"); }
    // The name is the slider's path below the window. It must exist, since the found object and
    // its component are used directly.
    float Slider(const char* name) {
        return driver.Find(std::string("FateLevelUp/") + name)->GetComponent<platform::UISlider>()->value;
    }
    static const std::vector<int64_t>& MarkedFates() { return *HeroData::GetInstance().GetSelFateMat(); }
    std::string Colour20() { return CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2); }
};

// The default table asks 100 for level 1 and 200 for level 2. A level 3 fate holding 20 has
// therefore gathered 320, and with its base of 50 it feeds 370.
TEST_F(FateLevelUpTest, TheFeedOfAFreshFateIsItsBaseAndAGrownOneCarriesAllItGathered) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 1, 0);
    Bag(7003, 11);         // fresh: 50
    Bag(7003, 12, 3, 20);  // 50 + (100 + 200 + 20)
    Open(0);
    ASSERT_EQ(Listed().size(), 2u);
    Tap(*Listed()[0]);
    EXPECT_EQ(Window84().GetWaitAddFateExp(), 50);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "0+50/100");
    EXPECT_TRUE(driver.IsEnabled("FateLevelUp/Button_LevelUp"));
    Tap(*Listed()[0]);  // unmarks it
    // A first mark left behind would show here as 50 + 370 = 420.
    Tap(*Listed()[1]);
    EXPECT_EQ(Window84().GetWaitAddFateExp(), 370);
}

// Every level needs 100.
class FateLevelUpEvenTest : public FateLevelUpTest {
protected:
    std::vector<std::pair<int32_t, int32_t>> LevelRows() const override { return {{1, 100}, {2, 100}, {3, 100}}; }
};

// Level 2 holds 90 of 100, so a feed of 25 makes 115 and gains one level. The text keeps the raw
// 90+25, the solid bar stays at 90/100 = 0.9 and the preview bar stops at 1.
TEST_F(FateLevelUpEvenTest, AGainShowsTheLevelsItBringsAndAFullBar) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 2, 90);
    Open(0);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_Level"), "L2");
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "90/100");
    EXPECT_FALSE(driver.IsEnabled("FateLevelUp/Button_LevelUp")) << "nothing marked";
    Bag(7006, 11);  // feeds 25
    // The window was already open when the fate entered the bag, so the list is refreshed before a
    // cell is tapped.
    Window84().Refresh(false);
    Tap(*Listed()[0]);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_Level"), "L2 " + Colour20() + "+L1[-]");
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "90+25/100");
    EXPECT_FLOAT_EQ(Slider("Slider_FateExp"), 0.9f);
    EXPECT_FLOAT_EQ(Slider("Slider_TempFateExp"), 1.0f);
    EXPECT_TRUE(CellShows(*Listed()[0], "Item_SelectBg"));
}

// Level 5 has no row and so no needed amount: the text drops the stored 10 for MAX.
TEST_F(FateLevelUpTest, AFedFateWithoutItsLevelRowShowsFullBarsAndMax) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 5, 10);  // the table ends at level 3
    Open(0);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "MAX");
    EXPECT_FLOAT_EQ(Slider("Slider_FateExp"), 1.0f);
    EXPECT_FLOAT_EQ(Slider("Slider_TempFateExp"), 1.0f);
}

// Level 1 needs nothing.
class FateLevelUpFreeTest : public FateLevelUpTest {
protected:
    std::vector<std::pair<int32_t, int32_t>> LevelRows() const override { return {{1, 0}, {2, 100}}; }
};

// A need of 0 cannot be a divisor, so the bars count as full while the text still prints both
// zeros. Unlike a missing row, this does not read MAX.
TEST_F(FateLevelUpFreeTest, ALevelNeedingNothingShowsAFullBar) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 1, 0);
    Open(0);
    EXPECT_FLOAT_EQ(Slider("Slider_FateExp"), 1.0f);
    EXPECT_FLOAT_EQ(Slider("Slider_TempFateExp"), 1.0f);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "0/0");
}

TEST_F(FateLevelUpTest, LevelUpNeedsAMarkedFateAndAFateBelowTheTablesTop) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 3, 0);
    Bag(7003, 11);
    Open(0);
    EXPECT_FALSE(driver.IsEnabled("FateLevelUp/Button_LevelUp"));
    Window84().TryFateLevelUp();  // what the button would do
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1424"});
    // Tips are compared as a whole list, so the first one must go before the next check.
    ClearTips();
    Tap(*Listed()[0]);
    ASSERT_TRUE(driver.Click("FateLevelUp/Button_LevelUp"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1415"}) << "level 3 is the table's top";
    // Frames run first, since a request sent by mistake needs time to arrive and an immediate
    // check would miss it.
    Settle();
    EXPECT_TRUE(Received(351).empty());

    // Level 2 has a level above it, and the mark on 11 is still there, so the same click now goes
    // out without another tap.
    hero->GetFateByIndex(0)->SetLevel(2);
    ClearTips();
    ASSERT_TRUE(driver.Click("FateLevelUp/Button_LevelUp"));
    ASSERT_TRUE(ServerGets(351));
    EXPECT_EQ(Bodies(351), std::vector<std::string>{R"({"1HD":"500","2IX":"0","3DE":["11"]})"});
    EXPECT_FALSE(Locked()) << "the fate level-up takes no lock";
}

// Twelve fresh fates at 50 each give 600, and the text shows that full sum although the level asks
// for just 100.
TEST_F(FateLevelUpTest, SelectAllMarksEveryBagFateAndUntickingEmptiesTheChoice) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90);
    for (int64_t l = 1; l <= 12; ++l) Bag(7003, l);
    Open(0);
    ASSERT_TRUE(driver.SetToggle("FateLevelUp/Toggle_SelAll", true));
    EXPECT_EQ(MarkedFates().size(), 12u);
    for (platform::GameObject* cell : Listed()) EXPECT_TRUE(CellShows(*cell, "Item_SelectBg"));
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "0+600/100");
    ASSERT_TRUE(driver.SetToggle("FateLevelUp/Toggle_SelAll", false));
    EXPECT_TRUE(MarkedFates().empty());
    for (platform::GameObject* cell : Listed()) EXPECT_FALSE(CellShows(*cell, "Item_SelectBg"));
    EXPECT_FALSE(driver.IsEnabled("FateLevelUp/Button_LevelUp"));
}

TEST_F(FateLevelUpTest, AMarkedFateThatLeftTheBagAddsNothingButIsStillSent) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90);
    Bag(7003, 11);
    Bag(7003, 12);
    Open(0);
    Tap(*Listed()[0]);
    Tap(*Listed()[1]);
    role->RemoveFateByOnlyID(12);
    // Recounting keeps the stale mark: 11 still gives 50, while 12 gives nothing but stays in the
    // choice and so in the request.
    Window84().RefreshSelInfo();
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_ExpValue"), "0+50/100");
    ASSERT_TRUE(driver.Click("FateLevelUp/Button_LevelUp"));
    ASSERT_TRUE(ServerGets(351));
    EXPECT_EQ(Bodies(351), std::vector<std::string>{R"({"1HD":"500","2IX":"0","3DE":["11","12"]})"});
}

TEST_F(FateLevelUpTest, ASuccessfulAnswerUnticksAndClearsTheMarksAndRefusalsTip) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90, 1, 0);
    Bag(7003, 11);
    Bag(7003, 12);
    Open(0);
    ASSERT_TRUE(driver.SetToggle("FateLevelUp/Toggle_SelAll", true));
    // Result 0 brings the fate's new state and the ids that were eaten. It names 11 but not the
    // equally marked 12, so one cell remains to prove that its mark was cleared and not merely its
    // cell removed.
    AnswerText(1574, R"({"1RT":"0","2HD":"500","3IX":"0","4FA":{"1OT":"90","2FD":"7001","3LL":"2","4EP":"0"},)"
                     R"("5DE":["11"]})");
    EXPECT_FALSE(driver.ToggleValue("FateLevelUp/Toggle_SelAll"));
    EXPECT_TRUE(MarkedFates().empty());
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_FALSE(CellShows(*Listed()[0], "Item_SelectBg"));
    EXPECT_EQ(hero->GetFateByIndex(0)->GetLevel(), 2);
    EXPECT_EQ(driver.LabelText("FateLevelUp/Label_Level"), "L2");

    // These refusals carry a code but no fate and no id list. Code 1 gives the same tip as
    // levelling up with nothing marked.
    for (const auto& [nResult, tip] :
         std::vector<std::pair<int32_t, std::string>>{{1, "#1424"}, {5, "#282"}, {32, "#693"}, {38, "#1425"}}) {
        SCOPED_TRACE(nResult);
        ClearTips();
        AnswerText(1574, R"({"1RT":")" + std::to_string(nResult) + R"(","2HD":"500","3IX":"0"})");
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
    }
}

// Marks in HeroData could outlive the window and be there at the next opening, so closing has to
// empty the choice as well as the toggle.
TEST_F(FateLevelUpTest, ClosingClearsTheMarksAndTheToggle) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7001, 90);
    Bag(7003, 11);
    Open(0);
    ASSERT_TRUE(driver.SetToggle("FateLevelUp/Toggle_SelAll", true));
    ASSERT_TRUE(driver.Click("FateLevelUp/Button_Close"));
    EXPECT_FALSE(Window84().IsShow());
    EXPECT_TRUE(MarkedFates().empty());
    EXPECT_FALSE(driver.ToggleValue("FateLevelUp/Toggle_SelAll"));
}

}  // namespace
}  // namespace tolvane
