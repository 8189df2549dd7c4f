#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's position tween component: once played it waits `delay`
// seconds, then moves its object from `from` to `to` over `duration` seconds
// of game time, in the frame's behaviour pass, and runs its finished
// handlers at the end. A hidden object's tween waits where it is.
class TweenPosition : public Behaviour {
public:
    // Not playing until played: the behaviour pass passes a disabled tween by.
    TweenPosition() { enabled = false; }
    TweenPosition(const TweenPosition& other)
        : Behaviour(),
          from(other.from),
          to(other.to),
          duration(other.duration),
          delay(other.delay),
          tweenFactor(other.tweenFactor),
          forward(other.forward),
          onFinished(other.onFinished) {
        enabled = other.enabled;
    }
    TweenPosition& operator=(const TweenPosition&) = delete;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenPosition>(*this); }

    Vector3 from;
    Vector3 to;
    float duration = 1.0f;
    // Seconds from the play to the start of the move.
    float delay = 0.0f;
    // 0 at the beginning, 1 at the end.
    float tweenFactor = 0.0f;
    // The behaviour's enabled flag is the tween's playing flag.
    bool forward = true;
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    // Back to the start: the factor and the object's place.
    void ResetToBeginning();
    void PlayForward();

    // What runs when the tween reaches its end. Set replaces every earlier
    // handler; Add keeps them.
    std::vector<std::function<void()>> onFinished;
    void SetOnFinished(std::function<void()> fn) {
        onFinished.clear();
        onFinished.push_back(std::move(fn));
    }
    void AddOnFinished(std::function<void()> fn) { onFinished.push_back(std::move(fn)); }
    // The tween reached its end: it stops at `to` and the handlers run over
    // a copy, so one may set others.
    void Finish();

    void Update() override;

private:
    float m_fWait = 0.0f;
};

}  // namespace tolvane::platform
