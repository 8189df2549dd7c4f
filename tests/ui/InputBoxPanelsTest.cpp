/*
 * Tests four small panels: the input message box, the help panel, the loading panel and the
 * waiting panel. Clicks and typing go through the driver by object path, while visibility and the
 * typed text are also read from the window objects. Two of the fixtures start the UI in their
 * set-up; the waiting test starts it itself, because it must first replace the maker of its
 * window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/HelpLogic.h"
#include "ui/InputMessageBoxLogic.h"
#include "ui/LoadingMapLogic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WaitingLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class InputBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUI();
        box = Window<InputMessageBoxLogic>();
        // A fatal failure in set-up keeps gtest from running the test body, so the tests use the
        // pointer without checking it again.
        ASSERT_TRUE(box);
    }
    // Names come back in the order of this list, not in the order on screen, so expected vectors
    // must follow it.
    std::vector<std::string> VisibleButtons() {
        std::vector<std::string> names;
        for (const char* name :
             {"Button_Confirm", "Button_Cancle", "Button_Yes", "Button_No", "Button_Accept", "Button_Reject"})
            if (driver.IsActive(std::string("InputMessageBox/") + name)) names.push_back(name);
        return names;
    }

    // Borrowed from the running UI; the fixture does not delete it.
    InputMessageBoxLogic* box = nullptr;
};

TEST_F(InputBoxTest, YesAnswersTrueClosesAndTheTypedTextCanBeReadInTheCallbackAndAfter) {
    std::vector<std::string> got;
    // The callback reads the field while the answer is being handled, so the box must not clear
    // the text before calling it. It captures the local vector by reference and is kept after the
    // answer, so the vector has to outlive the last press.
    box->Show("Delete", "Type DELETE", eTypeYesNo,
              [&](bool b) { got.push_back((b ? "yes:" : "no:") + box->InputValue()); });
    EXPECT_EQ(VisibleButtons(), (std::vector<std::string>{"Button_Yes", "Button_No"}));
    EXPECT_EQ(driver.LabelText("InputMessageBox/Label_Title"), "Delete");
    EXPECT_EQ(driver.LabelText("InputMessageBox/Label_MessageInfo"), "Type DELETE");
    ASSERT_TRUE(driver.Type("InputMessageBox/InputLabel", "DELETE"));
    ASSERT_TRUE(driver.Click("InputMessageBox/Button_Yes"));
    EXPECT_EQ(got, std::vector<std::string>{"yes:DELETE"});
    EXPECT_FALSE(box->IsShow());
    EXPECT_EQ(box->InputValue(), "DELETE");

    // The callback stays until the next Show: another answer calls it again.
    box->btn_Click(false);
    EXPECT_EQ(got, (std::vector<std::string>{"yes:DELETE", "no:DELETE"}));
}

TEST_F(InputBoxTest, ASecondShowReplacesTheTextsTheCallbackAndClearsTheField) {
    std::vector<std::string> got;
    box->Show("one", "first", eTypeConfirm, [&](bool) { got.push_back("first"); });
    // Without typed text here, the empty field after the second Show would prove nothing.
    driver.Type("InputMessageBox/InputLabel", "abc");
    box->Show("two", "second", eTypeConfirm, [&](bool) { got.push_back("second"); });
    EXPECT_EQ(driver.LabelText("InputMessageBox/Label_Title"), "two");
    EXPECT_EQ(driver.LabelText("InputMessageBox/Label_MessageInfo"), "second");
    EXPECT_EQ(box->InputValue(), "");
    driver.Click("InputMessageBox/Button_Confirm");
    // The first callback is dropped unanswered: it is neither chained to the second nor called as
    // a refusal.
    EXPECT_EQ(got, std::vector<std::string>{"second"});
}

TEST_F(InputBoxTest, AnUnknownLayoutKeepsTheButtonsAndANoCallbackBoxOnlyCloses) {
    // Sets the Accept and Reject pair that the unknown layout below is expected to keep.
    box->Show("t", "m", eTypeAcceptReject, {});
    box->SetVisible(false);
    // The value 7 matches no layout, so the buttons stay as the previous Show left them, while the
    // box still opens. The empty callback must not be called when the box is answered.
    box->Show("t", "m", static_cast<eShowYesOrNoType>(7), {});
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(VisibleButtons(), (std::vector<std::string>{"Button_Accept", "Button_Reject"}));
    ASSERT_TRUE(driver.Click("InputMessageBox/Button_Reject"));
    EXPECT_FALSE(box->IsShow());
}

class PanelsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUI();
    }
};

TEST_F(PanelsTest, AnEmptyHelpTextHidesAnOpenPanelAndLeavesAClosedOneClosed) {
    const auto help = Window<HelpLogic>();
    ASSERT_TRUE(help);
    // The first argument, drawn as the title, decides: when it is empty the panel is not shown,
    // even though the second has text.
    help->ShowHelp("", "text");
    EXPECT_FALSE(help->IsShow());

    help->ShowHelp("Arena", "Win five fights");
    EXPECT_TRUE(help->IsShow());
    EXPECT_EQ(driver.LabelText("Help/Label_HelpTitle"), "Arena");
    EXPECT_EQ(driver.LabelText("Help/Label_HelpInfo"), "Win five fights");
    // Taken while the panel is open; the same size after the next call means that no further
    // window was opened.
    const size_t open = Open().ActiveUIs().size();
    help->ShowHelp("Prayer", "Pray daily");
    EXPECT_EQ(Open().ActiveUIs().size(), open) << "only the texts change";
    EXPECT_EQ(driver.LabelText("Help/Label_HelpTitle"), "Prayer");
    EXPECT_EQ(driver.LabelText("Help/Label_HelpInfo"), "Pray daily");

    help->ShowHelp("", "text");
    EXPECT_FALSE(help->IsShow());
    help->ShowHelp("Arena", "Win");
    ASSERT_TRUE(driver.Click("Help/Button_Close"));
    EXPECT_FALSE(help->IsShow());
}

TEST_F(PanelsTest, ShowingTheLoadingPanelAgainRestartsTheLogoEffectAndTween) {
    const auto loading = Window<LoadingMapLogic>();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->IsShow()) << "made hidden with the table";
    auto* tween = driver.Find("LoadingMap/Sprite_Logo")->GetComponent<platform::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    // Gives the start of the movement a height of its own, so a restart can be recognised by the
    // logo standing at 120.
    tween->from = platform::Vector3{0.0f, 120.0f, 0.0f};
    auto& effect = driver.Find("LoadingMap/Sprite_Logo")->AddComponent<UIEffectCtrl>();
    effect.strResName = "eff_logo";
    effect.enabled = false;
    loading->SetVisible(true);
    EXPECT_TRUE(effect.IsEnabled()) << "the logo's effect starts again";
    // Puts the effect, the tween and the logo into a half-finished state while the panel is
    // already visible. Showing it again must still reset all three: effect on, factor 0, height
    // 120.
    effect.SetEnabled(false);
    tween->tweenFactor = 0.7f;
    driver.Find("LoadingMap/Sprite_Logo")->transform().position = platform::Vector3{0.0f, 40.0f, 0.0f};
    loading->SetVisible(true);
    EXPECT_TRUE(effect.IsEnabled());
    EXPECT_EQ(effect.strResName, "eff_logo") << "released, not forgotten";
    EXPECT_TRUE(tween->enabled) << "the logo moves again";
    EXPECT_EQ(tween->tweenFactor, 0.0f);
    EXPECT_EQ(driver.Find("LoadingMap/Sprite_Logo")->transform().position.y, 120.0f);
    // The same disturbance with other numbers, 0.4 and 60, so that neither can be mistaken for a
    // value left from the restart.
    effect.SetEnabled(false);
    tween->tweenFactor = 0.4f;
    driver.Find("LoadingMap/Sprite_Logo")->transform().position = platform::Vector3{0.0f, 60.0f, 0.0f};
    loading->SetVisible(false);
    EXPECT_FALSE(effect.IsEnabled()) << "hiding restarts nothing";
    EXPECT_EQ(tween->tweenFactor, 0.4f);
    EXPECT_EQ(driver.Find("LoadingMap/Sprite_Logo")->transform().position.y, 60.0f);
}

TEST_F(PanelsTest, TheLoadLineAndTheBarFollowSetLoadingInfo) {
    const auto loading = Window<LoadingMapLogic>();
    loading->SetVisible(true);
    loading->SetLoadingInfo("Terrain", 0.2f);
    EXPECT_EQ(driver.LabelText("LoadingMap/Label_LoadText"), "Terrain");
    // An empty text replaces the old line instead of leaving it in place. The bar's 0.5 has an
    // exact float value, so it can be compared directly.
    loading->SetLoadingInfo("", 0.5f);
    EXPECT_EQ(driver.LabelText("LoadingMap/Label_LoadText"), "");
    EXPECT_EQ(driver.Find("LoadingMap/Slider_Loading")->GetComponent<platform::UISlider>()->value, 0.5f);
}

// The waiting panel with its press handler (the click sound) counted.
class CountingWaitingLogic : public WaitingLogic {
public:
    // Counts the press and not the release, so one click adds one. The call is passed on to the
    // base class, so the panel still reacts as it normally does.
    void OnBtnPress(platform::GameObject& obj, bool bIsPressDown) override {
        if (bIsPressDown) ++m_nSounds;
        WaitingLogic::OnBtnPress(obj, bIsPressDown);
    }
    int m_nSounds = 0;
};

// Does not start the UI in set-up, because the test has to replace a window maker first.
class WaitingPanelTest : public UiTest {};

TEST_F(WaitingPanelTest, TheCloseButtonOnlyPlaysItsSound) {
    // Must come before StartUI, which makes the windows. Set later, the plain panel would already
    // exist and the cast below would give null.
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Waiting, [] { return std::make_shared<CountingWaitingLogic>(); });
    StartUI();
    const auto waiting = dynamic_cast<CountingWaitingLogic*>(Window<WaitingLogic>());
    ASSERT_TRUE(waiting);
    Hub().SetUIVisable(eAllUIs::eUI_Waiting, true);
    EXPECT_TRUE(waiting->IsShow());
    ASSERT_TRUE(driver.Click("Waiting/Button_Close"));
    EXPECT_EQ(waiting->m_nSounds, 1);
    EXPECT_TRUE(waiting->IsShow()) << "the player cannot dismiss a wait";
    // The panel goes away through the hub that opened it, not through its own button.
    Hub().SetUIVisable(eAllUIs::eUI_Waiting, false);
    EXPECT_FALSE(waiting->IsShow());
}

}  // namespace
}  // namespace tolvane::test
