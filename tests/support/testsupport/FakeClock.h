#pragma once

#include "platform/Clock.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace tolvane::test {

// The one clock tests drive by hand. Set and Advance only move its time (for
// code that reads a clock: the steady clock of UnManagedHelper, timing
// probes); Step also starts a frame of that length on the engine's Time and
// ticks the given routine scheduler at the new time.
class FakeClock final : public platform::IClock {
public:
    explicit FakeClock(platform::RoutineScheduler* scheduler = nullptr) : m_scheduler(scheduler) {}

    double NowSeconds() const override { return m_now; }

    void Set(double seconds) { m_now = seconds; }
    void Advance(double seconds) { m_now += seconds; }

    void Step(float seconds) {
        m_now += seconds;
        platform::Time::GetInstance().BeginFrame(seconds);
        if (m_scheduler) m_scheduler->Tick(platform::Time::GetInstance().time);
    }
    void Steps(int count, float seconds) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

private:
    platform::RoutineScheduler* m_scheduler;
    double m_now = 0.0;
};

}  // namespace tolvane::test
