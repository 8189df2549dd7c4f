#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// How a widget tween goes on at its end: it stops, starts again, or turns
// back and forth.
enum class TweenStyle : int32_t { Once = 0, Loop = 1, PingPong = 2 };

// The toolkit's alpha and scale tween components, as the window templates
// carry them. Like TweenPosition, once played each waits its delay and then
// runs from `from` to `to` over `duration` seconds of game time in the
// frame's behaviour pass, and stops at `to` (a looping one goes on). The
// behaviour's enabled flag is the playing flag.
class TweenAlpha : public Behaviour {
public:
    TweenAlpha() { enabled = false; }
    TweenAlpha(const TweenAlpha& other)
        : Behaviour(),
          from(other.from),
          to(other.to),
          duration(other.duration),
          style(other.style),
          tweenFactor(other.tweenFactor) {
        enabled = other.enabled;
    }
    TweenAlpha& operator=(const TweenAlpha&) = delete;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenAlpha>(*this); }

    float from = 1.0f;
    float to = 0.0f;
    float duration = 1.0f;
    TweenStyle style = TweenStyle::Once;
    float tweenFactor = 0.0f;
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    // Back to the start: the factor, and the alpha of the object's panel or
    // widget.
    void ResetToBeginning();
    void PlayForward() {
        enabled = true;
        ++playForwardCount;
    }
    // The alpha the tween shows at its factor.
    float value() const { return from + (to - from) * tweenFactor; }

    void Update() override;

private:
    bool m_bBack = false;
};

class TweenScale : public Behaviour {
public:
    TweenScale() { enabled = false; }
    TweenScale(const TweenScale& other)
        : Behaviour(),
          from(other.from),
          to(other.to),
          duration(other.duration),
          delay(other.delay),
          style(other.style),
          tweenFactor(other.tweenFactor) {
        enabled = other.enabled;
    }
    TweenScale& operator=(const TweenScale&) = delete;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenScale>(*this); }

    Vector3 from{1.0f, 1.0f, 1.0f};
    Vector3 to{1.0f, 1.0f, 1.0f};
    float duration = 1.0f;
    // Seconds from the play to the start of the change.
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    float tweenFactor = 0.0f;
    int32_t resetCount = 0;
    int32_t playForwardCount = 0;

    void ResetToBeginning() {
        tweenFactor = 0.0f;
        m_bBack = false;
        ++resetCount;
        if (hasGameObject()) gameObject().transform().localScale = from;
    }
    void PlayForward() {
        enabled = true;
        m_fWait = delay;
        ++playForwardCount;
    }

    void Update() override;

private:
    float m_fWait = 0.0f;
    bool m_bBack = false;
};

// The toolkit's play-tween component: names the object whose tweens a
// widget replays. The stand-in only holds the target; whoever replays it
// drives the target's tween components itself.
class UIPlayTween : public CloneableComponent<UIPlayTween> {
public:
    std::weak_ptr<GameObject> tweenTarget;
};

}  // namespace tolvane::platform
