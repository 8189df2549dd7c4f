#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FunctionElspTime.h"

namespace tolvane {

// A fixed pool of timing probes for nested measurements between two resets,
// with an optional binary dump of each measured round. A probe started while
// another runs becomes its child; the first probe of a round is the root that
// the dump starts from. Nothing in the client starts it; developers do.
class FunctionElspTimeManager {
public:
    // The shared slot for whoever sets a manager up.
    static inline std::unique_ptr<FunctionElspTimeManager> Inst;

    // Makes uMaxFunctionNums probes; at most one fewer run per round.
    explicit FunctionElspTimeManager(uint32_t uMaxFunctionNums, const platform::IClock* clock = nullptr);

    // Starts the next probe under the innermost running one and returns its
    // index, or -1 when the round has used the pool (the last entry is never
    // used).
    int32_t Start(std::string strFun);
    // Stops the probe of that index and steps the innermost probe out to its
    // parent; -1 (or any index outside the pool) does nothing.
    void Stop(int32_t uTick);
    // Asks for `uWatchNums` dumps, written to files named by the decimal
    // count still due followed by `strOutPath`.
    void SetWatchNums(int32_t uWatchNums, std::string strOutPath);
    // Ends the round: with bGenWatchInfo, dumps still due and a suffix set,
    // writes a dump (the file is created or emptied) and counts it off. Then
    // the next round starts from the first probe.
    void Reset(bool bGenWatchInfo);
    // Writes the tree from the first probe (see FunctionElspTime::GenElspInfo).
    void GenWatchInfo(StreamWrapper& lf);

    int32_t PoolSize() const { return static_cast<int32_t>(m_listFunc.size()); }
    const FunctionElspTime& Probe(int32_t index) const { return *m_listFunc.at(static_cast<size_t>(index)); }

    std::string m_strOutPath;
    int32_t m_uWatchNums = 0;
    int32_t m_uCurIndex = 0;
    FunctionElspTime* m_nCurNode = nullptr;

private:
    std::vector<std::unique_ptr<FunctionElspTime>> m_listFunc;
};

}  // namespace tolvane
