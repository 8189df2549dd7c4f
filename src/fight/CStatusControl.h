#pragma once

#include <array>
#include <cstdint>

namespace tolvane {

// A one-shot timer on the real-time clock (seconds since start, not scaled
// or paused by the game). Its end is reported once by IsTimerDone.
class CStatusTimer {
public:
    void Start(float fDelay);
    // Stops the timer once its time has run.
    void Run();
    bool IsTimerDone();
    // Negative past the end until Run stops the timer; 0 when stopped.
    float TimeLeft() const;
    // Moves the start later by nPercent of the running time, never past now.
    void BackupTime(int32_t nPercent);
    void Reset() { m_bAlreadyUse = false; }

    float m_dwStartTime = 0.0f;
    float m_dwDelayTime = 0.0f;
    bool m_bStarted = false;
    bool m_bAlreadyUse = false;
};

// The control phase of a creature (normal, lost control, acting, waiting to
// revive) and the timer of each phase. Process, once per frame, returns to
// normal when the phase's timer has run out.
class CStatusControl {
public:
    enum enumFilterStatus : int32_t {
        efs_Normal = 0,
        efs_LoseControl = 1,
        efs_ActionTime = 2,
        efs_ReliveTime = 3,
        efs_StatusMax = 4,
    };

    void EnterNormalStatus() { m_fsExtend = efs_Normal; }
    void EnterLoseControlStatus(float fDelay) { Enter(efs_LoseControl, fDelay); }
    void EnterActionStatus(float fDelay) { Enter(efs_ActionTime, fDelay); }
    void EnterReliveTime(float fDelay) { Enter(efs_ReliveTime, fDelay); }
    void ExtendActionStatusTime(int32_t nPercent) { m_fsExtendTimers[efs_ActionTime].BackupTime(nPercent); }

    bool IsNormal() const { return m_fsExtend == efs_Normal; }
    bool IsLoseControl() const { return m_fsExtend == efs_LoseControl; }
    bool IsActionTime() const { return m_fsExtend == efs_ActionTime; }
    bool IsReliveTime() const { return m_fsExtend == efs_ReliveTime; }
    bool IsLoseControlDone() { return m_fsExtendTimers[efs_LoseControl].IsTimerDone(); }
    bool IsActionDone() { return m_fsExtendTimers[efs_ActionTime].IsTimerDone(); }
    bool IsReliveDone() { return m_fsExtendTimers[efs_ReliveTime].IsTimerDone(); }

    void Process();

    enumFilterStatus m_fsExtend = efs_Normal;
    // One per phase; the normal phase's is never started.
    std::array<CStatusTimer, efs_StatusMax> m_fsExtendTimers{};

private:
    void Enter(enumFilterStatus phase, float fDelay) {
        m_fsExtend = phase;
        m_fsExtendTimers[phase].Start(fDelay);
    }
};

}  // namespace tolvane
