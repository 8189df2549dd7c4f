/*
 * Holds a creature in a control phase and ends it by time. Process first lets the timers stop
 * themselves, then asks the current phase's timer whether it is done and falls back to normal. The
 * order matters: a timer reports its end only after Run has stopped it.
 */
#include "fight/CStatusControl.h"

#include "core/DebugCustom.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

float Now() { return platform::Time::GetInstance().realtimeSinceStartup; }

}  // namespace

void CStatusTimer::Start(float fDelay) {
    m_dwStartTime = Now();
    m_dwDelayTime = fDelay;
    m_bStarted = true;
    m_bAlreadyUse = true;
}

void CStatusTimer::Run() {
    if (m_bStarted && m_bAlreadyUse && Now() - m_dwStartTime >= m_dwDelayTime) m_bStarted = false;
}

// Also true for a timer that was never started or whose end was already taken.
bool CStatusTimer::IsTimerDone() {
    if (!m_bAlreadyUse) return true;
    if (m_bStarted) return false;
    m_bAlreadyUse = false;
    return true;
}

float CStatusTimer::TimeLeft() const {
    if (!m_bStarted) return 0.0f;
    return m_dwDelayTime - (Now() - m_dwStartTime);
}

void CStatusTimer::BackupTime(int32_t nPercent) {
    if (!m_bStarted) return;
    // With a 2 s delay begun at 10, 50 percent at 10.5 gives 11, cut back to 10.5, so the time
    // left cannot exceed the full delay.
    m_dwStartTime = m_dwStartTime + m_dwDelayTime * static_cast<float>(nPercent) / 100.0f;
    const float now = Now();
    if (m_dwStartTime > now) m_dwStartTime = now;
}

void CStatusControl::Process() {
    for (CStatusTimer& timer : m_fsExtendTimers) timer.Run();
    switch (m_fsExtend) {
        case efs_Normal: break;
        case efs_LoseControl:
            if (IsLoseControlDone()) m_fsExtend = efs_Normal;
            break;
        case efs_ActionTime:
            if (IsActionDone()) m_fsExtend = efs_Normal;
            break;
        case efs_ReliveTime:
            if (IsReliveDone()) m_fsExtend = efs_Normal;
            break;
        default: DebugCustom::LogWarning("Assert!!!"); break;
    }
}

}  // namespace tolvane
