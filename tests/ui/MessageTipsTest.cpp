/*
 * Checks how tip texts wait in a queue and appear one at a time as copies of a hidden template.
 * ShowTips only queues; a later frame releases the text, at least 0.4 s after the previous one
 * while others are waiting. No more than six tips stay alive. Time advances only by the frame
 * lengths given to the driver, so the tests can name the exact frame in which a tip appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class MessageTipsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUI();
        tips = Window<MessageTipsLogic>();
        ASSERT_TRUE(tips);
    }

    // The texts of the tip objects alive, oldest first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& item : tips->Items())
            texts.push_back(item->GetComponentsInChildren<platform::UILabel>(true).front()->text);
        return texts;
    }
    // Frames of 0.2 s (exact in binary, so two make the 0.4 s spacing); the
    // frame number at which each new tip appeared.
    std::vector<int> FramesOfNewTips(int frames) {
        // A new tip is noticed by a change in the count, so this works only up to six tips: a
        // seventh replaces the first and the count stays at six.
        std::vector<int> at;
        size_t before = tips->Items().size();
        for (int frame = 1; frame <= frames; ++frame) {
            driver.Frame(0.2f);
            if (tips->Items().size() != before) at.push_back(frame);
            before = tips->Items().size();
        }
        return at;
    }

    MessageTipsLogic* tips = nullptr;
};

TEST_F(MessageTipsTest, TipsOfOneFrameShowAtTheNextTickThenEvery0_4Seconds) {
    for (const char* text : {"a", "b", "c"}) tips->ShowTips(text);
    EXPECT_TRUE(tips->Items().empty());
    // "a" comes in frame 1, and each further text needs two frames of 0.2 s: 1 + 2 = 3 for "b", 3
    // + 2 = 5 for "c".
    EXPECT_EQ(FramesOfNewTips(6), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    // Each tip is a live copy of the template under the panel, playing its
    // rise animation.
    const auto first = tips->Items().front();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent()->gameObject().name, "Panel_MessageTips");
    ASSERT_NE(first->GetComponent<platform::UIPlayAnimation>(), nullptr);
    EXPECT_EQ(first->GetComponent<platform::UIPlayAnimation>()->plays.size(), 1u);
    EXPECT_FALSE(driver.Find("MessageTips/Animation")->activeSelf()) << "the template stays hidden";
}

TEST_F(MessageTipsTest, ATipQueuedIntoAnEmptyQueueShowsAtTheNextTick) {
    tips->ShowTips("a");
    driver.Frame(0.1f);
    ASSERT_EQ(Shown().size(), 1u);
    // Only 0.1 s has passed since "a", less than the spacing. "b" still shows in the next frame
    // because the queue was empty when it arrived.
    tips->ShowTips("b");
    driver.Frame(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessageTipsTest, TheSeventhTipDestroysTheFirstAndSixRemain) {
    for (int i = 1; i <= 6; ++i) tips->ShowTips("tip " + std::to_string(i));
    // The sixth tip comes about 5 x 0.4 = 2 s after the first, so 3 s is enough for all of them.
    driver.Seconds(3.0f);
    ASSERT_EQ(Shown().size(), 6u);
    // A weak pointer does not keep the tip alive, so its expiry proves that the object was
    // destroyed and not just taken off the list.
    std::weak_ptr<platform::GameObject> first = tips->Items().front();
    tips->ShowTips("tip 7");
    driver.Frame(0.5f);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"tip 2", "tip 3", "tip 4", "tip 5", "tip 6", "tip 7"}));
    EXPECT_EQ(driver.ChildCount("MessageTips/Panel_MessageTips"), 6);
}

TEST_F(MessageTipsTest, TipsReleasedWhileLoadingAndEmptyTextsAreLostButUseTheirSlot) {
    tips->ShowTips("a");
    tips->ShowTips("");
    tips->ShowTips("b");
    EXPECT_EQ(FramesOfNewTips(6), (std::vector<int>{1, 5})) << "the empty text took the slot of frame 3";

    GameMain::GetInstance().SwitchGameState(eGameState::eLoading);
    tips->ShowTips("while loading");
    // Half a second is longer than the spacing, so the text is due in this frame. In the loading
    // state it leaves the queue without becoming a tip.
    driver.Frame(0.5f);
    EXPECT_TRUE(tips->WaitingTips().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessageTipsTest, TheTipsWindowStaysOpenAcrossAGameStateSwitch) {
    EXPECT_TRUE(tips->IsShow()) << "the template's root is active";
    tips->ShowTips("a");
    driver.Frame(0.1f);
    GameMain::GetInstance().SwitchGameState(eGameState::eLogin);
    Table().CloseAllUI();
    EXPECT_TRUE(tips->IsShow());
    // activeInHierarchy also depends on the parents, so it would turn false if the window above
    // the tip were hidden.
    EXPECT_TRUE(tips->Items().front()->activeInHierarchy());
}

TEST_F(MessageTipsTest, ClearingTheQueueDropsTheWaitingTextsAndKeepsTheShownOnes) {
    tips->ShowTips("shown");
    driver.Frame(0.1f);
    for (const char* text : {"a", "b", "c"}) tips->ShowTips(text);
    // No frame has run since the three texts were queued, so all of them are still waiting. The 2
    // s that follow would be enough to show them.
    tips->ClearlstTipsInfo();
    driver.Seconds(2.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"shown"});
}

TEST(MessageTipsEarlyTest, BeforeTheWindowTableATipIsLoggedAndNothingBreaks) {
    ResetProcessState();
    EXPECT_FALSE(Window<MessageTipsLogic>());
    MessageTipsLogic::ShowTips("early");
    EXPECT_EQ(MessageTipsLogic::LastTips(), "early");
    // This reset is under test too: it has to empty the log of tips.
    ResetProcessState();
    EXPECT_TRUE(MessageTipsLogic::Tips().empty());
}

}  // namespace
}  // namespace tolvane::test
