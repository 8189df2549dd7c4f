/*
 * Times nested runs and writes the resulting tree as name and duration records. Starting a probe
 * links it to its parent, stopping it fixes its duration, and the dump then walks the child lists.
 */
#include "core/FunctionElspTime.h"

#include <utility>
#include <vector>

#include "core/StreamWrapper.h"

namespace tolvane {

namespace {

const platform::IClock& ProcessClock() {
    // Built on first use, so a probe made during static initialization also gets a live clock.
    static const platform::SteadyClock clock;
    return clock;
}

}  // namespace

FunctionElspTime::FunctionElspTime(const platform::IClock* clock) : m_clock(clock ? clock : &ProcessClock()) {}

void FunctionElspTime::Start(std::string strName, FunctionElspTime* uPa) {
    listChild.Clear();
    uParent = uPa;
    if (uPa) uPa->listChild.Add(this);
    m_strFunction = std::move(strName);
    m_startSeconds = m_clock->NowSeconds();
}

// Seconds to microseconds: 0.002 becomes 2000.
void FunctionElspTime::Stop() { m_lElsp = (m_clock->NowSeconds() - m_startSeconds) * 1000000.0; }

void FunctionElspTime::GenElspInfo(const FunctionElspTime& curFunc, StreamWrapper& lf, int32_t maxRecords) {
    // An explicit stack: a long chain of nested probes must not exhaust the
    // call stack.
    std::vector<const FunctionElspTime*> pending{&curFunc};
    for (int32_t written = 0; !pending.empty() && written < maxRecords; ++written) {
        const FunctionElspTime* probe = pending.back();
        pending.pop_back();
        lf.WriteString(probe->m_strFunction);
        lf.WriteDouble(probe->m_lElsp);
        const auto& children = probe->listChild.Items();
        // Pushed in reverse because the stack pops the last entry first: children A, B go in as B,
        // A and come out as A, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}

}  // namespace tolvane
