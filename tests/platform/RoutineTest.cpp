/*
 * Drives coroutines through a RoutineScheduler and reads what they did from a shared trace. Start
 * runs a routine up to its first wait, and later Tick calls resume those whose wait is over. Tick
 * takes the current time, not the time passed, so the values given to it rise within a test.
 */
#include "platform/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/CapturedLog.h"

namespace tolvane::platform {
namespace {

std::vector<std::string> g_trace;

// The name is taken by value so that the coroutine frame owns a copy; a reference to the caller's
// temporary would dangle after the first wait.
Routine Frames(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        g_trace.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    g_trace.push_back(name + "-end");
}

Routine Waiter(double seconds) {
    g_trace.push_back("wait");
    co_await WaitSeconds{seconds};
    g_trace.push_back("woke");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    RoutineScheduler sched;
};

TEST_F(RoutineTest, StartRunsAtOnceAndTicksResumeInStartOrder) {
    sched.Start(Frames("a", 2));
    sched.Start(Frames("b", 1));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a0", "b0"}));
    sched.Tick(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a0", "b0", "a1", "b-end"}));
    sched.Tick(0.2);
    EXPECT_EQ(g_trace.back(), "a-end");
    EXPECT_EQ(sched.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedDuringATickIsNotResumedInThatTick) {
    // A coroutine lambda reaches its captures through the closure object, so the closure is kept
    // in a local that outlives the routine. Calling a temporary lambda would leave `this` dangling
    // after the first wait.
    auto starter = [this]() -> Routine {
        co_await NextFrame{};
        sched.Start(Frames("child", 1));
        g_trace.push_back("started");
    };
    sched.Start(starter());
    sched.Tick(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"child0", "started"}));
    sched.Tick(0.2);
    EXPECT_EQ(g_trace.back(), "child-end");
}

TEST_F(RoutineTest, WaitSecondsAndWaitUntil) {
    // The clock stands at 1.0 when the waiter starts, so a wait of 0.5 is due at 1.5: the tick at
    // 1.4 is too early.
    sched.Tick(1.0);
    sched.Start(Waiter(0.5));
    sched.Tick(1.4);
    EXPECT_EQ(g_trace.back(), "wait");
    sched.Tick(1.5);
    EXPECT_EQ(g_trace.back(), "woke");

    bool flag = false;
    auto until = [&flag]() -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        g_trace.push_back("flag");
    };
    sched.Start(until());
    sched.Tick(2.0);
    EXPECT_NE(g_trace.back(), "flag");
    flag = true;
    sched.Tick(2.1);
    EXPECT_EQ(g_trace.back(), "flag");
}

TEST_F(RoutineTest, StopEndsARoutineAlsoFromInside) {
    RoutineHandle h = sched.Start(Frames("x", 5));
    EXPECT_TRUE(sched.IsRunning(h));
    sched.Stop(h);
    EXPECT_FALSE(sched.IsRunning(h));
    sched.Tick(0.1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"x0"}));

    RoutineHandle self;
    auto selfStop = [&]() -> Routine {
        for (;;) {
            g_trace.push_back("tick");
            // On the first pass the handle is still the default one, and stopping it must have no
            // effect. On the second pass the routine stops itself while running and still reaches
            // its wait, which gives exactly two entries.
            sched.Stop(self);
            co_await NextFrame{};
        }
    };
    g_trace.clear();
    self = sched.Start(selfStop());  // its first pass runs before the handle is known
    sched.Tick(0.2);                 // stops itself, ends at its wait
    sched.Tick(0.3);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(sched.Count(), 0u);
}

TEST_F(RoutineTest, InvokeRepeatingAndFailingRoutines) {
    int calls = 0;
    RoutineHandle h = sched.InvokeRepeating([&] { ++calls; }, 1.0, 0.5);
    // The first call is due at 1.0 and then one every 0.5, so the ticks at 1.0, 1.5 and 2.0 call
    // it, and 0.5 and 1.2 do not.
    for (double t : {0.5, 1.0, 1.2, 1.5, 2.0}) sched.Tick(t);
    EXPECT_EQ(calls, 3);
    sched.Stop(h);
    sched.Tick(3.0);
    EXPECT_EQ(calls, 3);

    test::CapturedLog log;
    auto failing = []() -> Routine {
        // Waiting first makes the exception surface inside Tick, which must log it and drop the
        // routine instead of throwing.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    sched.Start(failing());
    sched.Tick(4.0);
    EXPECT_EQ(sched.Count(), 0u);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace tolvane::platform
