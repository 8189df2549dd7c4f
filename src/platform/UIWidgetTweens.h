#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's alpha and scale tween components, as the window templates
// carry them. Like TweenPosition the stand-in keeps the calls and the factor
// and changes nothing between frames: what windows do with them is restart
// them from their start.
class TweenAlpha : public CloneableComponent<TweenAlpha> {
public:
    float from = 1.0f;
    float to = 0.0f;
    float duration = 1.0f;
    float tweenFactor = 0.0f;
    bool enabled = false;  // playing
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    void ResetToBeginning() {
        tweenFactor = 0.0f;
        ++resetCount;
    }
    void PlayForward() {
        enabled = true;
        ++playForwardCount;
    }
};

class TweenScale : public CloneableComponent<TweenScale> {
public:
    Vector3 from{1.0f, 1.0f, 1.0f};
    Vector3 to{1.0f, 1.0f, 1.0f};
    float duration = 1.0f;
    // Seconds from the play to the start of the change.
    float delay = 0.0f;
    float tweenFactor = 0.0f;
    bool enabled = false;  // playing
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    void ResetToBeginning() {
        tweenFactor = 0.0f;
        ++resetCount;
        if (hasGameObject()) gameObject().transform().localScale = from;
    }
    void PlayForward() {
        enabled = true;
        ++playForwardCount;
    }
};

// The toolkit's play-tween component: names the object whose tweens a
// widget replays. The stand-in only holds the target; whoever replays it
// drives the target's tween components itself.
class UIPlayTween : public CloneableComponent<UIPlayTween> {
public:
    std::weak_ptr<GameObject> tweenTarget;
};

}  // namespace tolvane::platform
