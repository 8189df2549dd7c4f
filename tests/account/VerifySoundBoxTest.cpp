/*
 * Plays count puzzles from the challenge to the queued reply. A challenge brings one count per
 * step; for each step the start button is clicked, the server's look answer lets the series run,
 * and a typed count ends the step. After the last step all counts leave in one result message. The
 * series advances through driver frames of 10 ms, which sets how finely the intervals can be
 * measured. The tests also follow state that outlives a single puzzle: the chosen style, the sound
 * switches and the vibration permission.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VerifyFixture.h"
#include "platform/Random.h"
#include "platform/UIWidgets.h"
#include "scene/SoundManager.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

// The helpers build on each other: CountChallenge opens the puzzle, StartStep plays one series,
// TypeCount closes the step. PlaySeries returns an empty list at once if no series is running.
class VerifySoundBoxTest : public VerifyTest {
protected:
    // A count challenge with the step counts, sound and vibration intervals.
    static void CountChallenge(std::vector<int32_t> counts, int32_t nBlinkMin = 100, int32_t nBlinkMax = 200,
                               bool bCanShock = true, std::vector<int32_t> falseCounts = {}) {
        Msg_S_C_ShowVCode msg;
        // The title carries the names of both styles, parted by '|', and {0} in the text takes the
        // one in use. With sound, the label reads "数一数听声音的次数".
        msg.szTitle = "听声音|感受振动";
        msg.szText = "数一数{0}的次数";
        msg.nShowVCodeType = eSVCT_sound;
        msg.sData.emplace();
        msg.sSCodeData.emplace();
        S_SCodeMsgData& data = *msg.sSCodeData;
        // Sound and vibration get the same range, so a test's timing does not depend on the style.
        data.nBlinkTimeMin->SetData(nBlinkMin);
        data.nBlinkTimeMax->SetData(nBlinkMax);
        data.nShockTimeMin->SetData(nBlinkMin);
        data.nShockTimeMax->SetData(nBlinkMax);
        for (const int32_t n : counts) {
            // Each needed count sits in an SCodeAttrData object of its own and is written through
            // SetData, while the second list below holds plain integers.
            data.vNeedCnt.push_back(std::make_shared<SCodeAttrData>());
            data.vNeedCnt.back()->SetData(n);
        }
        data.vNeedCntFalse = std::move(falseCounts);
        msg.bShowBtn = true;
        msg.bCanSelShock = bCanShock;
        Hand(msg, 1403);
    }
    // Runs frames of 10 ms until the series ends (at most the seconds) and
    // returns the moments of its signals in milliseconds of real time.
    std::vector<int64_t> PlaySeries(float fSeconds = 10.0f) {
        std::vector<int64_t> signals;
        const platform::Time& time = platform::Time::GetInstance();
        // Starting from the present count keeps signals given before this call out of the list.
        int64_t lastPlayed = Sound().m_strCurPlayCount.GetData();
        for (float t = 0.0f; t < fSeconds && Sound().m_bIsCanPlay; t += 0.01f) {
            driver.Frame(0.01f);
            const int64_t played = Sound().m_strCurPlayCount.GetData();
            // A changed counter means a signal, but only up to the planned total; a step beyond it
            // is not recorded. The moment is rounded to the nearest millisecond: 1.2346 s gives
            // 1235.
            if (played != lastPlayed && played <= Sound().m_strPlayCount.GetData())
                signals.push_back(static_cast<int64_t>(time.realtimeSinceStartup * 1000.0f + 0.5f));
            lastPlayed = played;
        }
        return signals;
    }
    // Start, the server's go-ahead, the whole series.
    std::vector<int64_t> StartStep() {
        EXPECT_TRUE(driver.Click("VerifySoundBox/Button_Start"));
        LookTips(true, 0, eSVCT_sound);
        return PlaySeries();
    }
    void TypeCount(const std::string& text) {
        auto field = driver.Find("VerifySoundBox/Label_InputCount");
        ASSERT_TRUE(field);
        // The text is put into the input directly, without key presses, and replaces whatever the
        // field held.
        field->GetComponent<platform::UIInput>()->value = text;
        ASSERT_TRUE(driver.Click("VerifySoundBox/Button_OK"));
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
};

// The steps use sound, vibration and sound again, so the one result message has to sum up mixed
// styles.
TEST_F(VerifySoundBoxTest, ThreeStepsPlayThreeSeriesAndSendTheThreeCountsTogether) {
    CountChallenge({4, 6, 5});
    EXPECT_TRUE(Sound().IsShow());
    EXPECT_EQ(driver.LabelText("VerifySoundBox/Label_Desc"), "数一数听声音的次数");
    EXPECT_EQ(StartStep().size(), 4u);
    TypeCount("4");
    EXPECT_TRUE(Sent<Msg_C_S_VCodeResult>().empty());
    EXPECT_TRUE(driver.IsActive("VerifySoundBox/Button_Start")) << "the next step waits for the start";

    // The permission has to be there before the toggle is set; without it the window goes back to
    // sound.
    platform::Handheld::Get().grantedPermissions = {platform::Handheld::kVibratePermission};
    ASSERT_TRUE(driver.SetToggle("VerifySoundBox/Toggle_Shake", true));
    EXPECT_EQ(StartStep().size(), 6u);
    EXPECT_EQ(platform::Handheld::Get().vibrations, 6);
    TypeCount("6");

    ASSERT_TRUE(driver.SetToggle("VerifySoundBox/Toggle_Sound", true));
    EXPECT_EQ(StartStep().size(), 5u);
    TypeCount("5");
    const auto sent = Sent<Msg_C_S_VCodeResult>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lstResult, (std::vector<int32_t>{4, 6, 5}));
    EXPECT_EQ(sent[0]->nType, eVersifySoundType_Sound) << "the last series' style";
    EXPECT_TRUE(sent[0]->bUseShock) << "one series vibrated";
    const auto asks = Sent<Msg_C_S_Req_VCode_LookTips>();
    ASSERT_EQ(asks.size(), 3u);
    // Steps are counted from 0, so the third start carries index 2.
    EXPECT_EQ(asks[2]->nIndex, 2) << "each start names its step";
    EXPECT_EQ(asks[2]->nType, eSVCT_sound);
}

// The first puzzle serves only to choose vibration, and its verdict closes it. The second forbids
// choosing vibration and brings {5} and {3}: the series has 3 signals, not 5, and they still
// vibrate because the style was kept.
TEST_F(VerifySoundBoxTest, AForbiddenVibrationKeepsAnEarlierShakeStyleWithTheSecondCounts) {
    platform::Handheld::Get().grantedPermissions = {platform::Handheld::kVibratePermission};
    CountChallenge({2});
    ASSERT_TRUE(driver.SetToggle("VerifySoundBox/Toggle_Shake", true));
    Verdict(true);

    CountChallenge({5}, 100, 200, false, {3});
    // Forbidding vibration disables the toggle's collider and greys its label; it does not reset
    // the style itself.
    EXPECT_FALSE(driver.Find("VerifySoundBox/Toggle_Shake")->GetComponent<platform::UICollider>()->enabled);
    EXPECT_EQ(driver.LabelColor("VerifySoundBox/Label_Shake").r, 0.5f) << "greyed";
    EXPECT_EQ(Sound().m_eVersifyType, eVersifySoundType_Shake) << "the style chosen last survives";
    EXPECT_EQ(StartStep().size(), 3u) << "the second list's count";
    EXPECT_EQ(platform::Handheld::Get().vibrations, 3);
    TypeCount("3");
    const auto sent = Sent<Msg_C_S_VCodeResult>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nType, eVersifySoundType_Shake);
    EXPECT_TRUE(sent[0]->bUseShock);
}

// The typed 1 differs from the 8 asked for and is stored all the same, so the window does not
// judge the count here. A second step is still to come, which lets the test look at the stored
// list between steps.
TEST_F(VerifySoundBoxTest, OKDuringASeriesEndsItAndStoresTheCount) {
    CountChallenge({8, 3});
    ASSERT_TRUE(driver.Click("VerifySoundBox/Button_Start"));
    LookTips(true, 0, eSVCT_sound);
    // One frame of 10 ms is shorter than the smallest interval of 100 ms, so the series of 8 is
    // certainly still under way.
    driver.Frame(0.01f);
    ASSERT_TRUE(Sound().m_bIsCanPlay);
    TypeCount("1");
    EXPECT_FALSE(Sound().m_bIsCanPlay) << "the series ended at once";
    EXPECT_EQ(Sound().m_lstCurInput, std::vector<int32_t>{1});
}

TEST_F(VerifySoundBoxTest, SignalsComeAtDrawnIntervalsOrEverySecondWithoutAMaximum) {
    auto script = std::make_shared<ScriptedRandom>();
    script->ints = {300, 300, 799, 550};
    CountChallenge({3}, 300, 800);
    // The script is installed after the challenge, so draws made while the window opens cannot use
    // it up.
    platform::SetRandomSource(script);
    const auto signals = StartStep();
    ASSERT_EQ(signals.size(), 3u);
    // The first draw belongs to the first signal, so the gaps show the second and third, 300 and
    // 799. The tolerance is one frame, since a signal can only fall on a 10 ms step.
    EXPECT_NEAR(signals[1] - signals[0], 300, 10);
    EXPECT_NEAR(signals[2] - signals[1], 799, 10);
    EXPECT_TRUE(script->ints.empty()) << "one draw per signal and one for the end of the series";

    // A maximum of 0 is a case of its own: the minimum of 300 is ignored and the gap is 1000 ms.
    // The range 600 to 400 further down has a maximum too, and there the minimum counts.
    CountChallenge({3}, 300, 0);
    const auto even = StartStep();
    ASSERT_EQ(even.size(), 3u);
    EXPECT_NEAR(even[1] - even[0], 1000, 10);
    EXPECT_NEAR(even[2] - even[1], 1000, 10);

    CountChallenge({2}, 600, 400);
    const auto empty = StartStep();
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_NEAR(empty[1] - empty[0], 600, 10) << "a range with max not above min gives min (mend)";
}

// The label tells the steps left, not the step reached: two counts show 2, and after the first is
// typed it shows 1.
TEST_F(VerifySoundBoxTest, TheStepLabelShowsAtLeastOne) {
    CountChallenge({2});
    EXPECT_EQ(driver.LabelText("VerifySoundBox/Label_Step").back(), '1');
    CountChallenge({2, 2});
    EXPECT_EQ(driver.LabelText("VerifySoundBox/Label_Step").back(), '2');
    StartStep();
    TypeCount("2");
    EXPECT_EQ(driver.LabelText("VerifySoundBox/Label_Step").back(), '1');
    StartStep();
    TypeCount("2");
    // No verdict has come, so the window can be redrawn after the last count, when the steps left
    // would be 0.
    Sound().Refresh(false);
    EXPECT_EQ(driver.LabelText("VerifySoundBox/Label_Step").back(), '1') << "none left still shows 1";
}

TEST_F(VerifySoundBoxTest, TheWindowSwitchesEffectsOnAndRestoresBothSwitchesWhenItCloses) {
    SoundManager& sounds = SoundManager::GetInstance();
    // Both switches start opposite to what the window sets, so a missing change or a missing
    // restore would show in the checks.
    sounds.IsCloseBgMusic(false);
    sounds.IsCloseSoundEffect(true);
    CountChallenge({2});
    EXPECT_TRUE(sounds.IsCloseBgMusic()) << "the music stops so that the signals are heard";
    EXPECT_FALSE(sounds.IsCloseSoundEffect());
    EXPECT_EQ(StartStep().size(), 2u);
    Verdict(true);
    EXPECT_FALSE(Sound().IsShow());
    EXPECT_FALSE(sounds.IsCloseBgMusic());
    EXPECT_TRUE(sounds.IsCloseSoundEffect());

    Challenge(3, {0, 1}, 0, 100);
    // The music is switched off by hand after the count window has closed. If the path verdict
    // restored the earlier values again, the music would come back on and the check would fail.
    sounds.IsCloseBgMusic(true);
    Verdict(true);
    EXPECT_TRUE(sounds.IsCloseBgMusic()) << "a path verdict with the count window closed touches nothing";
    EXPECT_TRUE(sounds.IsCloseSoundEffect());
}

// A verdict carries only success or failure and names no puzzle, so one message has to close both
// windows, here a failure.
TEST_F(VerifySoundBoxTest, APathVerdictAlsoClosesAnOpenCountPuzzle) {
    CountChallenge({2});
    Challenge(3, {0, 1}, 0, 100);
    Verdict(false);
    EXPECT_FALSE(Box().IsShow());
    EXPECT_FALSE(Sound().IsShow());
}

TEST_F(VerifySoundBoxTest, VibrationWithoutThePermissionAsksForItAndFallsBackToSound) {
    CountChallenge({2});
    // Setting the toggle itself succeeds; the window then asks for the permission and sets the
    // toggle back.
    ASSERT_TRUE(driver.SetToggle("VerifySoundBox/Toggle_Shake", true));
    EXPECT_EQ(platform::Handheld::Get().requestedPermissions, std::vector<std::string>{"android.permission.VIBRATE"});
    EXPECT_EQ(Sound().m_eVersifyType, eVersifySoundType_Sound);
    EXPECT_FALSE(driver.ToggleValue("VerifySoundBox/Toggle_Shake"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"ReqOpenVibrate"});
    StartStep();
    EXPECT_EQ(platform::Handheld::Get().vibrations, 0);
}

// Both answers have bCanLook false and differ only in bShowButton, so that flag decides whether a
// replay may be asked for. The request that does go out has bStart false, which marks it as a
// replay.
TEST_F(VerifySoundBoxTest, ARefusedReplayShowsATipAndSendsNothing) {
    CountChallenge({2});
    LookTips(false, 100, eSVCT_sound, false);
    ASSERT_TRUE(driver.Click("VerifySoundBox/Button_RePlay"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"MaxVersifyCount"});
    EXPECT_TRUE(Sent<Msg_C_S_Req_VCode_LookTips>().empty());
    LookTips(false, 100, eSVCT_sound, true);
    ASSERT_TRUE(driver.Click("VerifySoundBox/Button_RePlay"));
    ASSERT_EQ(Sent<Msg_C_S_Req_VCode_LookTips>().size(), 1u);
    EXPECT_FALSE(Sent<Msg_C_S_Req_VCode_LookTips>()[0]->bStart);
}

TEST_F(VerifySoundBoxTest, ACountThatIsNoNumberIsRefusedLikeAnEmptyField) {
    CountChallenge({2, 2});
    StartStep();
    // Leading digits are not enough, as "3x" shows, and 99999999999 is above the int32_t maximum
    // of 2147483647. The tips are cleared in each round so that exactly one is expected.
    for (const char* text : {"", "abc", "3x", "99999999999"}) {
        MessageTipsLogic::Clear();
        TypeCount(text);
        EXPECT_EQ(Tips(), std::vector<std::string>{"Young11"}) << '"' << text << '"';
        EXPECT_TRUE(Sound().m_lstCurInput.empty()) << text;
        EXPECT_EQ(driver.InputText("VerifySoundBox/Label_InputCount"), "") << "the field is cleared";
    }
    TypeCount("2");
    EXPECT_EQ(Sound().m_lstCurInput, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace tolvane::test
