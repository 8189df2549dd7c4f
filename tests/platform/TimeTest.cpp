/*
 * Steps a fake clock through two frames and checks that the time scale stretches game time but not
 * unscaled time.
 */
#include "platform/Time.h"

#include <gtest/gtest.h>

#include "testsupport/FakeClock.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::platform {
namespace {

TEST(Time, ScaledAndUnscaledValues) {
    test::ResetProcessState();
    test::FakeClock clock;
    auto& t = Time::GetInstance();
    clock.Step(0.5f);
    t.timeScale = 2.0f;
    // The scale applies from this step on: 0.5 + 0.25 * 2 = 1.0 scaled, 0.5 + 0.25 = 0.75
    // unscaled.
    clock.Step(0.25f);
    EXPECT_EQ(t.frameCount, 2);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.5f);
    EXPECT_FLOAT_EQ(t.time, 1.0f);
    EXPECT_FLOAT_EQ(t.unscaledTime, 0.75f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.25f);
    EXPECT_DOUBLE_EQ(clock.NowSeconds(), 0.75);
    test::ResetProcessState();
}

}  // namespace
}  // namespace tolvane::platform
