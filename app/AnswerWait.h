#pragma once

#include <chrono>

#include "platform/Time.h"

namespace tolvane::app {

// A wait for a server's answer, bounded in seconds of the frame clock and no
// sooner than as many seconds of the wall clock: a run whose frames keep to
// the wall clock (a played one) meets its bound on time, and one whose
// frames run far ahead of it (a test's) does not time out an answer a server
// has not had the time to write.
class AnswerWait {
public:
    // From now, once.
    void Start() {
        if (m_bStarted) return;
        m_bStarted = true;
        m_fFrameAt = platform::Time::GetInstance().realtimeSinceStartup;
        m_wallAt = std::chrono::steady_clock::now();
    }
    bool Started() const { return m_bStarted; }
    // Started and more than fBound seconds ago on both clocks.
    bool Over(float fBound) const {
        if (!m_bStarted) return false;
        const float fFrame = platform::Time::GetInstance().realtimeSinceStartup - m_fFrameAt;
        const std::chrono::duration<float> wall = std::chrono::steady_clock::now() - m_wallAt;
        return fFrame > fBound && wall.count() > fBound;
    }

private:
    bool m_bStarted = false;
    float m_fFrameAt = 0.0f;
    std::chrono::steady_clock::time_point m_wallAt;
};

}  // namespace tolvane::app
