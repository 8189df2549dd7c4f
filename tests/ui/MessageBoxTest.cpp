/*
 * Clicks through the message box to check its queue, button layouts, no-click mode and reaction to
 * hides from outside. Requests enter through Show; ShowInfos holds the queue, whose head is
 * normally the box on screen, while Boxes logs accepted requests and outlasts the window's
 * closing. Callbacks append to one vector, so it shows both the order and the value of the
 * answers. The fixture's tests need the window built in SetUp; the last test runs without a window
 * table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UILayout.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// Differs from white so the two colours can be told apart, and its components are exact in binary,
// so comparing with == is not upset by rounding.
constexpr platform::Color kTemplateColour{0.5f, 0.25f, 0.0f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The client's message box, its message label tinted as a skin would.
class MessageBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UIWindowLayout layout = MessageBoxUI::Layout();
        for (UIWidgetDecl& widget : layout.widgets)
            if (widget.name == "Label_MessageInfo") widget.color = kTemplateColour;
        // Declared ahead of StartUI so that the window fetched below carries the tint; the colour
        // check in the queue test depends on it.
        UILayouts::Declare(layout);
        StartUI();
        box = Window<MessageBoxLogic>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use box
        // without a null check.
        ASSERT_TRUE(box);
    }

    std::string Message() { return driver.LabelText("MessageBox/Label_MessageInfo"); }
    // Names come back in the order of the list below, so an expected vector has to follow it: Yes
    // before No, Accept before Reject.
    std::vector<std::string> VisibleButtons() {
        std::vector<std::string> names;
        for (const char* name :
             {"Button_Confirm", "Button_Cancle", "Button_Yes", "Button_No", "Button_Accept", "Button_Reject"})
            if (driver.IsActive(std::string("MessageBox/") + name)) names.push_back(name);
        return names;
    }
    // A callback that records its answers.
    MessageBoxLogic::MessageBoxBtnClickCallBack Answer(const std::string& tag) {
        // The tag is captured by value because the callback runs after Answer has returned.
        // Answer("first") on a confirm click records "first:true".
        return [this, tag](bool b) { answers.push_back(tag + (b ? ":true" : ":false")); };
    }

    MessageBoxLogic* box = nullptr;
    std::vector<std::string> answers;
};

TEST_F(MessageBoxTest, QueuedRequestsShowOneAfterTheOtherTheNextInTheTemplatesColour) {
    // The four flags after the type are no-click, answer in spite of no-click, bAdd and bDefColor.
    box->Show("Title", "first", Answer("first"), eTypeConfirm, false, false, true, false);
    box->Show("Title", "second", Answer("second"), eTypeConfirm, false, false, true, false);
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(Message(), "first");
    EXPECT_TRUE(driver.LabelColor("MessageBox/Label_MessageInfo") == kWhite) << "bDefColor false";
    EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "Title");

    ASSERT_TRUE(driver.Click("MessageBox/Button_Confirm"));
    EXPECT_EQ(answers, std::vector<std::string>{"first:true"});
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(Message(), "second");
    // The second request also passed bDefColor false, yet a message taken from the queue gets the
    // template's colour and not white.
    EXPECT_TRUE(driver.LabelColor("MessageBox/Label_MessageInfo") == kTemplateColour);

    driver.Click("MessageBox/Button_Confirm");
    EXPECT_FALSE(box->IsShow());
    EXPECT_TRUE(box->ShowInfos().empty());
    EXPECT_EQ(answers, (std::vector<std::string>{"first:true", "second:true"}));
}

TEST_F(MessageBoxTest, EachLayoutShowsItsButtonsAndTheirAnswersCloseTheBox) {
    // answers[i] is the value that a click on buttons[i] passes to the callback, so both vectors
    // need the same length.
    struct Case {
        eShowYesOrNoType eType;
        std::vector<std::string> buttons;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {eTypeConfirm, {"Button_Confirm"}, {true}},
        {eTypeCancel, {"Button_Cancle"}, {false}},
        {eTypeYesNo, {"Button_Yes", "Button_No"}, {true, false}},
        {eTypeAcceptReject, {"Button_Accept", "Button_Reject"}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.eType));
        // A click closes the box, so a layout with two buttons is shown twice, once for each
        // answer. A new vector per round keeps the answers apart.
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            std::vector<bool> got;
            box->Show(
                "t", "m", [&got](bool b) { got.push_back(b); }, c.eType);
            EXPECT_EQ(VisibleButtons(), c.buttons);
            ASSERT_TRUE(driver.Click("MessageBox/" + c.buttons[i]));
            EXPECT_EQ(got, std::vector<bool>{c.answers[i]});
            EXPECT_FALSE(box->IsShow());
        }
    }
}

TEST_F(MessageBoxTest, ANoClickBoxAnswersOnceStaysAndOnlyClearEnableHidesIt) {
    // The first flag keeps the box open after a click; the second still lets the first click reach
    // the callback.
    box->Show("t", "end of play", Answer("end"), eTypeConfirm, true, true);
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_EQ(answers, std::vector<std::string>{"end:true"});
    EXPECT_TRUE(box->IsShow());
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_EQ(answers.size(), 1u) << "the second click calls nothing";

    box->Show("t", "later", Answer("later"));
    EXPECT_EQ(Message(), "end of play");
    EXPECT_EQ(box->ShowInfos().size(), 1u) << "a request meanwhile is neither shown nor queued";

    // CloseAllUI hides a normal box but not this one. ClearEnable hides it and empties the queue,
    // so the next Show is accepted again.
    Table().CloseAllUI();
    EXPECT_TRUE(box->IsShow());
    box->ClearEnable();
    EXPECT_FALSE(box->IsShow());
    EXPECT_TRUE(box->ShowInfos().empty());
    box->Show("t", "after", Answer("after"));
    EXPECT_EQ(Message(), "after");
}

TEST_F(MessageBoxTest, ANoClickBoxWithoutDisableNeedCallNeverAnswers) {
    // Same no-click mode, but with the second flag false the click neither answers nor closes.
    box->Show("t", "m", Answer("x"), eTypeYesNo, true, false);
    driver.Click("MessageBox/Button_Yes");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(box->IsShow());
}

TEST_F(MessageBoxTest, ABoxAskedForByACallbackQueuesBehindTheWaitingOnes) {
    box->Show("t", "A", [this](bool) {
        answers.push_back("A");
        EXPECT_FALSE(box->IsShow()) << "the box is hidden before its answer";
        // B is already waiting when this runs, so C goes behind it although no box is on screen at
        // that moment.
        box->Show("t", "C", Answer("C"));
    });
    // Has to be queued before the click below, or C would have nothing to wait behind.
    box->Show("t", "B", Answer("B"));
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_EQ(Message(), "B");
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_EQ(Message(), "C");
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_FALSE(box->IsShow());
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B:true", "C:true"}));
}

// A box that was never queued used to take the head of the queue with it
// when it closed: the request waiting behind it was lost.
TEST_F(MessageBoxTest, ClosingABoxThatWasNeverQueuedKeepsTheWaitingRequest) {
    box->Show("t", "", Answer("empty"));
    EXPECT_TRUE(box->IsShow());
    EXPECT_TRUE(box->ShowInfos().empty()) << "an empty message is shown, not queued";
    box->Show("t", "waiting", Answer("waiting"));
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(Message(), "waiting");

    // The same for a box shown over it without bAdd.
    box->Show("t", "over", Answer("over"), eTypeConfirm, false, false, false);
    EXPECT_EQ(Message(), "over");
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_EQ(Message(), "waiting");
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_FALSE(box->IsShow());
    // "over" answers before "waiting" although it was asked for later, because it was on top.
    EXPECT_EQ(answers, (std::vector<std::string>{"empty:true", "over:true", "waiting:true"}));
}

TEST_F(MessageBoxTest, AGameStateSwitchHidesANormalBoxAndTheRequestLogKeepsEveryAcceptedRequest) {
    box->Show("Title", "m", {}, eTypeYesNo);
    Table().CloseAllUI();
    EXPECT_FALSE(box->IsShow());
    ASSERT_EQ(box->Boxes().size(), 1u);
    EXPECT_EQ(box->Boxes()[0].strTitle, "Title");
    EXPECT_EQ(box->Boxes()[0].eType, eTypeYesNo);
    box->Clear();
    EXPECT_TRUE(box->Boxes().empty());
}

// Reports death through the virtual IsDied, so the box sees a dead player without any health being
// set up.
class DeadRole : public CMainRole {
public:
    bool IsDied() const override { return true; }
};

TEST_F(MessageBoxTest, WhileTheRoleIsDeadAnOpenBoxKeepsOutsideHidesUntilTheFirstClick) {
    GameMain::m_GameMainPlayer = std::make_shared<DeadRole>();
    box->Show("t", "dead");
    Table().CloseAllUI();
    EXPECT_TRUE(box->IsShow()) << "no click since start-up yet";
    driver.Click("MessageBox/Button_Confirm");
    EXPECT_FALSE(box->IsShow()) << "its own button still closes it";
    // The role is still dead here. Only the earlier click explains why the same CloseAllUI now
    // hides the box.
    box->Show("t", "again");
    Table().CloseAllUI();
    EXPECT_FALSE(box->IsShow()) << "after the first click outside hides reach it";
    GameMain::m_GameMainPlayer.reset();
}

// Uses plain TEST because the fixture would build the window table. The reset at the start removes
// leftovers from other tests, and the one at the end removes the request logged here.
TEST(MessageBoxEarlyTest, BeforeTheWindowTableARequestIsLoggedAndShowsNothing) {
    ResetProcessState();
    EXPECT_FALSE(Window<MessageBoxLogic>());
    // Show and Boxes are called on the class, so logging a request needs no window object.
    MessageBoxLogic::Show("t", "early");
    EXPECT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    ResetProcessState();
}

}  // namespace
}  // namespace tolvane::test
