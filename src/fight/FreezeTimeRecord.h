#pragma once

namespace tolvane {

// When a freeze began and how long it lasts; tells when it is over and, once,
// when the creature's position must be synchronised after it.
struct FreezeTimeRecord {
    float StartTime() const { return m_fStartTime; }
    float FreezeTime() const { return m_fFreezeTime; }

    void SetFreezeTime(float fTime) { m_fFreezeTime = fTime; }
    // Answers whether the previous freeze's end was still unreported.
    bool StartFreezeTime(float fTime) {
        const bool last = m_bLastFreezed;
        m_bSetFreezeTime = true;
        m_bLastFreezed = true;
        m_fStartTime = fTime;
        return last;
    }
    // A freeze runs until more than its time has passed.
    bool IsInFreezeTime(float fTime) {
        if (!m_bSetFreezeTime) return false;
        if (fTime - m_fStartTime > m_fFreezeTime) {
            m_bSetFreezeTime = false;
            return false;
        }
        return true;
    }
    // True once, at the first call after the freeze is over.
    bool NeedSyncPosToPos(float fTime) {
        if (m_bLastFreezed && fTime - m_fStartTime > m_fFreezeTime) {
            m_bLastFreezed = false;
            return true;
        }
        return false;
    }

    float m_fStartTime = 0.0f;
    float m_fFreezeTime = 0.0f;
    bool m_bSetFreezeTime = false;  // a freeze is running
    bool m_bLastFreezed = false;    // a freeze ran and its end is unreported
};

}  // namespace tolvane
