/*
 * Runs coroutines frame by frame. Start takes the handle out of a Routine and resumes it at once;
 * each wait then records its condition in the promise, which Tick tests through Ready before
 * resuming. While a routine runs, m_depth is above 0 and stopped entries are only marked. Compact
 * destroys them at depth 0, so indexes stay valid and no running coroutine is destroyed.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/LogSink.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

// Returning from here takes the coroutine to its final suspend point, so Resume sees it as done
// and marks its entry stopped.
void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the frame goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        GetLogSink().Write(LogLevel::Error, std::string("routine failed: ") + e.what());
    } catch (...) {
        GetLogSink().Write(LogLevel::Error, "routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    // A wait begun in frame 5 stores 6 and is due at the next Tick.
    p.waitFrame = p.scheduler ? p.scheduler->Frame() + 1 : 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Seconds;
    // Now() is the time of the last Tick, not a clock reading: after a tick at 10.0, a wait of 0.5
    // is due at 10.5, so a tick at 10.4 passes it over and one at 10.6 resumes it.
    p.resumeAt = (p.scheduler ? p.scheduler->Now() : 0.0) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.until = predicate;
}

namespace {
std::unique_ptr<RoutineScheduler>& Slot() {
    static std::unique_ptr<RoutineScheduler> inst;
    return inst;
}

// An exception from fn leaves the loop and ends the repetition.
Routine Repeat(std::function<void()> fn, double delay, double period) {
    if (delay > 0.0) co_await WaitSeconds{delay};
    for (;;) {
        fn();
        if (period <= 0.0) co_return;
        // Counted from the tick that ran fn, so lateness carries over: with a period of 1, a call
        // at 10.6 makes the next due at 11.6.
        co_await WaitSeconds{period};
    }
}
}  // namespace

RoutineScheduler& RoutineScheduler::GetInstance() {
    auto& inst = Slot();
    if (!inst) {
        RegisterProcessReset(&RoutineScheduler::ResetInstance);
        inst = std::make_unique<RoutineScheduler>();
    }
    return *inst;
}

void RoutineScheduler::ResetInstance() { Slot().reset(); }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    // Ownership moves to the entry; otherwise the Routine's destructor would destroy the coroutine
    // as well.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = m_nextId++;
    // Must precede the first resume, because the waits read the scheduler from the promise.
    h.promise().scheduler = this;
    m_entries.push_back(Entry{id, h, false});
    Resume(m_entries.size() - 1);
    if (m_depth == 0) Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : m_entries)
        if (e.id == handle.id) e.stopped = true;
    if (m_depth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& e : m_entries) e.stopped = true;
    if (m_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.stopped; }));
}

RoutineHandle RoutineScheduler::InvokeRepeating(std::function<void()> fn, double delay, double period) {
    return Start(Repeat(std::move(fn), delay, period));
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    switch (p.wait) {
        case Routine::WaitKind::None: return true;
        case Routine::WaitKind::NextFrame: return m_frame >= p.waitFrame;
        case Routine::WaitKind::Seconds: return m_now >= p.resumeAt;
        // An empty predicate counts as fulfilled, so such a wait lasts only until the next tick.
        case Routine::WaitKind::Until: return !p.until || p.until();
    }
    return true;
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle h = m_entries[index].handle;
    // Cleared before resuming, since the routine's next wait writes these fields during the
    // resume.
    h.promise().wait = Routine::WaitKind::None;
    h.promise().until = nullptr;
    ++m_depth;
    h.resume();
    --m_depth;
    // The vector may have grown while the routine ran: index again.
    if (h.done()) m_entries[index].stopped = true;
}

void RoutineScheduler::Tick(double now) {
    m_now = now;
    ++m_frame;
    // Fixed before the loop: routines started during this tick are appended beyond it and wait for
    // the next one.
    const size_t running = m_entries.size();
    for (size_t i = 0; i < running; ++i) {
        if (m_entries[i].stopped) continue;
        if (!Ready(m_entries[i].handle.promise())) continue;
        Resume(i);
    }
    if (m_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    // The stable partition keeps the start order, which is the order Tick resumes in.
    auto dead = std::stable_partition(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != m_entries.end(); ++it) it->handle.destroy();
    m_entries.erase(dead, m_entries.end());
}

}  // namespace tolvane::platform
