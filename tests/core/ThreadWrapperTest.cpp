/*
 * Checks the life cycle of a worker thread through a counter that the worker raises once per unit.
 * The counter is atomic because the test thread reads it while the worker runs. Progress is
 * awaited by polling with a generous limit, while a halt is checked by sleeping and then allowing
 * for one unit that was already in flight.
 */
#include "core/ThreadWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tolvane {
namespace {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""us;

class CountingWorker final : public ThreadWrapper {
public:
    // The count starts at 1, so the default of -1 is not met and the worker runs until it is
    // stopped from outside.
    explicit CountingWorker(int stopAfter = -1) : ThreadWrapper("counting worker thread"), m_stopAfter(stopAfter) {}
    // The thread has to end here, while ThreadWork and the members of this class still exist; in
    // the base destructor they would already be gone.
    ~CountingWorker() override { OnExit(); }

    bool ThreadWork() override {
        const int n = ++units;
        std::this_thread::sleep_for(100us);
        return n != m_stopAfter;
    }
    std::atomic<int> units{0};

private:
    int m_stopAfter;
};

template <class Pred>
bool Eventually(Pred pred) {
    // The polls give slow machines at least two seconds, and a condition that holds early returns
    // at once.
    for (int i = 0; i < 2000; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return pred();
}

TEST(ThreadWrapper, RunsUnitsUntilWorkReturnsFalse) {
    CountingWorker worker(5);
    EXPECT_EQ(worker.units.load(), 0);  // nothing runs before Start
    worker.Start();
    ASSERT_TRUE(Eventually([&] { return worker.units.load() == 5; }));
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(worker.units.load(), 5);
}

TEST(ThreadWrapper, SuspendBlocksAndResumeContinues) {
    CountingWorker worker;
    worker.Start();
    ASSERT_TRUE(Eventually([&] { return worker.units.load() > 0; }));
    worker.Suspend(false);
    EXPECT_TRUE(worker.IsSupend());
    std::this_thread::sleep_for(5ms);
    const int frozen = worker.units.load();
    std::this_thread::sleep_for(20ms);
    EXPECT_LE(worker.units.load(), frozen + 1);  // at most the unit that was in flight

    worker.Resume(false);
    EXPECT_FALSE(worker.IsSupend());
    EXPECT_TRUE(Eventually([&] { return worker.units.load() > frozen; }));
}

TEST(ThreadWrapper, OnExitEndsASuspendedWorker) {
    CountingWorker worker;
    worker.Start();
    ASSERT_TRUE(Eventually([&] { return worker.units.load() > 0; }));
    worker.Suspend(false);
    std::this_thread::sleep_for(5ms);
    const int frozen = worker.units.load();
    worker.OnExit();  // returns only once the thread has ended
    const int last = worker.units.load();
    EXPECT_LE(last, frozen + 1);  // the wake-up runs no further unit
    worker.Resume(true);          // no event any more: nothing happens
    worker.Start();
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(worker.units.load(), last);
}

TEST(ThreadWrapper, ShutDownEndsTheLoopAfterTheCurrentUnit) {
    CountingWorker worker;
    worker.Start();
    ASSERT_TRUE(Eventually([&] { return worker.units.load() > 0; }));
    worker.ShutDown();
    const int atShutDown = worker.units.load();
    std::this_thread::sleep_for(20ms);
    EXPECT_LE(worker.units.load(), atShutDown + 1);
}

}  // namespace
}  // namespace tolvane
