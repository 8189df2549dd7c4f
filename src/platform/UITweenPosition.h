#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's position tween component: moves its object from `from` to
// `to` over `duration` seconds once played. The stand-in keeps the calls
// and the factor; it does not move the object between frames.
class TweenPosition : public CloneableComponent<TweenPosition> {
public:
    Vector3 from;
    Vector3 to;
    float duration = 1.0f;
    // Seconds from the play to the start of the move.
    float delay = 0.0f;
    // 0 at the beginning, 1 at the end.
    float tweenFactor = 0.0f;
    bool enabled = false;  // playing
    bool forward = true;
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    // Back to the start: the factor and the object's place.
    void ResetToBeginning() {
        tweenFactor = 0.0f;
        ++resetCount;
        if (hasGameObject()) gameObject().transform().position = from;
    }
    void PlayForward() {
        forward = true;
        enabled = true;
        ++playForwardCount;
    }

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
    void Finish() {
        tweenFactor = 1.0f;
        enabled = false;
        if (hasGameObject()) gameObject().transform().position = to;
        const auto handlers = onFinished;
        for (const auto& fn : handlers)
            if (fn) fn();
    }
};

}  // namespace tolvane::platform
