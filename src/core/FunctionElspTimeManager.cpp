#include "core/FunctionElspTimeManager.h"

#include <utility>

#include "core/AtomicFile.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"

namespace tolvane {

FunctionElspTimeManager::FunctionElspTimeManager(uint32_t uMaxFunctionNums, const platform::IClock* clock) {
    m_listFunc.reserve(uMaxFunctionNums);
    for (uint32_t i = 0; i < uMaxFunctionNums; ++i) m_listFunc.push_back(std::make_unique<FunctionElspTime>(clock));
}

int32_t FunctionElspTimeManager::Start(std::string strFun) {
    if (m_uCurIndex >= PoolSize() - 1) return -1;
    FunctionElspTime& probe = *m_listFunc[static_cast<size_t>(m_uCurIndex)];
    // The parent is the probe that was innermost before this one, so a probe
    // is never its own ancestor.
    probe.Start(std::move(strFun), m_nCurNode);
    m_nCurNode = &probe;
    return m_uCurIndex++;
}

void FunctionElspTimeManager::Stop(int32_t uTick) {
    if (uTick < 0 || uTick >= PoolSize()) return;
    m_listFunc[static_cast<size_t>(uTick)]->Stop();
    if (m_nCurNode && m_nCurNode->uParent) m_nCurNode = m_nCurNode->uParent;
}

void FunctionElspTimeManager::SetWatchNums(int32_t uWatchNums, std::string strOutPath) {
    m_uWatchNums = uWatchNums;
    m_strOutPath = std::move(strOutPath);
}

void FunctionElspTimeManager::Reset(bool bGenWatchInfo) {
    if (bGenWatchInfo && m_uWatchNums > 0 && !m_strOutPath.empty()) {
        const std::string fileName = IntToString(m_uWatchNums) + m_strOutPath;
        // Replaced whole: a shorter dump never keeps the tail of an older one,
        // and a failed one keeps the older dump.
        const bool written = AtomicFile::Write(fileName, [this](StreamWrapper& lf) {
            GenWatchInfo(lf);
            return true;
        });
        if (!written) DebugCustom::LogError("FunctionElspTimeManager: cannot write " + fileName);
        --m_uWatchNums;
    }
    m_uCurIndex = 0;
    m_nCurNode = nullptr;
}

void FunctionElspTimeManager::GenWatchInfo(StreamWrapper& lf) {
    if (m_listFunc.empty()) return;
    FunctionElspTime::GenElspInfo(*m_listFunc.front(), lf, PoolSize());
}

namespace {
const bool kResetFunctionElspTimeManager =
    platform::RegisterProcessReset([] { FunctionElspTimeManager::Inst.reset(); });
}  // namespace

}  // namespace tolvane
