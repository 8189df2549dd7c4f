/*
 * Tests the tab bar itself: which badge kinds it holds, how the main-city and JiangHu aggregates
 * are gathered from them, and what a tab change does to windows, toggles and the report log. Kinds
 * are either written by hand with SetShowTiShi or worked out by the checks, and a check may
 * overwrite what was written by hand. Visit flags work against the checks: once set, they clear a
 * kind and keep later checks from lighting it. Tab changes go through SetCurShowType, whose second
 * argument decides whether the current tab is shown again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MainCityFixture.h"
#include "character/LogicCommon.h"
#include "features/exploration/GuideData.h"
#include "tables/CStationBuildTables.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class HomeTabTest : public MainCityFixture {
protected:
    std::shared_ptr<platform::GameObject> Tab(const char* name) {
        return driver.Find(std::string("GameMainHome/") + name);
    }
    // Kind numbers start at 1 and end below eShowTiShiType_Max; 0 and the maximum are not kinds.
    void AllBadges(bool bOn) {
        for (int32_t kind = 1; kind < eShowTiShiType_Max; ++kind) home->SetShowTiShi(kind, bOn);
    }
    // Counts whole log entries equal to the text, not entries that contain it, since the log was
    // last cleared.
    int CountOf(const std::string& text) const {
        const auto texts = log.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

TEST_F(HomeTabTest, FromTheFirstDrawingShopAndJiangHuTabsShowBadgesWhileTheTowerBadgeIsTurnedOff) {
    // The optional is dereferenced below, so an empty one has to stop the test.
    ASSERT_TRUE(home->ShowTiShi().has_value());
    EXPECT_EQ(home->ShowTiShi()->Count(), 20);
    // Together with the count of 20 this proves that the keys are 1 to 20, ascending and without a
    // gap.
    int32_t expected = 1;
    for (const auto& entry : *home->ShowTiShi()) EXPECT_EQ(entry.Key, expected++) << "kind order";
    // Has to be read before CheckAlert, which turns this kind off.
    EXPECT_TRUE(home->GetShowTiShi(eShowTiShiType_TongTian)) << "on until the first check";

    ShowCity();
    home->CheckAlert();
    EXPECT_TRUE(Badge(Tab("MainButton_Shop")));
    EXPECT_TRUE(Badge(Tab("MainButton_JiangHu")));
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_TongTian));
    EXPECT_TRUE(home->GetShowTiShi(eShowTiShiType_JiangHu));
    EXPECT_FALSE(Badge(Tab("MainButton_Hero")));
}

TEST_F(HomeTabTest, TheShopBadgeStaysUntilTheShopTabIsPressedOnceAndNeverComesBack) {
    ShowCity();
    // Several checks in a row show that checking does not use the badge up; the press does.
    for (int check = 0; check < 3; ++check) home->CheckAlert();
    EXPECT_TRUE(Badge(Tab("MainButton_Shop")));
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Shop"));
    EXPECT_TRUE(WindowAt(eUI_Shop)->IsShow());
    // Goes back to the city so that the second press is a real change of tab, not a press on the
    // current one.
    home->SetCurShowType(eMainHome_Game, true);
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Shop"));
    // Run after the visits, so a check that lit the badge again would show up here.
    for (int check = 0; check < 3; ++check) home->CheckAlert();
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_Shop));
    EXPECT_FALSE(Badge(Tab("MainButton_Shop")));
}

TEST_F(HomeTabTest, KindTwentyAloneLightsTheFateCopyButtonButNeitherTabAggregate) {
    ShowCity();
    home->SetCurShowType(eMainHome_JiangHu, false);
    AllBadges(false);
    home->SetShowTiShi(eShowTiShiType_TianMing, true);
    // Draws the kinds as they were set by hand. CheckAlert would work them out anew first, as it
    // does with the TongTian kind, and could undo the set-up.
    home->ChangeAlert();
    EXPECT_TRUE(Badge(Widget("Button_TianMing")));
    EXPECT_FALSE(home->GetJiangHuTiShi());
    EXPECT_FALSE(home->GetMainCityTiShi());
    EXPECT_FALSE(Badge(Tab("MainButton_JiangHu")));
    EXPECT_FALSE(Badge(Tab("MainButton_MainCity")));
    // Each aggregate counts its own kinds only.
    struct Case {
        int32_t kind;
        bool city, jianghu;
    };
    // Like kind 20, kind 3 counts for neither aggregate, and no kind listed here counts for both.
    // A new kind has to be added to an aggregate on purpose to light its tab.
    for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{3, false, false}, Case{7, false, true},
                          Case{10, false, true}, Case{11, true, false}, Case{19, true, false}}) {
        // Leaves a single kind on per pass, so a true aggregate can come from that kind alone.
        AllBadges(false);
        home->SetShowTiShi(c.kind, true);
        EXPECT_EQ(home->GetMainCityTiShi(), c.city) << c.kind;
        EXPECT_EQ(home->GetJiangHuTiShi(), c.jianghu) << c.kind;
    }
}

TEST_F(HomeTabTest, PrayerWarehouseAndFateHouseBuildingsNeverBadge) {
    // With every kind on, a building that stays dark has no badge kind behind it; it is not merely
    // waiting for one.
    AllBadges(true);
    using B = eBuild_BuildTypeScope;
    struct Case {
        int32_t type;
        bool badge;
    };
    for (const Case& c :
         {Case{B::eBuildType_LianWu, true}, Case{B::eBuildType_ShuFang, true}, Case{B::eBuildType_ShenMiShop, true},
          Case{B::eBuildType_LianGong, true}, Case{B::eBuildType_QiFu, false}, Case{B::eBuildType_CangKu, false},
          Case{B::eBuildType_FateHouse, false}, Case{B::eBuildType_None, false}})
        EXPECT_EQ(LogicCommon::Instance().GetBuildTiShiShow(c.type), c.badge) << c.type;
    // Writes outside the range of kinds are dropped and add no entry, so a building without a kind
    // cannot pick up a stray true value.
    home->SetShowTiShi(eShowTiShiType_Max, true);
    home->SetShowTiShi(0, true);
    EXPECT_FALSE(home->ShowTiShi()->ContainsKey(eShowTiShiType_Max));
    EXPECT_FALSE(home->ShowTiShi()->ContainsKey(0));
    EXPECT_FALSE(LogicCommon::Instance().GetBuildTiShiShow(B::eBuildType_QiFu));
}

TEST_F(HomeTabTest, PressingTheCurrentTabRedrawsOnlyUnlessTheShowFlagAsksToShowItAgain) {
    // Each row pairs a tab with the text it reports to the log, the window it shows and its toggle
    // on the bar. The JiangHu and city tabs share one window.
    struct Case {
        int32_t tab;
        const char* name;
        eAllUIs window;
        const char* toggle;
    };
    ShowCity();
    // Keep the city tab last: the expectations after the loop read the state it leaves behind.
    for (const Case& c : {Case{eMainHome_Hero, "yingxiong", eUI_Hero, "MainButton_Hero"},
                          Case{eMainHome_Store, "shangdian", eUI_Store, "MainButton_Store"},
                          Case{eMainHome_Task, "task", eUI_TaskPool, "MainButton_Task"},
                          Case{eMainHome_Shop, "shangcheng", eUI_Shop, "MainButton_Shop"},
                          Case{eMainHome_JiangHu, "jianghu", eUI_GameMain, "MainButton_JiangHu"},
                          Case{eMainHome_Game, "home", eUI_GameMain, "MainButton_MainCity"}}) {
        home->SetCurShowType(c.tab, false);
        ASSERT_EQ(home->CurShowType(), c.tab);
        EXPECT_EQ(CountOf(c.name), 1) << c.name;
        // Cleared so that the next count covers the second press alone.
        log.Clear();
        home->SetCurShowType(c.tab, false);
        EXPECT_EQ(CountOf(c.name), 0) << c.name << ": a second press reports nothing";
        // A window opened after the tab's own: hiding and showing the tab's
        // window again puts it after that one in the opening order.
        WindowAt(eUI_Sleep)->SetVisible(true);
        home->SetCurShowType(c.tab, true);
        EXPECT_EQ(CountOf(c.name), 1) << c.name;
        EXPECT_TRUE(WindowAt(c.window)->IsShow()) << c.name;
        // The order is not compared for the two tabs that live in the main window.
        if (c.window != eUI_GameMain) {
            const auto ids = OpenIds();
            // A missing id would give the end position, which is also greater than the other one.
            // The IsShow expectation above rules that reading out.
            EXPECT_GT(std::find(ids.begin(), ids.end(), c.window) - ids.begin(),
                      std::find(ids.begin(), ids.end(), eUI_Sleep) - ids.begin())
                << c.name << ": hidden and shown again";
        }
        // Closed again so that the next pass opens it after that pass's tab window; otherwise the
        // order would prove nothing.
        WindowAt(eUI_Sleep)->SetVisible(false);
        EXPECT_TRUE(driver.ToggleValue(std::string("GameMainHome/") + c.toggle)) << c.name;
        // Read on every pass to show that the hero toggle goes off when another tab is chosen.
        EXPECT_EQ(driver.ToggleValue("GameMainHome/MainButton_Hero"), c.tab == eMainHome_Hero) << c.name;
        log.Clear();
    }
    EXPECT_EQ(main->CurShowType(), eGameMainShow_Game);
    EXPECT_TRUE(Active("Panel_GameMain"));
}

TEST_F(HomeTabTest, LeavingATabHidesItsWindowAndTheJiangHuTabShowsTheJiangHuGroup) {
    ShowCity();
    home->SetCurShowType(eMainHome_Hero, false);
    EXPECT_FALSE(Active("Panel_GameMain"));
    EXPECT_TRUE(WindowAt(eUI_Hero)->IsShow());
    home->SetCurShowType(eMainHome_Task, false);
    EXPECT_FALSE(WindowAt(eUI_Hero)->IsShow());
    EXPECT_TRUE(WindowAt(eUI_TaskPool)->IsShow());
    // JiangHu uses the main panel too, so the panel hidden by the hero tab comes back, now with
    // the JiangHu group in place of the centre buttons.
    home->SetCurShowType(eMainHome_JiangHu, false);
    EXPECT_FALSE(WindowAt(eUI_TaskPool)->IsShow());
    EXPECT_TRUE(Active("Panel_GameMain"));
    EXPECT_TRUE(Active("Panel_JiangHu"));
    EXPECT_FALSE(Active("CenterBtn"));
}

TEST_F(HomeTabTest, WithoutAMainRoleSetCurShowTypeShowsTheBarAndStoresNothing) {
    GameMain::m_GameMainPlayer.reset();
    // The bar must be hidden beforehand, or finding it shown afterwards would prove nothing.
    ASSERT_FALSE(home->IsShow());
    home->SetCurShowType(eMainHome_Hero, false);
    EXPECT_TRUE(home->IsShow());
    // The city tab is still the current one, so the requested hero tab was not kept.
    EXPECT_EQ(home->CurShowType(), eMainHome_Game);
    EXPECT_FALSE(WindowAt(eUI_Hero)->IsShow());
}

TEST_F(HomeTabTest, BeforeTheDailyPageIsSeenTheRechargeBadgeFollowsWhetherRechargeIsOpen) {
    ShowCity();
    // Goes on, off and on again to show that the badge follows the setting both ways and does not
    // stick.
    for (bool bOpen : {true, false, true}) {
        LogicCommon::IsOpenRc(bOpen);
        home->CheckAlertShow();
        EXPECT_EQ(home->GetShowTiShi(eShowTiShiType_Recharge), bOpen);
    }
    // Once the daily page is seen the recharge rewards decide: with no fund
    // pack current, whether the recharge window is still unseen.
    home->SetRechargeDay(true);
    home->CheckAlertShow();
    EXPECT_TRUE(home->GetShowTiShi(eShowTiShiType_Recharge));
    // Clears the badge at once, without a check; the check after it must then leave it off.
    home->SetVPRCShow(true);
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_Recharge));
    home->CheckAlertShow();
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_Recharge));
}

TEST_F(HomeTabTest, VisitFlagsClearTheirBadgeAndStopItsCheckForGood) {
    ShowCity();
    GameMainHomeLogic& tabs = *home;
    // A pointer to member lets one loop cover five visit flags, so a flag added here needs a
    // setter taking a single bool.
    struct Case {
        void (GameMainHomeLogic::*visit)(bool);
        int32_t kind;
    };
    for (const Case& c : {Case{&GameMainHomeLogic::SetShowMarket, eShowTiShiType_SMShop},
                          Case{&GameMainHomeLogic::SetShowWineHouse, eShowTiShiType_WineHouse},
                          Case{&GameMainHomeLogic::SetShowGift, eShowTiShiType_Gift},
                          Case{&GameMainHomeLogic::SetShowFirstCh, eShowTiShiType_FirstCh},
                          Case{&GameMainHomeLogic::SetHaveQiangHua, eShowTiShiType_DuanZao}}) {
        // Lit by hand first, so that the difference between a false and a true visit can be seen.
        tabs.SetShowTiShi(c.kind, true);
        (tabs.*c.visit)(false);
        EXPECT_TRUE(tabs.GetShowTiShi(c.kind)) << c.kind << ": false clears nothing";
        (tabs.*c.visit)(true);
        EXPECT_FALSE(tabs.GetShowTiShi(c.kind)) << c.kind;
    }
    // The market badge is on until the market has been visited.
    GameMainHomeLogic fresh;
    // A newly initialised bar has the market kind off; it is the check that lights it.
    fresh.InitShowTiShi();
    EXPECT_FALSE(fresh.GetShowTiShi(eShowTiShiType_SMShop));
    // Takes back, through the field, the visit made in the loop above; otherwise the check would
    // leave the badge off.
    home->m_bMarket = false;
    home->CheckAlertShow();
    EXPECT_TRUE(home->GetShowTiShi(eShowTiShiType_SMShop));
    home->SetShowMarket(true);
    home->CheckAlertShow();
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_SMShop));
}

TEST_F(HomeTabTest, BackToTheCityTabStartsTheMainCityGuideCheckUnlessAGuideRuns) {
    ShowCity();
    GuideData& guide = GuideData::GetInstance();
    home->SetCurShowType(eMainHome_Hero, false);
    // While a guide runs, returning to the city must not ask for another one.
    guide.m_bGuiding = true;
    home->SetCurShowType(eMainHome_Game, false);
    EXPECT_TRUE(guide.CheckedGuides().empty());
    // Leaves the city once more, so that the next call is again a return from another tab.
    home->SetCurShowType(eMainHome_Hero, false);
    guide.m_bGuiding = false;
    home->SetCurShowType(eMainHome_Game, false);
    // Exactly one entry: the return made while a guide was running was not stored for later.
    EXPECT_EQ(guide.CheckedGuides(), (std::vector<int32_t>{1}));
}

}  // namespace
}  // namespace tolvane::test
