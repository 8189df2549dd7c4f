#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/UIWidgets.h"
#include "settings/CColor_Configure.h"
#include "ui/UISliderEffect.h"
#include "ui/UITypewriterEffect.h"

namespace tolvane::test {
namespace {

constexpr float kStep = 0.0625f;

class WidgetTypewriterTest : public WidgetTest {
protected:
    UITypewriterEffect& Make(const std::string& text) {
        Build("Dialogue", {{"Line", UIWidgetKind::Label, "", text}});
        label = &Get<platform::UILabel>("Line");
        return Obj("Line").AddComponent<UITypewriterEffect>();
    }
    // Frames of kStep until the label shows `count` more characters; the
    // real time it took.
    float TimeToGrow(size_t count) {
        const size_t target = label->text.size() + count;
        const float start = platform::Time::GetInstance().realtimeSinceStartup;
        for (int i = 0; i < 1000 && label->text.size() < target; ++i) Frame(kStep);
        return platform::Time::GetInstance().realtimeSinceStartup - start;
    }

    platform::UILabel* label = nullptr;
};

TEST_F(WidgetTypewriterTest, SentenceEndsPauseFourTimesAsLongAsLetters) {
    auto& typewriter = Make("ab.cd");
    Frame(kStep);  // wakes: takes the text, shows the first character
    EXPECT_EQ(typewriter.mText, "ab.cd");
    EXPECT_FALSE(label->supportEncoding);
    EXPECT_EQ(label->text, "a");
    const float afterA = platform::Time::GetInstance().realtimeSinceStartup;
    EXPECT_FLOAT_EQ(typewriter.mNextChar, afterA + 0.1f);
    EXPECT_GE(TimeToGrow(1), 0.1f - 1e-4f);
    EXPECT_EQ(label->text, "ab");
    // The next character is the full stop: 0.4 s after it.
    TimeToGrow(1);
    EXPECT_EQ(label->text, "ab.");
    const float t = TimeToGrow(1);
    EXPECT_GE(t, 0.4f - 1e-4f);
    EXPECT_LT(t, 0.4f + kStep);
    EXPECT_EQ(label->text, "ab.c");
}

TEST_F(WidgetTypewriterTest, TheRevealFollowsRealTimeAndCountsUtf16Units) {
    auto& typewriter = Make("你好😀!");
    platform::Time::GetInstance().timeScale = 0.0f;  // a paused game
    Frame(kStep);
    EXPECT_EQ(label->text, "你");
    TimeToGrow(1);
    EXPECT_EQ(label->text, "你好");
    // The picture outside the basic plane takes two units: half of it shows
    // nothing more.
    for (int i = 0; i < 40 && typewriter.mOffset < 3; ++i) Frame(kStep);
    EXPECT_EQ(label->text, "你好");
    for (int i = 0; i < 40 && typewriter.mOffset < 4; ++i) Frame(kStep);
    EXPECT_EQ(label->text, "你好😀");
}

TEST_F(WidgetTypewriterTest, SpeedZeroCountsAsOneAndMinusOneShowsAllInOneStep) {
    {
        auto& slow = Make("abc");
        slow.charsPerSecond = 0;
        Frame(kStep);
        EXPECT_EQ(slow.charsPerSecond, 1);
        EXPECT_EQ(label->text, "a");
        const float t = TimeToGrow(1);
        EXPECT_GE(t, 1.0f - 1e-4f);
        EXPECT_LT(t, 1.0f + kStep);
    }
    ResetProcessState();
    auto& all = Make("a whole line");
    all.charsPerSecond = -1;
    Frame(kStep);
    EXPECT_EQ(label->text, "a whole line");
}

TEST_F(WidgetTypewriterTest, WithoutAnEndHookTheComponentStays) {
    auto& typewriter = Make("ab");
    Run(1.0f, kStep);
    EXPECT_EQ(label->text, "ab");
    EXPECT_EQ(Obj("Line").GetComponent<UITypewriterEffect>(), &typewriter);
    EXPECT_FALSE(typewriter.ended());
}

TEST_F(WidgetTypewriterTest, WithAnEndHookTheHookRunsTheLabelIsFullAndTheComponentLeaves) {
    auto& typewriter = Make("abc");
    int ends = 0;
    std::string shownAtHook;
    typewriter.RegisterTypewriterEnd([&] {
        ++ends;
        shownAtHook = label->text;
    });
    Frame(kStep);
    EXPECT_EQ(label->text, "a");
    // Skipped by the player: ended early from outside the frame.
    typewriter.EndTypewriterEffect();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shownAtHook, "a");
    EXPECT_EQ(label->text, "abc");
    // Still there for the caller that ended it; gone with the next tick.
    EXPECT_EQ(Obj("Line").GetComponent<UITypewriterEffect>(), &typewriter);
    typewriter.EndTypewriterEffect();
    EXPECT_EQ(ends, 1);
    Frame(kStep);
    EXPECT_EQ(Obj("Line").GetComponent<UITypewriterEffect>(), nullptr);
    EXPECT_EQ(label->text, "abc");
}

TEST_F(WidgetTypewriterTest, AHookedTypewriterEndsByItselfOnceAllIsShown) {
    auto& typewriter = Make("ab");
    int ends = 0;
    typewriter.RegisterTypewriterEnd([&] { ++ends; });
    Run(1.0f, kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Obj("Line").GetComponent<UITypewriterEffect>(), nullptr);
    EXPECT_EQ(label->text, "ab");
}

// A skill button: the slider with its foreground and the seconds label.
class WidgetSliderEffectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        CColor_Configure::Instance().LoadXML(&kColours);
        Build("SkillBtn", {
                              W("Slider", UIWidgetKind::Slider, ""),
                              W("Fore", UIWidgetKind::Sprite, "Slider", "fore"),
                              W("Seconds", UIWidgetKind::Label, ""),
                          });
        slider = &Get<platform::UISlider>("Slider");
        slider->foregroundWidget = &Get<platform::UISprite>("Fore");
        label = &Get<platform::UILabel>("Seconds");
        effect = &root->AddComponent<UISliderEffect>();
        effect->m_Slider = slider;
        effect->m_progressLabel = label;
        effect->SetSliderCoolTimeFinishedCallBack([this](platform::GameObject& obj) { finished.push_back(&obj); });
    }

    static const std::string kColours;
    platform::UISlider* slider = nullptr;
    platform::UILabel* label = nullptr;
    UISliderEffect* effect = nullptr;
    std::vector<platform::GameObject*> finished;
};

const std::string WidgetSliderEffectTest::kColours = R"(<root>
  <configure id="3" color="255,255,0,0" />
  <configure id="4" color="255,0,0,255" />
</root>)";

TEST_F(WidgetSliderEffectTest, TheLabelShowsTheSecondsCutPlusOneAndTheSliderTheShare) {
    struct Case {
        float remaining;
        std::string text;
        float value;
    };
    effect->SetCoolTime(4.0f);
    for (const Case& c : std::vector<Case>{{2.0f, "3", 0.5f}, {0.4f, "1", 0.1f}, {3.99f, "4", 0.9975f}}) {
        const int32_t redraws = slider->forceUpdateCount;
        effect->UpdateCoolTime(c.remaining);
        Frame(kStep);
        EXPECT_EQ(label->text, c.text) << c.remaining;
        EXPECT_FLOAT_EQ(slider->value, c.value) << c.remaining;
        EXPECT_EQ(slider->forceUpdateCount, redraws + 1) << "redrawn at once";
    }
    EXPECT_TRUE(finished.empty());
}

TEST_F(WidgetSliderEffectTest, WhileCoolingTheLabelTakesTheCoolDownColours) {
    effect->SetCoolTime(5.0f);
    const CColor_Configure& colours = CColor_Configure::Instance();
    EXPECT_EQ(label->color, colours.getColorex(CC_SKILL_CD));
    EXPECT_EQ(label->effectColor, colours.getColorex(CC_SKILL_CD_OUTLINE));
    EXPECT_NE(label->color, label->effectColor);
    EXPECT_EQ(label->effectDistance, (platform::Vector2{0.8f, 0.8f}));
    EXPECT_TRUE(label->enabled);
    EXPECT_TRUE(Get<platform::UISprite>("Fore").enabled);
    EXPECT_FLOAT_EQ(effect->ShowCoolTime(), 5.0f);
}

TEST_F(WidgetSliderEffectTest, ANegativeCoolTimeIsReadyAtOnce) {
    for (float seconds : {-5.0f, 0.0f}) {
        finished.clear();
        effect->SetCoolTime(3.0f);
        Frame(kStep);
        EXPECT_EQ(label->text, "4");
        effect->SetCoolTime(seconds);
        EXPECT_EQ(label->text, "") << seconds;
        EXPECT_FALSE(label->enabled);
        EXPECT_FALSE(Get<platform::UISprite>("Fore").enabled);
        EXPECT_FLOAT_EQ(effect->ShowCoolTime(), 0.0f);
        EXPECT_FLOAT_EQ(effect->m_nCoolNowTime, 0.0f);
        ASSERT_EQ(finished.size(), 1u) << seconds;
        EXPECT_EQ(finished[0], root.get());
    }
}

TEST_F(WidgetSliderEffectTest, ARemainingTimeOfZeroReportedOrSeenFinishesOnce) {
    effect->SetCoolTime(2.0f);
    effect->UpdateCoolTime(0.0f);
    EXPECT_EQ(finished.size(), 1u);
    Frame(kStep);
    EXPECT_EQ(finished.size(), 1u);

    // The frame sees an expired time the owner set without the ready check.
    effect->SetCoolTime(2.0f);
    effect->m_nCoolNowTime = 0.0f;
    Frame(kStep);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_FLOAT_EQ(effect->ShowCoolTime(), 0.0f);
}

TEST_F(WidgetSliderEffectTest, HooksAreAddedAndRemovedOneByOne) {
    std::vector<int> calls;
    const int32_t a = effect->AddSliderCoolTimeFinishedCallBack([&](platform::GameObject&) { calls.push_back(1); });
    effect->AddSliderCoolTimeFinishedCallBack([&](platform::GameObject&) { calls.push_back(2); });
    effect->RemoveSliderCoolTimeFinishedCallBack(a);
    effect->SetCoolTime(0.0f);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(finished.size(), 1u);

    // Without a label the cool-down still ends and reports.
    effect->m_progressLabel = nullptr;
    effect->SetCoolTime(1.0f);
    effect->UpdateCoolTime(-1.0f);
    EXPECT_EQ(finished.size(), 2u);
}

}  // namespace
}  // namespace tolvane::test
