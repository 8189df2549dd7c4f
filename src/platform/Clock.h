#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace tolvane::platform {

// A monotonic time source in seconds. Real runs use the steady clock; tests and
// fixed-step runs use a manual clock that only moves when told to.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double NowSeconds() const = 0;
};

class SteadyClock final : public IClock {
public:
    SteadyClock() : m_start(std::chrono::steady_clock::now()) {}
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

class ManualClock final : public IClock {
public:
    double NowSeconds() const override { return m_now; }
    void Set(double seconds) { m_now = seconds; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};

}  // namespace tolvane::platform
