#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tolvane::platform {

class RoutineScheduler;

// A frame-driven routine: a coroutine that waits with co_await NextFrame{},
// WaitSeconds{s} or WaitUntil{pred} and is resumed by a RoutineScheduler.
// A routine's arguments must be taken by value: the routine outlives the call
// that created it.
class Routine {
public:
    enum class WaitKind { None, NextFrame, Seconds, Until };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        uint64_t waitFrame = 0;
        double resumeAt = 0.0;
        std::function<bool()> until;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle Release() { return std::exchange(m_handle, {}); }
    Handle m_handle;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Resumes at the next frame's tick.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the first tick whose time is at least now + seconds.
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the first tick at which the predicate holds (tested once per tick).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Runs routines frame by frame.
//
// Order within one Tick: the routines that were running when the tick began
// are resumed at most once each, in the order in which they were started. A
// routine started during a tick (or outside one) runs at once up to its first
// wait and is not resumed again in the tick that started it. A routine that
// ends, or is stopped, is destroyed; stopping a routine from inside itself
// takes effect at its next wait.
class RoutineScheduler {
public:
    static RoutineScheduler& GetInstance();
    static void ResetInstance();

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Calls fn after delay seconds and then every period seconds (period <= 0:
    // once) until stopped through the returned handle.
    RoutineHandle InvokeRepeating(std::function<void()> fn, double delay, double period);

    // One frame at the given time in seconds.
    void Tick(double now);

    double Now() const { return m_now; }
    uint64_t Frame() const { return m_frame; }

    // A weak reference for holders that may outlive this scheduler (a reset
    // between tests, a component destroyed after the scheduler): it reads
    // as expired once the scheduler is gone.
    std::weak_ptr<RoutineScheduler* const> WeakRef() const { return m_self; }

private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        bool stopped;
    };
    bool Ready(const Routine::promise_type& p) const;
    void Resume(size_t index);
    void Compact();

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    uint64_t m_frame = 0;
    double m_now = 0.0;
    int m_depth = 0;  // > 0 while a routine runs
    std::shared_ptr<RoutineScheduler* const> m_self = std::make_shared<RoutineScheduler* const>(this);
};

}  // namespace tolvane::platform
