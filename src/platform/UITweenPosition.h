#pragma once

#include <cstdint>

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
};

}  // namespace tolvane::platform
