/*
 * Plays short picture sequences through the splash screen and checks when each picture's object
 * shows, what alpha it gets and how the sequence ends. AddPicture sets up an object and its curve,
 * Start begins the routine, and Frame then moves the engine time, the routines and the component
 * on by one step. The platform's time and routine scheduler are singletons shared with the
 * fixture, so a test that starts over has to reset them. The last test checks the curve's
 * evaluation by itself, without a screen.
 */
#include "frame/SplashScreen.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"

namespace tolvane {
namespace {

using platform::AnimationCurve;
using platform::Keyframe;

class SplashScreenTest : public test::FrameFixture {
protected:
    // A picture on its own object, faded by the given keys.
    ScreenSplashAnim& AddPicture(std::vector<Keyframe> keys) {
        auto object = platform::GameObject::Create("Splash" + std::to_string(objects.size()));
        platform::UITexture& texture = object->AddComponent<platform::UITexture>();
        objects.push_back(object);
        ScreenSplashAnim& splash = screen.Splashes.emplace_back();
        splash.AnimCurve = AnimationCurve(std::move(keys));
        splash.Texture = &texture;
        return splash;
    }
    bool Shown(size_t i) const { return objects[i]->activeSelf(); }
    float Alpha(size_t i) const { return objects[i]->GetComponent<platform::UITexture>()->alpha; }

    // One engine frame of 0.01 s: routines first resume, then the
    // component's own step. The routines' clock counts in double steps of
    // exactly the routine's wait, so every frame resumes it once.
    void Frame() {
        platform::Time::GetInstance().BeginFrame(0.01f);
        routineTime += 0.01;
        platform::RoutineScheduler::GetInstance().Tick(routineTime);
        screen.Update();
    }
    // Frames until the picture's object hides (or a limit); the count.
    int FramesUntilHidden(size_t i, int limit) {
        // The limit ends the loop when a picture never hides, and the count returned then equals
        // the limit.
        int n = 0;
        while (Shown(i) && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    // Index i here matches Splashes[i]. A splash has only a bare pointer to its texture, so the
    // owning object must stay in this list while the screen runs; declared before the screen, the
    // list is also destroyed after it.
    std::vector<std::shared_ptr<platform::GameObject>> objects;
    SplashScreen screen;
    double routineTime = 0.0;
};

TEST_F(SplashScreenTest, APictureShowsForItsCurveThenTheNextStartsAtItsValueAtZero) {
    AddPicture({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.5f, 0.0f}});
    AddPicture({{0.0f, 0.4f}, {1.0f, 1.0f}});
    screen.Start();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(screen.Splashes[0].fTotalTime, 2.5f);
    EXPECT_EQ(screen.Splashes[1].fTotalTime, 1.0f);

    Frame();  // the first resumption starts the first picture
    EXPECT_EQ(screen.iCurSplashIndex, 0);
    for (int i = 0; i < 50; ++i) Frame();
    // After 50 steps of 0.01 s the curve stands near 0.5 on its rise from (0, 0) to (1, 1). The
    // tolerance of 0.02 allows for two steps.
    EXPECT_NEAR(Alpha(0), 0.5f, 0.02f) << "half-way up its fade-in";

    const int more = FramesUntilHidden(0, 1000);
    const float shown = screen.Splashes[1].fStartTime - screen.Splashes[0].fStartTime;
    EXPECT_GE(shown, 2.5f);
    EXPECT_LT(shown, 2.5f + 0.0101f) << "to the next 0.01 s step";
    // The curve lasts 2.5 s, or 250 steps, and about 50 have passed, so some 200 remain; 190
    // leaves room for rounding.
    EXPECT_GT(more, 190);
    EXPECT_EQ(screen.iCurSplashIndex, 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FLOAT_EQ(Alpha(1), 0.4f);
}

TEST_F(SplashScreenTest, APictureWhoseLastKeyIsAtZeroIsSkippedAtTheFirstResumption) {
    AddPicture({{0.0f, 1.0f}});
    AddPicture({{0.0f, 0.2f}, {1.0f, 1.0f}});
    screen.Start();
    EXPECT_TRUE(Shown(0));
    // One frame is enough for both moves: the total time is 0, so the resumption that starts
    // picture 0 also passes on to picture 1.
    Frame();
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(screen.iCurSplashIndex, 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FLOAT_EQ(Alpha(1), 0.2f);
}

TEST_F(SplashScreenTest, ShowAtEndFollowsActiveAtEnd) {
    for (const bool activeAtEnd : {false, true}) {
        // The same screen plays twice, so the engine state and every field left by the first round
        // are put back before the second.
        ResetAll();
        objects.clear();
        screen.Splashes.clear();
        screen.iCurSplashIndex = -1;
        screen.Finished = false;
        routineTime = 0.0;
        screen.ShowAtEnd = platform::GameObject::Create("End");
        screen.ActiveAtEnd = activeAtEnd;

        AddPicture({{0.0f, 1.0f}, {0.05f, 1.0f}});
        screen.Start();
        EXPECT_FALSE(screen.ShowAtEnd->activeSelf());
        // The curve ends after 0.05 s, about five frames; the rest let the routine finish and be
        // stopped.
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_TRUE(screen.Finished);
        EXPECT_FALSE(screen.IsPlaying()) << "the finished routine is stopped and forgotten";
        EXPECT_FALSE(Shown(0));
        EXPECT_EQ(screen.ShowAtEnd->activeSelf(), activeAtEnd);
    }
}

TEST_F(SplashScreenTest, TheSequenceRunsOnRealTimeWhenTheGameClockStops) {
    AddPicture({{0.0f, 0.0f}, {0.1f, 1.0f}});
    platform::Time::GetInstance().timeScale = 0.0f;
    screen.Start();
    // Routines wait on the frame's own time; the pictures' curves read the
    // real time since start.
    for (int i = 0; i < 30 && !screen.Finished; ++i) {
        platform::Time::GetInstance().BeginFrame(0.01f);
        platform::RoutineScheduler::GetInstance().Tick(platform::Time::GetInstance().realtimeSinceStartup);
        screen.Update();
    }
    EXPECT_TRUE(screen.Finished);
}

TEST_F(SplashScreenTest, CloseAllSplashesClearsEveryAlphaAndHidesTheBackground) {
    AddPicture({{0.0f, 1.0f}, {1.0f, 1.0f}});
    AddPicture({{0.0f, 1.0f}, {1.0f, 1.0f}});
    auto bg = platform::GameObject::Create("BG");
    screen.BG = &bg->AddComponent<platform::UITexture>();
    screen.Start();
    // Ten frames are 0.1 s of a 1 s curve, so picture 1 has not started when everything is closed,
    // yet its alpha must be cleared too.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    screen.CloseAllSplashes();
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(SplashScreenTest, AnEmptyListIsFinishedAtOnce) {
    screen.Start();
    EXPECT_TRUE(screen.Finished);
    EXPECT_FALSE(screen.IsPlaying());
}

TEST(AnimationCurve, LinearBetweenKeysAndHeldOutside) {
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 0.0f}});
    struct Case {
        float t, value;
    };
    // At 2.0 the curve is half-way from (1, 1) to (3, 0), which gives 0.5. Times -1 and 9 take the
    // value of the nearest key.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{2.0f, 0.5f},
                         Case{3.0f, 0.0f}, Case{9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << c.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace tolvane
