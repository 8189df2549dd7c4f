/*
 * Exercises the input, widget, tween, preference and fixed-step classes, which are called through
 * static functions. What one test sets would therefore still be there for the next, so the fixture
 * resets the process state around each test. Time is passed in by hand, as seconds to Update and
 * Advance, which makes the expected values exact products of rate and time. Listeners and tweens
 * are registered under the address of a local variable that serves as their owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/NamedTweens.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/UIInputState.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {
namespace {

// Resets on both sides: SetUp guards against what ran earlier in the process, TearDown keeps this
// test's callbacks, which refer to its locals, from outliving it.
class InputAndTweenStandInsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(InputAndTweenStandInsTest, NamedKeysAreTheEngineKeyCodeNumbers) {
    struct Case {
        KeyCode key;
        int32_t code;
    };
    for (const Case c : {Case{KeyCode::A, 97}, Case{KeyCode::W, 119}, Case{KeyCode::Z, 122}, Case{KeyCode::F1, 282},
                         Case{KeyCode::F12, 293}, Case{KeyCode::Escape, 27}, Case{KeyCode::Space, 32},
                         Case{KeyCode::Return, 13}, Case{KeyCode::Tab, 9}}) {
        // Names and numbers are mixed on purpose below: the key is pressed by name and read by
        // number, then released by number and read by name. Both forms must reach the same slot
        // for this to pass.
        EXPECT_EQ(Input::ToKeyCodeNumber(c.key), c.code);
        Input::SetKey(c.key, true);
        EXPECT_TRUE(Input::GetKey(c.code));
        EXPECT_TRUE(Input::GetKeyDown(c.code));
        Input::SetKey(c.code, false);
        EXPECT_FALSE(Input::GetKey(c.key));
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        Input::EndFrame();
    }
    // Codes below zero and at the upper bound must read as not held.
    EXPECT_FALSE(Input::GetKey(-1));
    EXPECT_FALSE(Input::GetKey(Input::kMaxKeyCode));
}

TEST_F(InputAndTweenStandInsTest, AnyKeyCountsKeysAndButtonsAndTouchesStayUntilSetAgain) {
    EXPECT_FALSE(Input::anyKey());
    Input::SetKey(306, true);
    EXPECT_TRUE(Input::anyKey());
    // Key 306 is released first, so the next anyKey rests on the mouse button alone.
    Input::SetKey(306, false);
    Input::SetMouseButton(1, true);
    EXPECT_TRUE(Input::anyKey());
    Input::SetTouches({{3, {1.0f, 2.0f}, TouchPhase::Moved}});
    Input::EndFrame();
    // The touch list outlives EndFrame. Index 5 is past its single entry and gives a touch with
    // finger 0 instead of a failure.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    // A widget with a 5-pixel touch box centred on (12.5, 12.5).
    auto widget = GameObject::Create("Button");
    widget->AddComponent<UICollider>().size = {5.0f, 5.0f, 0.0f};
    widget->transform().position = {12.5f, 12.5f, 0.0f};
    SceneObjects::Add(widget);
    // The box covers 12.5 - 2.5 = 10 to 12.5 + 2.5 = 15 on both axes. Its low edge belongs to it,
    // as x = 10 is a hit, and its high edge does not, as x = 15 is a miss.
    EXPECT_TRUE(UIInputState::IsWidgetAt({10.0f, 14.9f, 0.0f}));
    EXPECT_FALSE(UIInputState::IsWidgetAt({15.0f, 12.0f, 0.0f}));
}

TEST_F(InputAndTweenStandInsTest, StartingARunningNameRunsBothAndStopEndsEveryOneOfThatName) {
    const int owner = 0;
    std::vector<float> first;
    std::vector<float> second;
    NamedTweens::ValueTo(&owner, "roll", 0.0f, 10.0f, {1.0f, false, EaseType::linear},
                         [&](float v) { first.push_back(v); });
    NamedTweens::ValueTo(&owner, "roll", 0.0f, 20.0f, {10.0f, true, EaseType::linear},
                         [&](float v) { second.push_back(v); });
    EXPECT_EQ(NamedTweens::Running(&owner, "roll"), 2u);
    NamedTweens::Update(0.5f);
    EXPECT_FLOAT_EQ(first.back(), 5.0f);
    // With the flag true the first number is a speed, not a duration. 20 units at 10 per second
    // take 2 s, so 0.5 s gives 5. The first tween is halfway through its 1 s, which is also 5.
    EXPECT_FLOAT_EQ(second.back(), 5.0f);
    NamedTweens::Stop(&owner, "roll");
    EXPECT_EQ(NamedTweens::Count(), 0u);
}

TEST_F(InputAndTweenStandInsTest, EasingsAndCompletion) {
    // Ease-out sine is sin(t * pi / 2), so t = 0.5 gives sin(pi / 4), about 0.7071.
    EXPECT_NEAR(NamedTweens::Ease(EaseType::easeOutSine, 0.5f), std::sin(3.14159265f / 4.0f), 1e-6f);
    EXPECT_FLOAT_EQ(NamedTweens::Ease(EaseType::easeInOutElastic, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(NamedTweens::Ease(EaseType::easeInOutElastic, 1.0f), 1.0f);
    const int owner = 0;
    int done = 0;
    Vector3 last;
    // The flag makes 4 a speed here too: a distance of 2 takes 0.5 s. The first quarter second
    // must not report completion, the second one must, with the last value exactly on the target.
    NamedTweens::ValueTo(
        &owner, "shake", Vector3{}, Vector3{0.0f, 0.0f, 2.0f}, {4.0f, true, EaseType::linear},
        [&](Vector3 v) { last = v; }, [&] { ++done; });
    NamedTweens::Update(0.25f);
    EXPECT_EQ(done, 0);
    NamedTweens::Update(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(last, (Vector3{0.0f, 0.0f, 2.0f}));
}

TEST_F(InputAndTweenStandInsTest, PreferenceFloatsRoundTripAndABadTextGivesTheDefault) {
    PlayerPrefs::SetFloat("camerazoom", 12.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camerazoom"), 12.5f);
    PlayerPrefs::SetString("camerazoom", "12.5x");
    // The text begins with a valid number, but the trailing letter spoils it as a whole: the
    // result is the default 3, not 12.5.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camerazoom", 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("missing", 7.0f), 7.0f);
}

TEST_F(InputAndTweenStandInsTest, AFixedStepListenerRemovedByAnEarlierOneDoesNotRun) {
    // These are static because the listeners capture nothing and could not name ordinary locals.
    // Statics outlive the test, hence the clear below for a repeated run.
    static std::vector<int> ran;
    static int b = 2;
    ran.clear();
    int a = 1;
    FixedStep::Add(&a, [](void* owner) {
        ran.push_back(*static_cast<int*>(owner));
        FixedStep::Remove(&b);
    });
    FixedStep::Add(&b, [](void* owner) { ran.push_back(*static_cast<int*>(owner)); });
    FixedStep::Run();
    FixedStep::Run();
    // In the first run the listener of a records 1 and removes b before b's turn. The second run
    // adds another 1, and removing b again does no harm.
    EXPECT_EQ(ran, (std::vector<int>{1, 1}));
}

// The frame's physics clock: one step per whole fixed interval of game time,
// the rest carried to the next frame.
TEST_F(InputAndTweenStandInsTest, TheFixedStepRunsOncePerFixedIntervalOfTheFramesTime) {
    // Static so that the listener can count without a capture.
    static int steps;
    steps = 0;
    int owner = 0;
    FixedStep::Add(&owner, [](void*) { ++steps; });
    struct Case {
        float dt;
        int ran;
    };
    // Steps so far after each frame: 0.035 s is one step with 0.015 left,
    // the next 0.035 makes two more with 0.01 left, 0.005 none, nothing for
    // a frame without time, then 0.01 one.
    for (const Case& c :
         {Case{0.035f, 1}, Case{0.035f, 3}, Case{0.005f, 3}, Case{0.0f, 3}, Case{-1.0f, 3}, Case{0.01f, 4}})
        EXPECT_EQ((FixedStep::Advance(c.dt), steps), c.ran) << c.dt;
    // A stalled frame steps a bounded number of times.
    steps = 0;
    // The interval is 0.02 s, so 5 s would be 250 steps, yet 8 are run. The excess is dropped, not
    // carried over: the next call, with no time added, runs none.
    EXPECT_EQ(FixedStep::Advance(5.0f), 8);
    EXPECT_EQ(FixedStep::Advance(0.0f), 0);
}

}  // namespace
}  // namespace tolvane::platform
