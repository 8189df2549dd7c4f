/*
 * Checks the frame around the detail window's tabs: how widgets are bound, which tab opens for
 * which unit, paging along the hero list, closing, and the work done once a second. The tab tests
 * open a unit with ShowHeroInfo, click, and compare the tab kept in HeroData with what is shown.
 * The tick tests write a start time into a unit's record, let seconds pass on the driver and count
 * what the server received. The tick also serves units that are not shown, so one of those tests
 * runs with the window closed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "features/hero/HeroDetailUI.h"
#include "features/shops/FirstChLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "platform/UIWidgets.h"
#include "player/CServerTime.h"
#include "settings/CColor_Configure.h"
#include "tables/CHero_JingMaiTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

TEST_F(HeroDetailTest, EveryWidgetOfTheViewResolvesOnTheStandardLayoutWithItsKind) {
    HeroDetailUI* ui = Detail().GetHeroDetailUI();
    ASSERT_NE(ui, nullptr);
    const auto& names = HeroDetailUI::WidgetNames();
    ASSERT_EQ(names.size(), 194u);
    std::map<std::string, int32_t> kinds;
    for (const std::string& name : names) {
        const auto obj = ui->Get(name);
        ASSERT_TRUE(obj) << name;
        EXPECT_EQ(obj->name, name);
        // The chain counts a widget once, under the first component that matches, so its order is
        // part of the expected numbers: a button that also carries a sprite counts as a button.
        if (obj->GetComponent<platform::UIButton>()) ++kinds["button"];
        else if (obj->GetComponent<platform::UILabel>()) ++kinds["label"];
        else if (obj->GetComponent<platform::UIToggle>()) ++kinds["toggle"];
        else if (obj->GetComponent<platform::UISprite>()) ++kinds["sprite"];
        else if (obj->GetComponent<platform::UIGrid>()) ++kinds["grid"];
        else if (obj->GetComponent<platform::UITable>()) ++kinds["table"];
        else if (obj->GetComponent<platform::UIScrollView>()) ++kinds["scroll"];
        else if (obj->GetComponent<platform::UISlider>()) ++kinds["slider"];
        else ++kinds["object"];
    }
    // The counts add up to the 194 names. The 17 objects have none of the eight components asked
    // for above.
    EXPECT_EQ(kinds, (std::map<std::string, int32_t>{{"button", 80},
                                                     {"label", 58},
                                                     {"sprite", 24},
                                                     {"toggle", 7},
                                                     {"grid", 5},
                                                     {"table", 1},
                                                     {"scroll", 1},
                                                     {"slider", 1},
                                                     {"object", 17}}));
    EXPECT_EQ(ui->GetButton_CloseAllObject(), ui->Get("Button_CloseAll"));
    EXPECT_FALSE(ui->Get("Button_Unknown"));
}

TEST_F(HeroDetailTest, TheViewBindsByNameTagAndKindWhereverAWidgetSits) {
    // Another tree: the close button under the name label, the fate name
    // under the base panel.
    UIWindowLayout layout = HeroDetailUI::Layout();
    // Only parents change in this copy of the layout. Names, tags and kinds stay, and the view has
    // to find its widgets by those.
    for (UIWidgetDecl& decl : layout.widgets) {
        if (decl.name == "Button_CloseAll") decl.parent = "Label_HeroName";
        if (decl.name == "Label_FateName") decl.parent = "HeroBaseProperty";
    }
    // Declare has to come before Build, which finds the layout by kWindow. The view is then made
    // on this new root, apart from the window that Detail() returns.
    UILayouts::Declare(layout);
    const auto root = UILayouts::Build(HeroDetailUI::kWindow);
    ASSERT_NE(root, nullptr);
    const HeroDetailUI view(*root);
    const auto close = view.GetButton_CloseAllObject();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->transform().parent()->gameObject().name, "Label_HeroName");
    const auto fate = view.GetLabel_FateNameObject();
    ASSERT_NE(fate, nullptr);
    EXPECT_EQ(fate->transform().parent()->gameObject().name, "HeroBaseProperty");
    // The genius cells' lock buttons and the meridian cell's background share
    // a widget's name, not its kind.
    ASSERT_NE(view.GetButton_LockObject(), nullptr);
    EXPECT_NE(view.GetButton_LockObject()->GetComponent<platform::UIToggle>(), nullptr);
    ASSERT_NE(view.GetSprite_BgObject(), nullptr);
    EXPECT_EQ(view.GetSprite_BgObject()->transform().parent()->gameObject().name, "HeroGenius");
    // The two numbers are an offset from TrickInfo1 and the size of the row: offset 2 gives
    // TrickInfo3. Offset 10 is one past the last of 10 and gives null instead of some other
    // widget.
    EXPECT_EQ(view.Get("TrickInfo3"), view.Get(HeroDetailUI::eWidget::TrickInfo1, 2, 10));
    EXPECT_EQ(view.Get(HeroDetailUI::eWidget::TrickInfo1, 10, 10), nullptr);
}

TEST_F(HeroDetailTest, EveryOpeningStartsOnTheBaseTab) {
    AddUnit(2, kMei, eHS_Normal, 12);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    // Moves off the base tab first, or the reopening below would prove nothing.
    ASSERT_TRUE(Click("Button_Skill"));
    EXPECT_EQ(Tab(), eShowType_Skill);
    EXPECT_TRUE(Shown("HeroDetailSkill"));
    EXPECT_FALSE(Shown("HeroBaseProperty"));
    Detail().SetVisible(false);

    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_EQ(Tab(), eShowType_BaseProperty);
    EXPECT_TRUE(Shown("HeroBaseProperty"));
    EXPECT_TRUE(Shown("HeroModelInfo"));
    EXPECT_FALSE(Shown("HeroDetailSkill"));
    EXPECT_TRUE(driver.ToggleValue("HeroDetail/Button_BaseProperty"));
    EXPECT_FALSE(driver.ToggleValue("HeroDetail/Button_Skill"));
    EXPECT_FALSE(Detail().ShowHeroInfo(99, false, true, false)) << "not in the roster";
    EXPECT_EQ(Data().SelOnlyID(), 2);
}

// A refused tab shows its tip and the open tab stays, redrawn.
struct GateCase {
    const char* name;
    int32_t nHeroID;
    int32_t nLevel;
    // In hundredths: 150 stands for a comprehension of 1.50.
    int32_t nWuXing;
    const char* tab;
    int32_t eOpened;  // the tab after the click
    std::vector<std::string> tips;
};

class HeroDetailGateTest : public HeroDetailTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HeroDetailGateTest, ATabOpensOnlyPastItsGate) {
    const GateCase& c = GetParam();
    AddUnit(2, c.nHeroID, eHS_Normal, c.nLevel, 2, c.nWuXing);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    // Starting from the skill tab tells a refusal, which stays there, from a fall back to the base
    // tab.
    ASSERT_TRUE(Click("Button_Skill"));
    ASSERT_TRUE(Click(c.tab));
    EXPECT_EQ(Tab(), c.eOpened);
    EXPECT_EQ(Tips(), c.tips);
    EXPECT_EQ(driver.ToggleValue("HeroDetail/Button_Skill"), c.eOpened == eShowType_Skill);
}

// The gates let the exact value through: level 10 opens the meridians, and level 20 with 150, or
// 1.50, opens the state. Level 19 with 200 fails on level alone and level 20 with 123 on
// comprehension alone, so one tip is expected in both. The state hero passes at level 1 with 0, as
// neither limit applies to it.
INSTANTIATE_TEST_SUITE_P(
    Gates, HeroDetailGateTest,
    ::testing::Values(
        GateCase{"MeridianBelowLevel", kMei, 9, 200, "Button_JingMai", eShowType_Skill, {"Meridians open at level 10"}},
        GateCase{"MeridianAtLevel", kMei, 10, 200, "Button_JingMai", eShowType_JingMai, {}},
        GateCase{"FateBelowLevel", kMei, 14, 200, "Button_Fate", eShowType_Skill, {"Fate opens at level 15"}},
        GateCase{"StateBelowLevel", kMei, 19, 200, "Button_HeroState", eShowType_Skill, {"State opens at level 20"}},
        GateCase{"StateBelowComprehension",
                 kMei,
                 20,
                 123,
                 "Button_HeroState",
                 eShowType_Skill,
                 {"State needs comprehension 1.50"}},
        GateCase{"StateAtBoth", kMei, 20, 150, "Button_HeroState", eShowType_HeroState, {}},
        GateCase{"StateHeroAlways", kStateHero, 1, 0, "Button_HeroState", eShowType_HeroState, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroDetailTest, PagingKeepsTheTabUnlessItsGateFailsAndStopsAtTheEnds) {
    AddUnit(2, kMei, eHS_Normal, 12, 3);
    AddUnit(3, kZhu, eHS_Normal, 5, 2);
    // Paging walks the list window's order, so the list has to be filled first. The check on the
    // order below makes a change in sorting fail there and not in the middle of the paging steps.
    ListOrder();
    const std::vector<int64_t> order = Window<HeroLogic>()->ShownHeroes();
    ASSERT_EQ(order, (std::vector<int64_t>{1, 2, 3}));

    ASSERT_TRUE(Detail().ShowHeroInfo(1, false, true, false));
    ASSERT_TRUE(Click("Button_ShowLast"));
    EXPECT_EQ(Data().SelOnlyID(), 1) << "no unit before the first";
    ASSERT_TRUE(Click("Button_JingMai"));
    ASSERT_EQ(Tab(), eShowType_JingMai);
    ASSERT_TRUE(Click("Button_ShowNext"));
    EXPECT_EQ(Data().SelOnlyID(), 2);
    EXPECT_EQ(Tab(), eShowType_JingMai) << "unit 2 is past the meridian level";
    // Unit 2 at level 12 passed the gate at 10; unit 3 at level 5 does not. Paging then falls back
    // to the base tab without the tip that a click on the refused tab gives.
    ASSERT_TRUE(Click("Button_ShowNext"));
    EXPECT_EQ(Data().SelOnlyID(), 3);
    EXPECT_EQ(Tab(), eShowType_BaseProperty) << "unit 3 is below it";
    EXPECT_TRUE(Tips().empty()) << "the fallback is silent";
    ASSERT_TRUE(Click("Button_ShowNext"));
    EXPECT_EQ(Data().SelOnlyID(), 3) << "no unit after the last";
}

TEST_F(HeroDetailTest, PagingWithOneUnitDoesNothing) {
    ListOrder();
    ASSERT_TRUE(Detail().ShowHeroInfo(1, false, true, false));
    ASSERT_TRUE(Click("Button_ShowNext"));
    ASSERT_TRUE(Click("Button_ShowLast"));
    EXPECT_EQ(Data().SelOnlyID(), 1);
    EXPECT_TRUE(Detail().IsShow());
}

TEST_F(HeroDetailTest, AWineHouseUnitShowsOnlyTheBaseTabWithDisabledEmptySlots) {
    // At level 30 and with the default comprehension of 200 the unit would pass the level and
    // comprehension gates, so the tabs are hidden because of the wine-house opening.
    AddUnit(2, kMei, eHS_WineHouse, 30);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, true, true, false));
    EXPECT_TRUE(Shown("Button_BaseProperty"));
    for (const char* tab : {"Button_Skill", "Button_JingMai", "Button_Genius", "Button_HeroState", "Button_Fate"})
        EXPECT_FALSE(Shown(tab)) << tab;
    EXPECT_FALSE(Shown("Button_ShowLast"));
    EXPECT_FALSE(Shown("Button_ShowNext"));
    EXPECT_FALSE(Shown("Button_QuickLvUp"));
    for (const char* slot : {"HeroEquip_Armour", "HeroEquip_Shoe", "HeroEquip_Necklace", "HeroEquip_Access",
                             "HeroEquip_Ring", "HeroEquip_Weapon"}) {
        const std::string path = std::string("HeroDetail/") + slot;
        EXPECT_FALSE(driver.IsEnabled(path)) << slot;
        EXPECT_TRUE(driver.IsActive(path + "/Item_Part")) << slot;
        EXPECT_FALSE(driver.IsActive(path + "/Sprite_AddEquip")) << slot;
        EXPECT_FALSE(driver.IsActive(path + "/tishi")) << slot;
    }
}

TEST_F(HeroDetailTest, CloseAllFromCodeOnTheStateTabLeavesTheWindowOpen) {
    AddUnit(2, kStateHero, eHS_Normal, 1);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    ASSERT_TRUE(Click("Button_HeroState"));
    // Called with a null sender while the state tab is open, the handler leaves the window up; the
    // click on the button itself, on the same tab, closes it. Code that wants the window gone
    // can't count on the null call.
    Detail().Button_CloseAllOnButtonClick(nullptr);
    EXPECT_TRUE(Detail().IsShow());
    ASSERT_TRUE(Click("Button_CloseAll"));
    EXPECT_FALSE(Detail().IsShow());
}

TEST_F(HeroDetailTest, CloseAllReturnsToTheHomeHeroTabOrToTheFirstChargeWindow) {
    AddUnit(2, kMei, eHS_Normal, 3);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, true, true, false));
    ASSERT_TRUE(Click("Button_CloseAll"));
    EXPECT_FALSE(Detail().IsShow());
    EXPECT_FALSE(Data().m_bIsWineHouseHero);
    EXPECT_TRUE(Window<GameMainHomeLogic>()->IsShow());
    EXPECT_EQ(Window<GameMainHomeLogic>()->CurShowType(), eMainHome_Hero);

    // Hidden again, or the last check would see the home window that the first half opened.
    Window<GameMainHomeLogic>()->SetVisible(false);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    Data().m_bIsFirstRewardHero = true;
    ASSERT_TRUE(Click("Button_CloseAll"));
    EXPECT_TRUE(Window<FirstChLogic>()->IsShow());
    EXPECT_FALSE(Data().m_bIsFirstRewardHero);
    EXPECT_FALSE(Window<GameMainHomeLogic>()->IsShow()) << "the first-charge window comes back instead";
}

TEST_F(HeroDetailTest, AStateHeroUnitReopensOnTheStateTabWhateverItsLevel) {
    AddUnit(2, kStateHero, eHS_Normal, 1, 2, 0);
    AddUnit(3, kStateHero, eHS_Normal, 1, 2, 0);
    ListOrder();
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    ASSERT_TRUE(Click("Button_HeroState"));
    // Level 1 and comprehension 0 would fail the gate for an ordinary unit, and paging would drop
    // to the base tab. Unit 3 is a state hero too, so the state tab is kept.
    ASSERT_TRUE(Click("Button_ShowNext"));
    EXPECT_EQ(Data().SelOnlyID(), 3);
    EXPECT_EQ(Tab(), eShowType_HeroState);
    EXPECT_TRUE(Shown("HeroState"));
}

// ---- the once-a-second ticks ---------------------------------------------------------

class HeroDetailTickTest : public HeroDetailTest {
protected:
    void SetUp() override {
        HeroDetailTest::SetUp();
        // The tests write their times as offsets from this clock, so it has to be set before they
        // read GetNowTime.
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
    }
    // A breakthrough of an unlearnt skill takes no time: it is over at once.
    static void BreakThrough(CHero& hero, int64_t lSkillID) {
        hero.GetHeroInfo().m_nTuPoSkillID = lSkillID;
        hero.GetHeroInfo().m_lTuPoTime = CServerTime::Instance().GetNowTime() - 60;
    }
};

TEST_F(HeroDetailTickTest, AnOverBreakthroughIsReportedEverySecondUntilTheAnswerClearsIt) {
    auto hero = AddUnit(2, kMei, eHS_Normal, 12);
    BreakThrough(*hero, 10004);
    // The window stays closed throughout: the tick reports for the roster even when no unit is
    // shown.
    ASSERT_FALSE(Detail().IsShow());
    driver.Seconds(1.0f);
    ASSERT_TRUE(ServerGets(92));
    EXPECT_EQ(Received(92)[0].BodyText(), R"({"1HD":"2","2SD":"10004"})");
    // Unlike the charging request further down, this one has no wait for its answer: as long as
    // the record names the skill, the next second asks again.
    driver.Seconds(1.0f);
    ASSERT_TRUE(ServerGets(92, 2)) << "again while the record still says so";

    AnswerText(1189, R"({"1RT":"0","2HD":"2","3SD":"10004","4SV":"21"})");
    EXPECT_EQ(hero->GetTuPoSkillID(), 0);
    // Counted after the answer. The seconds and extra frames then give a further report time to
    // arrive, so an equal count means that the reports have stopped.
    const std::size_t nSent = Received(92).size();
    driver.Seconds(2.0f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Received(92).size(), nSent);
}

TEST_F(HeroDetailTickTest, TheShownUnitsTimesAreDrawnAndHandedToTheSpeedUpWindow) {
    auto hero = AddUnit(2, kMei, eHS_Normal, 12);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    driver.Seconds(1.0f);
    EXPECT_EQ(Label("Label_JingMaiTime"), "--:--:--") << "nothing charges";
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_JingMaiMoney"),
              CColor_Configure::Instance().getColorex(CC_Meet_Color));

    BreakThrough(*hero, 10004);
    Window<HeroTuPoSpeedLogic>()->ShowTuPoSpeed(hero.get(), hero->GetSkillByID(10004), true);
    driver.Seconds(1.0f);
    // Compared with the detail window's own label, so the test asks that both windows show the
    // same time, whatever it reads.
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Label_Time"), Label("Label_TuPoTime"));
}

TEST_F(HeroDetailTickTest, AcupointChargingEndsOncePerWaitAndTheShownUnitsTimeAndSilverAreDrawn) {
    using J = CHero_JingMaiTable;
    Registered<J>(
        TableText(13)
            .Row({{J::eHer_ID, "2"}, {J::eHer_Name, "Du"}, {J::eHer_XueWeiPos, "201"}, {J::eHer_NeedTime, "60"}})
            .Row(
                {{J::eHer_ID, "3"}, {J::eHer_Name, "Chong"}, {J::eHer_XueWeiPos, "301"}, {J::eHer_NeedTime, "90000"}}));
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    auto done = AddUnit(2, kMei, eHS_Normal, 12);
    // Started 120 seconds ago with 60 needed, this charging is over. The unit is not the shown
    // one, and its end must be reported all the same.
    done->GetHeroInfo().m_nCurLevelUpXueWeiID = 2;
    done->GetHeroInfo().m_lLevelUpXueWeiTime = lNow - 120;
    auto charging = AddUnit(3, kZhu, eHS_Normal, 12);
    charging->GetHeroInfo().m_nCurLevelUpXueWeiID = 3;
    charging->GetHeroInfo().m_lLevelUpXueWeiTime = lNow;
    ASSERT_TRUE(Detail().ShowHeroInfo(3, false, true, false));

    driver.Seconds(1.0f);
    ASSERT_TRUE(ServerGets(98));
    driver.Seconds(2.0f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Received(98).size(), 1u) << "the unit waits for the answer";
    const std::string strTime = Label("Label_JingMaiTime");
    // 90000 seconds are 25 hours. A few seconds after the start a little under that is left, 24:59
    // and some seconds, so the hours must not wrap at 24 and the text still has 8 characters.
    EXPECT_EQ(strTime.substr(0, 3), "24:") << strTime << ": the hours go past a day";
    EXPECT_EQ(strTime.size(), 8u);
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_JingMaiMoney"),
              CColor_Configure::Instance().getColorex(CC_NotMeet_Color))
        << "the role has no silver";
}

TEST_F(HeroDetailTickTest, ARefusedChargingEndKeepsTheUnitWaitingAndASuccessLetsItAskAgain) {
    using J = CHero_JingMaiTable;
    Registered<J>(TableText(13).Row(
        {{J::eHer_ID, "2"}, {J::eHer_Name, "Du"}, {J::eHer_XueWeiPos, "201"}, {J::eHer_NeedTime, "60"}}));
    NumberedStrings({317});
    auto done = AddUnit(2, kMei, eHS_Normal, 12);
    const auto charge = [&done] {
        done->GetHeroInfo().m_nCurLevelUpXueWeiID = 2;
        done->GetHeroInfo().m_lLevelUpXueWeiTime = CServerTime::Instance().GetNowTime() - 120;
    };
    charge();
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    driver.Seconds(1.0f);
    ASSERT_TRUE(ServerGets(98));

    // The 4 makes this a refusal. It does not end the wait: three more seconds bring neither a
    // second request nor a second tip.
    AnswerText(1200, R"({"1RT":"4","2HD":"2","3JD":"2"})");
    EXPECT_EQ(Tips().back(), "#317");
    const std::size_t nTips = Tips().size();
    driver.Seconds(3.0f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Received(98).size(), 1u) << "a refusal is not asked again every second";
    EXPECT_EQ(Tips().size(), nTips);

    // This success follows no new request, and it ends the wait by itself. Once a finished
    // charging is written into the record again, the next tick sends the second request.
    AnswerText(1200, R"({"1RT":"0","2HD":"2","3JD":"2"})");
    charge();
    driver.Seconds(1.0f);
    EXPECT_TRUE(ServerGets(98, 2)) << "after a success the next charging may end";
}

}  // namespace
}  // namespace tolvane::test
