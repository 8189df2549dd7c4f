/*
 * Covers the table of windows from its set-up to closing everything. Most tests start the UI
 * through the fixture, reach windows by id, name or class, show and hide them, and compare the
 * list of open ids with what should be up. Where a test needs a window of its own making, it
 * registers a maker for the id before StartUI, since the table creates its windows there. A few
 * tests use a Logic built by hand, outside the table, to look at the base class alone.
 */
#include <gtest/gtest.h>

#include "character/LogicCommon.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// A window that records its ticks and its SetVisible calls into one list.
class RecordingLogic : public Logic {
public:
    RecordingLogic(eAllUIs id, std::vector<int32_t>* ticks) : Logic(id), m_ticks(ticks) {}
    // Records the id rather than a count, so that the order of ticks across windows sharing the
    // list can be compared.
    void UpdateUI(float, float) override { m_ticks->push_back(static_cast<int32_t>(GetLogicType())); }
    void SetVisible(bool bShow) override {
        Logic::SetVisible(bShow);
        // Counts each show, also one of a window that is already open; a hide leaves the count
        // alone.
        if (bShow) ++redraws;
    }
    int redraws = 0;

private:
    // Borrowed from the test body, so the vector has to live for as long as frames are driven.
    std::vector<int32_t>* m_ticks;
};

// A window that ignores being hidden, as the tips layer and a box that
// cannot be clicked away do.
class StickyLogic : public Logic {
public:
    using Logic::Logic;
    void SetVisible(bool bShow) override {
        // A hide ends here without reaching the base, so the window also keeps its entry in the
        // list of open windows.
        if (bShow) Logic::SetVisible(true);
    }
};

// Two window classes for the same id, of which the table serves one.
class ServedWindow : public Logic {
public:
    static constexpr eAllUIs kWindowID = eUI_Shop;
    ServedWindow() : Logic(kWindowID) {}
};
class OtherWindow : public Logic {
public:
    static constexpr eAllUIs kWindowID = eUI_Shop;
    OtherWindow() : Logic(kWindowID) {}
};

TEST_F(UiTest, AWindowIsReachedByItsClassOnlyWhenTheTableServesThatClass) {
    EXPECT_EQ(Window<ServedWindow>(), nullptr) << "no table yet";
    AllUIDefines::SetLogicMaker(eUI_Shop, [] { return std::make_shared<ServedWindow>(); });
    StartUI();
    // Asked again and again, as every creature asks each frame: the answer
    // for one class never becomes the answer for another.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(Window<ServedWindow>(), WindowAt(eUI_Shop).get());
        // Asked right after the served class under the same id, so an answer remembered by id
        // alone would show up here as a non-null pointer.
        EXPECT_EQ(Window<OtherWindow>(), nullptr);
    }
    // Needed because the comparison in the loop would also pass if both sides were null.
    EXPECT_NE(Window<ServedWindow>(), nullptr);
}

TEST_F(UiTest, TheTableHoldsEightyFiveWindowsInAscendingIdOrder) {
    StartUI();
    ASSERT_TRUE(Hub().m_pAllUIDefines);
    EXPECT_TRUE(Hub().m_bInited);
    EXPECT_EQ(Table().Logics().Count(), 85);
    EXPECT_EQ(Table().Names().Count(), 85);
    // Starting at 0 makes the first comparison reject id 0 as well. With ids strictly rising, 56
    // and 57 absent, the last one 87 and 85 entries in all, each remaining id from 1 to 87 must be
    // there exactly once: 87 - 2 = 85.
    int32_t last = 0;
    for (const auto& entry : Table().Logics()) {
        const int32_t id = static_cast<int32_t>(entry.Key);
        EXPECT_GT(id, last);
        EXPECT_NE(id, 56);
        EXPECT_NE(id, 57);
        EXPECT_EQ(entry.Value->GetLogicType(), entry.Key);
        // Asserted rather than expected, because the next line reads the name through this
        // pointer.
        ASSERT_TRUE(entry.Value->GetRootObj()) << id;
        EXPECT_EQ(entry.Value->GetRootObj()->name, Table().GetName(entry.Key));
        // The tips layer refuses to hide: it stays as the template has it.
        EXPECT_EQ(entry.Value->IsShow(), entry.Key == eAllUIs::eUI_MessageTips)
            << "every other window starts hidden: " << id;
        last = id;
    }
    EXPECT_EQ(last, 87);
    EXPECT_FALSE(log.Contains("Did not find the root of the UI"));
    // Being shown and being listed are separate: the tips layer passed as shown above, yet the
    // list is empty because nothing has been opened through SetVisible.
    EXPECT_TRUE(OpenIds().empty());
}

TEST_F(UiTest, NamesAndIdsTurnIntoEachOther) {
    StartUI();
    struct Case {
        std::string name;
        eAllUIs id;
    };
    // The lookup is case-sensitive, and an empty or unknown name gives eUI_None. CreateGift has an
    // id in the enum but no window in the table, so its name counts as unknown too.
    const std::vector<Case> cases = {
        {"MessageBox", eUI_MessageBox}, {"", eUI_None},           {"Achievement", eUI_Achievement},
        {"FateCopy", eUI_FateCopy},     {"messagebox", eUI_None}, {"CreateGift", eUI_None},
        {"Nowhere", eUI_None}};
    for (const Case& c : cases) EXPECT_EQ(Table().GetType(c.name), c.id) << c.name;
    EXPECT_EQ(Table().GetName(eUI_SideBarReward), "");
    EXPECT_EQ(Table().GetName(eUI_CreateGift), "");
    EXPECT_EQ(Table().GetName(eUI_None), "");
    EXPECT_EQ(Table().GetName(eUI_MessageBox), "MessageBox");
    EXPECT_FALSE(Table().GetLogic(eUI_CreateGift));
    EXPECT_FALSE(Hub().FindLogicModule(eUI_SideBarReward));
    // 99 lies past the last id, 87; a lookup outside the table gives an empty result, just like an
    // id the table leaves out.
    EXPECT_FALSE(Hub().FindLogicModule(static_cast<eAllUIs>(99)));
}

TEST_F(UiTest, ChangeToAWindowWithoutControllerFailsAndLeavesTheSourceOpen) {
    StartUI();
    // The hero list: a window whose hiding closes its root (the main-city
    // screen would keep its root up and hide only its panel).
    WindowAt(eUI_Hero)->SetVisible(true);
    // The target has no controller, so the change must be refused before the source is hidden;
    // otherwise neither window would be left on screen.
    EXPECT_FALSE(Table().ChangeTo(eUI_Hero, eUI_CreateGift));
    EXPECT_TRUE(WindowAt(eUI_Hero)->IsShow());
    // A source without a window is refused too, even though the target exists.
    EXPECT_FALSE(Table().ChangeTo(eUI_None, eUI_Hero));

    EXPECT_TRUE(Table().ChangeTo(eUI_Hero, eUI_FirstCh));
    EXPECT_FALSE(WindowAt(eUI_Hero)->IsShow());
    EXPECT_TRUE(WindowAt(eUI_FirstCh)->IsShow());
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_FirstCh}));
}

TEST_F(UiTest, EveryFrameTicksAllWindowsInIdOrderOpenOrNot) {
    std::vector<int32_t> ticks;
    for (const UIWindowName& w : kAllUIWindows) {
        const eAllUIs id = w.id;
        // The id is captured by value because the maker runs later, in StartUI, when this
        // iteration's local is gone. The list is captured by reference so that all windows write
        // into one place.
        AllUIDefines::SetLogicMaker(id, [id, &ticks] { return std::make_shared<RecordingLogic>(id, &ticks); });
    }
    StartUI();
    WindowAt(eUI_Shop)->SetVisible(true);
    driver.Frame();
    // One frame gives one tick for each window, although only the shop was opened. The size is
    // asserted first because the loop uses the same index into kAllUIWindows.
    ASSERT_EQ(ticks.size(), 85u);
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], static_cast<int32_t>(kAllUIWindows[i].id));
    driver.Frame();
    // The second frame adds another 85 ticks to the same list: 2 * 85 = 170.
    EXPECT_EQ(ticks.size(), 170u);
}

TEST_F(UiTest, TheCheckSwitchPlacesTheRootsClearOfThePlatformButton) {
    // Set before StartUI, so that the placing of the roots during set-up can take it into account.
    LogicCommon::Instance().SetBtnCheckPos(0.0f, 0.0f, 0.0f, 40.0f, 100.0f, nullptr);
    StartUI();
    struct Case {
        eAllUIs id;
        float y;
    };
    // The shift depends on the window: -35 for the achievements, -50 for a larger group, and 0 for
    // those that get none.
    const std::vector<Case> cases = {{eUI_Achievement, -35.0f}, {eUI_Shop, -50.0f},  {eUI_Help, 0.0f},
                                     {eUI_TaskPool, -50.0f},    {eUI_VPRc, -50.0f},  {eUI_LevelUpSkillQuality, -50.0f},
                                     {eUI_Login, 0.0f},         {eUI_FateCopy, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WindowAt(c.id)->GetRootObj()->transform().position.y, c.y);
}

TEST_F(UiTest, AMissingRootIsLoggedWithBothNamesAndTheWindowStaysInert) {
    StartUI();
    // Built outside the table, so the controller that the table already holds for this id is not
    // disturbed.
    auto logic = std::make_shared<Logic>(eUI_Bull);
    logic->InitLogic("NoSuchRoot");
    // The colon after "UI" is the full-width character; the search text must keep it to match the
    // logged line.
    EXPECT_TRUE(log.Contains("Did not find the root of the UI：NoSuchRoot != eUI_Bull"));
    // Without a root there is nothing to activate, and the window must not enter the open list
    // either, or the list would name a window that is not on screen.
    logic->SetVisible(true);
    EXPECT_FALSE(logic->IsShow());
    EXPECT_TRUE(OpenIds().empty());
}

TEST_F(UiTest, IsOpenOtherUICountsOnlyLaterWindowsButTheMoneyBar) {
    // Plain windows only: the hero list, for one, hides the money bar itself.
    StartUI();
    struct Case {
        std::vector<eAllUIs> open;
        eAllUIs asked;
        bool covered;
    };
    // Each list is in opening order, and the answer depends on it: with FirstCh and then Bull
    // open, FirstCh is covered and Bull is not. A money bar opened after FirstCh does not cover
    // it, and a window that is not open is never reported as covered.
    const std::vector<Case> cases = {
        {{eUI_FirstCh, eUI_Bull}, eUI_FirstCh, true},
        {{eUI_FirstCh, eUI_Bull}, eUI_Bull, false},
        {{eUI_FirstCh, eUI_CommonMoney}, eUI_FirstCh, false},
        {{eUI_CommonMoney, eUI_FirstCh, eUI_Bull}, eUI_FirstCh, false},
        {{eUI_FirstCh, eUI_Bull, eUI_Equip, eUI_CommonMoney}, eUI_FirstCh, true},
        {{eUI_FirstCh}, eUI_Bull, false},
        {{}, eUI_FirstCh, false},
    };
    for (const Case& c : cases) {
        // The rows share one started UI, so the windows of the previous row have to go first or
        // they would count as open in this one.
        Table().CloseAllUI();
        for (eAllUIs id : c.open) WindowAt(id)->SetVisible(true);
        EXPECT_EQ(Open().IsOpenOtherUI(WindowAt(c.asked).get()), c.covered)
            << static_cast<int32_t>(c.asked) << " with " << c.open.size() << " open";
    }
}

TEST_F(UiTest, ReopeningAnOpenWindowAddsNoEntryButRedrawsAgain) {
    std::vector<int32_t> ticks;
    AllUIDefines::SetLogicMaker(eUI_Shop, [&ticks] { return std::make_shared<RecordingLogic>(eUI_Shop, &ticks); });
    StartUI();
    // The static cast makes no check of its own; it holds because the maker above creates a
    // RecordingLogic for this id.
    auto shop = std::static_pointer_cast<RecordingLogic>(WindowAt(eUI_Shop));
    shop->SetVisible(true);
    shop->SetVisible(true);
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_Shop}));
    EXPECT_EQ(shop->redraws, 2);
    // The return value tells whether the list changed, so adding a window already listed and
    // removing it a second time both report false.
    EXPECT_FALSE(Open().AddActiveUI(shop));
    EXPECT_TRUE(Open().RemoveActiveUI(shop.get()));
    EXPECT_FALSE(Open().RemoveActiveUI(shop.get()));
}

TEST_F(UiTest, ARootScaledToZeroWidthOpensAtUnitScale) {
    StartUI();
    auto root = WindowAt(eUI_Hero)->GetRootObj();
    // Only the width is zero, yet the whole scale is replaced: y goes from 2 to 1 and z from 3 to
    // 1 as well.
    root->transform().localScale = platform::Vector3{0.0f, 2.0f, 3.0f};
    WindowAt(eUI_Hero)->SetVisible(true);
    const platform::Vector3 s = root->transform().localScale;
    EXPECT_EQ(s.x, 1.0f);
    EXPECT_EQ(s.y, 1.0f);
    EXPECT_EQ(s.z, 1.0f);
    // Any other scale is the window's own.
    root->transform().localScale = platform::Vector3{0.5f, 0.5f, 0.5f};
    WindowAt(eUI_Hero)->SetVisible(true);
    EXPECT_EQ(root->transform().localScale.x, 0.5f);
}

TEST_F(UiTest, AnAnimatedWindowOnlyActivatesBeforeTheSetUpAndAnimatesAfter) {
    StartUI();
    auto root = WindowAt(eUI_Bull)->GetRootObj();
    // Both components are added after the set-up, so the window can only find them by looking when
    // it is shown.
    auto& animation = root->AddComponent<platform::Animation>();
    auto& trigger = root->AddComponent<platform::UIPlayAnimation>();
    // Switched off first, so that it can be seen whether a show turns it on.
    animation.enabled = false;

    // Puts the hub back into its state during set-up, when a show switches the root on and leaves
    // the animation alone.
    Hub().m_bInited = false;
    WindowAt(eUI_Bull)->SetVisible(true);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(trigger.plays.empty());
    EXPECT_FALSE(animation.enabled);

    // Closed again so that the next show starts from a hidden window and differs from the first
    // only in the flag.
    WindowAt(eUI_Bull)->SetVisible(false);
    Hub().m_bInited = true;
    WindowAt(eUI_Bull)->SetVisible(true);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(animation.enabled);
    ASSERT_EQ(trigger.plays.size(), 1u);
    EXPECT_EQ(trigger.plays[0].direction, platform::UIPlayAnimation::Direction::Forward);
    // Again while open: the opening animation plays again.
    WindowAt(eUI_Bull)->SetVisible(true);
    EXPECT_EQ(trigger.plays.size(), 2u);
    // Hiding never animates.
    WindowAt(eUI_Bull)->SetVisible(false);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(trigger.plays.size(), 2u);
}

TEST_F(UiTest, CloseAllLeavesTheWindowsThatRefuseToHide) {
    AllUIDefines::SetLogicMaker(eUI_MessageTips, [] { return std::make_shared<StickyLogic>(eUI_MessageTips); });
    AllUIDefines::SetLogicMaker(eUI_MessageBox, [] { return std::make_shared<StickyLogic>(eUI_MessageBox); });
    StartUI();
    WindowAt(eUI_MessageTips)->SetVisible(true);
    WindowAt(eUI_MessageBox)->SetVisible(true);
    WindowAt(eUI_Shop)->SetVisible(true);
    Table().CloseAllUI();
    EXPECT_TRUE(WindowAt(eUI_MessageTips)->IsShow());
    EXPECT_TRUE(WindowAt(eUI_MessageBox)->IsShow());
    EXPECT_FALSE(WindowAt(eUI_Shop)->IsShow());
    // The refusal lives in the windows' own SetVisible, and CloseAllUI respects it. Code that runs
    // after it can't count on an empty list: both entries stay, in their opening order.
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_MessageTips, eUI_MessageBox}));
}

TEST_F(UiTest, ASecondRefreshCallbackIsRefusedAndTheFirstKept) {
    Logic logic(eUI_Shop);
    int first = 0;
    int second = 0;
    logic.SetUiUpdateNotify([&first] { ++first; });
    logic.SetUiUpdateNotify([&second] { ++second; });
    EXPECT_TRUE(log.Contains("already register the ui callback function"));
    // Called through the getter, so the counters show which of the two callbacks was really
    // stored, beyond what the log says.
    logic.GetUiUpdateNotify()();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UiTest, TheBaseHooksKeepTheirDefaults) {
    // Never given a root by InitLogic, so it is not shown and finds no object by name; neither
    // call may fail on that.
    Logic logic(eUI_Shop);
    EXPECT_FALSE(logic.LoadedAllGameObject());
    EXPECT_FALSE(logic.IsStatic());
    EXPECT_FALSE(logic.IsBackGround());
    EXPECT_TRUE(logic.IsTweenAlpha());
    EXPECT_FALSE(logic.IsHaveSub());
    EXPECT_FALSE(logic.IsShow());
    EXPECT_FALSE(logic.GetObjByName("any"));
    // The base version reports in the log that a window with sub-windows has to override it. The
    // expected text is matched in Chinese, as it is logged.
    logic.ColseSubWidget();
    EXPECT_TRUE(log.Contains("有子窗口必须继承这个方法"));
}

TEST_F(UiTest, TheGameStatesOpenTheirWindows) {
    StartUI();
    Hub().SwitchGameStateUI(eGameState::eLogin, true);
    // The login window asks for the agreement until it is accepted.
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_Login, eUI_Agreement}));
    // Each switch first closes what the previous state had opened: the login window and the
    // agreement are both gone from the list here.
    Hub().SwitchGameStateUI(eGameState::eCreate, true);
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_Create}));
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    // The main-city root, the money bar, then the panel's show brings the
    // tab bar.
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_GameMain, eUI_CommonMoney, eUI_GameMainHome}));
    // Closing all windows hides only the main-city panel: its root stays
    // up (and ticking) until the explore or fight state takes it down.
    Hub().SwitchGameStateUI(eGameState::eLoading, true);
    EXPECT_EQ(OpenIds(), (std::vector<eAllUIs>{eUI_GameMain, eUI_LoadingMap}));
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    EXPECT_FALSE(WindowAt(eUI_GameMain)->IsShow());
}

TEST_F(UiTest, APanelOffsetMovesTheRootOverOneSecondOfFrames) {
    StartUI();
    auto root = WindowAt(eUI_Hero)->GetRootObj();
    WindowAt(eUI_Hero)->PanleOffset(-300);
    // A step of 0.125 is exact in binary, so four frames make each half second without rounding
    // drift and the end is reached after exactly eight.
    UiDriver eighths(0.125f);
    eighths.Seconds(0.5f);
    const float halfway = root->transform().position.x;
    // Only bounds are checked halfway, which leaves the shape of the movement free; the end is
    // exact, with an offset of -300 arriving at x = -150.
    EXPECT_LT(halfway, 0.0f);
    EXPECT_GT(halfway, -150.0f);
    eighths.Seconds(0.5f);
    EXPECT_FLOAT_EQ(root->transform().position.x, -150.0f);
}

TEST_F(UiTest, TheSettingsWindowIsBuiltInAndNoDownloadedClassIsAskedFor) {
    StartUI();
    const auto settings = WindowAt(eUI_SystemSetting);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetLogicType(), eUI_SystemSetting);
    EXPECT_EQ(settings->GetRootName(), "SystemSetting");
    EXPECT_TRUE(settings->GetRootObj());
    EXPECT_FALSE(log.Contains("SystemSettingLogicExtend"));
    EXPECT_FALSE(log.Contains("Not Found"));
}

TEST_F(UiTest, ASecondSetUpKeepsTheTable) {
    StartUI();
    const auto table = Hub().m_pAllUIDefines;
    // The copied shared pointer keeps the first shop window alive, so a replacement could not land
    // on the same address and pass as the same window.
    const auto shop = WindowAt(eUI_Shop);
    Hub().InitAllLogicsData();
    EXPECT_EQ(Hub().m_pAllUIDefines, table);
    EXPECT_EQ(WindowAt(eUI_Shop), shop);
}

}  // namespace
}  // namespace tolvane::test
