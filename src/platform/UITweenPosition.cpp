/*
 * Runs a position tween on its object: ResetToBeginning places it at `from`, PlayForward arms the
 * delay, and Update moves it until Finish sets it at `to`.
 */
#include "platform/UITweenPosition.h"

#include "platform/Time.h"

namespace tolvane::platform {

void TweenPosition::ResetToBeginning() {
    tweenFactor = 0.0f;
    ++resetCount;
    if (hasGameObject()) gameObject().transform().position = from;
}

void TweenPosition::PlayForward() {
    forward = true;
    enabled = true;
    m_fWait = delay;
    ++playForwardCount;
}

void TweenPosition::Finish() {
    tweenFactor = 1.0f;
    enabled = false;
    if (hasGameObject()) gameObject().transform().position = to;
    // Copied so that a handler may change onFinished while the loop runs; enabled is already
    // false, so a PlayForward from a handler is not undone.
    const auto handlers = onFinished;
    for (const auto& fn : handlers)
        if (fn) fn();
}

void TweenPosition::Update() {
    if (!enabled) return;
    float dt = Time::GetInstance().deltaTime;
    if (m_fWait > 0.0f) {
        m_fWait -= dt;
        if (m_fWait > 0.0f) return;
        dt = -m_fWait;
        m_fWait = 0.0f;
    }
    tweenFactor = duration > 0.0f ? tweenFactor + dt / duration : 1.0f;
    if (tweenFactor >= 1.0f) {
        Finish();
        return;
    }
    if (hasGameObject()) gameObject().transform().position = from + (to - from) * tweenFactor;
}

}  // namespace tolvane::platform
