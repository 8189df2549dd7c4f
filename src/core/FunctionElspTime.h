#pragma once

#include <cstdint>
#include <string>

#include "core/ListView.h"
#include "platform/Clock.h"

namespace tolvane {

class StreamWrapper;

// One timing probe of a nested measurement: a named run with its elapsed time
// and the probes started while it ran.
class FunctionElspTime {
public:
    // `clock` must outlive the probe; null uses the process's steady clock.
    explicit FunctionElspTime(const platform::IClock* clock = nullptr);

    FunctionElspTime(const FunctionElspTime&) = delete;
    FunctionElspTime& operator=(const FunctionElspTime&) = delete;

    // Forgets the children of the last run, hangs this probe under uPa (none
    // for null), stores the name and starts timing.
    void Start(std::string strName, FunctionElspTime* uPa);
    // Stops timing and keeps the elapsed microseconds in m_lElsp.
    void Stop();

    // Writes curFunc and then its children, depth first in start order: per
    // probe its name (WriteString) and elapsed time (WriteDouble). Writes at
    // most `maxRecords` records, so a damaged tree cannot loop.
    static void GenElspInfo(const FunctionElspTime& curFunc, StreamWrapper& lf, int32_t maxRecords = INT32_MAX);

    FunctionElspTime* uParent = nullptr;
    ListView<FunctionElspTime*> listChild;
    std::string m_strFunction;
    double m_lElsp = 0.0;

private:
    const platform::IClock* m_clock;
    double m_startSeconds = 0.0;
};

}  // namespace tolvane
